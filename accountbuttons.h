// The account page, shared by the local and the remote phone book: its bar,
// which accounts are offered, what their buttons say and run, and the
// account-change message that refreshes them.
#pragma once

#include "buttonbars.h"
#include "kor_thread.h"

#include <QList>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;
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

// The bar of the account page: four buttons named "Account", all hidden, in
// the placeholder frame's place.
qButtonBar* replaceFrameByAccountBar(QWidget* pFrame);

// Shows the usable accounts on the bar's four buttons, packed from the top,
// and hides the buttons left over. show gets each button that shows an
// account, to give it its look and the slot of that account.
void showUsableAccounts(qButtonBar* pBar, const std::function<void(qButtonBtn*, const AccountButtonInfo&)>& show);

// The account page of a dialog: a shown button gets ACCOUNT_BUTTON_STYLE,
// ACCOUNT_BUTTON_ICON and its text through the dialog's
// SetBtnAccountProperty, and from then on runs accountSlots[id] on the dialog, id
// being the account it shows: the slot follows the account, not the
// button's position.
template <typename Dialog>
void showUsableAccounts(qButtonBar* pBar, Dialog* pDialog, void (Dialog::*const accountSlots[4])())
{
    showUsableAccounts(pBar, [pDialog, accountSlots](qButtonBtn* pButton, const AccountButtonInfo& account) {
        pDialog->SetBtnAccountProperty(pButton->GetButton(), QString::fromLatin1(ACCOUNT_BUTTON_STYLE),
                                       QString::fromLatin1(ACCOUNT_BUTTON_ICON), account.strText);
        connectBarButton(pButton, pDialog, accountSlots[account.nAccountId]);
    });
}

// A dialog's thread message: the account-change message runs the dialog's
// OnAccountRefesh and gives its result; every other message is left to other
// receivers (false).
bool isAccountChangeMessage(const KOR_MsgQueueHelper::msgObject& msg);
template <typename Dialog>
bool dispatchAccountMessage(Dialog* pDialog, KOR_MsgQueueHelper::msgObject& msg)
{
    return isAccountChangeMessage(msg) && pDialog->OnAccountRefesh(msg);
}

// An account button's look: the style sheet (its pictures are phone paths),
// the theme picture of that name at 35 x 35 pixels, the text, and no focus,
// so that the keys stay with the dialog.
void setAccountButtonLook(QPushButton* pButton, const QString& strStyle, const QString& strIcon,
                          const QString& strText);
