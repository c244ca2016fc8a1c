// The four soft keys under the screen.
#pragma once

#include <QFrame>
#include <QMetaObject>
#include <QString>

class QPushButton;

class qSoftButton {
public:
    // The key's name: the identifier given to SetButton, which callers compare
    // and may change directly (it is not shown).
    QString m_strName;
    // The key's widget; pressing the key clicks it.
    QPushButton* m_pButton = nullptr;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    // true shows the key, false hides it.
    void HideButton(bool bShow);

private:
    friend class qSoftKeyBar;
    QMetaObject::Connection m_connection;
};

class qSoftKeyBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int KEY_COUNT = 4;

    explicit qSoftKeyBar(QWidget* parent);
    ~qSoftKeyBar() override;

    // Key index (0 to 3) gets a name, a title and the slot its press runs
    // (SLOT(...) form). The key's earlier slot no longer runs. Other indexes
    // are ignored.
    void SetButton(int index, const QString& name, const QString& title, QObject* receiver, const char* slot);
    qSoftButton* GetButtonByIndex(int index);
    // Presses the key as the phone's keypad does: only a shown, enabled key
    // acts (shown within the bar, so it works before the dialog is on
    // screen). True when the key was clicked.
    bool PressKey(int index);

private:
    qSoftButton m_buttons[KEY_COUNT];
};

// Puts a soft-key bar in the placeholder's place (same parent and geometry,
// the placeholder's object name); the placeholder is hidden.
qSoftKeyBar* qReplaceSoftKeyBar(QWidget* pPlaceholder);
