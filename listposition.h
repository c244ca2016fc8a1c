// Where the user is in a list of either phone book: moving the current row
// with the keypad, wrapping around, and the indicator that tells the row and
// the count.
#pragma once

#include <QString>

class QTableWidget;

// Up and Down. Both do nothing on a list of fewer than 2 rows. Up: the row
// before the current one, from row 0 the last row; with no current row the
// books differ: the local book goes to the last row (bNoRowToLast), the
// remote book moves nothing. Down: the row after it, from the last row (and
// with no current row) row 0. The row becomes current in column 0.
void moveToPreviousRow(QTableWidget* pList, bool bNoRowToLast);
void moveToNextRow(QTableWidget* pList);

// " 0/0" for an empty list, else the current row counted from 1 (0 for no
// current row) and the total, "%2d/%2d": each right-aligned in two places,
// longer numbers in full.
QString rowIndicatorText(int nCurrentRow, int nTotal);
