/*
 * Stacks push buttons in the numbered slots of a vertical bar. A qButtonBtn ties one QPushButton
 * to its click connection, and qButtonBar keeps these wrappers by slot and owns them as QObject
 * children. Filling a slot ends in layoutButtons, which also runs when the bar is resized, when
 * the align flag is set and, with flag 0, when a slotted button is shown or hidden. Wrapper and
 * widget may die in either order, so destroyed signals clear the pointers to them.
 */
#include "qButtonBar.h"

#include "hoststate.h"

#include <QEvent>
#include <QPushButton>

namespace {
// Free space between two stacked buttons, taken from the slot height.
constexpr int BUTTON_GAP = 5;
}  // namespace

qButtonBtn::qButtonBtn(const QString& name, QObject* receiver, const char* slot)
    : m_strName(name)
    , m_pButton(new QPushButton)
{
    setObjectName(name);
    m_pButton->setObjectName(name);
    m_pButton->setFocusPolicy(Qt::NoFocus);
    // The widget may go first: a caller or a parent widget may delete it.
    connect(m_pButton, &QObject::destroyed, this, [this] { m_pButton = nullptr; });
    ConnectTo(receiver, slot);
}

qButtonBtn::~qButtonBtn()
{
    // If the widget went first, the pointer is already null and this does nothing.
    delete m_pButton;
}

void qButtonBtn::SetTitle(const QString& title)
{
    if (m_pButton)
        m_pButton->setText(title);
}

QString qButtonBtn::GetTitle() const
{
    return m_pButton ? m_pButton->text() : QString();
}

void qButtonBtn::EnableButton(bool bEnable)
{
    if (m_pButton)
        m_pButton->setEnabled(bEnable);
}

void qButtonBtn::HideButton(bool bShow)
{
    m_bShown = bShow;
    // Showing a widget without a parent would open it as a window, so the wish is only kept in
    // m_bShown until SetButton places the button.
    if (m_pButton && (m_pButton->parentWidget() || !bShow))
        m_pButton->setVisible(bShow);
}

void qButtonBtn::ConnectTo(QObject* receiver, const char* slot)
{
    // The new connection replaces the old one; a null receiver or slot leaves the button without
    // any.
    QObject::disconnect(m_connection);
    m_connection = QMetaObject::Connection();
    if (m_pButton && receiver && slot)
        m_connection = QObject::connect(m_pButton, SIGNAL(clicked()), receiver, slot);
}

qButtonBar::qButtonBar(QWidget* parent, int nSlots)
    : QFrame(parent)
{
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < nSlots; ++i)
        m_buttons.append(nullptr);
    installEventFilter(this);
}

qButtonBar::~qButtonBar()
{
    // Deleted here, while the slot list still exists: each button's
    // destruction clears its slot.
    const QList<qButtonBtn*> owned = findChildren<qButtonBtn*>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(owned);
}

void qButtonBar::SetButton(int index, const QString& name, const QString& title, QObject* receiver,
                           const char* slot)
{
    // Checked before anything is created, because the other overload keeps a button with an index
    // out of range as a spare.
    if (index < 0 || index >= m_buttons.size())
        return;
    auto* button = new qButtonBtn(name, receiver, slot);
    button->SetTitle(title);
    SetButton(index, button);
}

void qButtonBar::SetButton(int index, qButtonBtn* pButton)
{
    if (!pButton)
        return;
    const bool inSlot = index >= 0 && index < m_buttons.size();
    if (inSlot && m_buttons.at(index) == pButton)
        return;

    // Connected only on adoption, so moving a button between slots adds no second handler.
    if (pButton->parent() != this) {
        pButton->setParent(this);
        connect(pButton, &QObject::destroyed, this, [this, pButton] {
            const int at = m_buttons.indexOf(pButton);
            if (at >= 0)
                m_buttons[at] = nullptr;
        });
    }
    // A button moved from slot 2 to slot 0 leaves slot 2 null, so it never fills two slots.
    const int previousSlot = m_buttons.indexOf(pButton);
    if (previousSlot >= 0)
        m_buttons[previousSlot] = nullptr;

    QPushButton* widget = pButton->GetButton();
    if (!inSlot) {
        // A spare: owned (deleted with the bar) but never on screen. Its
        // widget stays out of the bar, so that showing it later shows nothing.
        if (widget) {
            widget->removeEventFilter(this);
            widget->hide();
            widget->setParent(nullptr);
        }
        layoutButtons();
        return;
    }

    if (qButtonBtn* previous = m_buttons.at(index)) {
        // Emptied before hide(), whose event can run layoutButtons at once. The later destruction
        // then finds no slot to clear and leaves the new button in place.
        m_buttons[index] = nullptr;
        if (previous->GetButton())
            previous->GetButton()->hide();
        // Later, not now: the old button may be the one whose click led here.
        previous->deleteLater();
    }
    m_buttons[index] = pButton;
    if (widget) {
        widget->setParent(this);
        // A button with a style sheet of its own keeps the look it was given.
        if (widget->styleSheet().isEmpty())
            hostSetBarButtonLook(widget);
        // setParent() hides a widget, so the remembered visibility has to be applied after it.
        widget->setVisible(pButton->m_bShown);
        widget->installEventFilter(this);
    }
    layoutButtons();
}

qButtonBtn* qButtonBar::GetButtonByIndex(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void qButtonBar::setUIAlignFlag(int nFlag)
{
    m_nAlignFlag = nFlag;
    layoutButtons();
}

void qButtonBar::layoutButtons()
{
    int nextRow = 0;
    for (int i = 0; i < m_buttons.size(); ++i) {
        QPushButton* widget = m_buttons.at(i) ? m_buttons.at(i)->GetButton() : nullptr;
        if (!widget)
            continue;
        // With slot 1 hidden, slot 2 moves up to row 1 under flag 0; under other flags it stays in
        // row 2.
        int row = i;
        if (m_nAlignFlag == 0) {
            // Judged relative to the bar, so the rows come out right before the bar itself is
            // shown.
            if (!widget->isVisibleTo(this))
                continue;
            row = nextRow++;
        }
        widget->setGeometry(0, row * SLOT_HEIGHT, width(), SLOT_HEIGHT - BUTTON_GAP);
    }
}

bool qButtonBar::eventFilter(QObject* obj, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (obj == this)
            layoutButtons();
        break;
    // Unlike Show and Hide, these also arrive while the bar is hidden.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (obj != this && m_nAlignFlag == 0)
            layoutButtons();
        break;
    default:
        break;
    }
    return QFrame::eventFilter(obj, event);
}

qButtonBar* qReplaceButtonBar(QWidget* pPlaceholder, int nSlots)
{
    if (!pPlaceholder)
        return nullptr;
    auto* bar = new qButtonBar(pPlaceholder->parentWidget(), nSlots);
    hostReplacePlaceholder(pPlaceholder, bar);
    return bar;
}
