// Input methods of the phone's line edits.
//
// Each edit carries its own list of methods (such as "2aB,ABC,abc,123") and
// a current method; the keypad's digit keys type according to it, by
// multi-tap (docs/keypad.md):
// - "abc": a key's lower-case letters (ITU E.161: 2 abc ... 9 wxyz), then the
//   letters the language's table adds to it, then the digit; key 1 types
//   . , ? ! ' - @ : / then "1", key 0 a space then "0".
// - "ABC": the same in upper case. "2aB": the digit first, then the
//   lower-case letters, then the upper-case ones. "123": the digit only.
// Pressing the same key again within 1,000 ms replaces the pending character
// (shown selected) by the next of the key's characters, after the last comes
// the first. Another key, the time running out, a cursor move, a tap, the
// edit losing the focus or a change of method commits it; Backspace while a
// character is pending removes that character only. A new character needs
// room under the edit's maximum length. Every change is a user edit: the
// edit emits textEdited(). Other keys ("*", "#", letters of a keyboard) reach
// the edit as they are. The letter table follows
// CLanguageHelper::GetLanguageName().
#pragma once

#include <QChar>
#include <QString>

class QLineEdit;
class QWidget;
class qSoftKeyBar;

// Installs the comma-separated list; the first method becomes current.
void qInstallIME(QLineEdit* pEdit, const char* lpszMethods);
void qUninstallIME(QLineEdit* pEdit);
// Makes the named method current; false when the edit has no such method.
bool qSetCurrentIME(QLineEdit* pEdit, const QString& method);
// The current method of a widget; empty when it has none.
QString qGetCurrentIME(QWidget* pWidget);
// Switches to the next method (after the last comes the first) and returns it.
QString qShift2NextIME(QLineEdit* pEdit);
// The dialog's focused edit is the application's focus widget when it lies
// inside the dialog, else the widget the dialog gives the focus to when it is
// activated; either way only a QLineEdit counts.
//
// The next method for the dialog's focused edit; soft key 1 of the bar shows
// it. Nothing happens when that edit has no methods.
void qOnIMEButtonClicked(QWidget* pDialog, qSoftKeyBar* pSoftKeyBar);
// Deletes the character before the cursor in the dialog's focused edit (not
// in a read-only or disabled one). The edit emits textEdited(), as for a
// typed backspace.
void qOnBackspaceClicked(QWidget* pDialog);
// The edit's text as typed.
QString qReturnLineEdit(QLineEdit* pEdit);

// The keypad key ('0' to '9') that types c in any input method and any
// language: digits are their own key, letters count in either case, and an
// accented letter that no table places counts as its base letter. 0 for
// every other character.
char qKeypadDigit(QChar c);
