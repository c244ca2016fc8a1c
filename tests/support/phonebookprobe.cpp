/*
 * Finds the phone book dialog's widgets by object name and turns tabs, views and rows into plain
 * values a test can compare. The member lookups go through the dialog pointer given at
 * construction, which the probe does not own, so the dialog has to outlive it. Tab pages lead to
 * group views, and the stacked view no tab leads to counts as the search list. The static helpers
 * work on whichever view they are handed.
 */
#include "phonebookprobe.h"

#include "PopupDialog.h"
#include "contactstore.h"
#include "dlgContactEditor.h"
#include "dlgPhoneBook.h"
#include "qGroupView.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>

QWidget* PhoneBookProbe::child(const char* objectName) const
{
    return m_pDialog->findChild<QWidget*>(QString::fromLatin1(objectName));
}

QTabWidget* PhoneBookProbe::tabs() const
{
    return m_pDialog->findChild<QTabWidget*>(QStringLiteral("tabBarTabWidget"));
}

QStackedWidget* PhoneBookProbe::views() const
{
    return m_pDialog->findChild<QStackedWidget*>(QStringLiteral("stkWgtGroupViews"));
}

QStringList PhoneBookProbe::tabTexts() const
{
    QStringList texts;
    for (int i = 0; i < tabs()->count(); ++i)
        texts << tabs()->tabText(i);
    return texts;
}

qGroupView* PhoneBookProbe::tabView(int index) const
{
    auto* tab = dynamic_cast<qTabItem*>(tabs()->widget(index));
    return tab ? tab->m_pGroupView : nullptr;
}

qGroupView* PhoneBookProbe::tabView(const QString& text) const
{
    // An unknown text gives index -1, for which the tab widget has no page, so the result is null.
    return tabView(tabTexts().indexOf(text));
}

qGroupView* PhoneBookProbe::shownView() const
{
    return dynamic_cast<qGroupView*>(views()->currentWidget());
}

qGroupView* PhoneBookProbe::searchView() const
{
    for (int i = 0; i < views()->count(); ++i) {
        auto* view = dynamic_cast<qGroupView*>(views()->widget(i));
        // A view belongs to a tab when some tab page holds the same pointer; stack pages of
        // another type cast to null and are passed over.
        bool hasTab = false;
        for (int t = 0; t < tabs()->count() && !hasTab; ++t)
            hasTab = tabView(t) == view;
        if (view && !hasTab)
            return view;
    }
    return nullptr;
}

QString PhoneBookProbe::indicator() const
{
    return m_pDialog->findChild<QLabel*>(QStringLiteral("labSelectedIndicate"))->text();
}

QLineEdit* PhoneBookProbe::searchLine() const
{
    return m_pDialog->findChild<QLineEdit*>(QStringLiteral("editSearchLine"));
}

QTimer* PhoneBookProbe::batchTimer() const
{
    const QList<QTimer*> timers = m_pDialog->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    // Null unless the dialog has exactly one direct child timer, so a second one is not mistaken
    // for it.
    return timers.size() == 1 ? timers.first() : nullptr;
}

void PhoneBookProbe::fireBatchTimer() const
{
    // The direct connection runs the connected slots before this returns.
    QMetaObject::invokeMethod(batchTimer(), "timeout", Qt::DirectConnection);
}

QStringList PhoneBookProbe::names(qGroupView* view)
{
    QStringList result;
    for (int row = 0; view && row < view->rowCount(); ++row)
        result << (view->item(row, 0) ? view->item(row, 0)->text() : QString());
    return result;
}

QString PhoneBookProbe::currentName(qGroupView* view)
{
    // With no current row the index is -1, which has no item and gives an empty name.
    QTableWidgetItem* item = view ? view->item(view->currentRow(), 0) : nullptr;
    return item ? item->text() : QString();
}

bool PhoneBookProbe::lists(qGroupView* view, contactItem* contact)
{
    return findContactFromGroupView(view, contact) != -1;
}

bool PhoneBookProbe::listsOnlyStoreRecords(qGroupView* view)
{
    const chList<contactItem>& records = getContactManager()->m_listContact;
    for (int row = 0; view && row < view->rowCount(); ++row) {
        contactItem* contact = getContactFromGroupView(view, row);
        // Compares addresses only and never reads through the row's pointer, so a row left with a
        // stale pointer can be tested too.
        if (std::none_of(records.begin(), records.end(), [contact](const contactItem& c) { return &c == contact; }))
            return false;
    }
    return true;
}

void PhoneBookProbe::tapRow(qGroupView* view, int row, int column)
{
    // Viewport coordinates, so the cell must be scrolled into view: a column at 40, 100 wide, is
    // tapped at x = 90.
    const QPoint at(view->columnViewportPosition(column) + view->columnWidth(column) / 2,
                    view->rowViewportPosition(row) + view->rowHeight(row) / 2);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

std::unique_ptr<dlgPhoneBook> openPhoneBook()
{
    auto dialog = std::make_unique<dlgPhoneBook>();
    if (!showActive(dialog.get()))
        qWarning("the phone book did not become the active window");
    return dialog;
}

void hideContactEditor()
{
    if (dlgContactEditor* editor = PopupDialog<dlgContactEditor>(0, 0))
        editor->hide();
}
