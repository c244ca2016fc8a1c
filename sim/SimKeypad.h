// The PC keyboard as the phone's keypad: F1 to F4 are the four soft keys of
// the active screen, the keypad's Enter is OK (Return); digits, "*", "#" and
// the arrows are the phone's own keys already.
#pragma once

#include <QObject>

class SimKeypad : public QObject {
    Q_OBJECT
public:
    explicit SimKeypad(QObject* parent = nullptr);

signals:
    // F5: open the remote phone book.
    void remoteBookRequested();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
};
