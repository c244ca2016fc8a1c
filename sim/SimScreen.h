// The phone's screen: one 800 x 480 window on the PC's display. Every window
// the phone shows (the module's dialogs, message boxes, the simulator's own
// screens) is laid on it: full-screen windows exactly over it, smaller ones
// centred, stacked in the order they were shown (or raised), moving with it.
// The topmost one is made the active window, so that it gets the keys, with
// a window manager and without one (plain X keeps the keyboard focus where
// it was when a new window appears). Drop-down lists are kept inside it.
// While a window covers it whole, the screen itself is not drawn.
#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class SimScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 480;

    SimScreen();
    ~SimScreen() override;

    // The visible windows laid on the screen, the bottom one first.
    QList<QWidget*> stackedWindows() const;
    // The window on top: the last of stackedWindows(), or the screen itself.
    QWidget* topWindow() const;
    // The topmost window (open drop-down lists first) that covers a point of
    // the screen, with the point in its own coordinates.
    QWidget* windowAt(const QPoint& screenPoint, QPoint* pLocal) const;
    // What the user sees: the screen with every window and drop-down list on
    // it, each drawn at its place.
    QImage render();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool isStackable(const QWidget* window) const;
    QPoint placeOf(const QWidget* window) const;
    void lay(QWidget* window);
    void keepPopupInside(QWidget* popup);
    void activateTop();
    bool isCovered() const;
    void drawWhenSeen();

    QList<QPointer<QWidget>> m_stack;
};
