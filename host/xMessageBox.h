// The phone's modal message box.
#pragma once

#include <QString>

class QWidget;

enum xMessageBoxKind {
    XMB_NOTICE = 0,        // one OK button; returns 1 when dismissed
    XMB_CONFIRMATION = 1,  // OK and Cancel; returns 1 when confirmed, 0 otherwise
};

// Shows title and text in a modal box over parent and returns the answer.
// nTimeout is the box's display time in seconds; 0 or less keeps it up until
// it is answered. A box that runs out of time counts as dismissed: a notice
// returns 1, a confirmation 0.
int xMessageBox(const QString& title, const QString& text, int nKind, QWidget* parent, int nTimeout);
