#include "contactmodel.h"

#include "contactfile.h"
#include "kor_file.h"
#include "kor_trace.h"


#include <algorithm>
#include <atomic>

namespace {

// Built-in groups of a new phone. Their names are translation keys: the
// module shows every group name through CLanguageHelper::Translate.
const char* const kFactoryGroups[]
    = {QT_TRANSLATE_NOOP("PhoneBook", "Family"), QT_TRANSLATE_NOOP("PhoneBook", "Friend"),
       QT_TRANSLATE_NOOP("PhoneBook", "Colleague")};

std::atomic<unsigned long> g_nextSnapshot{1};

// Where the members of a group that goes, or contacts without a valid group,
// are put: the first built-in group other than pAvoid, else the first other
// group, else none.
contactGroup* fallbackGroup(contactManager& store, const contactGroup* pAvoid)
{
    contactGroup* firstOther = nullptr;
    for (contactGroup& group : store.m_listGroup) {
        if (&group == pAvoid)
            continue;
        if (!group.m_bEditable)
            return &group;
        if (!firstOther)
            firstOther = &group;
    }
    return firstOther;
}

void removeMember(contactGroup* pGroup, contactItem* pContact)
{
    pGroup->m_listMember.remove(pContact);
}

}  // namespace

void contactGroup::AddContact(contactItem* pContact)
{
    if (!pContact)
        return;
    if (pContact->m_pGroup && pContact->m_pGroup != this)
        removeMember(pContact->m_pGroup, pContact);
    if (std::find(m_listMember.begin(), m_listMember.end(), pContact) == m_listMember.end())
        m_listMember.push_back(pContact);
    pContact->m_pGroup = this;
}

void contactGroup::DeleteContact(contactItem* pContact)
{
    if (!pContact)
        return;
    removeMember(this, pContact);
}

void contactManager::ResetToFactoryGroups()
{
    for (const char* name : kFactoryGroups) {
        contactGroup group;
        group.m_strName = name;
        group.m_strRing = "Default Ring";
        group.m_bEditable = 0;
        m_listGroup.push_back(group);
    }
}

bool contactManager::ImportContactData(const char* lpszFile)
{
    const QString path = phonePath(lpszFile);
    contactFile::Contents read;
    const contactFile::LoadResult result = contactFile::load(path, read);
    if (result == contactFile::LoadResult::Missing)
        korTrace(2, "no contact file %s: starting with the factory groups", qPrintable(path));
    else if (result == contactFile::LoadResult::Unreadable)
        korTrace(2, "starting with the factory groups");
    const bool loaded = result == contactFile::LoadResult::Whole || result == contactFile::LoadResult::Partly;

    m_listContact.clear();
    m_listGroup.clear();
    if (!loaded) {
        ResetToFactoryGroups();
        return false;
    }

    // The records read become the store's; the contacts join their groups.
    m_listGroup.swap(read.groups);
    m_listContact.swap(read.contacts);
    std::vector<contactGroup*> groups;
    groups.reserve(m_listGroup.size());
    for (contactGroup& group : m_listGroup)
        groups.push_back(&group);
    const bool anyOrphan = std::any_of(read.groupOf.begin(), read.groupOf.end(), [](int group) { return group < 0; });
    if (anyOrphan && m_listGroup.empty())
        ResetToFactoryGroups();
    contactGroup* fallback = fallbackGroup(*this, nullptr);

    auto groupOf = read.groupOf.begin();
    for (contactItem& item : m_listContact) {
        // A new record is in no member list yet: append it without the
        // look-up AddContact makes, which would make the import quadratic.
        const int index = *groupOf++;
        contactGroup* group = index >= 0 ? groups[static_cast<size_t>(index)] : fallback;
        if (group) {
            group->m_listMember.push_back(&item);
            item.m_pGroup = group;
        }
    }
    return true;
}

contactSnapshot* contactManager::TakeSnapshot() const
{
    // The text itself: no record is shared with the save thread, and the
    // store is walked once.
    auto* snapshot = new contactSnapshot;
    snapshot->sequence = g_nextSnapshot++;
    snapshot->text = contactFile::serialize(*this);
    return snapshot;
}

bool contactManager::ExportSnapshot(const contactSnapshot* pSnapshot, const char* lpszFile)
{
    return pSnapshot && contactFile::write(*pSnapshot, phonePath(lpszFile));
}

void contactManager::FreeSnapshot(contactSnapshot* pSnapshot)
{
    delete pSnapshot;
}

bool contactManager::ExportContactData(const char* lpszFile)
{
    contactSnapshot* snapshot = TakeSnapshot();
    const bool ok = ExportSnapshot(snapshot, lpszFile);
    FreeSnapshot(snapshot);
    return ok;
}

void contactManager::FreeContact(contactItem* pContact)
{
    if (!pContact)
        return;
    for (auto it = m_listContact.begin(); it != m_listContact.end(); ++it) {
        if (&*it != pContact)
            continue;
        if (pContact->m_pGroup)
            removeMember(pContact->m_pGroup, pContact);
        m_listContact.erase(it);
        return;
    }
}

contactGroup* contactManager::AllocGroup(contactGroup* pModel)
{
    m_listGroup.push_back(pModel ? *pModel : contactGroup());
    contactGroup& group = m_listGroup.back();
    group.m_listMember.clear();
    group.m_bEditable = 1;
    return &group;
}

void contactManager::FreeGroup(contactGroup* pGroup)
{
    if (!pGroup)
        return;
    for (auto it = m_listGroup.begin(); it != m_listGroup.end(); ++it) {
        if (&*it != pGroup)
            continue;
        contactGroup* heir = fallbackGroup(*this, pGroup);
        if (!heir && !pGroup->m_listMember.empty()) {
            // No group is left to take the members in: the phone gets its
            // factory groups back, as when a file's contacts have no group
            // to go to.
            ResetToFactoryGroups();
            heir = fallbackGroup(*this, pGroup);
        }
        const chList<contactItem*> members = pGroup->m_listMember;
        for (contactItem* member : members) {
            member->m_pGroup = nullptr;
            if (heir)
                heir->AddContact(member);
        }
        m_listGroup.erase(it);
        return;
    }
}

contactGroup* contactManager::FindGroup(const char* lpszName)
{
    const chStringA name(lpszName);
    for (contactGroup& group : m_listGroup) {
        if (group.m_strName == name)
            return &group;
    }
    return nullptr;
}
