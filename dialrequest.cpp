/*
 * Passes a dial request on to phone_CallNumber, whose zero result counts as refused and brings up
 * the notice.
 */
#include "dialrequest.h"

#include "messageboxes.h"
#include "phone_call.h"

bool dialNumber(QWidget* pParent, const char* lpszNumber, int nAccount, int nCallKind)
{
    if (phone_CallNumber(lpszNumber, nAccount, nCallKind) != 0)
        return true;
    showNotice(pParent, QT_TRANSLATE_NOOP("PhoneBook", "Error"), QT_TRANSLATE_NOOP("PhoneBook", "Dial Fail!"), 0);
    return false;
}
