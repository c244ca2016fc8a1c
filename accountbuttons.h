// The account page's buttons, shared by the local and the remote phone book:
// which accounts are offered and what their buttons say.
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QObject;
class QPushButton;
class qButtonBar;
struct tagAccountInfo;

// The look of every account button.
extern const char* const ACCOUNT_BUTTON_STYLE;
// The picture on every account button.
extern const char* const ACCOUNT_BUTTON_ICON;

struct AccountButtonInfo {
    int nAccountId = -1;
    QString strText;
};

// The usable accounts (status 2 or 5) in id order, 0 to 3. The walk stops at
// an id the call engine does not answer for, or whose record has the id -1:
// the ids after it are not asked.
QList<AccountButtonInfo> getUsableAccounts();

// "user@server" from the record; longer than 12 bytes, it becomes its first 9
// characters and "...". A character is a whole UTF-8 sequence, never cut.
QString getAccountButtonText(const tagAccountInfo& info);

// What a dialog does to a button that shows an account: its
// SetBtnAccountProperty(button, style, icon, text).
using AccountButtonLook = std::function<void(QPushButton*, const QString&, const QString&, const QString&)>;

// Shows the usable accounts on the bar's four buttons, packed from the top,
// and hides the buttons left over. A shown button gets ACCOUNT_BUTTON_STYLE,
// ACCOUNT_BUTTON_ICON and its text through setLook, and from then on runs
// lpszSlots[id] on pReceiver, id being the account it shows: the slot follows
// the account, not the button's position.
void showUsableAccounts(qButtonBar* pBar, QObject* pReceiver, const char* const lpszSlots[4],
                        const AccountButtonLook& setLook);

// An account button's look: the style sheet (its pictures are phone paths),
// the theme picture of that name at 35 x 35 pixels, the text, and no focus,
// so that the keys stay with the dialog.
void setAccountButtonLook(QPushButton* pButton, const QString& strStyle, const QString& strIcon,
                          const QString& strText);
