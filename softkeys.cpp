/*
 * Changes soft keys after their set-up: titles are translated again, and the dial keys are
 * switched on and off through m_strName, which softKeyNamed compares. Title and name are written
 * separately, so a new language leaves dialling alone. All state stays in the keys.
 */
#include "softkeys.h"

#include "LanguageHelper.h"
#include "phone_call.h"
#include "qIME.h"
#include "qLooks.h"

#include <QEvent>
#include <QWidget>

QString softKeyTitle(const char* lpszSource)
{
    return CLanguageHelper::Translate(lpszSource);
}

void retitleCallSoftKeys(qSoftKeyBar* pBar, bool bPstnKey)
{
    // The position is the key index, and null skips a key: without bPstnKey, key 2 keeps its
    // title. The literals are only marked here; the loop translates them.
    const char* const titles[4]
        = {QT_TRANSLATE_NOOP("PhoneBook", "Video Call"), QT_TRANSLATE_NOOP("PhoneBook", "Voice Call"),
           bPstnKey ? QT_TRANSLATE_NOOP("PhoneBook", "PSTN Call") : nullptr, QT_TRANSLATE_NOOP("PhoneBook", "Back")};
    for (int i = 0; i < 4; ++i) {
        if (qSoftButton* key = titles[i] ? pBar->GetButtonByIndex(i) : nullptr)
            key->SetTitle(softKeyTitle(titles[i]));
    }
}

bool hasPstnLine()
{
    return phone_GetPSTNEnable() != 0;
}

bool softKeyNamed(qSoftKeyBar* pBar, int index, const char* lpszName)
{
    qSoftButton* key = pBar ? pBar->GetButtonByIndex(index) : nullptr;
    // A missing bar or key counts as not named.
    return key && key->m_strName == QLatin1String(lpszName);
}

void setSoftKeyStatus(qSoftButton* pKey, bool bEnable, const QString& strName)
{
    if (!pKey)
        return;
    pKey->m_strName = bEnable ? strName : QString();
    if (pKey->m_pButton)
        pKey->m_pButton->setEnabled(bEnable);
}

void setCallSoftKeysStatus(qSoftKeyBar* pBar, bool bOn, bool bPstnKey)
{
    if (!pBar)
        return;
    const char* const names[3] = {SOFT_KEY_VIDEO_CALL, SOFT_KEY_VOICE_CALL, bPstnKey ? SOFT_KEY_PSTN_CALL : nullptr};
    for (int i = 0; i < 3; ++i) {
        // A null key is harmless here, since setSoftKeyStatus returns at once.
        if (names[i])
            setSoftKeyStatus(pBar->GetButtonByIndex(i), bOn, bOn ? QString::fromLatin1(names[i]) : QString());
    }
}

void showInputMethodOnSoftKey(qSoftKeyBar* pBar, QWidget* pDialog, QObject* obj, QEvent* event)
{
    if (event->type() != QEvent::FocusIn || !isChildOf(obj, pDialog))
        return;
    // obj only triggers the update; the method is read from the dialog's focus widget.
    if (qSoftButton* key = pBar ? pBar->GetButtonByIndex(1) : nullptr)
        key->SetTitle(qGetCurrentIME(pDialog->focusWidget()));
}
