/*
 * Gives the list its shared look and a delegate that paints its cells.
 */
#include "qDirectoryView.h"

#include "listlook.h"
#include "plainCellDelegate.h"

qDirectoryView::qDirectoryView(QWidget* parent)
    : QTableWidget(parent)
{
    setupListLook(this);
    setItemDelegate(new plainCellDelegate(this));
}

qDirectoryView::~qDirectoryView() = default;
