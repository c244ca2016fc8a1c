#include "SimScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <algorithm>

SimScreen::SimScreen()
{
    setObjectName(QStringLiteral("SimScreen"));
    setWindowTitle(QStringLiteral("Desk phone"));
    setFixedSize(WIDTH, HEIGHT);
    qApp->installEventFilter(this);
    // Drawn once the windows shown with it are on it: the phone book usually
    // covers it from the start.
    setUpdatesEnabled(false);
}

SimScreen::~SimScreen()
{
    qApp->removeEventFilter(this);
}

QList<QWidget*> SimScreen::stackedWindows() const
{
    QList<QWidget*> shown;
    for (const QPointer<QWidget>& window : m_stack) {
        if (window && window->isVisible())
            shown.append(window.data());
    }
    return shown;
}

QWidget* SimScreen::topWindow() const
{
    const QList<QWidget*> shown = stackedWindows();
    return shown.isEmpty() ? const_cast<SimScreen*>(this) : shown.last();
}

QWidget* SimScreen::windowAt(const QPoint& screenPoint, QPoint* pLocal) const
{
    const QPoint global = geometry().topLeft() + screenPoint;
    QList<QWidget*> candidates;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Popup)
            candidates.append(window);
    }
    const QList<QWidget*> shown = stackedWindows();
    for (auto it = shown.crbegin(); it != shown.crend(); ++it)
        candidates.append(*it);
    for (QWidget* window : candidates) {
        if (window->geometry().contains(global)) {
            *pLocal = global - window->geometry().topLeft();
            return window;
        }
    }
    *pLocal = screenPoint;
    return const_cast<SimScreen*>(this);
}

QImage SimScreen::render()
{
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QWidget::render(&painter);
    const QPoint origin = geometry().topLeft();
    QList<QWidget*> windows = stackedWindows();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Popup)
            windows.append(window);
    }
    for (QWidget* window : windows)
        window->render(&painter, window->geometry().topLeft() - origin);
    return image;
}

bool SimScreen::isStackable(const QWidget* window) const
{
    if (window == this || !window->isWindow())
        return false;
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

QPoint SimScreen::placeOf(const QWidget* window) const
{
    const QSize free = size() - window->size();
    return geometry().topLeft() + QPoint(qMax(0, free.width() / 2), qMax(0, free.height() / 2));
}

void SimScreen::lay(QWidget* window)
{
    window->move(placeOf(window));
    // Keeps it above the screen under a window manager. Boxes keep their
    // owner: they are already above it.
    QWindow* handle = window->windowHandle();
    if (handle && !handle->transientParent() && windowHandle())
        handle->setTransientParent(windowHandle());
}

void SimScreen::keepPopupInside(QWidget* popup)
{
    auto* field = qobject_cast<QComboBox*>(popup->parentWidget());
    if (!field)
        return;
    const QRect screen(geometry().topLeft(), size());
    const QRect at(field->mapToGlobal(QPoint(0, 0)), field->size());
    const int width = qMin(qMax(popup->width(), at.width()), screen.width());
    int height = popup->height();
    const int roomBelow = screen.bottom() - at.bottom();
    const int roomAbove = at.top() - screen.top();
    // Under the field; over it when it does not fit there and fits better
    // above; cut to the room of the side taken.
    const bool below = height <= roomBelow || roomBelow >= roomAbove;
    height = qMin(height, below ? roomBelow : roomAbove);
    const int left = qBound(screen.left(), at.left(), screen.right() + 1 - width);
    popup->setGeometry(left, below ? at.bottom() + 1 : at.top() - height, width, height);
}

void SimScreen::activateTop()
{
    if (QCoreApplication::closingDown())
        return;
    // A window shown or raised is on top of the others already; the keyboard
    // focus has to follow it.
    QWidget* top = topWindow();
    if (top->isVisible())
        top->activateWindow();
}

bool SimScreen::eventFilter(QObject* obj, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::ZOrderChange && type != QEvent::WindowActivate
        && type != QEvent::Move && type != QEvent::Resize)
        return false;
    if (!obj->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(obj);
    if (!window->isWindow())
        return false;

    if (type == QEvent::Show && window->windowType() == Qt::Popup) {
        keepPopupInside(window);
        return false;
    }
    if (type == QEvent::WindowActivate) {
        // Something below the top was made active (a click on the screen's
        // title bar, an old activation arriving late): the top keeps the keys.
        if ((window == this || m_stack.contains(window)) && window != topWindow())
            activateTop();
        return false;
    }
    if (!isStackable(window))
        return false;

    switch (type) {
    case QEvent::Show:
        m_stack.removeAll(window);
        m_stack.removeAll(nullptr);
        m_stack.append(window);
        lay(window);
        activateTop();
        break;
    case QEvent::Hide:
        if (m_stack.removeAll(window) > 0)
            activateTop();
        break;
    case QEvent::ZOrderChange:
        // Raised: it goes on top of the others.
        if (window->isVisible() && m_stack.contains(window) && window != topWindow()) {
            m_stack.removeAll(window);
            m_stack.append(window);
            activateTop();
        }
        break;
    default:  // moved or resized
        break;
    }
    drawWhenSeen();
    return false;
}

bool SimScreen::isCovered() const
{
    const QRect whole = geometry();
    const QList<QWidget*> shown = stackedWindows();
    return std::any_of(shown.cbegin(), shown.cend(), [&whole](const QWidget* window) {
        return window->geometry().contains(whole);
    });
}

void SimScreen::drawWhenSeen()
{
    // Under a window that covers it whole the screen is not drawn: nobody
    // sees it, and drawing it would fill 1.5 MB of pixels for nothing. Seen
    // again, it is drawn whole.
    if (!isVisible())
        return;
    const bool seen = !isCovered();
    if (updatesEnabled() == seen)
        return;
    setUpdatesEnabled(seen);
    // Qt's repaint manager may still hold the region of a request it put
    // off while updates were off, and then posts no new request for the
    // whole screen; this one makes it draw what is dirty.
    if (seen)
        QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void SimScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, this, &SimScreen::drawWhenSeen);
}

void SimScreen::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    for (QWidget* window : stackedWindows())
        window->move(placeOf(window));
    drawWhenSeen();
}
