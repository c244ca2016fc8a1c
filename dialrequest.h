// A dial request as the dialogs hand it to the call engine: a number, an
// account and a call kind.
#pragma once

class QWidget;

// No account chosen: the call engine picks one.
constexpr int ACCOUNT_ANY = -1;
// Call kinds. -1 and -2 leave the kind to the call engine (-2: the user
// chose an account).
constexpr int CALL_KIND_ANY = -1;
constexpr int CALL_KIND_ACCOUNT = -2;
constexpr int CALL_KIND_VOICE = 0;
constexpr int CALL_KIND_VIDEO = 1;
constexpr int CALL_KIND_PSTN = 2;

// Starts the call; when the call engine refuses it, "Dial Fail!" shows over
// pParent. True when the call was started.
bool dialNumber(QWidget* pParent, const char* lpszNumber, int nAccount, int nCallKind);
