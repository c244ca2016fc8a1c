// The module's message boxes: notices and confirmations over its dialogs,
// through the host's xMessageBox, and what a confirmation answers.
#pragma once

#include "xMessageBox.h"

#include <QString>

class QWidget;

// A confirmation's answer when the user confirmed it; anything else (0 for
// a refusal or a box that ran out of time) is not a confirmation.
constexpr int XMB_ANSWER_CONFIRMED = 1;
constexpr int XMB_ANSWER_REFUSED = 0;

// A notice over pParent, title and text translated; nTimeout as
// xMessageBox takes it.
void showNotice(QWidget* pParent, const char* lpszTitle, const char* lpszText, int nTimeout);
// A confirmation titled "Note" (translated) over pParent, kept up until it is
// answered: the answer.
int askConfirmation(QWidget* pParent, const QString& strText);
// The notice of a full store: at most MAX_CONTACT_COUNT contacts.
void showContactLimitNotice(QWidget* pParent);
