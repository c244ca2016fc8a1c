// The host's contact model: the records of the local phone book and the
// operations of its store.
//
// The records live inside the store's lists, so a contactItem* or
// contactGroup* stays valid until the model frees that record. Every contact
// is a member of exactly the group its m_pGroup names.
#pragma once

#include "kor_list.h"
#include "kor_string.h"
#include "kor_thread.h"

#include <QMetaType>

class contactGroup;

class contactItem {
public:
    contactItem() = default;
    ~contactItem() = default;

    chStringA m_strName;
    chStringA m_strReserved1;
    chStringA m_strReserved2;
    chStringA m_strReserved3;
    chStringA m_strOfficeNumber;
    chStringA m_strMobileNumber;
    chStringA m_strFamilyNumber;
    chStringA m_strOtherNumber;
    chStringA m_strRing;
    chStringA m_strImage;
    chStringA m_strEmail;
    contactGroup* m_pGroup = nullptr;
};

class contactGroup {
public:
    // Empty name, ring and member list; a user group (editable).
    contactGroup() = default;

    // Appends the contact to the members and makes this its group.
    void AddContact(contactItem* pContact);
    // Removes the contact from the members; the record stays in the store.
    void DeleteContact(contactItem* pContact);

    chList<contactItem*> m_listMember;
    chStringA m_strName;
    chStringA m_strRing;
    int m_bEditable = 1;
};

// A copy of the store's contents, taken on the GUI thread and written by the
// save thread, so that saving never reads records the GUI thread changes.
struct contactSnapshot;

class contactManager {
public:
    contactManager() = default;
    ~contactManager() = default;
    contactManager(const contactManager&) = delete;
    contactManager& operator=(const contactManager&) = delete;

    // Replaces the store's contents by the contact file at the phone path.
    // A missing file gives the factory groups; a file that cannot be read is
    // renamed aside (never overwritten) and the factory groups are used; a
    // file read in part is loaded and copied aside first. Never blocks on
    // the file (docs/contact-file.md). True when the file was read.
    bool ImportContactData(const char* lpszFile);
    // Writes the whole store to the file, atomically. True on success.
    bool ExportContactData(const char* lpszFile);

    // Unlinks the contact from its group and from the store and frees it.
    void FreeContact(contactItem* pContact);
    // Appends a new group made from the model and returns it.
    contactGroup* AllocGroup(contactGroup* pModel);
    // Removes the group from the store and frees it. Its members join the
    // first built-in group that remains (else the first group that remains),
    // so no contact is left without a group. When no other group remains and
    // the group has members, the factory groups are appended first and the
    // members join the first of them.
    void FreeGroup(contactGroup* pGroup);
    // The group whose name equals the UTF-8 name, or null.
    contactGroup* FindGroup(const char* lpszName);

    // The factory groups a new phone starts with.
    void ResetToFactoryGroups();

    // Saving in two steps: take a snapshot on the GUI thread, write it anywhere.
    contactSnapshot* TakeSnapshot() const;
    static bool ExportSnapshot(const contactSnapshot* pSnapshot, const char* lpszFile);
    static void FreeSnapshot(contactSnapshot* pSnapshot);

    chList<contactItem> m_listContact;
    chList<contactGroup> m_listGroup;
    chCriticalSection m_csLock;
};

Q_DECLARE_METATYPE(contactItem*)
Q_DECLARE_METATYPE(contactGroup*)
