// How the lists of both phone books look: three columns (the name or key,
// the number or tip, and a narrow one whose icon marks the current row),
// rows of one height, light text over the theme's background, and the mark
// that only the current row carries.
#pragma once

class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// Row height of every list, in pixels.
constexpr int LIST_ROW_HEIGHT = 42;
// The column whose cell carries the current-row mark.
constexpr int LIST_MARK_COLUMN = 2;

// The columns (250, 250 and 66 pixels), font, scroll bar (always on), row
// height and icon size; transparent, and without the focus: the dialog
// moves the current row itself, the keys stay with its search line.
void setupListLook(QTableWidget* pList);
// The cell of the row's mark column, made when the row first asks for it:
// rows are made without one (a list of thousands would hold as many empty
// cells). Null for no row.
QTableWidgetItem* markCellOfRow(QTableWidget* pList, int nRow);
// The mark leaves the previous row (when its row still has a mark cell) and
// goes to the current one.
void moveCurrentRowMark(QTableWidgetItem* pCurrent, QTableWidgetItem* pPrevious);
// Makes pList the page pStack shows. A stacked widget turns the updates of
// everything inside it off and on around a switch, which walks every list
// of the phone book; here only the stack's own are, nothing being drawn
// before the switch is done.
void showListPage(QStackedWidget* pStack, QWidget* pList);
