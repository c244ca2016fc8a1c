// The contact file's written form, shared by its writer and by the reader of
// that form: the attributes of a contact in the order they are written, and
// the record fields they hold.
#pragma once

#include "contactfile.h"
#include "contactmodel.h"
#include "kor_string.h"

#include <string_view>

namespace contactFile {

// A contact's texts in the order of its attributes.
inline chStringA contactItem::* const kFields[11] = {
    &contactItem::m_strName,         &contactItem::m_strReserved1,    &contactItem::m_strReserved2,
    &contactItem::m_strReserved3,    &contactItem::m_strOfficeNumber, &contactItem::m_strMobileNumber,
    &contactItem::m_strFamilyNumber, &contactItem::m_strOtherNumber,  &contactItem::m_strRing,
    &contactItem::m_strImage,        &contactItem::m_strEmail,
};
// Each text's attribute as written, up to its opening quote, after the
// group's (which a contact lists first).
inline constexpr std::string_view kFieldStarts[11] = {
    " name=\"", " reserved1=\"", " reserved2=\"", " reserved3=\"", " office=\"", " mobile=\"",
    " family=\"", " other=\"", " ring=\"", " image=\"", " email=\"",
};

// What comes before the groups and after the contacts.
inline constexpr std::string_view kStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<contactData version=\"1\">\n";
inline constexpr std::string_view kEnd = "</contactData>\n";
static_assert(kFormatVersion == 1, "the start above names the version");

}  // namespace contactFile
