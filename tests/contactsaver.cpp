// Helper of tst_contactstore: asks for quick saves on a slow disk, one
// contact more each time, then ends normally.
//
//   contactsaver COUNT SYNC_DELAY_MS     (the phone root is PHONE_ROOT)
#include "contactstore.h"
#include "hostcontrol.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const int count = std::atoi(argv[1]);
    hostControl::setContactFileFaults({-1, false, std::atoi(argv[2])});
    contactManager* store = getContactManager();
    if (store->m_listGroup.empty())
        return 3;
    contactGroup* group = &store->m_listGroup.front();
    for (int i = 1; i <= count; ++i) {
        store->m_listContact.emplace_back();
        contactItem* contact = &store->m_listContact.back();
        contact->m_strName = ("Saved " + std::to_string(i)).c_str();
        group->AddContact(contact);
        saveContactManager();
    }
    return 0;
}
