// Fuzz target: a contact file as a damaged disk or a hostile user could
// leave it, imported through the host's contact model. Any crash,
// sanitizer report or failed assertion is a finding, and so is a store that
// breaks its invariants (a contact outside its group's member list, a text
// over the limit) or a file read whole that does not export and import
// again to the same records. The reader of the written form must agree
// with the XML parser on every file it accepts.
#include "contactfile.h"
#include "contactmodel.h"
#include "hostcontrol.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kFile = "/rundata/data/contactData.xml";
constexpr int kMaxFieldBytes = 4096;  // the import's documented limit
QTemporaryDir* g_root = nullptr;

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

QString dataFolder()
{
    return g_root->path() + QStringLiteral("/rundata/data");
}

// Removes the copies the import kept aside; true when there was one.
bool removeKeptFiles()
{
    QDir folder(dataFolder());
    const QStringList kept = folder.entryList({QStringLiteral("contactData.xml.broken-*")},
                                              QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QString& name : kept)
        folder.remove(name);
    return !kept.isEmpty();
}

QByteArrayList fields(const contactItem& c)
{
    return {c.m_strName.toByteArray(), c.m_strReserved1.toByteArray(), c.m_strReserved2.toByteArray(),
            c.m_strReserved3.toByteArray(), c.m_strOfficeNumber.toByteArray(), c.m_strMobileNumber.toByteArray(),
            c.m_strFamilyNumber.toByteArray(), c.m_strOtherNumber.toByteArray(), c.m_strRing.toByteArray(),
            c.m_strImage.toByteArray(), c.m_strEmail.toByteArray()};
}

// Every record of the store as text, groups by their position.
QByteArrayList describe(const contactManager& store)
{
    QByteArrayList lines;
    for (const contactGroup& g : store.m_listGroup)
        lines << "group " + g.m_strName.toByteArray() + '|' + g.m_strRing.toByteArray() + '|' + QByteArray::number(g.m_bEditable);
    for (const contactItem& c : store.m_listContact) {
        int index = 0;
        for (const contactGroup& g : store.m_listGroup) {
            if (&g == c.m_pGroup)
                break;
            ++index;
        }
        lines << "contact " + QByteArray::number(index) + '|' + fields(c).join('|');
    }
    return lines;
}

QByteArrayList describe(const contactFile::Contents& contents)
{
    QByteArrayList lines;
    for (const contactGroup& g : contents.groups)
        lines << "group " + g.m_strName.toByteArray() + '|' + g.m_strRing.toByteArray() + '|' + QByteArray::number(g.m_bEditable);
    auto group = contents.groupOf.begin();
    for (const contactItem& c : contents.contacts)
        lines << "contact " + QByteArray::number(*group++) + '|' + fields(c).join('|');
    return lines;
}

// A file the form's reader accepts is one the XML parser reads whole, to
// the same records.
void checkReadersAgree(const QByteArray& bytes)
{
    contactFile::Contents asWritten;
    if (!contactFile::readAsWritten(bytes, asWritten))
        return;
    QByteArray copy(bytes.constData(), bytes.size());
    contactFile::Contents parsed;
    contactFile::Losses losses;
    QString reason;
    check(contactFile::parseDocument(copy, parsed, &reason, &losses), "the parser reads what the form's reader accepts");
    check(losses.count == 0, "nothing the form's reader accepts is dropped by the parser");
    check(describe(asWritten) == describe(parsed), "both readers give the same records");
}

void checkInvariants(const contactManager& store)
{
    for (const contactItem& c : store.m_listContact) {
        check(c.m_pGroup != nullptr, "every contact has a group");
        const auto& members = c.m_pGroup->m_listMember;
        check(std::count(members.begin(), members.end(), &c) == 1, "a contact is once in its group's members");
        for (const QByteArray& field : fields(c))
            check(field.size() <= kMaxFieldBytes, "texts within the limit");
    }
    int members = 0;
    for (const contactGroup& g : store.m_listGroup) {
        members += g.m_listMember.GetCount();
        check(g.m_strName.GetLength() <= kMaxFieldBytes && g.m_strRing.GetLength() <= kMaxFieldBytes, "group texts within the limit");
        for (const contactItem* member : g.m_listMember)
            check(member->m_pGroup == &g, "a member names its group");
    }
    check(members == store.m_listContact.GetCount(), "every contact is a member of one group");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A memory file system where there is one: each save syncs its file.
    g_root = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? new QTemporaryDir(QStringLiteral("/dev/shm/contactfuzz-XXXXXX"))
                                                                : new QTemporaryDir;
    qputenv("PHONE_ROOT", QFile::encodeName(g_root->path()));
    QDir().mkpath(dataFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile file(dataFolder() + QStringLiteral("/contactData.xml"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    checkReadersAgree(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    hostControl::clearTraces();
    contactManager store;
    const bool loaded = store.ImportContactData(kFile);
    checkInvariants(store);
    const bool kept = removeKeptFiles();
    check(loaded || kept, "a file not read is kept aside");
    if (loaded && !kept) {
        // Read whole: it exports and imports again to the same records.
        check(store.ExportContactData(kFile), "the store exports");
        contactManager again;
        check(again.ImportContactData(kFile), "the export imports again");
        check(!removeKeptFiles(), "the export reads whole");
        check(describe(again) == describe(store), "the records survive the round trip");
    }
    check(hostControl::assertions().isEmpty(), "no assertion failed");
    return 0;
}
