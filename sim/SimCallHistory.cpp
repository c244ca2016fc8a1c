/*
 * Lists the host's calls and dials the chosen one. The constructor builds the widgets once;
 * refresh writes the rows, each time the window is shown or becomes active, so the list is a
 * snapshot from that moment. The number to dial travels in the first cell of its row, where
 * dialCurrent reads it back, whether a key, a soft key or a tap asked for it. The table's current
 * row is the shared state: refresh, move and the event filter each update the position label along
 * with it.
 */
#include "SimCallHistory.h"

#include "SimLook.h"

#include "LanguageHelper.h"
#include "contactstore.h"
#include "hostcontrol.h"
#include "phone_call.h"
#include "qLooks.h"
#include "qSoftKeyBar.h"
#include "qTopBar.h"
#include "xMessageBox.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QTableWidget>

namespace {

QString translated(const char* text)
{
    return CLanguageHelper::Translate(text);
}

// The number to dial is kept on the row's first cell.
constexpr int NUMBER_ROLE = Qt::UserRole;

}  // namespace

SimCallHistory::SimCallHistory()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SimCallHistory"));
    // The table takes no focus, so key presses arrive at this window and keyPressEvent moves the
    // row.
    setFocusPolicy(Qt::StrongFocus);
    simLook::setScreenLook(this);
    simLook::addTopBar(this, translated(QT_TRANSLATE_NOOP("PhoneBook", "Call History")));
    m_pIndicator = new QLabel(this);
    m_pIndicator->setObjectName(QStringLiteral("labIndicate"));
    m_pIndicator->setGeometry(690, 0, 100, 50);
    m_pIndicator->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetLabel(m_pIndicator);

    m_pList = new QTableWidget(0, 4, this);
    m_pList->setObjectName(QStringLiteral("listCalls"));
    m_pList->setGeometry(20, 60, 760, 370);
    m_pList->setFocusPolicy(Qt::NoFocus);
    SetTabWgtNormalProperty(m_pList, false);
    SetTabWdtTransparent(m_pList, true);
    SetTabWgtScrollStyle(m_pList);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->verticalHeader()->setDefaultSectionSize(42);
    m_pList->setColumnWidth(0, 50);
    m_pList->setColumnWidth(1, 300);
    m_pList->setColumnWidth(2, 250);
    m_pList->setColumnWidth(3, 140);
    // A table gets its mouse events through its viewport, so the filter sits there and not on the
    // table.
    m_pList->viewport()->installEventFilter(this);

    m_pEmpty = new QLabel(translated(QT_TRANSLATE_NOOP("PhoneBook", "No calls yet")), this);
    m_pEmpty->setGeometry(20, 200, 760, 40);
    m_pEmpty->setAlignment(Qt::AlignCenter);
    SetLabel(m_pEmpty);
    m_pEmpty->setAlignment(Qt::AlignCenter);

    qSoftKeyBar* keys = simLook::addSoftKeyBar(this);
    // The slot is looked up by its name at run time: renaming dialCurrent means changing this text
    // too.
    keys->SetButton(0, QStringLiteral("Dial"), translated(QT_TRANSLATE_NOOP("PhoneBook", "Dial")), this,
                    SLOT(dialCurrent()));
    // Back only hides the window, so the widgets live on and showEvent fills the list anew at the
    // next opening.
    keys->SetButton(3, QStringLiteral("Back"), translated(QT_TRANSLATE_NOOP("PhoneBook", "Back")), this, SLOT(hide()));
}

void SimCallHistory::refresh()
{
    // Indexed by the numeric value of the call's direction, so the order must follow
    // CallDirection, and a further direction needs its glyph here.
    static const char* const glyphs[] = {"\u2197", "\u2199", "\u2715"};  // placed, received, missed
    const QList<hostControl::HistoryRecord> calls = hostControl::callHistory();
    // Keeps the row position within the new list: row 7 becomes 4 when five calls are left, and -1
    // (no current row) becomes 0.
    const int keep = qBound(0, m_pList->currentRow(), qMax(0, calls.size() - 1));
    m_pList->setRowCount(calls.size());
    for (int row = 0; row < calls.size(); ++row) {
        const hostControl::HistoryRecord& call = calls.at(row);
        const QString number = QString::fromUtf8(call.number);
        const QString name = call.number.isEmpty() ? QString() : getContactDisplayNameByNum(call.number.constData());
        // A known caller shows the name and then the number; otherwise the number moves into the
        // name column and the third cell stays empty.
        const QString cells[] = {QString::fromUtf8(glyphs[static_cast<int>(call.direction)]),
                                 name.isEmpty() ? number : name, name.isEmpty() ? QString() : number,
                                 call.time.toString(QStringLiteral("dd.MM. hh:mm"))};
        for (int column = 0; column < 4; ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            if (column == 0) {
                // Stored as the record's own bytes, because the visible cells may show a name in
                // place of the number.
                cell->setData(NUMBER_ROLE, call.number);
                cell->setForeground(call.direction == hostControl::CallDirection::Missed ? QColor(231, 111, 81)
                                                                                         : QColor(244, 162, 97));
            }
            m_pList->setItem(row, column, cell);
        }
    }
    m_pEmpty->setVisible(calls.isEmpty());
    if (!calls.isEmpty())
        m_pList->setCurrentCell(keep, 0);
    m_pIndicator->setText(calls.isEmpty() ? QString() : QStringLiteral("%1/%2").arg(keep + 1).arg(calls.size()));
}

void SimCallHistory::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Must come before refresh, which keeps the current row: this way each opening starts at the
    // first call.
    m_pList->setCurrentCell(0, 0);
    refresh();
}

void SimCallHistory::changeEvent(QEvent* event)
{
    // Back from a call dialled here: that call is the newest now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refresh();
    QWidget::changeEvent(event);
}

void SimCallHistory::move(int nStep)
{
    const int rows = m_pList->rowCount();
    if (rows == 0)
        return;
    // Wraps at both ends; adding rows keeps the sum from going negative. With 5 rows, up from row
    // 0 gives (0 - 1 + 5) % 5 = 4, and down from row 4 gives 10 % 5 = 0.
    const int row = (m_pList->currentRow() + nStep + rows) % rows;
    m_pList->setCurrentCell(row, 0);
    m_pIndicator->setText(QStringLiteral("%1/%2").arg(row + 1).arg(rows));
}

void SimCallHistory::dialCurrent()
{
    // An empty list has current row -1, for which item returns null, so nothing is dialled.
    const QTableWidgetItem* cell = m_pList->item(m_pList->currentRow(), 0);
    if (!cell)
        return;
    const QByteArray number = cell->data(NUMBER_ROLE).toByteArray();
    // A result of 0 means that the call could not be started.
    if (phone_CallNumber(number.constData(), -1, -1) == 0)
        xMessageBox(translated(QT_TRANSLATE_NOOP("PhoneBook", "Error")),
                    translated(QT_TRANSLATE_NOOP("PhoneBook", "Dial Fail!")), 0, this, 0);
}

bool SimCallHistory::eventFilter(QObject* obj, QEvent* event)
{
    // A tap on the current row dials it; a tap on another row selects it.
    if (obj == m_pList->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QTableWidgetItem* cell = m_pList->itemAt(static_cast<QMouseEvent*>(event)->pos());
        // The filter sees the press before the table does, so currentRow is still the row selected
        // before this tap.
        if (cell && cell->row() == m_pList->currentRow()) {
            dialCurrent();
            return true;
        }
        // The label takes the tapped cell's row for the same reason; the event then goes on to the
        // table, which selects the row.
        if (cell)
            m_pIndicator->setText(QStringLiteral("%1/%2").arg(cell->row() + 1).arg(m_pList->rowCount()));
    }
    return QWidget::eventFilter(obj, event);
}

void SimCallHistory::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        move(-1);
        break;
    case Qt::Key_Down:
        move(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        dialCurrent();
        break;
    case Qt::Key_Escape:
        hide();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
