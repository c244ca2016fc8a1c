/*
 * Turns PC key presses into phone actions before the receiving widget handles them. The filter
 * passes on everything but key presses to widgets of the active window; soft keys go straight to
 * the visible bar, simulator keys leave as signals, and the keypad's Enter is sent again as
 * Return. Returning true swallows the press, false hands it on.
 */
#include "SimKeypad.h"

#include "qSoftKeyBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

SimKeypad::SimKeypad(QObject* parent) : QObject(parent) {}

bool SimKeypad::eventFilter(QObject* obj, QEvent* event)
{
    // Look at each key once, on the window that receives it.
    if (event->type() != QEvent::KeyPress || !obj->isWidgetType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* window = QApplication::activeWindow();
    if (!window || static_cast<QWidget*>(obj)->window() != window)
        return false;

    if (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F4) {
        const QList<qSoftKeyBar*> bars = window->findChildren<qSoftKeyBar*>();
        for (qSoftKeyBar* bar : bars) {
            if (bar->isVisible()) {
                // F1 presses key 0, F4 key 3.
                bar->PressKey(key->key() - Qt::Key_F1);
                break;
            }
        }
        return true;
    }
    if (key->key() == Qt::Key_F5 || key->key() == Qt::Key_F7 || key->key() == Qt::Key_F8) {
        if (QApplication::activeModalWidget())
            return true;
        if (key->key() == Qt::Key_F5)
            emit remoteBookRequested();
        else if (key->key() == Qt::Key_F7)
            emit incomingCallRequested();
        else
            emit callHistoryRequested();
        return true;
    }
    if (key->key() == Qt::Key_Enter && !key->isAutoRepeat()) {
        // The new event passes this filter again, but as Key_Return it matches no branch and goes
        // through.
        QKeyEvent ok(QEvent::KeyPress, Qt::Key_Return, key->modifiers() & ~Qt::KeypadModifier, QStringLiteral("\r"));
        QApplication::sendEvent(obj, &ok);
        return true;
    }
    return false;
}
