#include "qDirectoryView.h"

#include "listlook.h"

qDirectoryView::qDirectoryView(QWidget* parent)
    : QTableWidget(parent)
{
    setupListLook(this);
}

qDirectoryView::~qDirectoryView() = default;
