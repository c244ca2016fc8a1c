// The account page and dialling the current contact.
//
// Not built yet apart from the account-change dispatch: the account buttons
// exist (hidden, see setAccountPageButtonBar) and the slots below are stubs.
#include "dlgPhoneBook.h"

#include "phone_call.h"

bool dlgPhoneBook::TryThreadMessage(KOR_MsgQueueHelper::msgObject& msg)
{
    if (msg.message == PHONE_MSG_ACCOUNT_CHANGED)
        return OnAccountRefesh(msg);
    return false;
}

bool dlgPhoneBook::OnAccountRefesh(KOR_MsgQueueHelper::msgObject&)
{
    UpdateAccountInfo();
    return true;
}

void dlgPhoneBook::UpdateAccountInfo()
{
    // Stub: the account buttons stay hidden.
}

void dlgPhoneBook::SetBtnAccountProperty(QPushButton*, QString, QString, QString)
{
    // Stub.
}

void dlgPhoneBook::on_btnAccount1_clicked() {}  // Stub: dials through account 0.
void dlgPhoneBook::on_btnAccount2_clicked() {}  // Stub: account 1.
void dlgPhoneBook::on_btnAccount3_clicked() {}  // Stub: account 2.
void dlgPhoneBook::on_btnAccount4_clicked() {}  // Stub: account 3.

void dlgPhoneBook::DoCallOut(contactItem*, int, int)
{
    // Stub.
}

void dlgPhoneBook::on_btnDialout_clicked() {}   // Stub: DoCallOut(current, -1, -1).
void dlgPhoneBook::on_click_btnVideoCall() {}   // Stub: key named "Video Call", kind 1.
void dlgPhoneBook::on_click_btnVoiceCall() {}   // Stub: key named "Voice Call", kind 0.
void dlgPhoneBook::on_click_btnPstn() {}        // Stub: key named "PSTN Call", kind 2.
