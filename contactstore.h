// The local phone book's one contact store and the functions the dialogs and
// the host share around it.
#pragma once

#include "contactmodel.h"
#include "phonebookexport.h"

#include <QObject>
#include <QString>

// The contact data file.
#define CONTACT_DATA_FILE "/rundata/data/contactData.xml"
// The store holds at most this many contacts, and the phone book lists no more.
constexpr int MAX_CONTACT_COUNT = 300;
// The group manager adds groups up to this many.
constexpr int MAX_GROUP_COUNT = 20;
// Broadcast after each save, with the parameters 8 and 1.
constexpr unsigned int MSG_CONTACT_DATA_SAVED = 0x10007;

// The one store; made on the first call, which loads the contact file.
PHONEBOOK_EXPORT contactManager* getContactManager();
// Saves the store in the background and then announces the change. The
// store's state at the call is what gets written, unless a later save comes
// before the save thread gets to it: one thread writes, the latest state
// wins, and each write that runs is announced once. The program's end
// waits for the latest state to be written.
PHONEBOOK_EXPORT void saveContactManager();
// Body of the save thread: writes the waiting snapshots until none is left.
int saveContactManagerThread(void* pUnused);
// Loads the contact file into the store again and rebuilds the phone book.
// Every record is freed and made anew: the dialogs that hold records hear of
// it through getContactStoreNotifier().
PHONEBOOK_EXPORT void updateAllContacts();

// Announces the reloads of updateAllContacts(). aboutToReload() comes while
// the old records are still valid, so that a dialog can note what it shows
// and let go of them; reloaded() comes once the new records are in place and
// the phone book is rebuilt, so that it can take up the new ones.
class contactStoreNotifier : public QObject {
    Q_OBJECT
signals:
    void aboutToReload();
    void reloaded();
};
contactStoreNotifier* getContactStoreNotifier();
// Frees every member of the group; the group stays.
void removeContactsFromGroup(contactGroup* pGroup);
// Removes every contact of the store; the groups stay.
void removeAllContacts();
// The number shown for a contact: the first of office, mobile, other and
// family number that is not empty.
QString getContactNumber(contactItem* pContact);
// Of the numbers a contact may be dialled with (office, mobile and family;
// the other number never is), how many are set; *ppFirst, when given, gets
// the first of them that is, or null.
int countDialNumbers(const contactItem* pContact, const chStringA** ppFirst);
// The name of the first contact whose primary number (office, else mobile,
// else family) is exactly lpszNumber; empty when none.
PHONEBOOK_EXPORT QString getContactDisplayNameByNum(const char* lpszNumber);

// Change hooks: they reach the phone-book dialog when it exists (it listens
// to the store, contactstorelistener.h).
PHONEBOOK_EXPORT void afterGroupAdded(contactGroup* pGroup);
PHONEBOOK_EXPORT void afterGroupEdited(contactGroup* pGroup);
PHONEBOOK_EXPORT void beforeGroupRemoved(contactGroup* pGroup);
PHONEBOOK_EXPORT void afterContactAdded(contactItem* pContact);
PHONEBOOK_EXPORT void afterContactEdited(contactItem* pContact);
PHONEBOOK_EXPORT void beforeContactRemoved(contactItem* pContact);
