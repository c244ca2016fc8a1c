/*
 * Carries messages from other threads to receiver objects on the application object's thread, and
 * starts detached threads that can be waited for together. A post queues a call on the
 * application's event loop; when it runs, the message goes to one receiver or to those registered
 * at that moment. Receivers enter the shared set in their constructor and leave it in their
 * destructor, and delivery consults that set before it touches a pointer.
 */
#include "kor_thread.h"

#include "hoststate.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

namespace {

// Receivers of thread messages. Guarded by its own mutex: receivers come and
// go on the GUI thread while other threads post.
struct Receivers {
    std::mutex mutex;
    QSet<KOR_MsgQueueHelper::chMsgProcesser*> all;
};

// Never destroyed: threads may still post while static objects go at exit.
Receivers& receivers()
{
    static Receivers* r = new Receivers;
    return *r;
}

bool isReceiver(KOR_MsgQueueHelper::chMsgProcesser* p)
{
    // The lock is gone when the caller uses the answer, so the answer holds only while receivers
    // are destroyed on the delivering thread.
    Receivers& r = receivers();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.all.contains(p);
}

void deliver(KOR_MsgQueueHelper::chMsgProcesser* target, KOR_MsgQueueHelper::msgObject msg)
{
    if (target) {
        // The target may have been destroyed since the post, so its pointer is only looked up, not
        // followed, until the set confirms it.
        if (isReceiver(target))
            target->TryThreadMessage(msg);
        return;
    }
    QSet<KOR_MsgQueueHelper::chMsgProcesser*> snapshot;
    {
        Receivers& r = receivers();
        std::lock_guard<std::mutex> lock(r.mutex);
        // Handlers run on a copy, without the lock: one that creates or deletes a receiver takes
        // this non-recursive mutex itself.
        snapshot = r.all;
    }
    // A handler may delete other receivers: ask again before each delivery.
    for (KOR_MsgQueueHelper::chMsgProcesser* p : snapshot) {
        if (isReceiver(p))
            p->TryThreadMessage(msg);
    }
}

bool post(KOR_MsgQueueHelper::chMsgProcesser* target, unsigned int nMessage, unsigned long wParam, unsigned long lParam)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    KOR_MsgQueueHelper::msgObject msg;
    msg.message = nMessage;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Queued even when the caller is already on the application's thread, so a handler does not
    // run inside the post. True means queued, not handled.
    return QMetaObject::invokeMethod(app, [target, msg] { deliver(target, msg); }, Qt::QueuedConnection);
}

struct Threads {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
    std::atomic<unsigned long> next{1};
};

Threads& threads()
{
    static Threads* t = new Threads;
    return *t;
}

// The host's count of running threads, for hostControl::threadsAtOnce().
void countThread(int nChange)
{
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    state.threadsRunning += nChange;
    // Keeps the peak: from zero, the changes +1, +1, -1 leave threadsRunning at 1 and
    // threadsAtOnce at 2.
    state.threadsAtOnce = std::max(state.threadsAtOnce, state.threadsRunning);
}

}  // namespace

namespace KOR_MsgQueueHelper {

chMsgProcesser::chMsgProcesser()
{
    Receivers& r = receivers();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.all.insert(this);
}

chMsgProcesser::~chMsgProcesser()
{
    {
        Receivers& r = receivers();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.all.remove(this);
    }
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    state.accountReceivers.remove(this);
}

bool chMsgProcesser::TryThreadMessage(msgObject&)
{
    return false;
}

}  // namespace KOR_MsgQueueHelper

bool msgBroadpostThreadMsg(unsigned int nMessage, unsigned long wParam, unsigned long lParam)
{
    {
        HostState& state = hostState();
        QMutexLocker lock(&state.mutex);
        // Recorded before posting, so a broadcast that cannot be queued is on record too.
        keepRecord(state.broadcasts, hostControl::BroadcastRecord{nMessage, wParam, lParam});
    }
    return post(nullptr, nMessage, wParam, lParam);
}

bool msgPostThreadMsg(chMsgProcesser* pReceiver, unsigned int nMessage, unsigned long wParam, unsigned long lParam)
{
    return pReceiver && post(pReceiver, nMessage, wParam, lParam);
}

unsigned long chCreateThread(chThreadProc proc, void* pArgument, int)
{
    if (!proc)
        return 0;
    Threads& t = threads();
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        // Counted before the thread exists; otherwise a wait begun right after the start could see
        // zero, or a quick thread could count down first.
        ++t.running;
    }
    countThread(+1);
    const unsigned long handle = t.next++;
    try {
        std::thread([proc, pArgument] {
            proc(pArgument);
            // The host's count drops before the one waited on, so a released waiter finds both up
            // to date.
            countThread(-1);
            Threads& done = threads();
            std::lock_guard<std::mutex> lock(done.mutex);
            if (--done.running == 0)
                done.idle.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread was started, so both counts are taken back. Handles begin at 1, which leaves 0
        // to mean failure.
        countThread(-1);
        std::lock_guard<std::mutex> lock(t.mutex);
        --t.running;
        return 0;
    }
    return handle;
}

bool chWaitAllThreads(int nTimeoutMs)
{
    Threads& t = threads();
    std::unique_lock<std::mutex> lock(t.mutex);
    // A negative timeout waits without limit; otherwise the result is false if threads still run
    // when the time is up.
    if (nTimeoutMs < 0) {
        t.idle.wait(lock, [&t] { return t.running == 0; });
        return true;
    }
    return t.idle.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [&t] { return t.running == 0; });
}
