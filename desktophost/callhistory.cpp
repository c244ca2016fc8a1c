#include "callhistory.h"

#include "hoststate.h"

// The desktop host keeps no call history; it records what the module tells
// it so that tests can check the module keeps the history informed.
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
