// The contact file over a full store (300 contacts in 20 groups): its import
// beside pugixml's parse of the same bytes, its serialising beside
// pugixml's save of the same document, and a whole save beside the bare
// write, fsync and rename of the same bytes; the import of 100,000 contacts
// beside that of 10,000 (a linear import takes about 10 times as long); and
// the caller-name look-up over 300 contacts beside a bare scan.
#include "benchsupport.h"
#include "contactfile.h"
#include "contactstore.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A path as the phone's code takes it. The store's import and export get it unchanged; direct file
// access here has to put phoneRoot() in front.
const char* const kFile = "/rundata/data/contactData.xml";

QByteArray fileBytes()
{
    QFile file(benchSupport::phoneRoot() + QLatin1String(kFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the 300-contact file once per process. Each maker that reads kFile can call this first,
// so no comparison depends on another having run before it.
void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    benchSupport::phoneRoot();
    contactManager store;
    benchSupport::fillStore(store);
    store.ExportContactData(kFile);
}

// A contact file of nContacts contacts, all in the first of three groups:
// the worst case for a look-up in a group's member list.
const char* largeFile(int nContacts)
{
    // Each size is written once and its path kept. A std::map does not move its elements when it
    // grows, so a pointer returned for one size stays valid after another size is added.
    static std::map<int, QByteArray> files;
    QByteArray& path = files[nContacts];
    if (!path.isEmpty())
        return path.constData();
    path = "/rundata/data/contacts-" + QByteArray::number(nContacts) + ".xml";
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<contactData version=\"1\">\n  <groups>\n"
                      "    <group name=\"Family\" ring=\"Default Ring\" editable=\"0\" />\n"
                      "    <group name=\"Friend\" ring=\"Default Ring\" editable=\"0\" />\n"
                      "    <group name=\"Colleague\" ring=\"Default Ring\" editable=\"0\" />\n  </groups>\n  <contacts>\n";
    for (int i = 0; i < nContacts; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The counter keeps the numbers distinct: contact 7 gets the office number 100007 and the
        // mobile number "0171 5550007". Only digits are inserted into the fixed text, so nothing
        // needs XML escaping.
        text += "    <contact group=\"0\" name=\"Contact Ünïcode " + n +
                "\" reserved1=\"\" reserved2=\"\" reserved3=\"\" office=\"" + QByteArray::number(100000 + i) +
                "\" mobile=\"0171 " + QByteArray::number(5550000 + i) +
                "\" family=\"\" other=\"\" ring=\"Default Ring\" image=\"icon_contact_b.png\" email=\"\" />\n";
    }
    text += "  </contacts>\n</contactData>\n";
    // The QFile is closed, and its buffer flushed, when the function returns, which is before the
    // import opens the same path.
    QFile file(benchSupport::phoneRoot() + QString::fromLatin1(path));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
    return path.constData();
}

using benchSupport::Side;

// Both functions share the store, which lives as long as either of them. The first is the timed
// import, the second empties the store so that the next run starts from nothing.
Side imported(const char* path, int nContacts)
{
    auto store = std::make_shared<contactManager>();
    return {[store, path, nContacts] {
                store->ImportContactData(path);
                // An import that drops or doubles a contact ends the program instead of passing as
                // a fast one.
                if (store->m_listContact.GetCount() != nContacts)
                    std::abort();
            },
            [store] {
                store->m_listContact.clear();
                store->m_listGroup.clear();
            }};
}

Side pugixmlParsed()
{
    auto document = std::make_shared<pugi::xml_document>();
    return {[document] {
                // The file is read inside the timed part because the import reads it there too.
                QFile file(benchSupport::phoneRoot() + QLatin1String(kFile));
                if (!file.open(QIODevice::ReadOnly))
                    std::abort();
                const QByteArray bytes = file.readAll();
                // load_buffer parses a private copy, so the document stays usable after bytes is
                // gone. Its result converts to false on a parse error.
                if (!document->load_buffer(bytes.constData(), size_t(bytes.size())))
                    std::abort();
            },
            [document] { document->reset(); }};
}

struct StringWriter : pugi::xml_writer {
    std::string text;
    // pugixml hands over the output in pieces, so each call has to append; assigning would keep
    // only the last piece.
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

Side serialized()
{
    auto store = std::make_shared<contactManager>();
    benchSupport::fillStore(*store);
    auto text = std::make_shared<QByteArray>();
    // The store is filled before the timing. The text is kept outside the timed function, so that
    // releasing it is not measured.
    return {[store, text] { *text = contactFile::serialize(*store); }, [text] { text->clear(); }};
}

Side pugixmlSaved()
{
    // The document is parsed from kFile, so setUp() has to run before this; only the save is
    // timed.
    auto document = std::make_shared<pugi::xml_document>();
    const QByteArray bytes = fileBytes();
    document->load_buffer(bytes.constData(), size_t(bytes.size()));
    auto writer = std::make_shared<StringWriter>();
    // Swapping with an empty string gives the memory back, which clear() need not do. Each run
    // therefore grows its buffer from the start.
    return {[document, writer] { document->save(*writer, "  "); }, [writer] { std::string().swap(writer->text); }};
}

Side saved()
{
    auto store = std::make_shared<contactManager>();
    benchSupport::fillStore(*store);
    return {[store] {
        if (!store->ExportContactData(kFile))
            std::abort();
    }};
}

// The least a save that never leaves a torn file can do.
Side bareSaved()
{
    const QByteArray path = QFile::encodeName(benchSupport::phoneRoot() + QStringLiteral("/rundata/data/bare.xml"));
    // The temporary file is in the directory of the final one: rename replaces a file in one step
    // only within a file system.
    const QByteArray temporary = path + ".new";
    const QByteArray bytes = fileBytes();
    return {[path, temporary, bytes] {
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // The order matters: fsync comes before rename, so the final name never points to bytes
        // not yet written out. A write shorter than the whole counts as a failure.
        if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::fsync(fd) != 0
            || ::close(fd) != 0 || std::rename(temporary.constData(), path.constData()) != 0)
            std::abort();
    }};
}

Side namesLookedUp()
{
    // The look-up is given a number and no store, so the shared store is filled here, not a
    // private one as on the other sides.
    contactManager* store = getContactManager();
    benchSupport::fillStore(*store);
    const QByteArray last = QByteArray::number(100000 + 299);  // the worst case: the last contact
    return {[last] { benchmark::DoNotOptimize(getContactDisplayNameByNum(last.constData())); }};
}

Side bareLookedUp()
{
    struct Bare {
        std::vector<std::pair<QByteArray, QByteArray>> numbers;  // number, name
        // Becomes "100299", the number at index 299, so the scan compares all 300 entries before
        // it finds the name.
        QByteArray wanted = QByteArray::number(100000 + 299);
    };
    auto bare = std::make_shared<Bare>();
    for (int i = 0; i < 300; ++i)
        bare->numbers.emplace_back(QByteArray::number(100000 + i), QByteArray("Contact ") + QByteArray::number(i));
    return {[bare] {
        QString name;
        for (const auto& [number, contact] : bare->numbers) {
            if (number == bare->wanted) {
                name = QString::fromUtf8(contact);
                break;
            }
        }
        benchmark::DoNotOptimize(name);
    }};
}

// The sides are passed as functions that make them. Filling a store or writing a file happens
// while a side is made, outside the function that is timed.
void registerComparisons()
{
    using benchSupport::compare;
    compare("BM_Import", "import, 300 contacts", "read and pugixml parse", 2.5, [] {
        setUp();
        return imported(kFile, 300);
    }, [] {
        setUp();
        return pugixmlParsed();
    });
    compare("BM_Export", "serialising the store", "pugixml save, same document", 1.0, [] {
        setUp();
        return serialized();
    }, [] {
        setUp();
        return pugixmlSaved();
    });
    compare("BM_Save", "whole save (snapshot, file)", "write, fsync, rename", 1.35, [] {
        setUp();
        return saved();
    }, [] {
        setUp();
        return bareSaved();
    });
    // largeFile runs as an argument of imported, so the file is on disk before the timed function
    // exists.
    compare("BM_ImportGrowth", "import, 100,000 contacts", "import, 10,000 contacts", 0,
            [] { return imported(largeFile(100000), 100000); }, [] { return imported(largeFile(10000), 10000); });
    compare("BM_DisplayNameByNumber", "caller name, last of 300", "bare scan of 300", 0, [] {
        setUp();
        return namesLookedUp();
    }, [] { return bareLookedUp(); });
}

}  // namespace

int main(int argc, char** argv)
{
    benchSupport::phoneRoot();  // before anything reads a phone path
    registerComparisons();
    return benchSupport::run(argc, argv);
}
