// The account page and dialling the directory entry of the current row.
#include "dlgRemotePhoneBook.h"

#include "ui_dlgRemotePhoneBook.h"

#include "LanguageHelper.h"
#include "accountbuttons.h"
#include "contactmodel.h"
#include "contactstore.h"
#include "dataRemoteContact.h"
#include "dialrequest.h"
#include "qDirectoryView.h"
#include "qLooks.h"
#include "softkeys.h"

#include <QPushButton>

// SetupUi calls this before UpdateAccountInfo, which needs the account bar created here.
void dlgRemotePhoneBook::setupAccountPage()
{
    m_pAccountButtonBar = replaceFrameByAccountBar(m_pUi->frmAccount);

    m_pAccountOptionBar = replaceFrameByButtonBar(m_pUi->frmAccountOption);
    m_pAccountOptionBar->setUIAlignFlag(1);
    setBarButton(m_pAccountOptionBar, 1, QT_TRANSLATE_NOOP("PhoneBook", "Back"), this,
                 &dlgRemotePhoneBook::on_click_AccountPageBack);
    // The account page has its own Search/Add button beside the main page's; changeEvent gives
    // both the same title, so they must change together.
    m_pBtnAccountSearchAdd = new qButtonBtn(QStringLiteral("SearchAdd"));
    m_pBtnAccountSearchAdd->HideButton(false);
    m_pAccountOptionBar->SetButton(0, m_pBtnAccountSearchAdd);
}

// Runs at set-up and after account messages. The table is indexed by the zero-based id while the
// slot names count from one: id 2 leads to on_click_btnAccount3, which calls DoCallout(2, ...).
void dlgRemotePhoneBook::UpdateAccountInfo()
{
    // The slot that dials through account id k.
    static void (dlgRemotePhoneBook::*const accountSlots[4])() = {
        &dlgRemotePhoneBook::on_click_btnAccount1,
        &dlgRemotePhoneBook::on_click_btnAccount2,
        &dlgRemotePhoneBook::on_click_btnAccount3,
        &dlgRemotePhoneBook::on_click_btnAccount4,
    };
    showUsableAccounts(m_pAccountButtonBar, this, accountSlots);
}

void dlgRemotePhoneBook::SetBtnAccountProperty(QPushButton* pBtn, QString strStyle, QString strIcon,
                                               QString strDisplayName)
{
    setAccountButtonLook(pBtn, strStyle, strIcon, strDisplayName);
}

bool dlgRemotePhoneBook::TryThreadMessage(KOR_MsgQueueHelper::msgObject& msg)
{
    return dispatchAccountMessage(this, msg);
}

// The message isn't read: the whole bar is refreshed, whichever account it concerns.
bool dlgRemotePhoneBook::OnAccountRefesh(KOR_MsgQueueHelper::msgObject&)
{
    UpdateAccountInfo();
    return true;
}

// Only the outer page changes. The item list keeps its current row, and that row is what an
// account button dials.
void dlgRemotePhoneBook::on_click_btnAccount()
{
    m_pUi->stkWgtPage->setCurrentIndex(1);
}

void dlgRemotePhoneBook::on_click_AccountPageBack()
{
    m_pUi->stkWgtPage->setCurrentIndex(0);
    if (m_pUi->stkWgtGroup->currentWidget() == m_pHotKeyView) {
        // UpdateItem empties just the list shown, so it must run while the hot-key list is still
        // the current widget. The null focus item makes row 0 current.
        UpdateItem(0, nullptr);
        m_bHotKeyPage = 0;
    }
}

void dlgRemotePhoneBook::on_click_btnAccount1() { DoCallout(0, CALL_KIND_ACCOUNT); }
void dlgRemotePhoneBook::on_click_btnAccount2() { DoCallout(1, CALL_KIND_ACCOUNT); }
void dlgRemotePhoneBook::on_click_btnAccount3() { DoCallout(2, CALL_KIND_ACCOUNT); }
void dlgRemotePhoneBook::on_click_btnAccount4() { DoCallout(3, CALL_KIND_ACCOUNT); }

void dlgRemotePhoneBook::on_click_Dialout()
{
    DoCallout(ACCOUNT_ANY, CALL_KIND_ANY);
}

void dlgRemotePhoneBook::on_click_btnVideoCall()
{
    if (softKeyNamed(m_pSoftKeyBar, 0, SOFT_KEY_VIDEO_CALL))
        DoCallout(ACCOUNT_ANY, CALL_KIND_VIDEO);
}

void dlgRemotePhoneBook::on_click_btnVoiceCall()
{
    if (softKeyNamed(m_pSoftKeyBar, 1, SOFT_KEY_VOICE_CALL))
        DoCallout(ACCOUNT_ANY, CALL_KIND_VOICE);
}

// Key 2 may instead be the input-method key, so the name is checked before dialling.
void dlgRemotePhoneBook::on_click_btnPstn()
{
    if (softKeyNamed(m_pSoftKeyBar, 2, SOFT_KEY_PSTN_CALL))
        DoCallout(ACCOUNT_ANY, CALL_KIND_PSTN);
}

void dlgRemotePhoneBook::DoCallout(int nAccount, int nCallType)
{
    // Null on a menu item, without a current row or while the hot keys are meant; the press then
    // does nothing.
    RemoteDirectoryItem* entry = currentDirectoryEntry();
    if (!entry)
        return;
    std::unique_ptr<contactItem> record = makeContactFromEntry(entry);
    const chStringA* first = nullptr;
    // With a count of 1, first is the number to dial. The record stays alive until the function
    // returns, so it must not be released before dialNumber.
    const int count = countDialNumbers(record.get(), &first);
    if (count == 0) {
        showNotice(QT_TRANSLATE_NOOP("PhoneBook", "Error"),
                   QT_TRANSLATE_NOOP("PhoneBook", "The contact number is null!"), 0);
        return;
    }
    // With two numbers, for example, nothing is dialled yet: the record moves to the editor along
    // with the wanted account and call type, and first is not used afterwards.
    if (count > 1) {
        // The editor's dial buttons let the user pick the number.
        openContactEditor(std::move(record), false, nAccount, nCallType);
        return;
    }
    dialNumber(this, first->c_str(), nAccount, nCallType);
}
