#include "qTopBar.h"

#include "hoststate.h"

#include "kor_file.h"
#include "qLooks.h"

#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLayout>

// Shared by the three bar kinds. The placeholder is hidden rather than
// deleted because the dialogs' designer trees keep pointers to it; it hands
// its object name over so that tests and look-ups by name find the bar.
void hostReplacePlaceholder(QWidget* pPlaceholder, QWidget* pBar)
{
    QWidget* parent = pPlaceholder->parentWidget();
    const QString name = pPlaceholder->objectName();
    pPlaceholder->setObjectName(name + QStringLiteral("_placeholder"));
    pBar->setObjectName(name);

    QLayout* layout = parent ? parent->layout() : nullptr;
    if (layout && layout->indexOf(pPlaceholder) >= 0) {
        delete layout->replaceWidget(pPlaceholder, pBar);
    } else {
        pBar->setGeometry(pPlaceholder->geometry());
    }
    // Take the placeholder's place among its siblings: widgets the designer
    // put above the placeholder stay above the bar, the others below it.
    pBar->stackUnder(pPlaceholder);
    pPlaceholder->hide();
    // A bar without a parent would open as a window of its own.
    if (parent)
        pBar->show();
}

qTopBar::qTopBar(QWidget* parent)
    : QFrame(parent)
    , m_pBackground(new QLabel(this))
    , m_pTitle(new QLabel(this))
{
    setFocusPolicy(Qt::NoFocus);
    m_pBackground->setObjectName(QStringLiteral("labBackground"));
    m_pBackground->setScaledContents(true);
    m_pTitle->setObjectName(QStringLiteral("labTitle"));
    m_pTitle->setAlignment(Qt::AlignCenter);

    // Both labels share the one cell: the picture fills the bar and the title
    // is drawn over it, whatever size the placeholder gives.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_pBackground, 0, 0);
    grid->addWidget(m_pTitle, 0, 0);
}

void qTopBar::setTitle(const QString& title)
{
    m_pTitle->setText(title);
}

QString qTopBar::title() const
{
    return m_pTitle->text();
}

void qTopBar::setBackgroundImage(const char* lpszPath)
{
    m_backgroundPath = lpszPath;
    m_backgroundSize = QImageReader(phonePath(lpszPath)).size();
    showBackground();
}

void qTopBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    showBackground();
}

void qTopBar::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    showBackground();
}

// A picture of the bar's own size is drawn as the bar's band (a strip of it
// when its rows repeat); any other is scaled to the bar. The whole picture
// is read only for a bar shown at another size: one that is resized to its
// picture's before it is shown (by a layout) would otherwise keep it in the
// pixmap cache for nothing.
void qTopBar::showBackground()
{
    if (m_backgroundPath.isEmpty())
        return;
    const bool band = m_backgroundSize == size();
    if (band && m_pBackground->autoFillBackground())
        return;
    if (band) {
        qSetBandPicture(m_pBackground, m_backgroundPath.constData());
    } else if (isVisible()) {
        m_pBackground->setAutoFillBackground(false);
        m_pBackground->setPixmap(qLoadPixmap(m_backgroundPath.constData()));
    }
}

qTopBar* qReplaceTopBar(QWidget* pPlaceholder, const QString& title)
{
    if (!pPlaceholder)
        return nullptr;
    auto* bar = new qTopBar(pPlaceholder->parentWidget());
    bar->setTitle(title);
    hostReplacePlaceholder(pPlaceholder, bar);
    return bar;
}
