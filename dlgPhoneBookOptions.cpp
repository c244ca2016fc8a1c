// The option page's actions: adding, deleting and clearing contacts, and the
// group manager.
//
// Not built yet: each slot is a stub that does nothing. Whatever frees
// records here must take their rows out of every view first, the search
// results included (updateBeforeContactItemRemoved does that for one
// contact; clearSearchResults() drops all results and pending matches).
#include "dlgPhoneBook.h"

void dlgPhoneBook::on_btnAdd_clicked()
{
    // Stub: opening the editor for a new contact comes with the editor.
}

void dlgPhoneBook::on_btnDel_clicked()
{
    // Stub.
}

void dlgPhoneBook::on_btnClear_clicked()
{
    // Stub.
}

void dlgPhoneBook::on_btnGroupMng_clicked()
{
    // Stub.
}
