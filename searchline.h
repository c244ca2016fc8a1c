// The search line of both phone books: its look, its length and input
// methods, and switching between them.
#pragma once

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class qSoftKeyBar;

// The line without a frame on white, at most MAX_TEXT_LENGTH characters,
// with the text input methods; its frame white, the search picture beside
// it, and the input-method button showing the current method.
void setupSearchLine(QLineEdit* pEdit, QFrame* pFrame, QLabel* pPicture, QPushButton* pImeButton);
// The next input method: the input-method button shows it, and soft key 2
// too while it is the input-method key (no PSTN line); the line takes the
// focus back.
void switchSearchInputMethod(QLineEdit* pEdit, QPushButton* pImeButton, qSoftKeyBar* pBar);
