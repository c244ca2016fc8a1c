/*
 * Paints push buttons through a proxy over the Fusion style. hostSetBarButtonLook() attaches the
 * style to a button; from then on Qt asks it for sizes, inner rectangles and drawing. The panel is
 * painted here, while the label goes back to Fusion with its colours replaced, and whatever the
 * overrides don't handle falls through to Fusion unchanged.
 */
#include "hoststate.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace {

const QColor BORDER(20, 40, 80);
const QColor TOP(70, 110, 170);
const QColor BOTTOM(30, 60, 110);
const QColor PRESSED(20, 45, 90);
const QColor DISABLED(45, 65, 100);
const QColor TEXT(255, 255, 255);
const QColor TEXT_DISABLED(140, 150, 170);
constexpr int BORDER_WIDTH = 1;
constexpr qreal RADIUS = 4;

// The bars' buttons: white text on a blue gradient in a dark rounded frame,
// darker while pressed, grey when disabled. One style object draws every
// such button; a style sheet per button (parsed, and its rules matched, for
// each of them) cost more than the rest of a dialog's bars together.
class BarButtonStyle : public QProxyStyle {
public:
    BarButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        switch (element) {
        case CE_PushButtonBevel:
            drawPanel(*button, painter);
            return;
        case CE_PushButtonLabel: {
            QStyleOptionButton label(*button);
            const QColor& text = (button->state & State_Enabled) ? TEXT : TEXT_DISABLED;
            // The same colour goes into all three groups, so the text doesn't depend on which
            // group the base style picks, for example in an inactive window.
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                label.palette.setColor(group, QPalette::ButtonText, text);
            // No focus frame: the keys never take the focus.
            label.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &label, painter, widget);
            return;
        }
        default:
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        // The inverse of sizeFromContents(): a 62 by 22 button leaves 60 by 20 inside the border.
        // Change both together.
        if (element == SE_PushButtonContents || element == SE_PushButtonFocusRect)
            return option->rect.adjusted(BORDER_WIDTH, BORDER_WIDTH, -BORDER_WIDTH, -BORDER_WIDTH);
        return QProxyStyle::subElementRect(element, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        if (type == CT_PushButton)
            return contents + QSize(2 * BORDER_WIDTH, 2 * BORDER_WIDTH);
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // With no shift the label stays put while the button is pressed, and a default button gets
        // no extra margin.
        if (metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical
            || metric == PM_ButtonDefaultIndicator)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    static void drawPanel(const QStyleOptionButton& button, QPainter* painter)
    {
        // A pen is centred on its path, so half a pixel inwards puts the 1-pixel border on whole
        // pixels: for a width of 100 the path runs from 0.5 to 99.5 and the stroke covers 0 to
        // 100.
        const QRectF frame = QRectF(button.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath outline;
        outline.addRoundedRect(frame, RADIUS, RADIUS);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        // Disabled is tested first, so a checked button that is disabled still looks disabled.
        if (!(button.state & State_Enabled)) {
            painter->setBrush(DISABLED);
        } else if (button.state & (State_Sunken | State_On)) {
            painter->setBrush(PRESSED);
        } else {
            QLinearGradient gradient(button.rect.topLeft(), button.rect.bottomLeft());
            gradient.setColorAt(0, TOP);
            gradient.setColorAt(1, BOTTOM);
            painter->setBrush(gradient);
        }
        painter->setPen(QPen(BORDER, BORDER_WIDTH));
        painter->drawPath(outline);
        painter->restore();
    }
};

}  // namespace

void hostSetBarButtonLook(QPushButton* pButton)
{
    // The application owns the style, so it is deleted with it; the QPointer then turns null and
    // the next call makes a new one.
    static QPointer<BarButtonStyle> style;
    if (!style) {
        style = new BarButtonStyle;
        style->setParent(qApp);
    }
    // QWidget::setStyle() takes no ownership, which is why the style needed a parent above.
    pButton->setStyle(style);
}
