// Ring lists: filling from the media list and the look-ups by stored ring,
// by picture name and by group.
#include "hostcontrol.h"
#include "qComboItems.h"
#include "ringlist.h"
#include "testsupport.h"

#include <QComboBox>
#include <QtTest>

// Checks what the look-up functions return for small combo boxes. Some slots fill the list with
// FillRingListFromXMLFile, others add entries by hand where duplicates or an entry without a datum
// are needed. Each slot builds its own list, so the slots share only m_root. A slot with a _data
// twin runs once per row of that table. Index look-ups report a miss as -1, name and path look-ups
// as an empty string.
class tst_ringlist : public QObject {
    Q_OBJECT
private slots:
    void fillPutsDefaultRingFirst();
    void ringLookup_data();
    void ringLookup();
    void ringLookupTakesLowestIndex();
    void currentRingPath_data();
    void currentRingPath();
    void pictureLookup_data();
    void pictureLookup();
    void groupLookup();

private:
    // Lives as long as the test object, so it exists before the first slot runs and until after
    // the last, though no slot names it.
    TestRoot m_root;
};

void tst_ringlist::fillPutsDefaultRingFirst()
{
    QComboBox list;
    list.addItem(QStringLiteral("left over"));
    // The first pass starts from a foreign entry, the second from an already filled list. Both
    // must end with the same count, so a fill has to replace the old entries and not append to
    // them.
    for (int pass = 0; pass < 2; ++pass) {
        // Moves the selection away from 0, so that the check below proves the fill resets it. In
        // the first pass the list has one entry, and index 2 leaves nothing selected.
        list.setCurrentIndex(2);
        QVERIFY(FillRingListFromXMLFile(&list));
        QCOMPARE(list.count(), 1 + testRings().size());
        QCOMPARE(list.currentIndex(), 0);
        QCOMPARE(list.itemText(0), QStringLiteral("Default Ring"));
        QCOMPARE(getCurrentRingPathFromCombbox(&list, 0), chStringA("/phone/resource/wav/ring.wav"));
        // Ring i of the media list sits at entry i + 1, because the default ring takes entry 0.
        for (int i = 0; i < testRings().size(); ++i) {
            QCOMPARE(list.itemText(i + 1), testRings().at(i).first);
            QCOMPARE(toQString(getCurrentRingPathFromCombbox(&list, i + 1)), testRings().at(i).second);
        }
    }
}

void tst_ringlist::ringLookup_data()
{
    QTest::addColumn<QString>("ring");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty means the default") << QString() << 0 << "Default Ring";
    QTest::newRow("Default Ring") << "Default Ring" << 0 << "Default Ring";
    QTest::newRow("path of the default ring") << "/phone/resource/wav/ring.wav" << 0 << "Default Ring";
    QTest::newRow("offered ring") << "/phone/resource/wav/ring2.wav" << 2 << "Ring 2";
    QTest::newRow("last offered ring") << "/phone/resource/wav/ring3.wav" << 3 << "Ring 3";
    // A stored ring that is not in the list gives -1 and an empty name, so a caller can tell it
    // from the default at 0.
    QTest::newRow("no longer offered") << "/phone/resource/wav/gone.wav" << -1 << QString();
    QTest::newRow("case differs") << "/phone/resource/wav/RING2.wav" << -1 << QString();
    QTest::newRow("prefix of a path") << "/phone/resource/wav/ring2" << -1 << QString();
    QTest::newRow("display name is no path") << "Ring 2" << -1 << QString();
}

void tst_ringlist::ringLookup()
{
    QFETCH(QString, ring);
    QFETCH(int, index);
    QFETCH(QString, name);
    QComboBox list;
    FillRingListFromXMLFile(&list);
    // The same stored value goes through both look-ups, one taking the phone's string type and one
    // a QString, so index and name must agree on every row.
    QCOMPARE(getIndexFromComboxBychStringData(&list, fromQString(ring)), index);
    QCOMPARE(getRingnameFromCombbox(&list, ring), name);
}

void tst_ringlist::ringLookupTakesLowestIndex()
{
    QComboBox list;
    qAddComboBoxItem(&list, "First", "/a.wav");
    qAddComboBoxItem(&list, "Second", "/b.wav");
    // Entries 1 and 2 carry the same file; the search has to stop at 1 and therefore names
    // "Second", not "Copy".
    qAddComboBoxItem(&list, "Copy", "/b.wav");
    QCOMPARE(getIndexFromComboxBychStringData(&list, "/b.wav"), 1);
    QCOMPARE(getRingnameFromCombbox(&list, QStringLiteral("/b.wav")), QStringLiteral("Second"));
    // Entry 0 stands for the default whatever file it carries.
    QCOMPARE(getIndexFromComboxBychStringData(&list, "Default Ring"), 0);
}

void tst_ringlist::currentRingPath_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");
    QTest::newRow("-1 reads the current entry") << 2 << -1 << "/phone/resource/wav/ring2.wav";
    QTest::newRow("index other than the current") << 2 << 1 << "/phone/resource/wav/ring1.wav";
    QTest::newRow("no current entry") << -1 << -1 << QString();
    // The filled list has entries 0 to 3, so 4 is the first index past the end.
    QTest::newRow("index past the end") << 0 << 4 << QString();
    // Only -1 stands for the current entry. Entry 0 is current here, so treating -2 the same way
    // would give the default ring's path and not the empty one.
    QTest::newRow("negative index") << 0 << -2 << QString();
}

void tst_ringlist::currentRingPath()
{
    QFETCH(int, current);
    QFETCH(int, index);
    QFETCH(QString, path);
    QComboBox list;
    FillRingListFromXMLFile(&list);
    list.setCurrentIndex(current);
    QCOMPARE(toQString(getCurrentRingPathFromCombbox(&list, index)), path);
}

void tst_ringlist::pictureLookup_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("index");
    // Entry 0 holds icon_contact_b.png, yet an empty value and "Default Ring" both find it: these
    // two values select entry 0 without matching its datum.
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("Default Ring") << "Default Ring" << 0;
    QTest::newRow("second") << "icon_friend_b.png" << 1;
    QTest::newRow("duplicate takes the first") << "icon_family_b.png" << 2;
    QTest::newRow("case differs") << "ICON_FRIEND_B.PNG" << -1;
    QTest::newRow("unknown") << "icon_other_b.png" << -1;
}

void tst_ringlist::pictureLookup()
{
    QFETCH(QString, value);
    QFETCH(int, index);
    QComboBox list;
    for (const char* picture : {"icon_contact_b.png", "icon_friend_b.png", "icon_family_b.png", "icon_family_b.png"})
        list.addItem(QString(), QString::fromLatin1(picture));
    QCOMPARE(getIndexFromComboxByQStringData(&list, value), index);
}

void tst_ringlist::groupLookup()
{
    // All three groups are default-constructed, so only their addresses tell them apart. The
    // expected results 1, 2 and -1 hold only if the look-up compares pointers.
    contactGroup first, second, unlisted;
    QComboBox list;
    list.addItem(QStringLiteral("no datum"));
    // The second group is added twice, at entries 2 and 3, and the look-up must return the lower
    // one.
    for (contactGroup* group : {&first, &second, &second})
        list.addItem(QString(), QVariant::fromValue(group));
    QCOMPARE(getIndexFromComboxByGroupData(&list, &first), 1);
    QCOMPARE(getIndexFromComboxByGroupData(&list, &second), 2);
    QCOMPARE(getIndexFromComboxByGroupData(&list, &unlisted), -1);
    // An entry without a group is not a null group.
    QCOMPARE(getIndexFromComboxByGroupData(&list, nullptr), -1);
}

QTEST_MAIN(tst_ringlist)
#include "tst_ringlist.moc"
