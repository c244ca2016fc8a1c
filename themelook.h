// The phone theme's looks that every dialog of the module shares.
#pragma once

class QPushButton;
class QWidget;
class qTopBar;

// The theme's background picture "gen_bg.jpg" as the window's brush, when
// the theme has it (a missing picture would paint the window black), and
// white window text when bWhiteText.
void setThemeBackground(QWidget* pDialog, bool bWhiteText);
// The three state pictures "<stem>01.png" (normal), "02" (pressed) and "03"
// (disabled) from the theme's button folder, then no focus frame or border.
void setThemeButtonImages(QPushButton* pButton, const char* lpszStem);
// The editing dialogs' title bar in the placeholder's place: the theme's
// top picture behind a white, empty title.
qTopBar* replaceByThemeTopBar(QWidget* pPlaceholder);
