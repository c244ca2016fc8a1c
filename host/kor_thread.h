// Threads, locks and the thread message queue of the host support library.
#pragma once

#include <mutex>

namespace KOR_MsgQueueHelper {

struct msgObject {
    unsigned int message = 0;
    unsigned long wParam = 0;
    unsigned long lParam = 0;
};

// A receiver of thread messages. Every receiver gets the broadcasts, on the
// GUI thread, while it exists; TryThreadMessage returns true when it handled
// the message.
class chMsgProcesser {
public:
    chMsgProcesser();
    virtual ~chMsgProcesser();
    chMsgProcesser(const chMsgProcesser&) = delete;
    chMsgProcesser& operator=(const chMsgProcesser&) = delete;

    virtual bool TryThreadMessage(msgObject& msg);
};

}  // namespace KOR_MsgQueueHelper

using KOR_MsgQueueHelper::chMsgProcesser;

// Posts a message to every receiver; safe from any thread. Delivery happens
// on the GUI thread when its event loop runs.
bool msgBroadpostThreadMsg(unsigned int nMessage, unsigned long wParam, unsigned long lParam);
// Posts a message to one receiver; dropped when the receiver is gone by then.
bool msgPostThreadMsg(chMsgProcesser* pReceiver, unsigned int nMessage, unsigned long wParam, unsigned long lParam);

// Runs proc(pArgument) on a new thread; nPriority is accepted for the phone's
// scheduler and ignored here. Returns a nonzero thread handle, 0 on failure.
using chThreadProc = int (*)(void* pArgument);
unsigned long chCreateThread(chThreadProc proc, void* pArgument, int nPriority);
// Waits until every thread started with chCreateThread has ended, at most
// nTimeoutMs milliseconds (-1: no limit). True when none is left running.
bool chWaitAllThreads(int nTimeoutMs);

class chCriticalSection {
public:
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};
