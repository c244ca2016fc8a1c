// Reading and driving the local phone book the way its user does: the tabs,
// the list on screen, the indicator, the search line, taps on rows.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QWidget;
class contactItem;
class dlgPhoneBook;
class qGroupView;

class PhoneBookProbe {
public:
    explicit PhoneBookProbe(dlgPhoneBook* dialog) : m_pDialog(dialog) {}

    QWidget* child(const char* objectName) const;
    QTabWidget* tabs() const;
    QStackedWidget* views() const;
    QStringList tabTexts() const;
    // The view tab index leads to, or null.
    qGroupView* tabView(int index) const;
    // The view of the tab with that text, or null.
    qGroupView* tabView(const QString& text) const;
    // The list on screen.
    qGroupView* shownView() const;
    // The search results: the one view no tab leads to.
    qGroupView* searchView() const;
    QString indicator() const;
    QLineEdit* searchLine() const;
    // The timer that feeds search results in batches.
    QTimer* batchTimer() const;
    // Runs the next batch now, as the timer's timeout does.
    void fireBatchTimer() const;

    // The names shown, top to bottom, and the current row's name.
    static QStringList names(qGroupView* view);
    static QString currentName(qGroupView* view);
    // Whether any row of the view points at the record.
    static bool lists(qGroupView* view, contactItem* contact);
    // Whether every row of the view points at a record the store holds.
    static bool listsOnlyStoreRecords(qGroupView* view);
    // Taps the middle of the row's cell in that column (which may have no item).
    static void tapRow(qGroupView* view, int row, int column = 0);

private:
    dlgPhoneBook* m_pDialog;
};

// A phone book on the store as it is, shown and made the active window.
std::unique_ptr<dlgPhoneBook> openPhoneBook();
// Hides the contact editor, should a test have left it open.
void hideContactEditor();
