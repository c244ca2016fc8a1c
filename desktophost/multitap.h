// Multi-tap typing on one line edit: the keypad's digit keys type the
// letters of the edit's current input method. Pressing the same key again
// while its character is pending steps on through the key's characters; the
// pending character is shown selected until it is committed. Internal to the
// host library; qInstallIME puts one on each edit it equips.
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QTimer;

class MultiTapInput : public QObject {
    Q_OBJECT
public:
    // A pending character is committed when its key is not pressed again
    // within this time.
    static constexpr int CYCLE_TIMEOUT_MS = 1000;
    // Object name of the cycle's timer.
    static const char* const TIMER_NAME;

    // Becomes a child and an event filter of the edit.
    explicit MultiTapInput(QLineEdit* pEdit);

    // The one on the edit, or null.
    static MultiTapInput* of(const QObject* pEdit);

    // The pending character, if any, stays where it is as typed text.
    void commit();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    // A press of keypad key nKey (0 to 9); false when the current method
    // types nothing with it (the edit then handles the key itself).
    bool pressKey(int nKey);
    // Puts the character in place of the selection (the pending character,
    // when there is one) as a user edit, and marks it pending when bPending.
    void typeCharacter(QChar c, bool bPending);
    void removePending();
    // The text or the cursor was changed by someone else: nothing is pending.
    void forgetPending();

    QLineEdit* m_pEdit;
    QTimer* m_pTimer;
    int m_nPendingKey = -1;  // -1: nothing pending
    int m_nCycleIndex = 0;
    QString m_strCycle;
    bool m_bOwnChange = false;
};
