/*
 * Serves account queries, call placement and account notification from the shared host state, each
 * under its mutex. Placing a call records the attempt, adds it to the history if it started, and
 * then tells the observer.
 */
#include "phone_call.h"

#include "hoststate.h"
#include "kor_thread.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstring>

namespace {

void copyText(char* target, size_t size, const QByteArray& text)
{
    // Text that does not fit is cut to leave room for the terminator: size 4 turns "12345" into
    // "123". The size must not be 0.
    const size_t n = qMin(size - 1, static_cast<size_t>(text.size()));
    std::memcpy(target, text.constData(), n);
    target[n] = '\0';
}

}  // namespace

int phone_GetAccountInfoById(int nID, tagAccountInfo* pInfo)
{
    if (!pInfo)
        return 0;
    std::memset(pInfo, 0, sizeof *pInfo);
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    const auto found = state.accounts.find(nID);
    if (found == state.accounts.end()) {
        // An unknown account still returns 1, marked by the id -1; 0 means a null pInfo or an
        // account that does not answer.
        pInfo->nID = -1;
        return 1;
    }
    const hostControl::AccountRecord& record = found->second;
    if (!record.answers)
        return 0;
    pInfo->nID = record.id;
    pInfo->nStatus = record.status;
    copyText(pInfo->szServer, sizeof pInfo->szServer, record.server);
    copyText(pInfo->szUserName, sizeof pInfo->szUserName, record.user);
    return 1;
}

int phone_CallNumber(const char* lpszNumber, int nAccount, int nType)
{
    hostControl::CallRecord call;
    call.number = QByteArray(lpszNumber ? lpszNumber : "");
    call.account = nAccount;
    call.type = nType;
    std::function<void(const hostControl::CallRecord&)> observer;
    {
        HostState& state = hostState();
        QMutexLocker lock(&state.mutex);
        call.started = !state.callRefused;
        // A refused call is kept too, with started false, but does not reach the history.
        state.calls.append(call);
        observer = state.callObserver;
    }
    if (call.started) {
        hostControl::HistoryRecord placed;
        placed.number = call.number;
        placed.account = nAccount;
        placed.type = nType;
        placed.time = QDateTime::currentDateTime();
        hostControl::addToCallHistory(placed);
    }
    // The observer was copied under the lock and runs without it, so it may call functions that
    // take the same mutex.
    if (observer)
        observer(call);
    return call.started ? 1 : 0;
}

bool phone_RegAccountNotify(KOR_MsgQueueHelper::chMsgProcesser* pReceiver, int)
{
    if (!pReceiver)
        return false;
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    // The receiver's destructor also takes it out of this set.
    state.accountReceivers.insert(pReceiver);
    return true;
}

bool phone_UnRegAccountNotify(KOR_MsgQueueHelper::chMsgProcesser* pReceiver, int)
{
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    return state.accountReceivers.remove(pReceiver);
}

int phone_GetPSTNEnable()
{
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    return state.pstnEnabled ? 1 : 0;
}
