#include "contactstore.h"

#include "callhistory.h"
#include "contactstorelistener.h"
#include "kor_thread.h"
#include "kor_trace.h"

#include <condition_variable>
#include <mutex>

namespace {

// The one save thread and the snapshot waiting for it. A save asked for
// while the thread writes replaces the waiting snapshot: the latest state
// wins and older ones waiting are skipped.
struct Saver {
    std::mutex mutex;
    std::condition_variable idle;
    contactSnapshot* pending = nullptr;
    bool running = false;
};

Saver& saver()
{
    static Saver* s = new Saver;  // used by the save thread until it ends
    return *s;
}

struct Store {
    contactManager manager;
    bool importPending = true;
    // The latest state asked for reaches the file before the program ends,
    // however slow the disk.
    ~Store()
    {
        Saver& s = saver();
        std::unique_lock<std::mutex> lock(s.mutex);
        s.idle.wait(lock, [&s] { return !s.running; });
    }
};

Store& store()
{
    static Store s;
    return s;
}

// The phone book, while one exists.
contactStoreListener* g_pListener = nullptr;

}  // namespace

void registerContactStoreListener(contactStoreListener* pListener)
{
    g_pListener = pListener;
}

void unregisterContactStoreListener(contactStoreListener* pListener)
{
    if (g_pListener == pListener)
        g_pListener = nullptr;
}

contactManager* getContactManager()
{
    Store& s = store();
    if (s.importPending) {
        s.importPending = false;
        s.manager.ImportContactData(CONTACT_DATA_FILE);
    }
    return &s.manager;
}

int saveContactManagerThread(void*)
{
    Saver& s = saver();
    for (;;) {
        contactSnapshot* snapshot = nullptr;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            std::swap(snapshot, s.pending);
            if (!snapshot) {
                s.running = false;
                s.idle.notify_all();
                return 0;
            }
        }
        // A failed save is traced by the model and announced all the same:
        // other parts of the phone re-read the store on the broadcast.
        contactManager::ExportSnapshot(snapshot, CONTACT_DATA_FILE);
        contactManager::FreeSnapshot(snapshot);
        msgBroadpostThreadMsg(MSG_CONTACT_DATA_SAVED, 8, 1);
    }
}

void saveContactManager()
{
    if (g_pListener)
        g_pListener->updateAfterStoreChanged();
    // The snapshot is taken here, on the GUI thread, so the save thread never
    // reads records the GUI thread may be changing.
    contactSnapshot* snapshot = getContactManager()->TakeSnapshot();
    Saver& s = saver();
    bool start = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        std::swap(snapshot, s.pending);
        start = !s.running;
        s.running = true;
    }
    contactManager::FreeSnapshot(snapshot);  // the older one, never written
    if (start && !chCreateThread(saveContactManagerThread, nullptr, -1)) {
        korTrace(1, "saveContactManager: no thread for the save, saving now");
        saveContactManagerThread(nullptr);
    }
}

contactStoreNotifier* getContactStoreNotifier()
{
    static contactStoreNotifier notifier;
    return &notifier;
}

void updateAllContacts()
{
    contactManager* manager = getContactManager();
    emit getContactStoreNotifier()->aboutToReload();
    manager->ImportContactData(CONTACT_DATA_FILE);
    if (g_pListener)
        g_pListener->ResetContactViewsByContactManager(manager);
    emit getContactStoreNotifier()->reloaded();
}

void removeContactsFromGroup(contactGroup* pGroup)
{
    if (!pGroup)
        return;
    contactManager* manager = getContactManager();
    auto& members = pGroup->m_listMember;
    // FreeContact unlinks the member, so go on from its predecessor.
    for (auto it = members.begin(); it != members.end();) {
        const bool atFront = it == members.begin();
        auto predecessor = atFront ? members.end() : std::prev(it);
        contactItem* contact = *it;
        if (dlgCallHistroy* history = getCallHistoryDialog())
            history->updateAfterContactItemChanged(contact, true);
        manager->FreeContact(contact);
        members.remove(contact);  // in case the record named another group
        it = atFront ? members.begin() : std::next(predecessor);
    }
}

void removeAllContacts()
{
    contactManager* manager = getContactManager();
    for (contactGroup& group : manager->m_listGroup) {
        removeContactsFromGroup(&group);
        group.m_listMember.clear();
    }
    manager->m_listContact.clear();
}

QString getContactNumber(contactItem* pContact)
{
    if (!pContact)
        return QString();
    for (const chStringA* number : {&pContact->m_strOfficeNumber, &pContact->m_strMobileNumber,
                                    &pContact->m_strOtherNumber, &pContact->m_strFamilyNumber}) {
        if (!number->IsEmpty())
            return toQString(*number);
    }
    return QString();
}

int countDialNumbers(const contactItem* pContact, const chStringA** ppFirst)
{
    if (ppFirst)
        *ppFirst = nullptr;
    if (!pContact)
        return 0;
    int count = 0;
    for (const chStringA* number :
         {&pContact->m_strOfficeNumber, &pContact->m_strMobileNumber, &pContact->m_strFamilyNumber}) {
        if (number->IsEmpty())
            continue;
        if (ppFirst && !*ppFirst)
            *ppFirst = number;
        ++count;
    }
    return count;
}

QString getContactDisplayNameByNum(const char* lpszNumber)
{
    if (!lpszNumber || !*lpszNumber)
        return QString();
    const chStringA number(lpszNumber);
    for (contactItem& contact : getContactManager()->m_listContact) {
        const chStringA& primary = !contact.m_strOfficeNumber.IsEmpty() ? contact.m_strOfficeNumber
                                   : !contact.m_strMobileNumber.IsEmpty() ? contact.m_strMobileNumber
                                                                          : contact.m_strFamilyNumber;
        if (primary == number)
            return toQString(contact.m_strName);
    }
    return QString();
}

void afterGroupAdded(contactGroup* pGroup)
{
    if (g_pListener)
        g_pListener->updateAfterGroupItemAdded(pGroup);
}

void afterGroupEdited(contactGroup* pGroup)
{
    if (g_pListener)
        g_pListener->updateAfterGroupItemChanged(pGroup);
}

void beforeGroupRemoved(contactGroup* pGroup)
{
    if (g_pListener)
        g_pListener->updateBeforeGroupItemRemoved(pGroup);
}

void afterContactAdded(contactItem* pContact)
{
    if (g_pListener)
        g_pListener->updateAfterContactItemAdded(pContact);
}

void afterContactEdited(contactItem* pContact)
{
    if (g_pListener)
        g_pListener->updateAfterContactItemChanged(pContact);
}

void beforeContactRemoved(contactItem* pContact)
{
    if (g_pListener)
        g_pListener->updateBeforeContactItemRemoved(pContact);
}
