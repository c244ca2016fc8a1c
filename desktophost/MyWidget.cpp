/*
 * A frameless dialog base fixed at 800 by 480 pixels, with QDialog's own event filtering.
 */
#include "MyWidget.h"

MyWidget::MyWidget(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    setFixedSize(800, 480);
}

MyWidget::~MyWidget() = default;

bool MyWidget::eventFilter(QObject* obj, QEvent* event)
{
    return QDialog::eventFilter(obj, event);
}
