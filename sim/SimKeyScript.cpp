#include "SimKeyScript.h"

#include "SimScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

// The entry points through which a platform plugin hands QtGui the input of
// its windows: exported by QtGui for test drivers, declared there in their
// headers. Calling them directly spares the simulator linking a test
// library for its scripted input.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

namespace {

// A key pressed and released on window, delivered at once as the window
// system's would be, shortcuts first.
void clickKey(QWindow* window, int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    const QPointer<QWindow> target(window);
    qt_handleKeyEvent(target, QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::processEvents();
    if (!target)
        return;
    qt_handleKeyEvent(target, QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::processEvents();
}

// A left click at local. The clock of the clicks moves on by more than a
// double click's interval after each, so that two taps stay two clicks.
void clickAt(QWindow* window, const QPoint& local)
{
    static int s_nTimestamp = 0;
    const QPointer<QWindow> target(window);
    const QPointF global = window->mapToGlobal(local);
    qt_handleMouseEvent(target, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, ++s_nTimestamp);
    qt_handleMouseEvent(target, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, ++s_nTimestamp);
    s_nTimestamp += 500;
    QCoreApplication::processEvents();
}

// The text a key types, as a keyboard sends it with the key.
QString keyText(int key, const QString& name)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    default:
        // "a" types "a", "A" types "A", "#" types "#"; named keys type nothing.
        return name.size() == 1 ? name : QString();
    }
}

bool parseKey(const QString& name, SimStep* pStep)
{
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (sequence.count() != 1)
        return false;
    const int code = sequence[0];
    const int key = code & ~Qt::KeyboardModifierMask;
    if ((code & Qt::KeyboardModifierMask) != 0 || key == Qt::Key_unknown || key == 0)
        return false;
    pStep->kind = SimStep::Kind::Key;
    pStep->key = key;
    pStep->modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    pStep->text = keyText(key, name);
    return true;
}

bool parseStep(const QString& word, SimStep* pStep)
{
    static const QRegularExpression tap(QStringLiteral("^tap:(\\d{1,3}),(\\d{1,3})$"));
    static const QRegularExpression wait(QStringLiteral("^wait:(\\d{1,6})$"));
    if (word.startsWith(QLatin1String("tap:"))) {
        const QRegularExpressionMatch match = tap.match(word);
        if (!match.hasMatch())
            return false;
        pStep->kind = SimStep::Kind::Tap;
        pStep->at = QPoint(match.captured(1).toInt(), match.captured(2).toInt());
        return pStep->at.x() < SimScreen::WIDTH && pStep->at.y() < SimScreen::HEIGHT;
    }
    if (word.startsWith(QLatin1String("wait:"))) {
        const QRegularExpressionMatch match = wait.match(word);
        if (!match.hasMatch())
            return false;
        pStep->kind = SimStep::Kind::Wait;
        pStep->ms = match.captured(1).toInt();
        return true;
    }
    if (word.startsWith(QLatin1String("type:"))) {
        pStep->kind = SimStep::Kind::Type;
        pStep->text = word.mid(5);
        return !pStep->text.isEmpty();
    }
    return parseKey(word, pStep);
}

// The key code a keyboard sends with a character: the upper-case letter for
// letters (as for "a": Qt::Key_A), the character itself otherwise; none for
// characters beyond the first plane.
int keyOfCharacter(uint codePoint)
{
    if (codePoint > 0xffff)
        return Qt::Key_unknown;
    const QChar c(static_cast<ushort>(codePoint));
    return c.isLetter() ? c.toUpper().unicode() : c.unicode();
}

bool settled(SimScreen* pScreen)
{
    if (QApplication::activePopupWidget())
        return true;
    return QApplication::activeWindow() == pScreen->topWindow();
}

}  // namespace

bool parseSimSteps(const QString& script, QList<SimStep>* pSteps, QString* pBadStep)
{
    pSteps->clear();
    const QStringList words = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        SimStep step;
        if (!parseStep(word, &step)) {
            *pBadStep = word;
            return false;
        }
        pSteps->append(step);
    }
    return true;
}

void whenScreenSettled(SimScreen* pScreen, std::function<void()> callback)
{
    // Looked at every few milliseconds: under X a window becomes the active
    // one only once the server has answered.
    auto* poll = new QTimer(pScreen);
    poll->setInterval(20);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, pScreen, callback, clock] {
        if (!settled(pScreen) && clock.elapsed() < 3000)
            return;
        poll->stop();
        poll->deleteLater();
        // Once what was posted by now has been delivered as well.
        QTimer::singleShot(0, pScreen, [pScreen, callback] { QTimer::singleShot(0, pScreen, callback); });
    });
    poll->start();
}

SimKeyScript::SimKeyScript(SimScreen* pScreen, const QList<SimStep>& steps, QObject* parent)
    : QObject(parent)
    , m_pScreen(pScreen)
    , m_steps(steps)
{
}

void SimKeyScript::start()
{
    whenScreenSettled(m_pScreen, [this] { playNext(); });
}

void SimKeyScript::playNext()
{
    if (m_nNext >= m_steps.size()) {
        emit finished();
        return;
    }
    const SimStep step = m_steps.at(m_nNext++);
    if (step.kind == SimStep::Kind::Wait) {
        QTimer::singleShot(step.ms, this, [this] { whenScreenSettled(m_pScreen, [this] { playNext(); }); });
        return;
    }
    // The wait for the next step starts before this one plays: a step that
    // opens a message box returns only once the box is answered, and the
    // box's own event loop runs the next steps.
    whenScreenSettled(m_pScreen, [this] { playNext(); });
    play(step);
}

void SimKeyScript::play(const SimStep& step)
{
    if (step.kind == SimStep::Kind::Tap) {
        QPoint local;
        QWidget* window = m_pScreen->windowAt(step.at, &local);
        if (QWindow* handle = window->windowHandle())
            clickAt(handle, local);
        return;
    }
    // Keys go where the keyboard's go: to an open drop-down list, which
    // holds the keyboard while it is open, else to the active window, which
    // hands them to its focus widget.
    QWidget* popup = QApplication::activePopupWidget();
    QWindow* target = popup ? popup->windowHandle() : QGuiApplication::focusWindow();
    if (!target)
        target = m_pScreen->topWindow()->windowHandle();
    if (!target)
        return;
    if (step.kind == SimStep::Kind::Key) {
        clickKey(target, step.key, step.text, step.modifiers);
        return;
    }
    for (const uint codePoint : step.text.toUcs4()) {
        clickKey(target, keyOfCharacter(codePoint), QString::fromUcs4(&codePoint, 1), Qt::NoModifier);
    }
}
