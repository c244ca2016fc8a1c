// Draws the cells of the remote book's lists as the view's own delegate
// does, with less work for the common cell: one line of plain text that
// fits its column.
#pragma once

#include <QStyledItemDelegate>

// The style lays a cell's text out five times to draw it once (three times
// to place it, twice to elide it). A cell of one line of plain text that
// fits, left-aligned and centred vertically, without icon, check box,
// focus or editor, has its text laid out once here and drawn where the
// style would draw it; its background is still the style's. Every other
// cell is drawn by the style as before.
class plainCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
