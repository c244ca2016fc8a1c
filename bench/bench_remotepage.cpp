// Parsing a remote page of the largest size accepted, through RemotePage,
// beside the XML library's bare parse of the same bytes, and beside Qt's
// two XML readers taking the same fields out of them.
#include "benchsupport.h"

#include "modRemotePhoneBook/dataRemoteContact.h"

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <memory>
#include <vector>

namespace {

// An inclusive limit: makePage may return exactly this many bytes.
constexpr int kPageBytes = 204800;

// Entries or menu items until the page is as large as a page may be. The
// repaired page declares no encoding, mixes UTF-8 with Latin-1 bytes and
// holds character references: the reader mends its bytes and looks at the
// references before the parse. The compact page has no white space between
// its elements, as many servers write them: more entries in the same bytes.
QByteArray makePage(bool entries, bool repaired = false, bool compact = false)
{
    // repaired is tested before entries and gives a directory head, so it has to go with entries =
    // true; otherwise the menu's closing tag would not match.
    const QByteArray head = repaired ? "<IPPhoneDirectory>\n<Title>Directory</Title>\n"
                            : entries ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<IPPhoneDirectory>\n<Title>Directory</Title>\n"
                                      : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<IPPhoneMenu>\n<Title>Menu</Title>\n";
    const QByteArray tail = entries ? "</IPPhoneDirectory>\n" : "</IPPhoneMenu>\n";
    // The byte FC is "ü" in Latin-1 and cannot occur in UTF-8, where the same letter is C3 BC. The
    // repaired surname has both, and &#x27; stands for an apostrophe.
    const QByteArray surname = repaired ? "M\xfcller &#x27;J\xc3\xbcrgen&#x27;" : "M\xc3\xbcller";
    const QByteArray indent = compact ? "" : "\n  ";
    const QByteArray end = compact ? "" : "\n";
    QByteArray page = head;
    for (int i = 0;; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Without indent and end an item is 8 bytes shorter: two indents of 3 bytes and two line
        // ends of 1.
        const QByteArray item = entries
            ? "<DirectoryEntry>" + indent + "<Name>Person " + n + " " + surname + "</Name>" + indent + "<Telephone>+49 30 " + n
                  + "</Telephone>" + end + "</DirectoryEntry>" + end
            : "<MenuItem>" + indent + "<Name>Department " + n + "</Name>" + indent + "<URL>http://10.0.0.1/dir.xml?group=" + n
                  + "&amp;page=1</URL>" + end + "</MenuItem>" + end;
        // The tail is counted before the item is taken, so the closed page still fits. With a
        // directory's 20-byte tail, an item of 130 bytes is taken at a page size of 204,650 and
        // refused at 204,651.
        if (page.size() + item.size() + tail.size() > kPageBytes)
            break;
        page += item;
    }
    return page + tail;
}

// The pages are made by the member initialisers, before the constructor body writes them out. They
// also stay in memory, where the bare parsers read them; the directory is removed with root.
struct Fixture {
    QTemporaryDir root;
    QByteArray entries = makePage(true);
    QByteArray menu = makePage(false);
    QByteArray repaired = makePage(true, true);
    QByteArray compact = makePage(true, false, true);

    Fixture()
    {
        // Has to be set before a RemotePage opens its file, so that "/rundata/entries.xml" is
        // looked for below the temporary directory.
        qputenv("PHONE_ROOT", QFile::encodeName(root.path()));
        // Opening a file for writing does not create its directory.
        QDir().mkpath(root.path() + QStringLiteral("/rundata"));
        write("/rundata/entries.xml", entries);
        write("/rundata/menu.xml", menu);
        write("/rundata/repaired.xml", repaired);
        write("/rundata/compact.xml", compact);
    }
    void write(const char* phonePath, const QByteArray& bytes)
    {
        QFile file(root.path() + QString::fromLatin1(phonePath));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
};

Fixture& fixture()
{
    // Made at the first call and kept until the program ends, so the sides can hold references to
    // its pages.
    static Fixture f;
    return f;
}

// The page made and read from its file; deleting it is leaving the page,
// not reading it, and is not measured.
benchSupport::Side pageParse(const char* phonePath)
{
    // The outer pointer is shared by both functions; the inner one owns the page of the current
    // run, made in the first and deleted in the second.
    auto page = std::make_shared<std::unique_ptr<RemotePage>>();
    return {[page, phonePath] {
                page->reset(new RemotePage);
                (*page)->m_strFilePath = phonePath;
                if (!(*page)->ParseXmlFile())
                    std::abort();
                benchmark::DoNotOptimize((*page)->m_listRemoteItem.GetCount());
            },
            [page] { page->reset(); }};
}

// Holds a reference to the bytes, which have to outlive the side. They are parsed from memory,
// while pageParse opens a file.
benchSupport::Side pugixmlParse(const QByteArray& bytes)
{
    auto document = std::make_shared<pugi::xml_document>();
    return {[document, &bytes] {
                if (!document->load_buffer(bytes.constData(), size_t(bytes.size())))
                    std::abort();
                benchmark::DoNotOptimize(document->first_child());
            },
            [document] { document->reset(); }};
}

// The fields a page shows of an entry, as Qt's readers give them.
struct Entry {
    QString name;
    QString telephone;
};
using Entries = std::vector<Entry>;

benchSupport::Side domRead(const QByteArray& bytes)
{
    auto entries = std::make_shared<Entries>();
    // The QDomDocument is local to the timed function, so taking its tree down is timed as well.
    return {[entries, &bytes] {
                QDomDocument document;
                if (!document.setContent(bytes))
                    std::abort();
                // Asking for the tag name passes over the Title element. A missing Name or
                // Telephone gives a null element with an empty text, so the entry is still added.
                for (QDomElement entry = document.documentElement().firstChildElement(QStringLiteral("DirectoryEntry"));
                     !entry.isNull(); entry = entry.nextSiblingElement(QStringLiteral("DirectoryEntry")))
                    entries->push_back({entry.firstChildElement(QStringLiteral("Name")).text(),
                                        entry.firstChildElement(QStringLiteral("Telephone")).text()});
                benchmark::DoNotOptimize(entries->size());
            },
            [entries] { Entries().swap(*entries); }};
}

benchSupport::Side streamRead(const QByteArray& bytes)
{
    auto entries = std::make_shared<Entries>();
    return {[entries, &bytes] {
                QXmlStreamReader reader(bytes);
                // The first call stops at the root element. Each later call stops at the next
                // child, or returns false at the end tag of the element the reader is in, which is
                // what ends the two inner loops.
                if (reader.readNextStartElement()) {
                    while (reader.readNextStartElement()) {
                        if (reader.name() != QLatin1String("DirectoryEntry")) {
                            // Without the skip the reader would still be inside Title; the next
                            // call would meet its end tag, return false and end the loop before
                            // the first entry.
                            reader.skipCurrentElement();
                            continue;
                        }
                        Entry entry;
                        while (reader.readNextStartElement()) {
                            // readElementText reads on to the field's end tag, so the next call
                            // starts behind the field.
                            if (reader.name() == QLatin1String("Name"))
                                entry.name = reader.readElementText();
                            else if (reader.name() == QLatin1String("Telephone"))
                                entry.telephone = reader.readElementText();
                            else
                                reader.skipCurrentElement();
                        }
                        entries->push_back(std::move(entry));
                    }
                }
                // Malformed XML also makes readNextStartElement return false, which looks like the
                // end of the page; only this check tells the two apart.
                if (reader.hasError())
                    std::abort();
                benchmark::DoNotOptimize(entries->size());
            },
            [entries] { Entries().swap(*entries); }};
}

void registerComparisons()
{
    using benchSupport::compare;
    // Makes the files and sets the phone root before a side is made. The reference is to the
    // static fixture, so the lambdas can use it after this function has returned.
    const Fixture& f = fixture();
    const char* page = "RemotePage parse";
    compare("BM_Entries", page, "pugixml parse", 2.5, [] { return pageParse("/rundata/entries.xml"); },
            [&f] { return pugixmlParse(f.entries); });
    compare("BM_Menu", page, "pugixml parse", 2.5, [] { return pageParse("/rundata/menu.xml"); },
            [&f] { return pugixmlParse(f.menu); });
    // pugixml gets the bytes as they are, without the mending that RemotePage does, so the
    // comparison shows the cost of that work as well.
    compare("BM_RepairedEntries", page, "pugixml parse", 0, [] { return pageParse("/rundata/repaired.xml"); },
            [&f] { return pugixmlParse(f.repaired); });
    compare("BM_EntriesVsDom", page, "QDomDocument, same fields", 0.2, [] { return pageParse("/rundata/entries.xml"); },
            [&f] { return domRead(f.entries); });
    compare("BM_EntriesVsStream", page, "QXmlStreamReader, same fields", 0.2,
            [] { return pageParse("/rundata/entries.xml"); }, [&f] { return streamRead(f.entries); });
    // Both sides of a comparison get the same page: the compact file here, the compact bytes
    // there.
    compare("BM_CompactVsDom", page, "QDomDocument, same fields", 0.2, [] { return pageParse("/rundata/compact.xml"); },
            [&f] { return domRead(f.compact); });
    compare("BM_CompactVsStream", page, "QXmlStreamReader, same fields", 0.2,
            [] { return pageParse("/rundata/compact.xml"); }, [&f] { return streamRead(f.compact); });
}

}  // namespace

int main(int argc, char** argv)
{
    // Registering creates the fixture, so PHONE_ROOT is set before run() starts.
    registerComparisons();
    return benchSupport::run(argc, argv);
}
