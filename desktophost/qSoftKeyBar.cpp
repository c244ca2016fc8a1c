#include "qSoftKeyBar.h"

#include "hoststate.h"

#include <QHBoxLayout>
#include <QPushButton>

void qSoftButton::SetTitle(const QString& title)
{
    if (m_pButton)
        m_pButton->setText(title);
}

QString qSoftButton::GetTitle() const
{
    return m_pButton ? m_pButton->text() : QString();
}

void qSoftButton::HideButton(bool bShow)
{
    if (m_pButton)
        m_pButton->setVisible(bShow);
}

qSoftKeyBar::qSoftKeyBar(QWidget* parent)
    : QFrame(parent)
{
    setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (int i = 0; i < KEY_COUNT; ++i) {
        auto* key = new QPushButton(this);
        key->setObjectName(QStringLiteral("softkey%1").arg(i));
        hostSetBarButtonLook(key);
        // The keypad drives the dialogs; a key taking the focus would pull it
        // out of the edit the user types in.
        key->setFocusPolicy(Qt::NoFocus);
        key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // A hidden key leaves a gap: each key stays above its hardware key.
        QSizePolicy policy = key->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        key->setSizePolicy(policy);
        row->addWidget(key, 1);
        m_buttons[i].m_pButton = key;
    }
}

qSoftKeyBar::~qSoftKeyBar() = default;

void qSoftKeyBar::SetButton(int index, const QString& name, const QString& title, QObject* receiver,
                            const char* slot)
{
    qSoftButton* key = GetButtonByIndex(index);
    if (!key)
        return;
    QObject::disconnect(key->m_connection);
    key->m_connection = QMetaObject::Connection();
    key->m_strName = name;
    key->SetTitle(title);
    if (receiver && slot)
        key->m_connection = QObject::connect(key->m_pButton, SIGNAL(clicked()), receiver, slot);
}

qSoftButton* qSoftKeyBar::GetButtonByIndex(int index)
{
    return index >= 0 && index < KEY_COUNT ? &m_buttons[index] : nullptr;
}

bool qSoftKeyBar::PressKey(int index)
{
    qSoftButton* key = GetButtonByIndex(index);
    // Visibility is judged relative to the bar, so that a key acts the same
    // whether or not its dialog is on screen yet.
    if (!key || !key->m_pButton || !key->m_pButton->isVisibleTo(this) || !key->m_pButton->isEnabled())
        return false;
    key->m_pButton->click();
    return true;
}

qSoftKeyBar* qReplaceSoftKeyBar(QWidget* pPlaceholder)
{
    if (!pPlaceholder)
        return nullptr;
    auto* bar = new qSoftKeyBar(pPlaceholder->parentWidget());
    hostReplacePlaceholder(pPlaceholder, bar);
    return bar;
}
