// The look the simulator's own screens share with the module's dialogs: the
// theme background, the title bar at the top and the soft keys at the bottom
// of an 800 x 480 screen, and the texts for accounts and call kinds.
#pragma once

#include <QString>

class QWidget;
class qSoftKeyBar;
class qTopBar;

namespace simLook {

// Theme background, white text, the phone's font.
void setScreenLook(QWidget* pScreen);
qTopBar* addTopBar(QWidget* pScreen, const QString& title);
qSoftKeyBar* addSoftKeyBar(QWidget* pScreen);

// "account 2: anna.schmidt@voip.example.com", "account 1" when the engine
// gives no address, "default account" for -1. Accounts are numbered as
// accounts.ini numbers them.
QString accountText(int nAccount);
// "Voice call", "Video call", "PSTN call"; "Call" when the engine chooses (not
// the soft keys' titles, which tell the user what to do).
QString callKindText(int nType);
// The first registered account (status 2 or 5), or -1.
int firstUsableAccount();

}  // namespace simLook
