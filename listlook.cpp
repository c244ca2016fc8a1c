#include "listlook.h"

#include "ImageManager.h"
#include "qLooks.h"

#include <QHeaderView>
#include <QIcon>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

const int kColumnWidths[] = {250, 250, 66};

// The mark cell of the item's row, or null.
QTableWidgetItem* markCellOf(QTableWidgetItem* pItem)
{
    QTableWidget* list = pItem ? pItem->tableWidget() : nullptr;
    return list ? list->item(pItem->row(), LIST_MARK_COLUMN) : nullptr;
}

}  // namespace

QTableWidgetItem* markCellOfRow(QTableWidget* pList, int nRow)
{
    if (!pList || nRow < 0 || nRow >= pList->rowCount())
        return nullptr;
    QTableWidgetItem* cell = pList->item(nRow, LIST_MARK_COLUMN);
    if (!cell) {
        cell = new QTableWidgetItem;
        pList->setItem(nRow, LIST_MARK_COLUMN, cell);
    }
    return cell;
}

void setupListLook(QTableWidget* pList)
{
    // The headers go (as SetTabWgtNormalProperty hides them below) before
    // anything changes the columns or the font: a header shown works its
    // size out from its sections' texts at each such change.
    pList->horizontalHeader()->hide();
    pList->verticalHeader()->hide();
    pList->setColumnCount(3);
    for (int column = 0; column < 3; ++column)
        pList->setColumnWidth(column, kColumnWidths[column]);
    setFontStyle(18, 75, pList, true);
    SetTabWgtScrollStyle(pList);
    pList->setFocusPolicy(Qt::NoFocus);
    // Transparent, with light text over the dark theme background.
    SetTabWdtTransparent(pList, true);
    SetTabWgtNormalProperty(pList, false);
    pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pList->setIconSize(QSize(35, 35));
    // New rows come out at their final height: a list of thousands then
    // needs no relayout per row.
    pList->verticalHeader()->setDefaultSectionSize(LIST_ROW_HEIGHT);
}

void moveCurrentRowMark(QTableWidgetItem* pCurrent, QTableWidgetItem* pPrevious)
{
    if (QTableWidgetItem* mark = markCellOf(pPrevious))
        mark->setIcon(QIcon());
    if (QTableWidgetItem* mark = markCellOf(pCurrent))
        mark->setIcon(QIcon(GetImageManager()->GetImage("btn_play_bg01.png")));
}

void showListPage(QStackedWidget* pStack, QWidget* pList)
{
    if (!pStack || pStack->currentWidget() == pList)
        return;
    if (!pStack->updatesEnabled()) {
        pStack->setCurrentWidget(pList);
        return;
    }
    // The attribute alone, not setUpdatesEnabled(false): the layout then
    // leaves the updates alone, and the page shown is drawn anew below.
    pStack->setAttribute(Qt::WA_UpdatesDisabled, true);
    pStack->setCurrentWidget(pList);
    pStack->setAttribute(Qt::WA_UpdatesDisabled, false);
    pStack->update();
}
