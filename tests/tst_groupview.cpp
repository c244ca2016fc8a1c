// The contact lists: row layout, look-ups by record, pruning by group,
// sorting and emptying.
#include "contactstore.h"
#include "hostcontrol.h"
#include "listlook.h"
#include "qGroupView.h"
#include "testsupport.h"

#include <QtTest>

// Drives the contact table through the functions that add, rewrite, find, sort, prune, fill and
// empty its rows, then compares cell texts, row order and record pointers. Before each test,
// init() clears the host control and the contact store and makes two new groups, so a group or
// contact pointer is good for one test only. The tests put contacts into the store first and into
// a view second, because a row refers to its record by pointer. The last tests compare two ways of
// reaching the same rows, appending then sorting against filling in one go, and what the view
// remembers of its rows against the rows themselves.
class tst_groupview : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Runs after a failed test too. The views are locals of the test functions, so they are gone
    // before the store is emptied.
    void cleanup() { resetContactStore({}); }

    void rowLayout();
    void numberColumn();
    void refreshKeepsThirdColumn();
    void addToNullViewIsReported();
    void findOnEmptyView();
    void resortMovesWholeRows();
    void resortOnEmptyViewStartsNoSort();
    void removeByGroup_data();
    void removeByGroup();
    void resetKeepsColumns();
    void fillSortsAsTheTableDoes();
    void rowsWalkedFollowEveryChange_data();
    void rowsWalkedFollowEveryChange();

private:
    TestRoot m_root;
    // Parent of the views. They are stack objects and leave this widget's child list when they are
    // destroyed, so it does not delete them.
    QWidget m_parent;
    contactGroup* m_pFamily = nullptr;
    contactGroup* m_pWork = nullptr;
};

void tst_groupview::init()
{
    // addToNullViewIsReported() compares the whole list of assertions, so nothing recorded by an
    // earlier test may remain in it.
    hostControl::reset();
    resetContactStore({});
    m_pFamily = addStoreGroup(QStringLiteral("Family"));
    m_pWork = addStoreGroup(QStringLiteral("Work"));
}

void tst_groupview::rowLayout()
{
    qGroupView view(&m_parent, m_pFamily);
    contactItem* c = addStoreContact(m_pFamily, QStringLiteral("Zoë Ånström"), "2001");
    addContactItemToGroupView(&view, c);

    QCOMPARE(view.m_pGroupData, m_pFamily);
    QCOMPARE(view.columnCount(), 3);
    QCOMPARE(view.columnWidth(0), 250);
    QCOMPARE(view.columnWidth(1), 250);
    QCOMPARE(view.columnWidth(2), 66);
    QCOMPARE(view.focusPolicy(), Qt::NoFocus);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(view.iconSize(), QSize(35, 35));

    QCOMPARE(view.rowCount(), 1);
    QCOMPARE(view.rowHeight(0), 42);
    QCOMPARE(view.item(0, 0)->text(), QStringLiteral("Zoë Ånström"));
    const QVariant data = view.item(0, 0)->data(Qt::UserRole);
    // The stored type is checked as well as the pointer: value<contactItem*>() depends on it, and
    // a record stored as a plain void* would fail here.
    QCOMPARE(QByteArray(data.typeName()), QByteArray("contactItem*"));
    QCOMPARE(data.value<contactItem*>(), c);
    QCOMPARE(view.item(0, 1)->text(), QStringLiteral("2001"));
    // Only the name cell carries the record; code that wants a row's contact from the table has to
    // ask column 0.
    QVERIFY(!view.item(0, 1)->data(Qt::UserRole).isValid());
    // The mark's column gets its cell when the row first becomes current.
    QVERIFY(!view.item(0, 2));
}

void tst_groupview::numberColumn()
{
    // Which number a contact shows is the store's rule; the column shows it.
    qGroupView view(&m_parent, nullptr);
    // Has two numbers, so the column has to choose one; the contact added after it has none and
    // still gets a number cell, with an empty text.
    contactItem* mobile = addStoreContact(m_pWork, QStringLiteral("Mobile"));
    mobile->m_strMobileNumber = "123";
    mobile->m_strFamilyNumber = "456";
    addContactItemToGroupView(&view, mobile);
    addContactItemToGroupView(&view, addStoreContact(m_pWork, QStringLiteral("No number")));
    QCOMPARE(view.item(0, 1)->text(), getContactNumber(mobile));
    // Pinned as a literal too: comparing with getContactNumber() alone would pass if cell and
    // function were wrong in the same way.
    QCOMPARE(view.item(0, 1)->text(), QStringLiteral("123"));
    QVERIFY(view.item(1, 1)->text().isEmpty());
}

void tst_groupview::refreshKeepsThirdColumn()
{
    qGroupView view(&m_parent, nullptr);
    contactItem* c = addStoreContact(m_pWork, QStringLiteral("Old"), "1");
    addContactItemToGroupView(&view, c);
    // Makes the cell if the row has none yet; rowLayout() shows that adding a row leaves column 2
    // empty.
    QTableWidgetItem* mark = markCellOfRow(&view, 0);
    QVERIFY(mark);
    QCOMPARE(view.item(0, 2), mark);
    // The text marks the cell, so the checks below notice both a replaced cell and one that was
    // cleared in place.
    mark->setText(QStringLiteral("kept"));

    c->m_strName = "New";
    c->m_strOfficeNumber = "2";
    setContactToGroupView(&view, c, 0);
    QCOMPARE(view.item(0, 0)->text(), QStringLiteral("New"));
    QCOMPARE(view.item(0, 1)->text(), QStringLiteral("2"));
    QCOMPARE(view.item(0, 2), mark);
    QCOMPARE(view.item(0, 2)->text(), QStringLiteral("kept"));
    // A second request returns the existing cell. The view has one row, so row 1 is out of range
    // and gives null.
    QCOMPARE(markCellOfRow(&view, 0), mark);
    QVERIFY(!markCellOfRow(&view, 1));
}

void tst_groupview::addToNullViewIsReported()
{
    contactItem* c = addStoreContact(m_pWork, QStringLiteral("Nobody"));
    expectAssertion(QStringLiteral("pGroupView != NULL"));
    addContactItemToGroupView(nullptr, c);
    QCOMPARE(hostControl::assertions(), QStringList{QStringLiteral("pGroupView != NULL")});
}

void tst_groupview::findOnEmptyView()
{
    qGroupView view(&m_parent, nullptr);
    contactItem* c = addStoreContact(m_pWork, QStringLiteral("Anyone"));
    QCOMPARE(findContactFromGroupView(&view, c), -1);
    // A null contact is looked up like one that is not there: -1, not a match on an absent row.
    QCOMPARE(findContactFromGroupView(&view, nullptr), -1);
}

void tst_groupview::resortMovesWholeRows()
{
    qGroupView view(&m_parent, nullptr);
    // Sorted as the table compares texts: case-sensitive, "B" before "a".
    const QStringList names = {QStringLiteral("carl"), QStringLiteral("Bea"), QStringLiteral("anna"),
                               QStringLiteral("Anna")};
    QList<contactItem*> contacts;
    for (int i = 0; i < names.size(); ++i) {
        // The number records the order of creation (carl 1, Bea 2, anna 3, Anna 4), which later
        // tells whether a row's number moved together with its name.
        contacts << addStoreContact(m_pWork, names.at(i), QByteArray::number(i + 1).constData());
        addContactItemToGroupView(&view, contacts.last());
    }
    resortGroupView(&view);

    QStringList sorted;
    for (int row = 0; row < view.rowCount(); ++row)
        sorted << view.item(row, 0)->text();
    // By character code: A is 65, B 66, a 97 and c 99.
    QCOMPARE(sorted, (QStringList{"Anna", "Bea", "anna", "carl"}));
    // Traced for i = 3: Anna is now in row 0, and that row must still show number 4 and lead back
    // to contacts[3].
    for (int i = 0; i < contacts.size(); ++i) {
        const int row = findContactFromGroupView(&view, contacts.at(i));
        QCOMPARE(view.item(row, 0)->text(), names.at(i));
        QCOMPARE(view.item(row, 1)->text(), QString::number(i + 1));
        QCOMPARE(getContactFromGroupView(&view, row), contacts.at(i));
    }
}

void tst_groupview::resortOnEmptyViewStartsNoSort()
{
    qGroupView view(&m_parent, nullptr);
    int layouts = 0;
    // Sorting the table makes its model emit layoutChanged, so counting the signal counts the
    // sorts.
    connect(view.model(), &QAbstractItemModel::layoutChanged, this, [&layouts] { ++layouts; });
    resortGroupView(&view);
    QCOMPARE(layouts, 0);

    addContactItemToGroupView(&view, addStoreContact(m_pWork, QStringLiteral("One")));
    resortGroupView(&view);
    // A single row is enough for a sort to run; only the empty view skips it.
    QCOMPARE(layouts, 1);
}

void tst_groupview::removeByGroup_data()
{
    // Groups are given by name because init() makes new group objects for each data row, after
    // this function has run. The empty name stands for a null group, which only Dan has.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("family") << "Family" << QStringList{"Bob", "Dan"};
    QTest::newRow("a group no row belongs to") << "Spare" << QStringList{"Ann", "Bob", "Cid", "Dan", "Eve"};
    QTest::newRow("no group") << "" << QStringList{"Ann", "Bob", "Cid", "Eve"};
}

void tst_groupview::removeByGroup()
{
    QFETCH(QString, group);
    QFETCH(QStringList, left);
    contactGroup* spare = addStoreGroup(QStringLiteral("Spare"));
    qGroupView view(&m_parent, nullptr);
    // Family rows sit at both ends and next to other rows, so the removal
    // has to keep its place while rows go.
    addContactItemToGroupView(&view, addStoreContact(m_pFamily, QStringLiteral("Ann")));
    addContactItemToGroupView(&view, addStoreContact(m_pWork, QStringLiteral("Bob")));
    addContactItemToGroupView(&view, addStoreContact(m_pFamily, QStringLiteral("Cid")));
    addContactItemToGroupView(&view, addStoreContact(nullptr, QStringLiteral("Dan")));
    addContactItemToGroupView(&view, addStoreContact(m_pFamily, QStringLiteral("Eve")));
    contactGroup* target = group.isEmpty() ? nullptr : group == QLatin1String("Spare") ? spare : m_pFamily;

    // Removing Ann moves Bob from row 1 to row 0, so a walk going upwards that simply stepped on
    // would miss a row after each removal.
    removeContactByGroupData(&view, target);
    QStringList shown;
    for (int row = 0; row < view.rowCount(); ++row)
        shown << view.item(row, 0)->text();
    QCOMPARE(shown, left);
}

void tst_groupview::resetKeepsColumns()
{
    qGroupView view(&m_parent, nullptr);
    for (int i = 0; i < 3; ++i)
        addContactItemToGroupView(&view, addStoreContact(m_pWork, QStringLiteral("C%1").arg(i)));
    // Only the rows go; columns and widths stay, so the view can be filled again without being set
    // up anew.
    resetGroupView(&view);
    QCOMPARE(view.rowCount(), 0);
    QCOMPARE(view.columnCount(), 3);
    QCOMPARE(view.columnWidth(1), 250);
}

void tst_groupview::fillSortsAsTheTableDoes()
{
    // Equal names keep their order; case and non-ASCII letters sort by code.
    const QStringList names = {"émile", "Bob", "bob", "Émile", "Bob", "Zoë", "Ann", "ann", "Bob"};
    std::vector<contactItem*> contacts;
    qGroupView appended(&m_parent, nullptr);
    for (const QString& name : names) {
        contacts.push_back(addStoreContact(m_pWork, name));
        addContactItemToGroupView(&appended, contacts.back());
    }
    resortGroupView(&appended);

    qGroupView filled(&m_parent, nullptr);
    // fillGroupView() replaces what is shown: had this row stayed, the view would hold ten rows
    // and not nine.
    addContactItemToGroupView(&filled, addStoreContact(m_pWork, QStringLiteral("stale row")));
    fillGroupView(&filled, contacts);
    QCOMPARE(filled.rowCount(), appended.rowCount());
    for (int row = 0; row < filled.rowCount(); ++row) {
        // Compares records and not just names, since the three Bobs differ only by pointer and
        // would hide a changed order.
        QCOMPARE(getContactFromGroupView(&filled, row), getContactFromGroupView(&appended, row));
        QCOMPARE(filled.item(row, 0)->text(), appended.item(row, 0)->text());
        QCOMPARE(filled.item(row, 1)->text(), appended.item(row, 1)->text());
        QVERIFY(!filled.item(row, 2));
        QCOMPARE(filled.rowHeight(row), 42);
        QCOMPARE(filled.item(row, 0)->data(Qt::UserRole).value<contactItem*>(), getContactFromGroupView(&filled, row));
    }
}

// The searches walk the rows from what the view keeps of them between
// walks; whatever changes the rows must show in the next walk.
void tst_groupview::rowsWalkedFollowEveryChange_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("row appended") << 0;
    QTest::newRow("row rewritten with another contact") << 1;
    QTest::newRow("row removed") << 2;
    QTest::newRow("rows sorted") << 3;
    QTest::newRow("cell set from outside") << 4;
    QTest::newRow("filled again") << 5;
    QTest::newRow("emptied") << 6;
}

void tst_groupview::rowsWalkedFollowEveryChange()
{
    QFETCH(int, change);
    std::vector<contactItem*> contacts;
    for (const char* name : {"Cleo", "Anna", "Bert"})
        contacts.push_back(addStoreContact(m_pWork, QString::fromLatin1(name)));
    contactItem* other = addStoreContact(m_pFamily, QStringLiteral("Aaron"));
    qGroupView view(&m_parent, nullptr);
    fillGroupView(&view, contacts);
    // This walk comes before the change on purpose: it makes the view remember its rows, so that a
    // memory left stale shows up afterwards.
    QCOMPARE(view.rowContacts().size(), size_t(3));  // Anna, Bert, Cleo

    switch (change) {
    case 0: addContactItemToGroupView(&view, other); break;
    case 1: setContactToGroupView(&view, other, 1); break;
    // Calls the table's own removeRow(), so the view has to notice changes that do not come
    // through the helper functions.
    case 2: view.removeRow(0); break;
    case 3:
        // Aaron is appended as row 3 and walked there, so that the sort, which moves him to row 0,
        // is the only change not yet seen.
        addContactItemToGroupView(&view, other);
        (void)view.rowContacts();
        resortGroupView(&view);
        break;
    case 4: {
        // The table takes ownership of this cell and deletes Cleo's old one, so a remembered
        // pointer to the old cell would dangle.
        auto* cell = new QTableWidgetItem(QStringLiteral("Zed"));
        cell->setData(Qt::UserRole, QVariant::fromValue(other));
        view.setItem(2, 0, cell);
        break;
    }
    // contacts[0] is Cleo, so three rows become two: Aaron, Cleo.
    case 5: fillGroupView(&view, {other, contacts[0]}); break;
    case 6: resetGroupView(&view); break;
    }
    std::vector<contactItem*> rows;
    for (int row = 0; row < view.rowCount(); ++row)
        rows.push_back(getContactFromGroupView(&view, row));
    QCOMPARE(view.rowContacts(), rows);
    QCOMPARE(view.rowNameCells().size(), rows.size());
    for (int row = 0; row < view.rowCount(); ++row)
        QCOMPARE(view.rowNameCells()[size_t(row)], view.item(row, 0));
}

// Creates the QApplication the widgets need and runs the private slots. The moc output is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_groupview)
#include "tst_groupview.moc"
