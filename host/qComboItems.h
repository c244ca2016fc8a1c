// Filling drop-down lists with byte-string data.
#pragma once

#include "kor_string.h"

class QComboBox;

// Appends an entry with the text and the datum (a "chStringA" under Qt::UserRole).
void qAddComboBoxItem(QComboBox* pCombo, const chStringA& text, const chStringA& data);
// Appends one entry per item of the named section of a media list file (a
// phone path; format in docs/media-list.md): the text is the item's display
// name, the datum its file path. False when the file cannot be read.
bool qFillMediaCommboView(QComboBox* pCombo, const char* lpszFile, const char* lpszSection);
