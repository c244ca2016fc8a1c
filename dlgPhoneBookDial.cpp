// The account page and dialling the current contact.
#include "dlgPhoneBook.h"

#include "accountbuttons.h"
#include "contactstore.h"
#include "dialrequest.h"
#include "kor_trace.h"
#include "phone_call.h"
#include "softkeys.h"
#include "xMessageBox.h"

bool dlgPhoneBook::TryThreadMessage(KOR_MsgQueueHelper::msgObject& msg)
{
    return dispatchAccountMessage(this, msg);
}

// The message's content is ignored: the account buttons are set up again as a whole, and the
// result is true whatever that finds.
bool dlgPhoneBook::OnAccountRefesh(KOR_MsgQueueHelper::msgObject&)
{
    UpdateAccountInfo();
    return true;
}

// --- Account page ------------------------------------------------------------------

void dlgPhoneBook::UpdateAccountInfo()
{
    // The slot that dials through account id k.
    static void (dlgPhoneBook::*const accountSlots[4])() = {
        &dlgPhoneBook::on_btnAccount1_clicked,
        &dlgPhoneBook::on_btnAccount2_clicked,
        &dlgPhoneBook::on_btnAccount3_clicked,
        &dlgPhoneBook::on_btnAccount4_clicked,
    };
    // The position in the table is the account id, so the order of the slots must match the ids
    // they pass on: entry 2 is on_btnAccount3_clicked, which dials with account 2.
    showUsableAccounts(m_pAccountButtonBar, this, accountSlots);
}

void dlgPhoneBook::SetBtnAccountProperty(QPushButton* pBtn, QString strStyle, QString strIcon, QString strDisplayName)
{
    setAccountButtonLook(pBtn, strStyle, strIcon, strDisplayName);
}

// Buttons count from 1 and account ids from 0, so button 1 passes 0 and button 4 passes 3.
void dlgPhoneBook::on_btnAccount1_clicked()
{
    DoCallOut(getCurrentContactItem(), 0, CALL_KIND_ACCOUNT);
}

void dlgPhoneBook::on_btnAccount2_clicked()
{
    DoCallOut(getCurrentContactItem(), 1, CALL_KIND_ACCOUNT);
}

void dlgPhoneBook::on_btnAccount3_clicked()
{
    DoCallOut(getCurrentContactItem(), 2, CALL_KIND_ACCOUNT);
}

void dlgPhoneBook::on_btnAccount4_clicked()
{
    DoCallOut(getCurrentContactItem(), 3, CALL_KIND_ACCOUNT);
}

// --- Dialling ----------------------------------------------------------------------

void dlgPhoneBook::DoCallOut(contactItem* pContact, int nAccount, int nCallType)
{
    korTrace(2, "==dlgPhoneBook::DoCallOut:%d ", nAccount);
    // getCurrentContactItem() gives null when no list is shown, and the callers here pass its
    // result on unchecked.
    if (!pContact)
        return;
    const chStringA* number = nullptr;
    const int count = countDialNumbers(pContact, &number);
    if (count == 0) {
        // No tr: this box is shown as it stands.
        xMessageBox(QStringLiteral("Note"), QStringLiteral("The contact number is invalid!"), XMB_NOTICE, this, -1);
        return;
    }
    if (count > 1) {
        // The user picks the number in the editor, whose dial buttons carry
        // this request's account and call kind.
        openContactEditor(pContact, false, nAccount, nCallType, &dlgPhoneBook::on_contactItemChanged);
        return;
    }
    // Only a single number gets this far; with none, number may still be null and must not be
    // read.
    dialNumber(this, number->c_str(), nAccount, nCallType);
}

// The filter also calls this for "*" or "#", past the button's disabled state, so an empty list is
// caught only by the null check in DoCallOut.
void dlgPhoneBook::on_btnDialout_clicked()
{
    DoCallOut(getCurrentContactItem(), ACCOUNT_ANY, CALL_KIND_ANY);
}

void dlgPhoneBook::on_click_btnVideoCall()
{
    // An empty list blanks the call keys, and a key without its name must not dial.
    if (softKeyNamed(m_pSoftKeyBar, 0, SOFT_KEY_VIDEO_CALL))
        DoCallOut(getCurrentContactItem(), ACCOUNT_ANY, CALL_KIND_VIDEO);
}

void dlgPhoneBook::on_click_btnVoiceCall()
{
    if (softKeyNamed(m_pSoftKeyBar, 1, SOFT_KEY_VOICE_CALL))
        DoCallOut(getCurrentContactItem(), ACCOUNT_ANY, CALL_KIND_VOICE);
}

void dlgPhoneBook::on_click_btnPstn()
{
    // Key 2 switches the input method when PSTN is off, so its name decides whether this press is
    // a call.
    if (softKeyNamed(m_pSoftKeyBar, 2, SOFT_KEY_PSTN_CALL))
        DoCallOut(getCurrentContactItem(), ACCOUNT_ANY, CALL_KIND_PSTN);
}
