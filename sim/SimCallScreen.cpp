/*
 * Runs one simulated call at a time as a small state machine. showPlaced() and ring() both go
 * through start(), which puts the screen in Calling or Ringing and shows it; answer() moves either
 * to Connected, and hangUp() ends whatever is running through finish(), back to Idle with ended()
 * emitted. Two timers drive it: m_progress stands in for the far end or the ring running out, and
 * m_clock redraws the duration once a second. The soft keys, the keyboard and m_progress share the
 * same two slots, so the state checks in those slots decide what an event does.
 */
#include "SimCallScreen.h"

#include "SimLook.h"

#include "ImageManager.h"
#include "LanguageHelper.h"
#include "contactstore.h"
#include "hostcontrol.h"
#include "qLooks.h"
#include "qSoftKeyBar.h"
#include "qTopBar.h"

#include <QKeyEvent>
#include <QLabel>

#include <cstdio>

namespace {

// Looks the text up at run time; QT_TRANSLATE_NOOP at the callers only marks the literal for
// extraction and returns it unchanged.
QString translated(const char* text)
{
    return CLanguageHelper::Translate(text);
}

// A call without a number has no name, and the store is not asked.
QString nameOf(const QByteArray& number)
{
    return number.isEmpty() ? QString() : getContactDisplayNameByNum(number.constData());
}

// Minutes and seconds, each padded to two digits, fractions of a second dropped: 75900 ms gives 75
// s and "01:15". There is no hours field, so an hour reads "60:00".
QString duration(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QLabel* addLabel(QWidget* parent, const char* name, const QRect& at, int nPixels, int nWeight)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(at);
    SetLabel(label);
    setFontStyle(nPixels, nWeight, label, false);
    return label;
}

}  // namespace

SimCallScreen::SimCallScreen()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SimCallScreen"));
    simLook::setScreenLook(this);
    m_pTopBar = simLook::addTopBar(this, QString());
    m_pSoftKeys = simLook::addSoftKeyBar(this);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("labPicture"));
    picture->setGeometry(70, 110, 130, 130);
    picture->setPixmap(GetImageManager()->GetImage("icon_contact_b.png"));
    m_pName = addLabel(this, "labName", QRect(240, 90, 520, 50), 30, 75);
    m_pNumber = addLabel(this, "labNumber", QRect(240, 145, 520, 34), 22, 50);
    m_pAccount = addLabel(this, "labAccount", QRect(240, 190, 520, 30), 18, 50);
    m_pKind = addLabel(this, "labKind", QRect(240, 225, 520, 30), 18, 50);
    m_pState = addLabel(this, "labState", QRect(70, 300, 660, 60), 28, 75);
    m_pState->setAlignment(Qt::AlignCenter);

    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &SimCallScreen::tick);
    m_progress.setSingleShot(true);
    // What the time-out means depends on the state it finds: a placed call is answered, a ringing
    // one counts as missed. In Connected or Idle it does nothing.
    connect(&m_progress, &QTimer::timeout, this, [this] {
        if (m_state == State::Calling)
            answer();
        else if (m_state == State::Ringing)
            hangUp();
    });
}

QString SimCallScreen::describe(const hostControl::CallRecord& call)
{
    const QString name = nameOf(call.number);
    QString callee = QString::fromUtf8(call.number.isEmpty() ? QByteArray("(no number)") : call.number);
    if (!name.isEmpty())
        callee += QStringLiteral(" (%1)").arg(name);
    // All four texts go into one arg() call, which fills the places in a single pass, so a "%1"
    // inside a contact's name stays as it is.
    return QStringLiteral("%1 %2 - %3 - %4")
        .arg(call.started ? QStringLiteral("Calling") : QStringLiteral("Refused:"), callee,
             simLook::callKindText(call.type), simLook::accountText(call.account));
}

void SimCallScreen::showPlaced(const hostControl::CallRecord& call)
{
    std::printf("%s\n", qPrintable(describe(call)));
    std::fflush(stdout);
    // A refused call is still printed above, but leaves a call already on the screen untouched.
    if (!call.started)
        return;
    start(call.number, call.account, call.type, State::Calling);
    // Must come after start(), which stops m_progress.
    m_progress.start(CONNECT_MS);
}

void SimCallScreen::ring(const QByteArray& number, int nAccount)
{
    // The type is -1 because start() shows "Incoming Call" in place of a call kind while ringing.
    start(number, nAccount, -1, State::Ringing);
    // who() reads the number and name that start() has just stored.
    std::printf("Incoming call from %s\n", qPrintable(who()));
    std::fflush(stdout);
    m_progress.start(RING_MS);
}

void SimCallScreen::start(const QByteArray& number, int nAccount, int nType, State state)
{
    // One line: a new call replaces the one on the screen.
    m_clock.stop();
    // Otherwise the replaced call's time-out could answer or end the new one.
    m_progress.stop();
    m_state = state;
    m_number = number;
    m_name = nameOf(number);
    m_nAccount = nAccount;
    m_nType = nType;
    const QString shownNumber = QString::fromUtf8(number);
    // Without a name the number moves up into the name's place and the line below stays empty, so
    // it is not shown twice.
    m_pName->setText(m_name.isEmpty() ? shownNumber : m_name);
    m_pNumber->setText(m_name.isEmpty() ? QString() : shownNumber);
    m_pAccount->setText(simLook::accountText(nAccount));
    m_pKind->setText(state == State::Ringing ? translated(QT_TRANSLATE_NOOP("PhoneBook", "Incoming Call"))
                                             : simLook::callKindText(nType));
    m_pTopBar->setTitle(state == State::Ringing ? translated(QT_TRANSLATE_NOOP("PhoneBook", "Incoming Call"))
                                                : translated(QT_TRANSLATE_NOOP("PhoneBook", "Call")));
    m_pState->setText(state == State::Ringing ? translated(QT_TRANSLATE_NOOP("PhoneBook", "Ringing..."))
                                              : translated(QT_TRANSLATE_NOOP("PhoneBook", "Calling...")));
    setKeys();
    show();
}

// Follows m_state, so it has to run after each change to a state that stays on the screen. Buttons
// count from 0: button 0 is soft key 1, button 3 is soft key 4. Outside Ringing the first is blank
// and has no slot. SLOT() yields a string, so the compiler does not notice when a slot is renamed.
void SimCallScreen::setKeys()
{
    const bool ringing = m_state == State::Ringing;
    m_pSoftKeys->SetButton(0, ringing ? QStringLiteral("Answer") : QString(),
                           ringing ? translated(QT_TRANSLATE_NOOP("PhoneBook", "Answer")) : QString(), this,
                           ringing ? SLOT(answer()) : nullptr);
    m_pSoftKeys->SetButton(3, ringing ? QStringLiteral("Reject") : QStringLiteral("EndCall"),
                           ringing ? translated(QT_TRANSLATE_NOOP("PhoneBook", "Reject"))
                                   : translated(QT_TRANSLATE_NOOP("PhoneBook", "End Call")),
                           this, SLOT(hangUp()));
}

void SimCallScreen::answer()
{
    if (m_state != State::Ringing && m_state != State::Calling)
        return;
    // Has to be tested before m_state changes: only an incoming call is recorded here.
    if (m_state == State::Ringing)
        keepIncoming(hostControl::CallDirection::Received);
    m_progress.stop();
    m_state = State::Connected;
    m_pTopBar->setTitle(translated(QT_TRANSLATE_NOOP("PhoneBook", "Call")));
    // Restarted before tick(), which reads it. The direct tick() shows "Connected  00:00" at once;
    // m_clock first fires a second later.
    m_connectedFor.start();
    tick();
    m_clock.start();
    setKeys();
}

void SimCallScreen::hangUp()
{
    switch (m_state) {
    // Reject, Esc and the ring running out all arrive here, so a rejected call is recorded as
    // missed too.
    case State::Ringing:
        keepIncoming(hostControl::CallDirection::Missed);
        finish(translated(QT_TRANSLATE_NOOP("PhoneBook", "Missed: %1")).arg(who()));
        break;
    case State::Calling:
        finish(translated(QT_TRANSLATE_NOOP("PhoneBook", "Not answered: %1")).arg(who()));
        break;
    case State::Connected:
        // The duration is worked out before finish() is entered, from the same clock tick() shows.
        finish(QStringLiteral("%1, %2").arg(who(), duration(m_connectedFor.elapsed())));
        break;
    case State::Idle:
        break;
    }
}

void SimCallScreen::finish(const QString& summary)
{
    m_clock.stop();
    m_progress.stop();
    // Idle is set before ended() goes out, so a receiver that asks state() finds the call over,
    // and a further hangUp() does nothing.
    m_state = State::Idle;
    hide();
    std::printf("Call ended: %s\n", qPrintable(summary));
    std::fflush(stdout);
    emit ended(summary);
}

void SimCallScreen::tick()
{
    m_pState->setText(translated(QT_TRANSLATE_NOOP("PhoneBook", "Connected")) + QStringLiteral("  ")
                      + duration(m_connectedFor.elapsed()));
}

// Takes number and account from the members, so it must run before another start() replaces them.
// The time recorded is that of the answer or the miss, not of the first ring.
void SimCallScreen::keepIncoming(hostControl::CallDirection direction)
{
    hostControl::HistoryRecord call;
    call.number = m_number;
    call.account = m_nAccount;
    call.direction = direction;
    call.time = QDateTime::currentDateTime();
    hostControl::addToCallHistory(call);
}

QString SimCallScreen::who() const
{
    const QString number = QString::fromUtf8(m_number);
    return m_name.isEmpty() ? number : QStringLiteral("%1 (%2)").arg(m_name, number);
}

void SimCallScreen::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // answer() also accepts Calling, for m_progress; without this check Enter would connect a
        // placed call early.
        if (m_state == State::Ringing)
            answer();
        break;
    case Qt::Key_Escape:
        hangUp();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
