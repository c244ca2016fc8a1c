// Input methods of the phone's line edits.
//
// Each edit carries its own list of methods (such as "2aB,ABC,abc,123") and
// a current method; the keypad types according to it.
#pragma once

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
