#include "listposition.h"

#include <QTableWidget>

void moveToPreviousRow(QTableWidget* pList)
{
    if (!pList || pList->rowCount() < 2 || pList->currentRow() < 0)
        return;
    const int row = pList->currentRow();
    pList->setCurrentCell(row > 0 ? row - 1 : pList->rowCount() - 1, 0);
}

void moveToNextRow(QTableWidget* pList)
{
    if (!pList || pList->rowCount() < 2)
        return;
    const int next = pList->currentRow() + 1;
    pList->setCurrentCell(next < pList->rowCount() ? next : 0, 0);
}

QString rowIndicatorText(int nCurrentRow, int nTotal)
{
    if (nTotal == 0)
        return QStringLiteral(" 0/0");
    return QString::asprintf("%2d/%2d", nCurrentRow + 1, nTotal);
}
