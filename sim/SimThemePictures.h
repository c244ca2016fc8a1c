// Theme pictures of the simulated phone, drawn at seeding time.
#pragma once

#include <QString>

// Draws every theme picture the dialogs use into the theme folder under the
// phone root; pictures already there are kept. False when one cannot be written.
bool drawThemePictures(const QString& themeFolder);
