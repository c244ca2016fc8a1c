#include "multitap.h"

#include "LanguageHelper.h"
#include "keypadletters.h"
#include "qIME.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

const char* const MultiTapInput::TIMER_NAME = "multiTapTimer";

namespace {

// The keypad key of a key press (the digit keys, with or without the keypad
// modifier), or -1.
int keypadKey(const QKeyEvent* event)
{
    const int key = event->key();
    if (key < Qt::Key_0 || key > Qt::Key_9)
        return -1;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    return key - Qt::Key_0;
}

}  // namespace

MultiTapInput::MultiTapInput(QLineEdit* pEdit)
    : QObject(pEdit)
    , m_pEdit(pEdit)
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setObjectName(QLatin1String(TIMER_NAME));
    m_pTimer->setSingleShot(true);
    m_pTimer->setInterval(CYCLE_TIMEOUT_MS);
    connect(m_pTimer, &QTimer::timeout, this, &MultiTapInput::commit);
    // A change the edit makes for someone else (a clear from code, a cursor
    // moved by a tap) ends the cycle.
    connect(pEdit, &QLineEdit::textChanged, this, &MultiTapInput::forgetPending);
    connect(pEdit, &QLineEdit::cursorPositionChanged, this, &MultiTapInput::forgetPending);
    connect(pEdit, &QLineEdit::selectionChanged, this, &MultiTapInput::forgetPending);
    pEdit->installEventFilter(this);
}

MultiTapInput* MultiTapInput::of(const QObject* pEdit)
{
    return pEdit ? pEdit->findChild<MultiTapInput*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void MultiTapInput::commit()
{
    if (m_nPendingKey == -1)
        return;
    m_nPendingKey = -1;
    m_pTimer->stop();
    // The cursor stays after the character.
    m_bOwnChange = true;
    m_pEdit->deselect();
    m_bOwnChange = false;
}

bool MultiTapInput::eventFilter(QObject* obj, QEvent* event)
{
    if (obj != m_pEdit)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const int keypad = keypadKey(key);
        if (keypad != -1 && !m_pEdit->isReadOnly()) {
            // A key held down does not race through its letters.
            if (key->isAutoRepeat())
                return true;
            if (pressKey(keypad))
                return true;
        }
        if (m_nPendingKey != -1 && key->key() == Qt::Key_Backspace) {
            removePending();
            return true;
        }
        // Any other key: the pending character is typed, then the key acts.
        commit();
        return false;
    }
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
        commit();
        return false;
    default:
        return false;
    }
}

bool MultiTapInput::pressKey(int nKey)
{
    if (m_nPendingKey == nKey && m_strCycle.size() > 1) {
        m_nCycleIndex = (m_nCycleIndex + 1) % m_strCycle.size();
        typeCharacter(m_strCycle.at(m_nCycleIndex), true);
        return true;
    }
    // The language is read when a key starts its cycle, so that a cycle
    // keeps its letters.
    const QString cycle = keypadLetters::cycle(qGetCurrentIME(m_pEdit), nKey, CLanguageHelper::GetLanguageName());
    if (cycle.isEmpty())
        return false;
    commit();
    // At the maximum length a new character has no room.
    if (m_pEdit->text().size() - m_pEdit->selectedText().size() >= m_pEdit->maxLength())
        return true;
    m_strCycle = cycle;
    m_nCycleIndex = 0;
    typeCharacter(cycle.at(0), cycle.size() > 1);
    if (cycle.size() > 1)
        m_nPendingKey = nKey;
    return true;
}

void MultiTapInput::typeCharacter(QChar c, bool bPending)
{
    // insert() replaces the selection and reports the change through
    // textEdited(), as typing does: the searches that follow the text see
    // every pending letter.
    m_bOwnChange = true;
    m_pEdit->insert(QString(c));
    if (bPending) {
        m_pEdit->setSelection(m_pEdit->cursorPosition() - 1, 1);
        m_pTimer->start(CYCLE_TIMEOUT_MS);
    }
    m_bOwnChange = false;
}

void MultiTapInput::removePending()
{
    m_nPendingKey = -1;
    m_pTimer->stop();
    // Removes the selected pending character only; textEdited() follows.
    m_bOwnChange = true;
    m_pEdit->backspace();
    m_bOwnChange = false;
}

void MultiTapInput::forgetPending()
{
    if (m_bOwnChange || m_nPendingKey == -1)
        return;
    m_nPendingKey = -1;
    m_pTimer->stop();
}
