/*
 * Turns the downloaded LDIF result of an LDAP search into the rows of a RemotePage, and builds the
 * one-row prompt for a search that still lacks its text. On the first path readDirectoryFile
 * passes the bytes of the page's file through readLdif, picks values out of each record by
 * attribute name, and makes sorted directory items of the records that hold a phone number. The
 * page must already have its file path, or its URL for the prompt. No state is kept between calls:
 * results go into the page passed in, which owns the items.
 */
#include "directoryPage.h"

#include "LanguageHelper.h"
#include "dataRemoteContact.h"
#include "kor_file.h"
#include "network.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace directoryPage {

namespace {

constexpr int kMaxNameBytes = 99;
constexpr int kMaxNumberBytes = 32;
// The download under its limit, and a little more: nothing larger is read.
constexpr int kMaxFileBytes = 256 * 1024;

// Where each directory attribute goes, under its names and aliases (lower case).
struct AttributeField {
    // Compared exactly with the names readLdif has lowered, so a capital letter here would never
    // match. A null second name ends the search in firstValue.
    const char* names[2];
    int kind;
    const char* label;
    int maxBytes;
};

// The order here is the order of an entry's fields after its name. readDirectoryFile counts every
// kind except RFT_EMAIL as a phone number, so a further row that is no number has to be excluded
// there too.
constexpr AttributeField kFields[] = {
    {{"telephonenumber", nullptr}, RFT_OFFICE, "office", kMaxNumberBytes},
    {{"mobile", "mobiletelephonenumber"}, RFT_MOBILE, "mobile", kMaxNumberBytes},
    {{"homephone", "hometelephonenumber"}, RFT_PRIVATE, "private", kMaxNumberBytes},
    {{"mail", "rfc822mailbox"}, RFT_EMAIL, "email", kMaxNameBytes},
};

// The first non-empty value under one of the names.
QByteArray firstValue(const LdifRecord& record, const char* const* names, int count)
{
    // The record's order decides, not that of the names: if "mobiletelephonenumber" stands before
    // "mobile", its value is taken.
    for (const auto& value : record.values) {
        for (int i = 0; i < count && names[i]; ++i) {
            if (value.first == names[i] && !value.second.isEmpty())
                return value.second;
        }
    }
    return QByteArray();
}

// The displayed name: displayName, else the common name.
QByteArray nameOf(const LdifRecord& record)
{
    // Searched apart from the common name, so that displayName wins even where cn stands earlier
    // in the record.
    const char* const display[] = {"displayname"};
    const QByteArray name = firstValue(record, display, 1);
    if (!name.isEmpty())
        return name;
    const char* const common[] = {"cn", "commonname"};
    return firstValue(record, common, 2);
}

void addField(RemotePage& page, RemoteDirectoryItem& item, int kind, const char* label, const QByteArray& value,
              int maxBytes)
{
    item.m_listField.emplace_back();
    RemoteDirectoryField& field = item.m_listField.back();
    field.m_eFieldType = kind;
    field.m_strLabel = chStringA(label);
    chStringA text(value);
    page.CopyByMaxSize(field.m_strValue, text, maxBytes);
}

// A row that shows a text and leads nowhere.
RemoteMenuItem* textRow(RemotePage& page, const char* lpszText, const chStringA& url)
{
    // The page owns the new row but does not list it yet; the caller appends it.
    RemoteMenuItem* row = page.NewMenuItem();
    chStringA text = fromQString(CLanguageHelper::Translate(lpszText));
    page.CopyByMaxSize(row->m_strName, text, kMaxNameBytes);
    row->m_strURL = url;
    return row;
}

QByteArray readFile(const char* lpszPath)
{
    chFileStdio file;
    QByteArray bytes;
    if (!file.Open(lpszPath, "rb"))
        return bytes;
    char buffer[4096];
    size_t count = 0;
    // The size is tested before each read, so the last block may pass the limit by less than 4096
    // bytes.
    while (bytes.size() < kMaxFileBytes && (count = file.Read(buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<int>(count));
    file.Close();
    return bytes;
}

}  // namespace

bool isDirectoryURL(const urlInfo& url)
{
    const QString scheme = url.url().scheme();
    return scheme == QLatin1String("ldap") || scheme == QLatin1String("ldaps");
}

chStringA filterValue(const chStringA& text)
{
    const QByteArray& bytes = text.toByteArray();
    QByteArray escaped;
    escaped.reserve(bytes.size());
    // One pass over the bytes, so the backslashes put in are not escaped again: "a*(b" becomes
    // "a\2a\28b". Bytes of multi-byte UTF-8 characters never equal these ASCII characters and pass
    // unchanged.
    for (const char c : bytes) {
        switch (c) {
        case '*':
            escaped += "\\2a";
            break;
        case '(':
            escaped += "\\28";
            break;
        case ')':
            escaped += "\\29";
            break;
        case '\\':
            escaped += "\\5c";
            break;
        case '\0':
            escaped += "\\00";
            break;
        default:
            escaped += c;
        }
    }
    return chStringA(escaped);
}

QList<LdifRecord> readLdif(const QByteArray& text)
{
    // Logical lines first: a line that begins with a space continues the
    // one before it.
    QList<QByteArray> lines;
    bool comment = false;
    for (QByteArray line : text.split('\n')) {
        // Without this a blank line ending in CR LF would not count as empty, and the next record
        // would run into the one before it.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith(' ')) {
            // Only the first space is dropped; further ones belong to the value. The continuation
            // of a comment is skipped with it, and one after a blank line has nothing to join.
            if (!comment && !lines.isEmpty() && !lines.last().isEmpty())
                lines.last() += line.mid(1);
            continue;
        }
        comment = line.startsWith('#');
        if (!comment)
            lines.append(line);
    }

    QList<LdifRecord> records;
    bool inRecord = false;
    for (const QByteArray& line : lines) {
        if (line.isEmpty()) {
            inRecord = false;
            continue;
        }
        const int colon = line.indexOf(':');
        // Skips lines without a colon or with nothing before it.
        if (colon <= 0)
            continue;
        QByteArray name = line.left(colon).toLower();
        // "cn;lang-de" is stored as "cn", so that lookups find it whatever its options.
        const int options = name.indexOf(';');
        if (options >= 0)
            name.truncate(options);
        // Only the first dn after a blank line opens a record; its own value is not kept.
        if (name == "dn" && !inRecord) {
            records.append(LdifRecord());
            inRecord = true;
            continue;
        }
        if (!inRecord)
            continue;  // "version: 1" and anything else outside a record
        int at = colon + 1;
        // A second colon marks base64: "mail:: YUBi" gives "a@b", while "mail: YUBi" keeps its
        // text as it is.
        const bool base64 = at < line.size() && line[at] == ':';
        if (at < line.size() && (line[at] == ':' || line[at] == '<')) {
            if (line[at] == '<')
                continue;
            ++at;
        }
        while (at < line.size() && line[at] == ' ')
            ++at;
        const QByteArray value = line.mid(at);
        records.last().values.append({name, base64 ? QByteArray::fromBase64(value) : value});
    }
    return records;
}

void makeSearchPrompt(RemotePage& page)
{
    RemoteMenuItem* row = textRow(page, QT_TRANSLATE_NOOP("PhoneBook", "Search"), page.m_strURL);
    page.m_listRemoteItem.push_back(row);
    SoftKeyItem key;
    key.m_strTip = row->m_strName;
    key.m_strURL = page.m_strURL;
    // Appended without a search for its place, so the page's soft-key list must be empty here to
    // stay ascending with each code once.
    page.m_listSoftKey.emplace_back('#', key);
    page.m_errorInfo.Clear();
}

bool readDirectoryFile(RemotePage& page)
{
    const QList<LdifRecord> records = readLdif(readFile(page.m_strFilePath.c_str()));
    std::vector<std::pair<QString, RemoteDirectoryItem*>> entries;
    for (const LdifRecord& record : records) {
        // Runs parallel to kFields: numbers[i] is the value for kFields[i], empty when the record
        // has none.
        QByteArray numbers[std::size(kFields)];
        bool hasNumber = false;
        for (size_t i = 0; i < std::size(kFields); ++i) {
            numbers[i] = firstValue(record, kFields[i].names, 2);
            hasNumber = hasNumber || (kFields[i].kind != RFT_EMAIL && !numbers[i].isEmpty());
        }
        if (!hasNumber)
            continue;
        RemoteDirectoryItem* item = page.NewDirectoryItem();
        const QByteArray name = nameOf(record);
        // Added even when the name is empty, and before the other fields: the sort key below is
        // read from the front of the list.
        addField(page, *item, RFT_NAME, "name", name, kMaxNameBytes);
        for (size_t i = 0; i < std::size(kFields); ++i) {
            if (!numbers[i].isEmpty())
                addField(page, *item, kFields[i].kind, kFields[i].label, numbers[i], kFields[i].maxBytes);
        }
        entries.emplace_back(toQString(item->m_listField.front().m_strValue), item);
    }
    // As the local phone book sorts its lists.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseSensitive) < 0; });

    // The entries left out go with the page.
    for (auto& entry : entries) {
        if (page.m_listRemoteItem.GetCount() < kMaxEntries)
            page.m_listRemoteItem.push_back(entry.second);
    }
    // Counts all records, also those dropped for want of a number: of 201 records with 5 lacking
    // one, 196 entries are shown and this row still follows. It is added after the sort so that it
    // stays last.
    if (records.size() > kMaxEntries || static_cast<int>(entries.size()) > kMaxEntries)
        page.m_listRemoteItem.push_back(
            textRow(page, QT_TRANSLATE_NOOP("PhoneBook", "More than 200 entries"), chStringA()));
    if (page.m_listRemoteItem.empty()) {
        page.m_errorInfo.SetError(ErrorInfo::ERR_EMPTY_FILE);
        return false;
    }
    page.m_errorInfo.Clear();
    return true;
}

}  // namespace directoryPage
