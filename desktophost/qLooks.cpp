#include "qLooks.h"

#include "ImageManager.h"
#include "kor_file.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTableWidget>

#include <utility>

namespace {

// Slim scroll bars for the phone's lists, shared by every table.
class PhoneScrollBarStyle : public QProxyStyle {
public:
    PhoneScrollBarStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ScrollBarExtent)
            return 14;
        if (metric == PM_ScrollBarSliderMin)
            return 30;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // Flat, in the bar's palette: the base style's gradients cost more to
    // draw than the rows of the list beside them.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QPalette& palette = bar->palette;
        painter->fillRect(bar->rect, palette.color(QPalette::Window));
        const QRect slider = subControlRect(control, bar, SC_ScrollBarSlider, widget);
        if (slider.isValid() && bar->maximum > bar->minimum) {
            const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
            painter->fillRect(slider.adjusted(2, 1, -2, -1), palette.color(pressed ? QPalette::Light : QPalette::Button));
        }
        const bool horizontal = bar->orientation == Qt::Horizontal;
        const std::pair<SubControl, PrimitiveElement> arrows[] = {
            {SC_ScrollBarSubLine, horizontal ? PE_IndicatorArrowLeft : PE_IndicatorArrowUp},
            {SC_ScrollBarAddLine, horizontal ? PE_IndicatorArrowRight : PE_IndicatorArrowDown}};
        for (const auto& [part, arrow] : arrows) {
            const QRect rect = subControlRect(control, bar, part, widget);
            if (!rect.isValid())
                continue;
            painter->fillRect(rect, palette.color(QPalette::Mid));
            QStyleOption arrowOption(*bar);
            arrowOption.rect = rect;
            drawPrimitive(arrow, &arrowOption, painter, widget);
        }
    }
};

const QColor TEXT_ENABLED(255, 255, 255);
// The ring around whatever has the keyboard focus: the keypad moves the
// focus, so the user must always see where it is.
#define FOCUS_COLOUR "rgb(244,162,97)"
const QColor TEXT_DISABLED(150, 150, 150);

// Sets the colour in every colour group: a disabled field reads the disabled
// group, and the caller wants the colour it asked for in either state.
void setTextColour(QWidget* pWidget, const QColor& colour)
{
    QPalette palette = pWidget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    pWidget->setPalette(palette);
}

void appendStyleSheet(QWidget* pWidget, const QString& rules)
{
    pWidget->setStyleSheet(pWidget->styleSheet() + rules);
}

// True when a url holds white space, brackets or quotes (a compiled
// expression for this, made at each call, cost more than the sheet's parse).
bool needsQuotes(const QString& url)
{
    for (const QChar c : url) {
        if (c.isSpace() || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('\'')
            || c == QLatin1Char('"'))
            return true;
    }
    return false;
}

QString stateImageRule(const char* lpszState, const char* lpszPath)
{
    if (!lpszPath || !*lpszPath)
        return QString();
    return QStringLiteral("QPushButton%1{border-image:url(\"%2\");}")
        .arg(QLatin1String(lpszState), phonePath(lpszPath));
}

}  // namespace

void setFontStyle(int nSize, int nWeight, QWidget* pWidget, bool bChildren)
{
    if (!pWidget)
        return;
    nWeight = qBound(0, nWeight, 99);
    QFont font = pWidget->font();
    if (nSize > 0)
        font.setPixelSize(nSize);
    font.setWeight(nWeight);
    pWidget->setFont(font);
    if (!bChildren)
        return;
    // Children that carry a font of their own would not take the parent's;
    // the others take it as it is (setting it on each of them again costs a
    // font resolution and a polish of every widget inside).
    const QList<QWidget*> children = pWidget->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (!child->testAttribute(Qt::WA_SetFont))
            continue;
        QFont childFont = child->font();
        if (nSize > 0)
            childFont.setPixelSize(nSize);
        childFont.setWeight(nWeight);
        child->setFont(childFont);
    }
}

void setWgtFontColor(QWidget* pWidget, bool bEnabled)
{
    if (pWidget)
        setTextColour(pWidget, bEnabled ? TEXT_ENABLED : TEXT_DISABLED);
}

void SetLabel(QLabel* pLabel)
{
    if (!pLabel)
        return;
    pLabel->setAutoFillBackground(false);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(pLabel, TEXT_ENABLED);
}

void setupComboBox(QComboBox* pCombo)
{
    if (!pCombo)
        return;
    // No colour in the sheet: the text colour comes from the palette, which
    // setWgtFontColor changes. The list drops down under the field (over it
    // at the screen's bottom edge), never over the fields around it.
    appendStyleSheet(pCombo,
                     QStringLiteral("QComboBox{background:rgba(20,40,70,200);border:1px solid rgb(90,130,180);"
                                    "border-radius:3px;padding-left:6px;combobox-popup:0;}"
                                    "QComboBox:disabled{background:rgba(20,40,70,90);}"
                                    "QComboBox:focus{border:2px solid " FOCUS_COLOUR ";padding-left:5px;}"
                                    "QComboBox QAbstractItemView{background:rgb(20,40,70);"
                                    "selection-background-color:rgb(70,127,190);}"));
    setTextColour(pCombo, TEXT_ENABLED);
    if (QAbstractItemView* view = pCombo->view())
        setTextColour(view, TEXT_ENABLED);
}

void setupLineEdit(QLineEdit* pEdit)
{
    if (!pEdit)
        return;
    appendStyleSheet(pEdit,
                     QStringLiteral("QLineEdit{background:rgba(20,40,70,200);border:1px solid rgb(90,130,180);"
                                    "border-radius:3px;padding-left:4px;}"
                                    "QLineEdit:disabled{background:rgba(20,40,70,90);}"
                                    "QLineEdit:focus{border:2px solid " FOCUS_COLOUR ";padding-left:3px;}"));
    setTextColour(pEdit, TEXT_ENABLED);
}

void setupSpeedDialList(QTableWidget* pTable)
{
    if (!pTable)
        return;
    SetTabWgtNormalProperty(pTable, false);
    SetTabWdtTransparent(pTable, true);
    SetTabWgtScrollStyle(pTable);
    pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pTable->verticalHeader()->setDefaultSectionSize(40);
    setTextColour(pTable, TEXT_ENABLED);
    appendStyleSheet(pTable, QStringLiteral("QTableWidget{border:2px solid transparent;border-radius:3px;}"
                                            "QTableWidget:focus{border-color:" FOCUS_COLOUR ";}"));
}

void SetButton3StatusImage(QPushButton* pButton, const char* lpszNormal, const char* lpszPressed,
                           const char* lpszDisabled)
{
    if (!pButton)
        return;
    appendStyleSheet(pButton, stateImageRule("", lpszNormal) + stateImageRule(":pressed", lpszPressed)
                                  + stateImageRule(":disabled", lpszDisabled));
}

void SetButtonNoLine(QPushButton* pButton)
{
    if (!pButton)
        return;
    // The native dotted frame goes; the phone's own ring shows the focus.
    appendStyleSheet(pButton, QStringLiteral("QPushButton{border:none;outline:none;}"
                                             "QPushButton:focus{outline:3px solid " FOCUS_COLOUR ";outline-radius:6px;}"));
}

void SetTabWdtTransparent(QTableWidget* pTable, bool bTransparent)
{
    if (!pTable)
        return;
    // Through the palette rather than the style sheet, which callers and the
    // scroll style also use.
    QPalette palette = pTable->palette();
    const QPalette plain = QApplication::palette(pTable);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Base, bTransparent ? QBrush(Qt::transparent) : plain.brush(group, QPalette::Base));
        palette.setBrush(group, QPalette::Window, bTransparent ? QBrush(Qt::transparent) : plain.brush(group, QPalette::Window));
    }
    if (bTransparent) {
        // Rows are drawn over the dark theme background: light text, as
        // setWgtFontColor gives (in the same palette, set once: each palette
        // set on a table reaches its viewport, headers and scroll bars).
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Text, TEXT_ENABLED);
            palette.setColor(group, QPalette::WindowText, TEXT_ENABLED);
            palette.setColor(group, QPalette::ButtonText, TEXT_ENABLED);
        }
    }
    pTable->setPalette(palette);
    pTable->viewport()->setAutoFillBackground(!bTransparent);
    pTable->setFrameShape(bTransparent ? QFrame::NoFrame : QFrame::StyledPanel);
}

void SetTabWgtNormalProperty(QTableWidget* pTable, bool bWithHeaders)
{
    if (!pTable)
        return;
    pTable->horizontalHeader()->setVisible(bWithHeaders);
    pTable->verticalHeader()->setVisible(bWithHeaders);
    pTable->setShowGrid(false);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void SetTabWgtScrollStyle(QTableWidget* pTable)
{
    if (!pTable)
        return;
    // One shared style and a palette rather than a style sheet per scroll
    // bar: a phone book builds a table per group, and parsing the same sheet
    // for each of them is most of the time it takes to build one.
    static QPointer<PhoneScrollBarStyle> style;
    if (!style) {
        style = new PhoneScrollBarStyle;
        style->setParent(qApp);
    }
    // Only the colours set here are the bar's own; the others it inherits.
    static const QPalette palette = [] {
        QPalette colours;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            colours.setColor(group, QPalette::Window, QColor(20, 40, 70));
            colours.setColor(group, QPalette::Button, QColor(70, 127, 190));
            colours.setColor(group, QPalette::Light, QColor(110, 160, 215));
            colours.setColor(group, QPalette::Dark, QColor(20, 40, 70));
            colours.setColor(group, QPalette::Mid, QColor(45, 85, 130));
            colours.setColor(group, QPalette::Shadow, QColor(10, 20, 35));
            colours.setColor(group, QPalette::ButtonText, QColor(230, 236, 245));
        }
        return colours;
    }();
    for (QScrollBar* bar : {pTable->verticalScrollBar(), pTable->horizontalScrollBar()}) {
        bar->setStyle(style);
        bar->setPalette(palette);
    }
}

void qResetTableWidgetContent(QTableWidget* pTable)
{
    if (pTable)
        pTable->setRowCount(0);
}

bool isChildOf(QObject* obj, QObject* pParent)
{
    if (!pParent)
        return false;
    for (QObject* node = obj; node; node = node->parent()) {
        if (node == pParent)
            return true;
    }
    return false;
}

QString qResolveStyleSheet(const QString& styleSheet)
{
    if (phoneRoot() == QLatin1String("/"))
        return styleSheet;
    // url( /path ), url("/path") and url('/path'); relative and resource
    // urls stay as they are, and so does a url whose quotes or bracket do
    // not close. Scanned by hand: a regular expression here brought the
    // expression library's code and compiled code into every process.
    const QString root = phoneRoot() + QLatin1Char('/');
    const QLatin1String opening("url(");
    QString result;
    int done = 0;
    const int length = styleSheet.size();
    for (int at = styleSheet.indexOf(opening); at >= 0; at = styleSheet.indexOf(opening, at + 1)) {
        int pos = at + opening.size();
        while (pos < length && styleSheet.at(pos).isSpace())
            ++pos;
        QChar quote;
        if (pos < length && (styleSheet.at(pos) == QLatin1Char('"') || styleSheet.at(pos) == QLatin1Char('\'')))
            quote = styleSheet.at(pos++);
        if (pos >= length || styleSheet.at(pos) != QLatin1Char('/'))
            continue;
        const int pathStart = pos;
        while (pos < length && styleSheet.at(pos) != QLatin1Char('"') && styleSheet.at(pos) != QLatin1Char('\'')
               && styleSheet.at(pos) != QLatin1Char(')'))
            ++pos;
        const int pathEnd = pos;
        if (!quote.isNull()) {
            if (pos >= length || styleSheet.at(pos) != quote)
                continue;
            ++pos;
            while (pos < length && styleSheet.at(pos).isSpace())
                ++pos;
        }
        if (pos >= length || styleSheet.at(pos) != QLatin1Char(')'))
            continue;
        const int end = pos + 1;
        const QString path = styleSheet.mid(pathStart, pathEnd - pathStart).trimmed();
        // Resolving twice must change nothing: callers append to sheets that
        // were resolved already.
        if (path.startsWith(root))
            continue;
        const QString resolved = phonePath(path);
        // A root holding spaces or brackets needs quotes to stay one url.
        if (quote.isNull() && needsQuotes(resolved))
            quote = QLatin1Char('"');
        result += styleSheet.midRef(done, at - done);
        result += opening;
        if (!quote.isNull())
            result += quote;
        result += resolved;
        if (!quote.isNull())
            result += quote;
        result += QLatin1Char(')');
        done = end;
        at = end - 1;
    }
    result += styleSheet.midRef(done);
    return result;
}

void qSetStyleSheet(QWidget* pWidget, const QString& styleSheet)
{
    if (pWidget)
        pWidget->setStyleSheet(qResolveStyleSheet(styleSheet));
}

QPixmap qLoadPixmap(const char* lpszPath)
{
    if (!lpszPath || !*lpszPath)
        return QPixmap();
    const QString path = phonePath(lpszPath);
    return QFileInfo(path).isFile() ? QPixmap(path) : QPixmap();
}

void qSetBandPicture(QWidget* pWidget, const char* lpszPath)
{
    if (!pWidget)
        return;
    // Only the picture: a label's text from its designer form goes, as it
    // does when a label is given a pixmap.
    if (auto* label = qobject_cast<QLabel*>(pWidget))
        label->clear();
    const QBrush band = GetImageManager()->GetBackgroundBrushAt(lpszPath);
    if (band.style() == Qt::NoBrush) {
        pWidget->setAutoFillBackground(false);
        return;
    }
    QPalette palette = pWidget->palette();
    palette.setBrush(QPalette::All, pWidget->backgroundRole(), band);
    pWidget->setPalette(palette);
    pWidget->setAutoFillBackground(true);
}
