// What the contact store tells the phone book. The store knows only this
// interface: its change hooks and its reload reach the one listener
// registered, and do nothing while none is.
#pragma once

#include "contactmodel.h"

class contactStoreListener {
public:
    // The change hooks of contactstore.h, one for one. The "before" calls
    // come while the record is still valid, the "after" calls once it holds
    // its new values and its group membership.
    virtual void updateAfterGroupItemAdded(contactGroup* pGroup) = 0;
    virtual void updateAfterGroupItemChanged(contactGroup* pGroup) = 0;
    virtual void updateBeforeGroupItemRemoved(contactGroup* pGroup) = 0;
    virtual void updateAfterContactItemAdded(contactItem* pContact) = 0;
    virtual void updateAfterContactItemChanged(contactItem* pContact) = 0;
    virtual void updateBeforeContactItemRemoved(contactItem* pContact) = 0;
    // The store was loaded from the contact file again: every record is new.
    virtual bool ResetContactViewsByContactManager(contactManager* pStore) = 0;
    // Every change made through the dialogs calls saveContactManager() once
    // its records are written, and that calls this before the store is
    // saved: whatever the change's hooks could not finish is finished here
    // (the members of a removed group have their new group only after the
    // hook, once the model has freed the group).
    virtual void updateAfterStoreChanged() = 0;

protected:
    ~contactStoreListener() = default;
};

// The listener from now on, in place of any other.
void registerContactStoreListener(contactStoreListener* pListener);
// No listener from now on, when pListener is the one registered.
void unregisterContactStoreListener(contactStoreListener* pListener);
