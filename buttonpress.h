// A button of the host's kit wired to a slot of the dialog that shows it,
// with a typed connection: the kit's bars take their slots in SLOT() form,
// so the dialogs place their keys and buttons without one and connect the
// button's widget themselves.
#pragma once

#include <QObject>
#include <QPushButton>

// From now on a click of pButton runs slot on pDialog, and nothing else it
// ran on pDialog before.
template <typename Dialog>
void connectPress(QPushButton* pButton, Dialog* pDialog, void (Dialog::*slot)())
{
    if (!pButton)
        return;
    QObject::disconnect(pButton, &QPushButton::clicked, pDialog, nullptr);
    QObject::connect(pButton, &QPushButton::clicked, pDialog, slot);
}
