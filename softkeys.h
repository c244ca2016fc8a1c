// The soft keys of the module's dialogs: keys wired to the dialog's slots,
// the names the dial keys carry while they dial, and the check of a key's
// name that every dial slot makes.
#pragma once

#include "buttonpress.h"
#include "qSoftKeyBar.h"

#include <QString>

class QEvent;
class QWidget;

// Names of the call soft keys while they dial. Never shown, so never
// translated: the dial slots compare them to tell whether a key still dials.
constexpr const char* SOFT_KEY_VIDEO_CALL = "Video Call";
constexpr const char* SOFT_KEY_VOICE_CALL = "Voice Call";
constexpr const char* SOFT_KEY_PSTN_CALL = "PSTN Call";
// Key 2 of the phone books without a PSTN line switches the search line's
// input method; its title is the method's name.
constexpr const char* SOFT_KEY_IME = "IME_2aB";

// Key index gets its name and title, and a press runs slot on pDialog from
// now on (and nothing the key ran before). Other indexes are ignored.
template <typename Dialog>
void setSoftKey(qSoftKeyBar* pBar, int index, const QString& name, const QString& title, Dialog* pDialog,
                void (Dialog::*slot)())
{
    pBar->SetButton(index, name, title, nullptr, nullptr);
    if (qSoftButton* key = pBar->GetButtonByIndex(index))
        connectPress(key->m_pButton, pDialog, slot);
}

// The title of a key, translated.
QString softKeyTitle(const char* lpszSource);
// Whether the host has a PSTN line now (it may come and go).
bool hasPstnLine();

// The phone books' keys 0 "Video Call", 1 "Voice Call" and 3 "Back".
template <typename Dialog>
void setCallSoftKeys(qSoftKeyBar* pBar, Dialog* pDialog, void (Dialog::*video)(), void (Dialog::*voice)(),
                     void (Dialog::*back)())
{
    setSoftKey(pBar, 0, SOFT_KEY_VIDEO_CALL, softKeyTitle(QT_TRANSLATE_NOOP("PhoneBook", "Video Call")), pDialog,
               video);
    setSoftKey(pBar, 1, SOFT_KEY_VOICE_CALL, softKeyTitle(QT_TRANSLATE_NOOP("PhoneBook", "Voice Call")), pDialog,
               voice);
    setSoftKey(pBar, 3, QStringLiteral("Back"), softKeyTitle(QT_TRANSLATE_NOOP("PhoneBook", "Back")), pDialog, back);
}

// The phone books' key 2: "PSTN Call" running pstn while the host has a
// PSTN line, else the input-method key running ime. True for the PSTN key.
template <typename Dialog>
bool setPstnSoftKey(qSoftKeyBar* pBar, Dialog* pDialog, void (Dialog::*pstn)(), void (Dialog::*ime)())
{
    const bool bPstn = hasPstnLine();
    if (bPstn)
        setSoftKey(pBar, 2, SOFT_KEY_PSTN_CALL, softKeyTitle(QT_TRANSLATE_NOOP("PhoneBook", "PSTN Call")), pDialog,
                   pstn);
    else
        setSoftKey(pBar, 2, SOFT_KEY_IME, softKeyTitle(QT_TRANSLATE_NOOP("PhoneBook", "2aB")), pDialog, ime);
    return bPstn;
}

// The titles setCallSoftKeys and setPstnSoftKey gave, translated again (for
// a change of language); key 2 only when it is the PSTN key, since the
// input-method key shows the method's name.
void retitleCallSoftKeys(qSoftKeyBar* pBar, bool bPstnKey);

// A soft key dials only while it carries its dial name: an emptied name
// (nothing to dial) or another name (the key was given another job) ends
// the press there.
bool softKeyNamed(qSoftKeyBar* pBar, int index, const char* lpszName);
// Enabled, the key carries strName; disabled, it carries no name, so that a
// press on it dials nothing. Its title stays.
void setSoftKeyStatus(qSoftButton* pKey, bool bEnable, const QString& strName);
// The phone books' call keys: 0 and 1, and 2 when it is the PSTN key (else
// it switches input methods and is left alone), carry their dial names and
// are enabled while bOn, and are blank and disabled otherwise.
void setCallSoftKeysStatus(qSoftKeyBar* pBar, bool bOn, bool bPstnKey);

// The editing dialogs' key 1 shows the input method of the widget that
// gets the focus inside pDialog (seen by its application-wide filter).
void showInputMethodOnSoftKey(qSoftKeyBar* pBar, QWidget* pDialog, QObject* obj, QEvent* event);
