// The simulated desk phone: everything the host does around the module, as
// phonebook-sim runs it and as the tests drive it. One screen with the home
// screen at the bottom, the keypad, the call engine's screens (calls, the
// call history), the phone book and the remote phone book, and real message
// boxes. Made once the phone root is seeded and the accounts are loaded.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class SimCallHistory;
class SimCallScreen;
class SimHomeScreen;
class SimKeypad;
class SimRemoteBook;
class SimScreen;
class dlgPhoneBook;
class dlgRemotePhoneBook;

class SimPhone : public QObject {
    Q_OBJECT
public:
    // remoteUrl empty: the remote phone book opens on the built-in demo server.
    explicit SimPhone(const QString& remoteUrl = QString());
    ~SimPhone() override;

    SimScreen* screen() const { return m_pScreen.get(); }
    // The home screen lies under the phone book, which the phone starts
    // with: it is made once the first frame is out, or when asked for first.
    SimHomeScreen* home();
    dlgPhoneBook* phoneBook() const { return m_pPhoneBook.get(); }
    // The call screen and the call history are made when first needed: the
    // phone starts without them.
    SimCallScreen* callScreen();
    SimCallHistory* callHistory();
    // Null until the remote phone book was first opened.
    dlgRemotePhoneBook* remoteDialog() const;

    void showPhoneBook();
    void openRemoteBook();
    void showCallHistory();
    // A call comes in from the number. Empty: from the primary number of the
    // store's next contact in turn, and after the last one from a number the
    // store does not know. Nothing while a call is on the screen.
    void ringIncoming(const QByteArray& number = QByteArray());

    // A number no contact of the demo data has.
    static constexpr const char* UNKNOWN_CALLER = "0305550199";

private:
    std::unique_ptr<SimScreen> m_pScreen;
    SimHomeScreen* m_pHome = nullptr;  // inside the screen, once made
    std::unique_ptr<SimKeypad> m_pKeypad;
    std::unique_ptr<SimCallScreen> m_pCallScreen;
    std::unique_ptr<SimCallHistory> m_pCallHistory;
    std::unique_ptr<dlgPhoneBook> m_pPhoneBook;
    std::unique_ptr<SimRemoteBook> m_pRemoteBook;
    int m_nNextCaller = 0;
};
