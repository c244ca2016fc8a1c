// The account page and dialling the directory entry of the current row.
#include "dlgRemotePhoneBook.h"

#include "ui_dlgRemotePhoneBook.h"

#include "LanguageHelper.h"
#include "accountbuttons.h"
#include "contactmodel.h"
#include "contactstore.h"
#include "dataRemoteContact.h"
#include "phone_call.h"
#include "qButtonBar.h"
#include "qDirectoryView.h"
#include "qLooks.h"
#include "qSoftKeyBar.h"

#include <QPushButton>

namespace {

const int ACCOUNT_COUNT = 4;
// Account id k dials through slot k.
const char* const ACCOUNT_SLOTS[ACCOUNT_COUNT] = {
    SLOT(on_click_btnAccount1()), SLOT(on_click_btnAccount2()), SLOT(on_click_btnAccount3()),
    SLOT(on_click_btnAccount4())};

bool softKeyNamed(qSoftKeyBar* bar, int index, const char* lpszName)
{
    qSoftButton* key = bar->GetButtonByIndex(index);
    return key && key->m_strName == QLatin1String(lpszName);
}

}  // namespace

void dlgRemotePhoneBook::setupAccountPage()
{
    m_pAccountButtonBar = qReplaceButtonBar(m_pUi->frmAccount, ACCOUNT_COUNT);
    for (int i = 0; i < ACCOUNT_COUNT; ++i) {
        auto* button = new qButtonBtn(QStringLiteral("Account"));
        m_pAccountButtonBar->SetButton(i, button);
        button->HideButton(false);
    }

    QFrame* frame = m_pUi->frmAccountOption;
    m_pAccountOptionBar = qReplaceButtonBar(frame, frame->height() / qButtonBar::SLOT_HEIGHT);
    m_pAccountOptionBar->setUIAlignFlag(1);
    m_pAccountOptionBar->SetButton(1, QStringLiteral("Back"), CLanguageHelper::Translate("Back"), this,
                                   SLOT(on_click_AccountPageBack()));
    m_pBtnAccountSearchAdd = new qButtonBtn(QStringLiteral("SearchAdd"));
    m_pAccountOptionBar->SetButton(0, m_pBtnAccountSearchAdd);
    m_pBtnAccountSearchAdd->HideButton(false);
}

void dlgRemotePhoneBook::UpdateAccountInfo()
{
    showUsableAccounts(m_pAccountButtonBar, this, ACCOUNT_SLOTS,
                       [this](QPushButton* pBtn, const QString& strStyle, const QString& strIcon, const QString& strText) {
                           SetBtnAccountProperty(pBtn, strStyle, strIcon, strText);
                       });
}

void dlgRemotePhoneBook::SetBtnAccountProperty(QPushButton* pBtn, QString strStyle, QString strIcon,
                                               QString strDisplayName)
{
    setAccountButtonLook(pBtn, strStyle, strIcon, strDisplayName);
}

bool dlgRemotePhoneBook::TryThreadMessage(KOR_MsgQueueHelper::msgObject& msg)
{
    if (msg.message == PHONE_MSG_ACCOUNT_CHANGED)
        return OnAccountRefesh(msg);
    return false;
}

bool dlgRemotePhoneBook::OnAccountRefesh(KOR_MsgQueueHelper::msgObject&)
{
    UpdateAccountInfo();
    return true;
}

void dlgRemotePhoneBook::on_click_btnAccount()
{
    m_pUi->stkWgtPage->setCurrentIndex(1);
}

void dlgRemotePhoneBook::on_click_AccountPageBack()
{
    m_pUi->stkWgtPage->setCurrentIndex(0);
    if (m_pUi->stkWgtGroup->currentWidget() == m_pHotKeyView) {
        UpdateItem(0, nullptr);
        m_bHotKeyPage = 0;
    }
}

void dlgRemotePhoneBook::on_click_btnAccount1() { DoCallout(0, -2); }
void dlgRemotePhoneBook::on_click_btnAccount2() { DoCallout(1, -2); }
void dlgRemotePhoneBook::on_click_btnAccount3() { DoCallout(2, -2); }
void dlgRemotePhoneBook::on_click_btnAccount4() { DoCallout(3, -2); }

void dlgRemotePhoneBook::on_click_Dialout()
{
    DoCallout(-1, -1);
}

void dlgRemotePhoneBook::on_click_btnVideoCall()
{
    if (softKeyNamed(m_pSoftKeyBar, 0, "Video Call"))
        DoCallout(-1, 1);
}

void dlgRemotePhoneBook::on_click_btnVoiceCall()
{
    if (softKeyNamed(m_pSoftKeyBar, 1, "Voice Call"))
        DoCallout(-1, 0);
}

void dlgRemotePhoneBook::on_click_btnPstn()
{
    if (softKeyNamed(m_pSoftKeyBar, 2, "PSTN Call"))
        DoCallout(-1, 2);
}

void dlgRemotePhoneBook::DoCallout(int nAccount, int nCallType)
{
    RemoteDirectoryItem* entry = currentDirectoryEntry();
    if (!entry)
        return;
    std::unique_ptr<contactItem> record = makeContactFromEntry(entry);
    const chStringA* first = nullptr;
    const int count = countDialNumbers(record.get(), &first);
    if (count == 0) {
        showNotice("Error", "The contact number is null!", 0);
        return;
    }
    if (count > 1) {
        // The editor's dial buttons let the user pick the number.
        openContactEditor(std::move(record), false, nAccount, nCallType);
        return;
    }
    if (phone_CallNumber(first->c_str(), nAccount, nCallType) == 0)
        showNotice("Error", "Dial Fail!", 0);
}
