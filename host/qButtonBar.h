// The column of option buttons on the right-hand pages.
#pragma once

#include <QFrame>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

class QPushButton;

class qButtonBtn : public QObject {
    Q_OBJECT
public:
    // A button named name whose click runs slot on receiver (SLOT(...) form;
    // none when either is null).
    explicit qButtonBtn(const QString& name, QObject* receiver = nullptr, const char* slot = nullptr);
    ~qButtonBtn() override;

    QString m_strName;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    void EnableButton(bool bEnable);
    // true shows the button, false hides it.
    void HideButton(bool bShow);
    // From now on a click runs only this slot.
    void ConnectTo(QObject* receiver, const char* slot);
    QPushButton* GetButton() const { return m_pButton; }

private:
    friend class qButtonBar;
    QPushButton* m_pButton;
    QMetaObject::Connection m_connection;
    // The shown state asked for: applied once the button lies in a bar, so
    // that a button not placed yet never opens as a window of its own.
    bool m_bShown = true;
};

class qButtonBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int SLOT_HEIGHT = 55;

    qButtonBar(QWidget* parent, int nSlots);
    ~qButtonBar() override;

    // Places a new button at index. An index beyond the bar's slots is ignored.
    void SetButton(int index, const QString& name, const QString& title, QObject* receiver, const char* slot);
    // Places the button at index; the bar owns it from now on, also when the
    // index lies beyond its slots (the button is then hidden and unused). The
    // button that held the slot before is deleted (once control returns to
    // the event loop, so a slot of that button may do this).
    void SetButton(int index, qButtonBtn* pButton);
    qButtonBtn* GetButtonByIndex(int index) const;
    int GetSlotCount() const { return m_buttons.size(); }
    // 1: buttons keep the slot of their index; 0: shown buttons close up at the top.
    void setUIAlignFlag(int nFlag);

private:
    void layoutButtons();
    bool eventFilter(QObject* obj, QEvent* event) override;

    QList<qButtonBtn*> m_buttons;
    int m_nAlignFlag = 0;
};

// Puts a button bar with nSlots slots in the placeholder's place (same parent
// and geometry, the placeholder's object name); the placeholder is hidden.
qButtonBar* qReplaceButtonBar(QWidget* pPlaceholder, int nSlots);
