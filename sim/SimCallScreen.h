// The call screen of the simulated phone. A placed call shows the callee as
// the store names them (getContactDisplayNameByNum; the number alone when it
// gives no name), the number, the account with its address, the call kind,
// the call's state and duration, and soft key 4 to end it. An incoming call
// rings with the caller's name found the same way, with Answer (soft key 1,
// Enter) and Reject (soft key 4, Esc). Received and missed calls go into the
// host's call history; placed ones are there already.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class qSoftKeyBar;
class qTopBar;
namespace hostControl {
struct CallRecord;
enum class CallDirection;
}

class SimCallScreen : public QWidget {
    Q_OBJECT
public:
    enum class State { Idle, Calling, Ringing, Connected };

    SimCallScreen();

    // A call the call engine was asked for: shown while it runs. A refused
    // call shows nothing (the module reports it).
    void showPlaced(const hostControl::CallRecord& call);
    // An incoming call from the number on the account (-1: the default).
    void ring(const QByteArray& number, int nAccount);
    State state() const { return m_state; }
    // One line for standard output and the home screen: "Calling 2001 (Anna
    // Schmidt) - Voice call - account 2: anna.schmidt@voip.example.com".
    static QString describe(const hostControl::CallRecord& call);

    // The far end answers a placed call after this time; an incoming call
    // not answered within the ring time is missed.
    static constexpr int CONNECT_MS = 2000;
    static constexpr int RING_MS = 30000;

signals:
    // The call is over: "Anna Schmidt (2001), 00:12" or "Missed: 2001".
    void ended(const QString& summary);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void answer();
    void hangUp();
    void tick();

private:
    void start(const QByteArray& number, int nAccount, int nType, State state);
    void setKeys();
    void finish(const QString& summary);
    // Puts the incoming call into the host's call history.
    void keepIncoming(hostControl::CallDirection direction);
    QString who() const;

    State m_state = State::Idle;
    QByteArray m_number;
    QString m_name;
    int m_nAccount = -1;
    int m_nType = -1;
    QElapsedTimer m_connectedFor;
    QTimer m_clock;
    QTimer m_progress;  // the far end answering, or the ring running out
    qTopBar* m_pTopBar;
    qSoftKeyBar* m_pSoftKeys;
    QLabel* m_pName;
    QLabel* m_pNumber;
    QLabel* m_pAccount;
    QLabel* m_pKind;
    QLabel* m_pState;
};
