#include "qDirectoryView.h"

#include "qLooks.h"

namespace {
const int COLUMN_WIDTHS[] = {250, 250, 66};
}

qDirectoryView::qDirectoryView(QWidget* parent)
    : QTableWidget(parent)
{
    setColumnCount(3);
    for (int column = 0; column < 3; ++column)
        setColumnWidth(column, COLUMN_WIDTHS[column]);
    setFontStyle(18, 75, this, true);
    SetTabWgtScrollStyle(this);
}

qDirectoryView::~qDirectoryView() = default;
