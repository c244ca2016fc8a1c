/*
 * Each move works out a row index and makes it current, so wrapping is a plain choice between the
 * neighbour and the far end.
 */
#include "listposition.h"

#include <QTableWidget>

void moveToPreviousRow(QTableWidget* pList, bool bNoRowToLast)
{
    if (!pList || pList->rowCount() < 2)
        return;
    const int row = pList->currentRow();
    if (row < 0 && !bNoRowToLast)
        return;
    pList->setCurrentCell(row > 0 ? row - 1 : pList->rowCount() - 1, 0);
}

void moveToNextRow(QTableWidget* pList)
{
    if (!pList || pList->rowCount() < 2)
        return;
    // No current row is -1, so it gives 0 without a case of its own.
    const int next = pList->currentRow() + 1;
    pList->setCurrentCell(next < pList->rowCount() ? next : 0, 0);
}

QString rowIndicatorText(int nCurrentRow, int nTotal)
{
    if (nTotal == 0)
        return QStringLiteral(" 0/0");
    return QString::asprintf("%2d/%2d", nCurrentRow + 1, nTotal);
}
