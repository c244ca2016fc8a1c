// The PC keyboard as the phone's keypad: F1 to F4 are the four soft keys of
// the active screen, the keypad's Enter is OK (Return); digits, "*", "#" and
// the arrows are the phone's own keys already. F5, F7 and F8 are the
// simulator's own: they act only while no message box waits for an answer.
#pragma once

#include <QObject>

class SimKeypad : public QObject {
    Q_OBJECT
public:
    explicit SimKeypad(QObject* parent = nullptr);

signals:
    // F5: open the remote phone book.
    void remoteBookRequested();
    // F7: a call comes in.
    void incomingCallRequested();
    // F8: the call history.
    void callHistoryRequested();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
};
