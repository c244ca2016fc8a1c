// Server searches, and directory entries shown in or copied through the
// contact editor.
#include "dlgRemotePhoneBook.h"

#include "ui_dlgRemotePhoneBook.h"

#include "LanguageHelper.h"
#include "PopupDialog.h"
#include "buttonbars.h"
#include "contactstore.h"
#include "dataRemoteContact.h"
#include "directoryPage.h"
#include "dlgContactEditor.h"
#include "kor_trace.h"
#include "messageboxes.h"
#include "qDirectoryView.h"
#include "qIME.h"
#include "searchline.h"
#include "softkeys.h"

namespace {

// The search text as it goes into the URL: every byte but the unreserved
// characters of RFC 3986 percent-encoded, so that whatever the user types
// ("&", "#", "=", spaces, any script) stays the value it was typed as and
// cannot add parameters or cut the URL short.
chStringA encodeSearchText(const chStringA& text)
{
    return chStringA(text.toByteArray().toPercentEncoding());
}

}  // namespace

void dlgRemotePhoneBook::checkSearchOrAdd()
{
    KOR_TraceHelper::chTraceStack scope("checkSearchOrAdd");
    Ui_dlgRemotePhoneBook* ui = m_pUi;
    ui->editSearch->clear();
    const char* lpszURL = GetCurItemURL();
    m_bServerSearch = lpszURL && remotebookurlInfo(lpszURL).IsServerSearch();
    const bool bEntry = currentDirectoryEntry() != nullptr;
    const bool bPstn = hasPstnLine();
    qSoftButton* imeKey = m_pSoftKeyBar->GetButtonByIndex(2);

    if (!m_bServerSearch) {
        ui->stkWgtGroup->resize(607, 389);
        ui->frmSearch->hide();
        ui->labSearchPic->hide();
        ui->btnSearchDel->hide();
        // Hidden, the field would still take the keys (no other widget here
        // takes the focus): the key of a search soft key would open the
        // prompt and then be typed into its emptied field.
        if (focusWidget() == ui->editSearch)
            ui->editSearch->clearFocus();
        if (!bPstn)
            imeKey->HideButton(false);
    } else {
        ui->stkWgtGroup->resize(607, 336);
        for (qButtonBtn* button : {m_pBtnSearchAdd, m_pBtnAccountSearchAdd}) {
            connectBarButton(button, this, &dlgRemotePhoneBook::on_click_btnSearch);
            button->SetTitle(CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Search")));
            button->HideButton(true);
        }
        if (!bPstn)
            imeKey->HideButton(true);
        ui->frmSearch->show();
        ui->labSearchPic->show();
        ui->btnSearchDel->show();
        ui->editSearch->setFocus(Qt::OtherFocusReason);
        return;
    }

    for (qButtonBtn* button : {m_pBtnSearchAdd, m_pBtnAccountSearchAdd}) {
        if (bEntry) {
            connectBarButton(button, this, &dlgRemotePhoneBook::on_click_btnAdd);
            button->SetTitle(CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Add")));
        }
        button->HideButton(bEntry);
    }
}

void dlgRemotePhoneBook::on_click_btnSearch()
{
    const chStringA url = chStringA(GetCurItemURL()).Trimmed();
    if (!url.IsEmpty() && m_bServerSearch)
        DoSearch(url.c_str());
}

void dlgRemotePhoneBook::DoSearch(const char* lpszURL)
{
    qDirectoryView* view = shownView();
    if (!view || view->rowCount() == 0)
        return;
    const chStringA text = fromQString(m_pUi->editSearch->text()).Trimmed();
    if (text.IsEmpty())
        return;
    remotebookurlInfo url(lpszURL);
    // In a directory's filter the text is a value to match, never filter syntax.
    const chStringA value = directoryPage::isDirectoryURL(url) ? directoryPage::filterValue(text) : text;
    if (!url.ReplaceInfo("#SEARCH", encodeSearchText(value).c_str())) {
        m_bServerSearch = false;
        return;
    }
    // No tr: the page stack knows a search's page by this name and names the
    // searched text of a failed search from it.
    const chStringA name = chStringA("Search \"") + text + "\"";
    EnterURLPage(url.GetURL(), name.c_str(), currentItem(), 0);
}

void dlgRemotePhoneBook::on_click_btnIme()
{
    switchSearchInputMethod(m_pUi->editSearch, m_pUi->btnIme, m_pSoftKeyBar);
}

void dlgRemotePhoneBook::on_click_btnSearchDel()
{
    qOnBackspaceClicked(this);
}

// --- The local book ------------------------------------------------------------

void dlgRemotePhoneBook::on_click_btnAdd()
{
    if (getContactManager()->m_listContact.GetCount() >= MAX_CONTACT_COUNT) {
        showContactLimitNotice(this);
        return;
    }
    RemoteDirectoryItem* entry = currentDirectoryEntry();
    if (!entry)
        return;
    std::unique_ptr<contactItem> record = makeContactFromEntry(entry);
    if (IsContactExisted(record->m_strName.c_str())) {
        showNotice(QT_TRANSLATE_NOOP("PhoneBook", "Note"),
                   QT_TRANSLATE_NOOP("PhoneBook", "The contact has already existed!"), -1);
        return;
    }
    openContactEditor(std::move(record), true, -1, -1);
}

void dlgRemotePhoneBook::on_contactItem_Added()
{
    // The editor has announced the new contact itself (afterContactAdded),
    // as it does for every save: only the connection ends here.
    dropContactEditor();
}

bool dlgRemotePhoneBook::IsContactExisted(const char* lpszName)
{
    for (const contactItem& contact : getContactManager()->m_listContact) {
        if (contact.m_strName == lpszName)
            return true;
    }
    return false;
}

void dlgRemotePhoneBook::CopyContact(contactItem& to, contactItem& from)
{
    to.m_strName = from.m_strName;
    to.m_strReserved1 = from.m_strReserved1;
    to.m_strReserved2 = from.m_strReserved2;
    to.m_strReserved3 = from.m_strReserved3;
    to.m_strOfficeNumber = from.m_strOfficeNumber;
    to.m_strMobileNumber = from.m_strMobileNumber;
    to.m_strFamilyNumber = from.m_strFamilyNumber;
    to.m_strOtherNumber = from.m_strOtherNumber;
    to.m_strRing = from.m_strRing;
    to.m_strImage = from.m_strImage;
    to.m_strEmail = from.m_strEmail;
}

std::unique_ptr<contactItem> dlgRemotePhoneBook::makeContactFromEntry(RemoteDirectoryItem* pEntry)
{
    std::unique_ptr<contactItem> mapped(pEntry->MapRemoteToLocalInfo());
    auto record = std::make_unique<contactItem>();
    if (mapped)
        CopyContact(*record, *mapped);
    return record;
}

// --- The contact editor --------------------------------------------------------

dlgContactEditor* dlgRemotePhoneBook::openContactEditor(std::unique_ptr<contactItem> record, bool bEditMode,
                                                        int nDialAccount, int nDialType)
{
    dropContactEditor();
    dlgContactEditor* editor = PopupDialog<dlgContactEditor>(1, 0);
    m_pContactEditor = editor;
    if (!editor)
        return nullptr;
    // Only a new showing reads the record: an editor still open on an
    // earlier one closes first.
    if (editor->isVisible())
        editor->hide();
    editor->initData(record.get(), bEditMode, nDialAccount, nDialType);
    // The earlier record goes only now that the editor no longer refers to it.
    m_pEditorContact = std::move(record);
    connect(editor, &QDialog::accepted, this, &dlgRemotePhoneBook::on_contactItem_Added);
    editor->show();
    editor->selectGroupByData(nullptr);
    return editor;
}

void dlgRemotePhoneBook::dropContactEditor()
{
    if (m_pContactEditor)
        disconnect(m_pContactEditor, &QDialog::accepted, this, &dlgRemotePhoneBook::on_contactItem_Added);
    m_pContactEditor = nullptr;
}
