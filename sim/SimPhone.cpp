/*
 * Puts the simulated phone together and routes events between its parts. Keypad and home-screen
 * signals open the books and the call history, while calls placed through the host come back
 * through an observer and appear on the call screen and as the home screen's status. The phone
 * book is made at start-up; the other screens are made by their accessors on first use. The
 * destructor undoes the global hooks before it deletes any window.
 */
#include "SimPhone.h"

#include "SimCallHistory.h"
#include "SimCallScreen.h"
#include "SimHomeScreen.h"
#include "SimKeypad.h"
#include "SimLook.h"
#include "SimRemoteBook.h"
#include "SimScreen.h"

#include "contactmodel.h"
#include "contactstore.h"
#include "dlgPhoneBook.h"
#include "hostcontrol.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// Runs a job once a window has drawn its first frame and the events pending
// then have been handled.
class AfterFirstFrame : public QObject {
public:
    // Owned by the window, so it also goes when the window is deleted before it ever paints.
    AfterFirstFrame(QWidget* window, std::function<void()> job)
        : QObject(window)
        , m_job(std::move(job))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at the first paint, so a second paint before the deferred deletion cannot
            // queue the job twice.
            obj->removeEventFilter(this);
            // The timer keeps its own copy of the job and uses the window as context: if the
            // window is gone by then, the job is dropped.
            QTimer::singleShot(0, parent(), m_job);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_job;
};

// The first number filled in wins, in the order office, mobile, family; a contact without one
// gives an empty array.
QByteArray primaryNumber(const contactItem& contact)
{
    for (const chStringA* number : {&contact.m_strOfficeNumber, &contact.m_strMobileNumber, &contact.m_strFamilyNumber}) {
        if (!number->IsEmpty())
            return QByteArray(number->c_str());
    }
    return QByteArray();
}

}  // namespace

SimPhone::SimPhone(const QString& remoteUrl)
    : m_pScreen(new SimScreen)
    , m_pKeypad(new SimKeypad)
    , m_pRemoteBook(new SimRemoteBook(remoteUrl))
{
    // A person answers the boxes here; the tests' scripted answers still
    // come first.
    hostControl::setShowRealMessageBoxes(true);
    // On the application object the filter sees the keys of all windows, dialogs included.
    qApp->installEventFilter(m_pKeypad.get());

    auto* fill = new QVBoxLayout(m_pScreen.get());
    fill->setContentsMargins(0, 0, 0, 0);
    m_pScreen->show();

    // The observer captures this, so it must be taken out before the phone is gone.
    hostControl::setCallObserver([this](const hostControl::CallRecord& call) {
        callScreen()->showPlaced(call);
        home()->setStatus(SimCallScreen::describe(call));
    });
    connect(m_pKeypad.get(), &SimKeypad::remoteBookRequested, this, &SimPhone::openRemoteBook);
    connect(m_pKeypad.get(), &SimKeypad::callHistoryRequested, this, &SimPhone::showCallHistory);
    connect(m_pKeypad.get(), &SimKeypad::incomingCallRequested, this, [this] { ringIncoming(); });

    // The host makes the phone book once and keeps it.
    m_pPhoneBook.reset(new dlgPhoneBook(nullptr));
    new AfterFirstFrame(m_pPhoneBook.get(), [this] { home(); });
    showPhoneBook();
}

SimPhone::~SimPhone()
{
    // Observer and key filter go first, so that neither reaches a screen being deleted. The
    // SimScreen goes after the other windows because it takes the home screen with it, which the
    // call screen's ended() is connected to.
    hostControl::setCallObserver(nullptr);
    qApp->removeEventFilter(m_pKeypad.get());
    m_pRemoteBook.reset();
    m_pPhoneBook.reset();
    m_pCallHistory.reset();
    m_pCallScreen.reset();
    m_pScreen.reset();
    hostControl::setShowRealMessageBoxes(false);
}

SimHomeScreen* SimPhone::home()
{
    // The layout makes the home screen a child of the SimScreen, which deletes it; hence the plain
    // pointer.
    if (!m_pHome) {
        m_pHome = new SimHomeScreen(m_pScreen.get());
        m_pScreen->layout()->addWidget(m_pHome);
        m_pHome->show();
        connect(m_pHome, &SimHomeScreen::phoneBookRequested, this, &SimPhone::showPhoneBook);
        connect(m_pHome, &SimHomeScreen::remoteBookRequested, this, &SimPhone::openRemoteBook);
        connect(m_pHome, &SimHomeScreen::callHistoryRequested, this, &SimPhone::showCallHistory);
    }
    return m_pHome;
}

dlgRemotePhoneBook* SimPhone::remoteDialog() const
{
    return m_pRemoteBook->dialog();
}

SimCallScreen* SimPhone::callScreen()
{
    if (!m_pCallScreen) {
        m_pCallScreen.reset(new SimCallScreen);
        // Naming home() here also makes the home screen if it does not exist yet.
        connect(m_pCallScreen.get(), &SimCallScreen::ended, home(), &SimHomeScreen::setStatus);
    }
    return m_pCallScreen.get();
}

SimCallHistory* SimPhone::callHistory()
{
    if (!m_pCallHistory)
        m_pCallHistory.reset(new SimCallHistory);
    return m_pCallHistory.get();
}

void SimPhone::showPhoneBook()
{
    m_pPhoneBook->show();
}

void SimPhone::openRemoteBook()
{
    m_pRemoteBook->open();
}

void SimPhone::showCallHistory()
{
    callHistory()->show();
}

void SimPhone::ringIncoming(const QByteArray& number)
{
    // A call screen not made yet counts as idle, without making it just to ask.
    if (m_pCallScreen && m_pCallScreen->state() != SimCallScreen::State::Idle)
        return;
    QByteArray caller = number;
    if (caller.isEmpty()) {
        const chList<contactItem>& contacts = getContactManager()->m_listContact;
        // One turn through the contacts that have a number, then a stranger.
        std::vector<QByteArray> numbers;
        for (const contactItem& contact : contacts) {
            const QByteArray primary = primaryNumber(contact);
            if (!primary.isEmpty())
                numbers.push_back(primary);
        }
        // With two numbers the turns run 0, 1, 2, 0: both contacts, then the unknown caller, then
        // the first again. An empty store always gives turn 0, the unknown caller.
        const int turn = m_nNextCaller++ % static_cast<int>(numbers.size() + 1);
        caller = turn < static_cast<int>(numbers.size()) ? numbers[static_cast<size_t>(turn)] : QByteArray(UNKNOWN_CALLER);
    }
    callScreen()->ring(caller, simLook::firstUsableAccount());
}
