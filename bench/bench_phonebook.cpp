// The local phone book over 300 contacts in 20 groups: constructing the
// dialog, rebuilding its views from the store, and search keystrokes on
// "All" that match every contact, the first of a search (the list switches
// to the results) and a further one. Each beside bare QTableWidgets filled
// with the same rows (3 items each, texts ready); the keystrokes beside a
// bare prefix scan of the names filling the first 10 rows. The smart
// search's rebuild and keystrokes, each keystroke matching every contact by
// another of its rules, beside the plain ones.
#include "SimThemePictures.h"
#include "benchsupport.h"
#include "contactstore.h"
#include "dlgPhoneBook.h"
#include "hostcontrol.h"
#include "kor_file.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Row = std::pair<QString, QString>;
using ViewRows = std::vector<Row>;

// The rows the phone book's views hold: "All" first, then one view per
// group, each sorted by name.
std::vector<ViewRows> phoneBookRows(contactManager& store)
{
    std::vector<ViewRows> views(1);
    for (contactGroup& group : store.m_listGroup) {
        ViewRows rows;
        for (contactItem* member : group.m_listMember)
            rows.emplace_back(toQString(member->m_strName), getContactNumber(member));
        views.front().insert(views.front().end(), rows.begin(), rows.end());
        views.push_back(rows);
    }
    for (ViewRows& rows : views)
        std::sort(rows.begin(), rows.end());
    return views;
}

void fillBareTable(QTableWidget& table, const ViewRows& rows, size_t count)
{
    count = std::min(count, rows.size());
    table.setRowCount(int(count));
    for (size_t r = 0; r < count; ++r) {
        table.setItem(int(r), 0, new QTableWidgetItem(rows[r].first));
        table.setItem(int(r), 1, new QTableWidgetItem(rows[r].second));
        table.setItem(int(r), 2, new QTableWidgetItem);
    }
}

contactManager* store()
{
    static contactManager* filled = [] {
        benchSupport::phoneRoot();
        // The dialog loads its theme pictures as on a phone.
        drawThemePictures(phonePath("/phone/resource/theme/default/bmp"));
        contactManager* manager = getContactManager();
        benchSupport::fillStore(*manager);
        return manager;
    }();
    return filled;
}

void setSmartSearch(int nSetting)
{
    hostControl::setSetting("/rundata/config/user/user.ini", "PhoneBook", "SmartSearch", QString::number(nSetting));
}

using benchSupport::Side;

// Bare tables, one per view, made and filled; deleted outside the timing.
Side bareTablesMade()
{
    auto views = std::make_shared<const std::vector<ViewRows>>(phoneBookRows(*store()));
    auto parent = std::make_shared<QWidget>();
    auto tables = std::make_shared<std::vector<std::unique_ptr<QTableWidget>>>();
    return {[views, parent, tables] {
                for (const ViewRows& rows : *views) {
                    tables->push_back(std::make_unique<QTableWidget>(parent.get()));
                    tables->back()->setColumnCount(3);
                    fillBareTable(*tables->back(), rows, rows.size());
                }
            },
            [tables] { tables->clear(); }};
}

// The like-for-like floor of a rebuild, which reuses its views: existing
// tables emptied and filled again.
Side bareTablesRefilled()
{
    auto views = std::make_shared<const std::vector<ViewRows>>(phoneBookRows(*store()));
    auto parent = std::make_shared<QWidget>();
    auto tables = std::make_shared<std::vector<std::unique_ptr<QTableWidget>>>();
    for (size_t i = 0; i < views->size(); ++i) {
        tables->push_back(std::make_unique<QTableWidget>(parent.get()));
        tables->back()->setColumnCount(3);
    }
    return {[views, parent, tables] {
        for (size_t i = 0; i < views->size(); ++i) {
            (*tables)[i]->setRowCount(0);
            fillBareTable(*(*tables)[i], (*views)[i], (*views)[i].size());
        }
    }};
}

Side dialogMade()
{
    store();
    auto dialog = std::make_shared<std::unique_ptr<dlgPhoneBook>>();
    return {[dialog] { dialog->reset(new dlgPhoneBook); }, [dialog] { dialog->reset(); },
            [] { setSmartSearch(0); }};
}

Side viewsRebuilt(int nSmartSearch)
{
    setSmartSearch(nSmartSearch);
    auto dialog = std::make_shared<dlgPhoneBook>();
    return {[dialog] { benchmark::DoNotOptimize(dialog->ResetContactViewsByContactManager(store())); }, {},
            [nSmartSearch] { setSmartSearch(nSmartSearch); }};
}

// A dialog whose search line gets keystrokes the way typing does: the
// line's text set, then its textEdited signal.
struct SearchDialog {
    explicit SearchDialog(int nSmartSearch) : smartSearch(nSmartSearch)
    {
        setSmartSearch(smartSearch);
        dialog.ResetContactViewsByContactManager(store());
        line = dialog.findChild<QLineEdit*>(QStringLiteral("editSearchLine"));
    }
    void type(const QString& text)
    {
        line->setText(text);
        emit line->textEdited(text);
    }
    int smartSearch;
    dlgPhoneBook dialog;
    QLineEdit* line = nullptr;
};

// The first keystroke of a search, on the tab's list: the results take its
// place. Emptying the line again brings the list back, outside the timing.
Side firstKeystroke(int nSmartSearch, const char* lpszText)
{
    auto search = std::make_shared<SearchDialog>(nSmartSearch);
    const QString text = QString::fromUtf8(lpszText);
    return {[search, text] { search->type(text); }, [search] { search->type(QString()); },
            [search] { setSmartSearch(search->smartSearch); }};
}

// A keystroke while results are shown: the text grows by one letter, and
// goes back outside the timing.
Side furtherKeystroke(int nSmartSearch, const char* lpszBefore, const char* lpszAfter)
{
    auto search = std::make_shared<SearchDialog>(nSmartSearch);
    const QString before = QString::fromUtf8(lpszBefore);
    const QString after = QString::fromUtf8(lpszAfter);
    search->type(before);
    return {[search, after] { search->type(after); }, [search, before] { search->type(before); },
            [search] { setSmartSearch(search->smartSearch); }};
}

// Floor of a keystroke: a prefix scan over the names of "All", and the first
// 10 matches put into a table's rows.
Side bareSearch(const char* lpszText)
{
    struct Bare {
        ViewRows rows;
        QWidget parent;
        QTableWidget table{&parent};
        QString text;
        std::vector<const Row*> matches;
    };
    auto bare = std::make_shared<Bare>();
    bare->rows = phoneBookRows(*store()).front();
    bare->table.setColumnCount(3);
    bare->text = QString::fromUtf8(lpszText);
    return {[bare] {
        bare->matches.clear();
        for (const Row& row : bare->rows) {
            if (row.first.startsWith(bare->text))
                bare->matches.push_back(&row);
        }
        bare->table.setRowCount(0);
        const int count = int(std::min<size_t>(10, bare->matches.size()));
        bare->table.setRowCount(count);
        for (int r = 0; r < count; ++r) {
            bare->table.setItem(r, 0, new QTableWidgetItem(bare->matches[size_t(r)]->first));
            bare->table.setItem(r, 1, new QTableWidgetItem(bare->matches[size_t(r)]->second));
            bare->table.setItem(r, 2, new QTableWidgetItem);
        }
    }};
}

void registerComparisons()
{
    using benchSupport::compare;
    compare("BM_ConstructDialog", "dialog built over the store", "21 bare tables made and filled", 1.5, dialogMade,
            bareTablesMade);
    compare("BM_RebuildViews", "views rebuilt from the store", "21 bare tables emptied and filled", 1.5,
            [] { return viewsRebuilt(0); }, bareTablesRefilled);
    compare("BM_RebuildViewsSmartSearch", "rebuild with search keys", "plain rebuild", 1.5,
            [] { return viewsRebuilt(1); }, [] { return viewsRebuilt(0); });
    compare("BM_FirstKeystroke", "first keystroke \"C\" on All", "bare prefix scan, 10 rows", 3.5,
            [] { return firstKeystroke(0, "C"); }, [] { return bareSearch("C"); });
    compare("BM_FurtherKeystroke", "\"C\" then \"Co\" on All", "bare prefix scan, 10 rows", 2.5,
            [] { return furtherKeystroke(0, "C", "Co"); }, [] { return bareSearch("Co"); });
    // The smart search's rules, each matching every contact, beside the
    // plain search's keystroke.
    compare("BM_SmartSearchPrefix", "smart: the name prefix", "plain keystroke", 1.5,
            [] { return furtherKeystroke(1, "C", "Co"); }, [] { return furtherKeystroke(0, "C", "Co"); });
    // Without letter case and accents: "contact ü" finds "Contact Ünïcode ...".
    compare("BM_SmartSearchFolded", "smart: no case, no accents", "plain keystroke", 1.5,
            [] { return furtherKeystroke(1, "contact ", "contact \xC3\xBC"); },
            [] { return furtherKeystroke(0, "C", "Co"); });
    // The keypad digits of a later word: "Ünïcode" is 8642633.
    compare("BM_SmartSearchWordDigits", "smart: a word's keypad digits", "plain keystroke", 1.5,
            [] { return furtherKeystroke(1, "864", "8642"); }, [] { return furtherKeystroke(0, "C", "Co"); });
    // Digits found in a number only, after every other rule failed.
    compare("BM_SmartSearchNumber", "smart: digits of a number", "plain keystroke", 1.5,
            [] { return furtherKeystroke(1, "555", "5550"); }, [] { return furtherKeystroke(0, "C", "Co"); });
}

}  // namespace

int main(int argc, char** argv)
{
    benchSupport::phoneRoot();  // before anything reads a phone path
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerComparisons();
    return benchSupport::run(argc, argv);
}
