#include "plainCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>
#include <QtMath>

namespace {

bool isPlainTextCell(const QStyleOptionViewItem& option, const QStyle* style)
{
    const QStyleOptionViewItem::ViewItemFeatures others =
        QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
    // A style sheet's rules may place and colour the text differently.
    return (option.features & QStyleOptionViewItem::HasDisplay) && !(option.features & others)
           && !option.text.isEmpty() && !(option.state & (QStyle::State_HasFocus | QStyle::State_Editing))
           && option.direction == Qt::LeftToRight
           && option.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) && !style->inherits("QStyleSheetStyle");
}

}  // namespace

void plainCellDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (!isPlainTextCell(cell, style)) {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, pPainter, widget);
        return;
    }

    // As the style does: the text inside the cell's margins, wrapped at
    // words when the view wraps, centred vertically.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode((cell.features & QStyleOptionViewItem::WrapText) ? QTextOption::WordWrap
                                                                           : QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    QTextLayout layout(cell.text, cell.font);
    layout.setTextOption(textOption);
    // Without its cache a layout shapes the text again to draw it.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    // A text of more than one line, or wider than the column (which the
    // style elides), takes the style's way.
    const bool bOneLine = !layout.createLine().isValid();
    layout.endLayout();
    if (!bOneLine || line.naturalTextWidth() > textRect.width()) {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, pPainter, widget);
        return;
    }

    cell.text.clear();
    cell.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &cell, pPainter, widget);

    QPalette::ColorGroup group = (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QRect lineRect = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                               QSize(textRect.width(), qCeil(line.height())), textRect);
    pPainter->save();
    pPainter->setClipRect(cell.rect);
    pPainter->setPen(cell.palette.color(
        group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(pPainter, QPointF(textRect.x(), lineRect.top()));
    pPainter->restore();
}
