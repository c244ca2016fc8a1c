#include "dlgPhoneBook.h"

namespace {
dlgPhoneBook* g_pPhoneBook = nullptr;
}

dlgPhoneBook* getPhoneBookDialog()
{
    return g_pPhoneBook;
}

dlgPhoneBook::dlgPhoneBook(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    g_pPhoneBook = this;
}

dlgPhoneBook::~dlgPhoneBook()
{
    g_pPhoneBook = nullptr;
}

bool dlgPhoneBook::ResetContactViewsByContactManager(contactManager*) { return true; }
void dlgPhoneBook::updateAfterGroupItemAdded(contactGroup*) {}
void dlgPhoneBook::updateAfterGroupItemChanged(contactGroup*) {}
void dlgPhoneBook::updateBeforeGroupItemRemoved(contactGroup*) {}
void dlgPhoneBook::updateAfterContactItemAdded(contactItem*) {}
void dlgPhoneBook::updateAfterContactItemChanged(contactItem*) {}
void dlgPhoneBook::updateBeforeContactItemRemoved(contactItem*) {}
