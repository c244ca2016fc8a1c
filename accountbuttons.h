// The account page's buttons, shared by the local and the remote phone book:
// which accounts are offered and what their buttons say.
#pragma once

#include <QList>
#include <QString>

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
