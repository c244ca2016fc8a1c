// The local phone book over 300 contacts in 20 groups: constructing the
// dialog, rebuilding its views from the store, and one search keystroke on
// "All" that matches every contact. Each is printed beside bare
// QTableWidgets filled with the same rows (3 items each, texts ready).
// The smart search's keystrokes, each matching every contact by another of
// its rules, are printed beside the plain prefix search's keystroke.
// The ratios compare the fastest of 9 repetitions.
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

void BM_ConstructDialog(benchmark::State& state)
{
    store();
    setSmartSearch(0);
    for (auto _ : state) {
        dlgPhoneBook dialog;
        benchmark::DoNotOptimize(&dialog);
    }
}
BENCHMARK(BM_ConstructDialog)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", benchSupport::minimum);

void rebuildViews(benchmark::State& state, int nSmartSearch)
{
    setSmartSearch(nSmartSearch);
    dlgPhoneBook dialog;
    for (auto _ : state)
        benchmark::DoNotOptimize(dialog.ResetContactViewsByContactManager(store()));
}

void BM_RebuildViews(benchmark::State& state)
{
    rebuildViews(state, 0);
}
BENCHMARK(BM_RebuildViews)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", benchSupport::minimum);

// With the smart search on, the rows' search keys are worked out as well.
void BM_RebuildViewsSmartSearch(benchmark::State& state)
{
    rebuildViews(state, 1);
}
BENCHMARK(BM_RebuildViewsSmartSearch)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", benchSupport::minimum);

// Baseline of both: a table per view, made, filled and destroyed.
void BM_BareTablesAllViews(benchmark::State& state)
{
    const std::vector<ViewRows> views = phoneBookRows(*store());
    QWidget parent;
    for (auto _ : state) {
        std::vector<std::unique_ptr<QTableWidget>> tables;
        for (const ViewRows& rows : views) {
            tables.push_back(std::make_unique<QTableWidget>(&parent));
            tables.back()->setColumnCount(3);
            fillBareTable(*tables.back(), rows, rows.size());
        }
        benchmark::DoNotOptimize(tables.data());
    }
}
BENCHMARK(BM_BareTablesAllViews)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", benchSupport::minimum);

// The like-for-like baseline of a rebuild, which reuses its views: existing
// tables emptied and filled again.
void BM_BareTablesRefill(benchmark::State& state)
{
    const std::vector<ViewRows> views = phoneBookRows(*store());
    QWidget parent;
    std::vector<std::unique_ptr<QTableWidget>> tables;
    for (size_t i = 0; i < views.size(); ++i) {
        tables.push_back(std::make_unique<QTableWidget>(&parent));
        tables.back()->setColumnCount(3);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < views.size(); ++i) {
            tables[i]->setRowCount(0);
            fillBareTable(*tables[i], views[i], views[i].size());
        }
    }
}
BENCHMARK(BM_BareTablesRefill)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", benchSupport::minimum);

// One keystroke that leaves the text at this, with the smart search set as given.
void searchKeystroke(benchmark::State& state, int nSmartSearch, const char* lpszText)
{
    setSmartSearch(nSmartSearch);
    dlgPhoneBook dialog;
    dialog.ResetContactViewsByContactManager(store());
    QLineEdit* line = dialog.findChild<QLineEdit*>(QStringLiteral("editSearchLine"));
    const QString text = QString::fromUtf8(lpszText);
    for (auto _ : state) {
        line->setText(text);
        emit line->textEdited(text);
    }
}

void BM_SearchKeystroke(benchmark::State& state)
{
    searchKeystroke(state, 0, "C");
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", benchSupport::minimum);

// The name prefix, the smart search's first rule.
void BM_SmartSearchPrefix(benchmark::State& state)
{
    searchKeystroke(state, 1, "C");
}
BENCHMARK(BM_SmartSearchPrefix)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", benchSupport::minimum);

// Without letter case and accents: "contact ü" finds "Contact Ünïcode ...".
void BM_SmartSearchFolded(benchmark::State& state)
{
    searchKeystroke(state, 1, "contact \xC3\xBC");
}
BENCHMARK(BM_SmartSearchFolded)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", benchSupport::minimum);

// The keypad digits of a later word: "Ünïcode" is 8642633.
void BM_SmartSearchWordDigits(benchmark::State& state)
{
    searchKeystroke(state, 1, "8642");
}
BENCHMARK(BM_SmartSearchWordDigits)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", benchSupport::minimum);

// Digits found in a number only, after every other rule failed.
void BM_SmartSearchNumber(benchmark::State& state)
{
    searchKeystroke(state, 1, "5550");
}
BENCHMARK(BM_SmartSearchNumber)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", benchSupport::minimum);

// Baseline: the rows one keystroke shows (the first batch of 10).
void BM_BareTableSearchRows(benchmark::State& state)
{
    const std::vector<ViewRows> views = phoneBookRows(*store());
    QWidget parent;
    QTableWidget table(&parent);
    table.setColumnCount(3);
    for (auto _ : state) {
        table.setRowCount(0);
        fillBareTable(table, views.front(), 10);
    }
}
BENCHMARK(BM_BareTableSearchRows)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", benchSupport::minimum);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchSupport::runWithRatios(argc, argv, {{"BM_ConstructDialog", "BM_BareTablesAllViews"},
                                                    {"BM_RebuildViews", "BM_BareTablesAllViews"},
                                                    {"BM_RebuildViews", "BM_BareTablesRefill"},
                                                    {"BM_RebuildViewsSmartSearch", "BM_RebuildViews"},
                                                    {"BM_SearchKeystroke", "BM_BareTableSearchRows"},
                                                    {"BM_SmartSearchPrefix", "BM_SearchKeystroke"},
                                                    {"BM_SmartSearchFolded", "BM_SearchKeystroke"},
                                                    {"BM_SmartSearchWordDigits", "BM_SearchKeystroke"},
                                                    {"BM_SmartSearchNumber", "BM_SearchKeystroke"}});
}
