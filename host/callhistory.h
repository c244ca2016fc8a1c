// The host's call-history dialog, told when contacts change or go.
#pragma once

class contactItem;

class dlgCallHistroy {
public:
    // bRemoved true: the contact is about to be freed.
    void updateAfterContactItemChanged(contactItem* pContact, bool bRemoved);
};

// The call-history dialog, or null when the host has none.
dlgCallHistroy* getCallHistoryDialog();
