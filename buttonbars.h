// The button bars of the right-hand pages, with their buttons wired to the
// dialog's slots.
#pragma once

#include "buttonpress.h"
#include "qButtonBar.h"

#include <QString>

#include <initializer_list>

// A bar in the placeholder frame's place, with one slot per 55 pixels of the
// frame's height.
qButtonBar* replaceFrameByButtonBar(QWidget* pFrame);
// An empty, hidden button that keeps slot index free.
void setEmptyButton(qButtonBar* pBar, int index);
// The title of a button, translated.
QString barButtonTitle(const char* lpszSource);
// Titles the buttons at the indexes again, each with the translation of its
// name (for a change of language).
void retitleBarButtons(qButtonBar* pBar, std::initializer_list<int> indexes);

// From now on a click of the button runs slot on pDialog, and nothing else.
template <typename Dialog>
void connectBarButton(qButtonBtn* pButton, Dialog* pDialog, void (Dialog::*slot)())
{
    if (!pButton)
        return;
    pButton->ConnectTo(nullptr, nullptr);
    connectPress(pButton->GetButton(), pDialog, slot);
}

// A new button at index, named lpszName and titled with its translation,
// whose click runs slot on pDialog. An index beyond the bar's slots is
// ignored.
template <typename Dialog>
void setBarButton(qButtonBar* pBar, int index, const char* lpszName, Dialog* pDialog, void (Dialog::*slot)())
{
    pBar->SetButton(index, QString::fromLatin1(lpszName), barButtonTitle(lpszName), nullptr, nullptr);
    connectBarButton(pBar->GetButtonByIndex(index), pDialog, slot);
}
