// The host support library: byte strings, phone paths, settings, the XML
// reader, thread messages and threads, assertions.
#include "hostcontrol.h"
#include "kor_file.h"
#include "kor_list.h"
#include "kor_registry.h"
#include "kor_string.h"
#include "kor_thread.h"
#include "kor_trace.h"
#include "kor_xml.h"
#include "testsupport.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

using namespace KOR_FileHelper;

namespace {

// Records what a broadcast or a post delivers. The tests only construct one and call nothing to
// register it, so being alive is enough to be reached, and destruction must end that.
class Receiver : public KOR_MsgQueueHelper::chMsgProcesser {
public:
    bool TryThreadMessage(KOR_MsgQueueHelper::msgObject& msg) override
    {
        // Recorded before the hook runs, so the count is right even while the hook is deleting
        // other receivers.
        received.append(msg.message);
        // Once false it stays false, so a single delivery on another thread is remembered. It
        // starts true and proves something only after a message has arrived.
        onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
        // An empty std::function throws when called, and most receivers set no hook.
        if (onMessage)
            onMessage();
        return true;
    }
    QList<unsigned int> received;
    bool onGuiThread = true;
    std::function<void()> onMessage;
};

// Atomic because several threads add to it at once.
std::atomic<int> g_threadRuns{0};

// arg must point to an int that is still alive after the sleep. The sleep delays the addition, so
// a test that did not really wait would read the total too early.
int countingThread(void* arg)
{
    QThread::msleep(20);
    g_threadRuns += *static_cast<int*>(arg);
    return 0;
}

using MakeRecord = std::function<void(int)>;
using KeptRecords = std::function<QStringList()>;

}  // namespace

// Qt Test keeps row values in its own meta-type storage, so these function types must be declared
// to it before addColumn and QFETCH can use them. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(MakeRecord)
Q_DECLARE_METATYPE(KeptRecords)

class tst_korlib : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and before each data row, so counts such as
    // broadcasts().size() cover the current run alone.
    void init() { hostControl::reset(); }

    void byteStringBasics();
    void byteStringTrimAndLower_data();
    void byteStringTrimAndLower();
    void utf8CharacterLength_data();
    void utf8CharacterLength();
    void phonePathStaysUnderRoot_data();
    void phonePathStaysUnderRoot();
    void registryInt_data();
    void registryInt();
    void registryFollowsTheFile();
    void xmlLookups();
    void xmlLoadsNothingExternal();
    void xmlRejectsIllFormed();
    void xmlTextBeforeChildrenIsTheFirstChild();
    void listsKeepTheirElements();
    void broadcastReachesEveryReceiverOnGuiThread();
    void deletedReceiverGetsNothing();
    void threadsAreWaitedFor();
    void assertionReportsAndReturns();
    void recordsKeptAreBounded_data();
    void recordsKeptAreBounded();

private:
    // One root serves the whole test object, so a test that needs a fresh file has to choose a
    // name no other row uses.
    TestRoot m_root;
};

void tst_korlib::byteStringBasics()
{
    chStringA unset;
    // Even a string never given a value must return a readable empty C string, not null.
    QVERIFY(unset.c_str() != nullptr);
    QCOMPARE(unset.c_str()[0], '\0');
    QVERIFY(unset.IsEmpty());
    QVERIFY(chStringA(nullptr).IsEmpty());

    const chStringA name("Zoë");
    // Z and o take one byte each and ë takes two, which makes 4.
    QCOMPARE(name.GetLength(), 4);  // bytes, not characters
    QCOMPARE(toQString(name), QStringLiteral("Zoë"));
    QVERIFY(fromQString(QStringLiteral("Zoë")) == name);
    QVERIFY(chStringA("abc") != chStringA("abC"));
    // The search starts at byte 2, just past the '#' at index 1, so the first match is skipped and
    // the second one at index 8 is found.
    QCOMPARE(chStringA("a#SEARCH#SEARCH").Find("#SEARCH", 2), 8);

    chStringA copy = name;
    copy += "!";
    QCOMPARE(QByteArray(name.c_str()), QByteArray("Zo\xc3\xab"));  // copies do not share changes

    const QVariant datum = QVariant::fromValue(name);
    QCOMPARE(QByteArray(datum.typeName()), QByteArray("chStringA"));
    QVERIFY(datum.value<chStringA>() == name);
}

void tst_korlib::byteStringTrimAndLower_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("trimmed");
    QTest::addColumn<QByteArray>("lowered");
    QTest::newRow("plain") << QByteArray("Office") << QByteArray("Office") << QByteArray("office");
    // The lowered column keeps its white space because lowering starts from the untrimmed input.
    QTest::newRow("spaces and tabs") << QByteArray(" \tMobile \n") << QByteArray("Mobile") << QByteArray(" \tmobile \n");
    QTest::newRow("only space") << QByteArray("   ") << QByteArray("") << QByteArray("   ");
    // The first two bytes are one non-ASCII capital. Only the ASCII letters after it change, since
    // altering bytes above 127 one by one would break the character.
    QTest::newRow("non-ASCII kept") << QByteArray("\xc3\x84NNE") << QByteArray("\xc3\x84NNE") << QByteArray("\xc3\x84nne");
}

void tst_korlib::byteStringTrimAndLower()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, trimmed);
    QFETCH(QByteArray, lowered);
    QCOMPARE(chStringA(input).Trimmed().toByteArray(), trimmed);
    // Trimmed returns a new string while MakeLower changes the object itself, so lowering needs a
    // named string.
    chStringA lower(input);
    lower.MakeLower();
    QCOMPARE(lower.toByteArray(), lowered);
}

void tst_korlib::utf8CharacterLength_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("length");
    // The bytes after the first character must not be counted, so the answer here is 1 and not 3.
    QTest::newRow("ASCII") << QByteArray("a\xc3\xa9") << 1;
    QTest::newRow("two bytes") << QByteArray("\xc3\xa9") << 2;
    QTest::newRow("three bytes") << QByteArray("\xe2\x82\xac") << 3;
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x93\x9e") << 4;
    // Malformed sequences count one byte each, so a cut or a scan resumes
    // at the next byte and never reads past the text.
    QTest::newRow("cut short by the end") << QByteArray("\xe2\x82") << 1;
    QTest::newRow("trail byte alone") << QByteArray("\x82\xac") << 1;
    // Counting three here would swallow the '#', and a scan looking for it would miss it.
    QTest::newRow("ASCII where a trail byte belongs") << QByteArray("\xe2\x82#") << 1;
    // These three bytes would decode to U+002F, a slash, which has a one-byte form; UTF-8 allows
    // only the shortest.
    QTest::newRow("overlong") << QByteArray("\xe0\x80\xaf") << 1;
    // Would decode to U+D800, which UTF-8 may not encode.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << 1;
    // Would decode to U+110000, one past the last code point.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << 1;
    QTest::newRow("never a lead byte") << QByteArray("\xff\xbf") << 1;
}

void tst_korlib::utf8CharacterLength()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, length);
    QCOMPARE(KOR_StringHelper::utf8CharLength(bytes.constData(), bytes.size()), length);
}

void tst_korlib::phonePathStaysUnderRoot_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("inside");
    QTest::newRow("file") << "/rundata/data/contactData.xml" << "/rundata/data/contactData.xml";
    // The first ".." cancels rundata and the other two have nothing left to climb, so the result
    // is /etc/passwd below the test root, not the host's own.
    QTest::newRow("climbing") << "/rundata/../../../etc/passwd" << "/etc/passwd";
    // A path without a leading slash is taken from the root, not from the working directory.
    QTest::newRow("relative") << "rundata/x.xml" << "/rundata/x.xml";
    // The root maps to the bare root path, with no slash added at the end.
    QTest::newRow("root") << "/" << "";
}

void tst_korlib::phonePathStaysUnderRoot()
{
    QFETCH(QString, phone);
    QFETCH(QString, inside);
    QCOMPARE(phonePath(phone), m_root.path() + inside);
}

void tst_korlib::registryInt_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("expected");
    // The default passed by the test is 7, a value none of these files contains, so an answer of 7
    // shows that the default was used.
    QTest::newRow("value") << QByteArray("[KeyAsSend]\neType=2\n") << 2;
    QTest::newRow("negative") << QByteArray("[KeyAsSend]\neType=-3\n") << -3;
    QTest::newRow("missing key") << QByteArray("[KeyAsSend]\nother=2\n") << 7;
    QTest::newRow("missing section") << QByteArray("[Volume]\neType=2\n") << 7;
    QTest::newRow("not a number") << QByteArray("[KeyAsSend]\neType=two\n") << 7;
    QTest::newRow("empty value") << QByteArray("[KeyAsSend]\neType=\n") << 7;
    // A null array, unlike an empty one, tells the test to write no file at all.
    QTest::newRow("no file") << QByteArray() << 7;
}

void tst_korlib::registryInt()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, expected);
    // The row's tag makes the name, for example registry-missing-key.ini, so settings kept from an
    // earlier row's file cannot answer for this one.
    const QString file = QStringLiteral("/rundata/config/user/registry-%1.ini").arg(QTest::currentDataTag()).replace(' ', '-');
    if (!ini.isNull())
        m_root.write(file, ini);
    QCOMPARE(korGetRegistryInt(file.toUtf8().constData(), "KeyAsSend", "eType", 7), expected);
}

// Settings are kept between reads; a file that changed is read again.
void tst_korlib::registryFollowsTheFile()
{
    const char* file = "/rundata/config/user/user.ini";
    hostControl::setSetting(file, "KeyAsSend", "eType", QStringLiteral("2"));
    QCOMPARE(korGetRegistryInt(file, "KeyAsSend", "eType", 0), 2);
    hostControl::setSetting(file, "KeyAsSend", "eType", QStringLiteral("1"));
    QCOMPARE(korGetRegistryInt(file, "KeyAsSend", "eType", 0), 1);
    // Written directly, past setSetting, so the new value can only be noticed from the file
    // itself.
    m_root.write(QString::fromLatin1(file), "[KeyAsSend]\neType=12\n");
    QCOMPARE(korGetRegistryInt(file, "KeyAsSend", "eType", 0), 12);
    QVERIFY(QFile::remove(m_root.file(QString::fromLatin1(file))));
    // With the file gone the default comes back, not the 12 read before.
    QCOMPARE(korGetRegistryInt(file, "KeyAsSend", "eType", 0), 0);
}

void tst_korlib::xmlLookups()
{
    const QByteArray page =
        "<?xml version=\"1.0\"?>\n<!-- first -->\n<Top/>\n<Book>\n"
        "  <Entry name=\"Name\">Ann &amp; Bo</Entry>\n"
        "  <Entry name=\"Mobile\"><b>markup</b></Entry>\n"
        "  <Tel><![CDATA[1<2]]></Tel>\n"
        "</Book>\n";
    xmlFile file;
    // The page has two top-level elements, which strict XML does not allow in a document. The
    // reader accepts them as siblings.
    QVERIFY(file.LoadFromBuffer(page.constData(), size_t(page.size())));
    xmlBaseNode* top = file.FirstChild();
    QVERIFY(top);
    QCOMPARE(QByteArray(top->GetName()), QByteArray("Top"));  // no comment or declaration node
    xmlBaseNode* book = top->NextSibling();
    QCOMPARE(QByteArray(book->GetName()), QByteArray("Book"));
    QCOMPARE(book->ChildCount(), 3);  // white space between elements is not a node
    QVERIFY(!book->FindChildElement("entry"));  // names are byte-exact
    xmlElement* mobile = book->FindChildElementByAttribute("name", "Mobile");
    QVERIFY(mobile);
    QCOMPARE(QByteArray(mobile->GetAttributeValue("name")), QByteArray("Mobile"));
    // A missing attribute gives null, which a caller can tell from an empty value.
    QVERIFY(!mobile->GetAttributeValue("missing"));
    QVERIFY(!mobile->FirstChild()->IsTextNode());

    xmlElement* name = book->FindChildElement("Entry");
    QVERIFY(name->FirstChild()->IsTextNode());
    chStringA text;
    QVERIFY(*name->FirstChild() >> text);
    QCOMPARE(text.toByteArray(), QByteArray("Ann & Bo"));
    // The same string is used again: the operator replaces its content, and CDATA reads as
    // ordinary text.
    QVERIFY(*book->FindChildElement("Tel")->FirstChild() >> text);
    QCOMPARE(text.toByteArray(), QByteArray("1<2"));
    QVERIFY(book->FindChildElement("Entry") == name);  // one object per node
}

void tst_korlib::xmlLoadsNothingExternal()
{
    // The file really exists, so a reader that did fetch the entity would have something to show.
    m_root.write(QStringLiteral("/rundata/secret.txt"), "SECRET");
    // Two entities are tried: ext points at the file, and b would grow to 8 times 10 letters.
    // Neither may be expanded.
    const QByteArray page = "<?xml version=\"1.0\"?>\n"
                            "<!DOCTYPE Book [\n"
                            "  <!ENTITY ext SYSTEM \"file://" + m_root.file("/rundata/secret.txt").toUtf8() + "\">\n"
                            "  <!ENTITY a \"aaaaaaaaaa\">\n  <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">\n]>\n"
                            "<Book><Name>&ext;</Name><Big>&b;</Big></Book>";
    xmlFile file;
    // The load must still succeed, and Name and Big must each have a first child, because the
    // lines below dereference it.
    QVERIFY(file.LoadFromBuffer(page.constData(), size_t(page.size())));
    xmlBaseNode* book = file.FirstChild();
    QCOMPARE(QByteArray(book->GetName()), QByteArray("Book"));
    chStringA text;
    *book->FindChildElement("Name")->FirstChild() >> text;
    QVERIFY(!text.Contains("SECRET"));
    *book->FindChildElement("Big")->FirstChild() >> text;
    QVERIFY(!text.Contains("aaaa"));
}

void tst_korlib::xmlRejectsIllFormed()
{
    xmlFile file;
    const QByteArray broken = "<Book><Name>x</Book>";
    QVERIFY(!file.LoadFromBuffer(broken.constData(), size_t(broken.size())));
    // A failed load leaves no partial tree behind.
    QVERIFY(!file.FirstChild());
    QVERIFY(!file.LoadFromFile("/rundata/no-such-page.xml"));
}

// The reader keeps the text an element begins with as part of the element;
// walked by links it is still a text node of its own, the first child.
void tst_korlib::xmlTextBeforeChildrenIsTheFirstChild()
{
    const QByteArray page = "<Book><Mixed>lead<b>bold</b>tail</Mixed><Only>one</Only><Empty/>"
                            "<Late><b/>after</Late><Data><![CDATA[x]]></Data></Book>";
    xmlFile file;
    QVERIFY(file.LoadFromBuffer(page.constData(), size_t(page.size())));
    xmlBaseNode* book = file.FirstChild();
    // Writes a node's children in link order as one string, so that one comparison checks kinds,
    // order and content.
    const auto children = [](xmlBaseNode* node) {
        QByteArrayList list;
        for (xmlBaseNode* child = node->FirstChild(); child; child = child->NextSibling())
            list << (child->IsTextNode() ? "text:" + QByteArray(child->GetText()) : QByteArray(child->GetName()));
        return list.join(',');
    };
    QCOMPARE(children(book), QByteArray("Mixed,Only,Empty,Late,Data"));
    xmlElement* mixed = book->FindChildElement("Mixed");
    QCOMPARE(children(mixed), QByteArray("text:lead,b,text:tail"));
    // The count includes text nodes and so agrees with the walk by links: lead, b and tail.
    QCOMPARE(mixed->ChildCount(), 3);
    QCOMPARE(children(mixed->FindChildElement("b")), QByteArray("text:bold"));
    // FirstChild returns the base type, hence the cast. A text node must answer null, like an
    // element that lacks the attribute.
    QVERIFY(!static_cast<xmlElement*>(mixed->FirstChild())->GetAttributeValue("name"));
    QCOMPARE(QByteArray(mixed->FirstChild()->GetName()), QByteArray());
    QCOMPARE(children(book->FindChildElement("Only")), QByteArray("text:one"));
    QCOMPARE(book->FindChildElement("Empty")->ChildCount(), 0);
    // Text that follows a child element keeps its place and does not move to the front.
    QCOMPARE(children(book->FindChildElement("Late")), QByteArray("b,text:after"));
    QCOMPARE(children(book->FindChildElement("Data")), QByteArray("text:x"));
}

// Nodes come from blocks of each list's own: copies, moves and swaps keep
// every element where it was and leave no list with another's nodes.
void tst_korlib::listsKeepTheirElements()
{
    // Held by pointer so that it can be destroyed while the lists made from it are still in use.
    auto first = std::make_unique<chList<QByteArray>>();
    std::vector<const QByteArray*> addresses;
    for (int i = 0; i < 40; ++i)
        addresses.push_back(&first->emplace_back(QByteArray::number(i)));
    first->remove(QByteArray("7"));
    first->pop_front();
    first->push_back("40");  // may take a node freed above
    // 40 added, "7" and the front "0" taken out, "40" added: 39.
    QCOMPARE(first->GetCount(), 39);
    // The front is now "1", so the next element is "2", still at the address recorded when it was
    // added.
    QVERIFY(&*std::next(first->begin()) == addresses[2]);

    chList<QByteArray> copy = *first;
    chList<QByteArray> moved = std::move(*first);
    first.reset();  // the moved nodes are not the first list's to free
    QCOMPARE(copy.GetCount(), 39);
    QCOMPARE(moved.front(), QByteArray("1"));
    // The same address shows that the move handed over the node instead of copying the element.
    QVERIFY(&moved.front() == addresses[1]);

    chList<QByteArray> other{"a", "b"};
    std::swap(other, moved);
    QCOMPARE(moved.GetCount(), 2);
    QCOMPARE(other.back(), QByteArray("40"));
    // The target still holds "a" and "b"; they must be replaced, not added to.
    moved = std::move(other);
    QCOMPARE(moved.GetCount(), 39);
    copy.clear();
    copy.insert(copy.end(), moved.begin(), moved.end());
    QVERIFY(copy == moved);
}

void tst_korlib::broadcastReachesEveryReceiverOnGuiThread()
{
    Receiver first;
    Receiver second;
    // Joining at once means the post is complete before the next check, while this thread's event
    // loop has not yet run.
    std::thread([] { msgBroadpostThreadMsg(0x10007, 8, 1); }).join();
    QVERIFY(first.received.isEmpty());  // delivered by the event loop, not the poster
    // Waiting runs the event loop. Comparing the whole list also catches a message delivered
    // twice.
    QTRY_COMPARE(first.received, QList<unsigned int>{0x10007});
    QTRY_COMPARE(second.received, QList<unsigned int>{0x10007});
    QVERIFY(first.onGuiThread && second.onGuiThread);
    // One record per post, however many receivers it reached.
    QCOMPARE(hostControl::broadcasts().size(), 1);
    QCOMPARE(hostControl::broadcasts().first().wParam, 8ul);
    QCOMPARE(hostControl::broadcasts().first().lParam, 1ul);
}

void tst_korlib::deletedReceiverGetsNothing()
{
    auto* doomed = new Receiver;
    // Its hook deletes the other receiver in the middle of the delivery, so the list of receivers
    // changes while the broadcast is being handed out.
    Receiver killer;
    // Whichever runs first, the doomed receiver must not be reached once deleted.
    killer.onMessage = [&doomed] { delete doomed; doomed = nullptr; };
    msgBroadpostThreadMsg(42, 0, 0);
    QTRY_COMPARE(killer.received.size(), 1);
    QVERIFY(!doomed);

    // The message is still queued when its target is deleted, so the delivery must find the target
    // gone.
    auto* late = new Receiver;
    msgPostThreadMsg(late, 43, 0, 0);
    delete late;
    QTest::qWait(20);  // nothing to crash on
}

void tst_korlib::threadsAreWaitedFor()
{
    g_threadRuns = 0;
    // Static, so the threads' pointer stays valid even if the wait below times out and the
    // function returns.
    static int one = 1;
    for (int i = 0; i < 5; ++i)
        QVERIFY(chCreateThread(countingThread, &one, -1) != 0);
    QVERIFY(chWaitAllThreads(5000));
    QCOMPARE(g_threadRuns.load(), 5);
    // Without a function no thread is started and the result is 0.
    QVERIFY(!chCreateThread(nullptr, nullptr, -1));
}

void tst_korlib::assertionReportsAndReturns()
{
    int reached = 0;
    const int* p = nullptr;
    // The expected text is the condition as written in the source, with NULL left unexpanded.
    expectAssertion(QStringLiteral("p != NULL"));
    KOR_ASSERT(p != NULL);
    ++reached;
    // A condition that holds leaves no record, so the list below has a single entry.
    KOR_ASSERT(reached == 1);
    QCOMPARE(reached, 1);
    QCOMPARE(hostControl::assertions(), QStringList{QStringLiteral("p != NULL")});
    KOR_TraceHelper::chTraceStack scope("DoCleanUp");
    korTrace(2, "==dlgPhoneBook::DoCallOut:%d ", -1);
    // The name is recorded when the scope opens; this one is still open.
    QCOMPARE(hostControl::traceScopes(), QStringList{QStringLiteral("DoCleanUp")});
    QCOMPARE(hostControl::traces(), QStringList{QStringLiteral("2: ==dlgPhoneBook::DoCallOut:-1 ")});
}

void tst_korlib::recordsKeptAreBounded_data()
{
    // Makes record i; reads back what is kept, as text.
    QTest::addColumn<MakeRecord>("make");
    QTest::addColumn<KeptRecords>("kept");
    QTest::newRow("traces") << MakeRecord([](int i) { korTrace(3, "t%d", i); })
                            << KeptRecords([] { return hostControl::traces(); });
    // The name is declared before the scope and so outlives it. The scope has closed by the time
    // the records are read.
    QTest::newRow("trace scopes") << MakeRecord([](int i) {
        const QByteArray name = "s" + QByteArray::number(i);
        KOR_TraceHelper::chTraceStack scope(name.constData());
    }) << KeptRecords([] { return hostControl::traceScopes(); });
    // Each failure is announced first, as its text differs every time.
    QTest::newRow("assertions") << MakeRecord([](int i) {
        const QByteArray text = "a" + QByteArray::number(i);
        expectAssertion(QString::fromLatin1(text));
        korErrorMessage(false, __FILE__, __LINE__, text.constData());
    }) << KeptRecords([] { return hostControl::assertions(); });
    // The index travels in lParam, the only value that differs between these broadcasts.
    QTest::newRow("broadcasts") << MakeRecord([](int i) { msgBroadpostThreadMsg(0x10007, 8, ulong(i)); })
                                << KeptRecords([] {
                                       QStringList texts;
                                       for (const auto& b : hostControl::broadcasts())
                                           texts << QString::number(b.lParam);
                                       return texts;
                                   });
}

// The host keeps the latest records for its test controls, not all of them.
void tst_korlib::recordsKeptAreBounded()
{
    QFETCH(MakeRecord, make);
    QFETCH(KeptRecords, kept);
    // 500 more than are kept, so exactly records 0 to 499 must be dropped.
    const int made = hostControl::kKeptRecords + 500;
    for (int i = 0; i < made; ++i)
        make(i);
    const QStringList records = kept();
    QCOMPARE(records.size(), hostControl::kKeptRecords);
    // Only the ending is compared because the kinds put different text before the number, such as
    // "3: t500" for a trace and "s500" for a scope.
    QVERIFY2(records.first().endsWith(QString::number(500)), qPrintable(records.first()));
    QVERIFY2(records.last().endsWith(QString::number(made - 1)), qPrintable(records.last()));
    QCoreApplication::processEvents();  // the broadcasts' deliveries
}

// Creates the application object that qApp and the event loop in the message tests depend on.
QTEST_MAIN(tst_korlib)
#include "tst_korlib.moc"
