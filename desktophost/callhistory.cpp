#include "callhistory.h"

#include "hoststate.h"

namespace {
constexpr int HISTORY_SIZE = 100;
}  // namespace

namespace hostControl {

QList<HistoryRecord> callHistory()
{
    QMutexLocker lock(&hostState().mutex);
    const QList<HistoryRecord>& kept = hostState().callHistory;
    return QList<HistoryRecord>(kept.crbegin(), kept.crend());
}

void addToCallHistory(const HistoryRecord& record)
{
    QMutexLocker lock(&hostState().mutex);
    QList<HistoryRecord>& kept = hostState().callHistory;
    kept.append(record);
    while (kept.size() > HISTORY_SIZE)
        kept.removeFirst();
}

void clearCallHistory()
{
    QMutexLocker lock(&hostState().mutex);
    hostState().callHistory.clear();
}

}  // namespace hostControl

// The history shows names as the store gives them when it is shown, so the
// contact changes the module reports change nothing in it; they are recorded
// so that tests can check the module keeps the history informed.
void dlgCallHistroy::updateAfterContactItemChanged(contactItem* pContact, bool bRemoved)
{
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    state.callHistoryUpdates.append(qMakePair(pContact, bRemoved));
}

dlgCallHistroy* getCallHistoryDialog()
{
    static dlgCallHistroy dialog;
    return &dialog;
}
