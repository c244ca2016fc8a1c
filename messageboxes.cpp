/*
 * Thin wrappers that fix the kind, title or timeout of a box and leave showing it to xMessageBox.
 */
#include "messageboxes.h"

#include "LanguageHelper.h"

void showNotice(QWidget* pParent, const char* lpszTitle, const char* lpszText, int nTimeout)
{
    xMessageBox(CLanguageHelper::Translate(lpszTitle), CLanguageHelper::Translate(lpszText), XMB_NOTICE, pParent,
                nTimeout);
}

int askConfirmation(QWidget* pParent, const QString& strText)
{
    // strText is shown as passed; a caller translates it first.
    return xMessageBox(CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Note")), strText, XMB_CONFIRMATION, pParent, -1);
}

void showContactLimitNotice(QWidget* pParent)
{
    // Source texts go in, since showNotice translates both.
    showNotice(pParent, QT_TRANSLATE_NOOP("PhoneBook", "Error"),
               QT_TRANSLATE_NOOP("PhoneBook", "The number of contact should\n <= 300!"), 0);
}
