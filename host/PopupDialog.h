// The host's pop-up dialogs: one instance per dialog class, made on first
// request and reused afterwards, so that openers may keep the pointer while
// the dialog is shown and hidden again. The instances are deleted when the
// application quits (or through the host's test controls).
#pragma once

#include <QPointer>
#include <QWidget>

namespace hostPopup {
// True while the host's test controls make every request fail.
bool requestsFail();
// Takes an instance under the host's care (deleted at quit).
void adopt(QWidget* pDialog);
}  // namespace hostPopup

// The dialog of class T. nCreate nonzero: made when there is none yet.
// nFlags is reserved (0). Null when the host cannot open the dialog.
template <class T>
T* PopupDialog(int nCreate, int nFlags)
{
    Q_UNUSED(nFlags);
    static QPointer<T> s_pDialog;
    if (hostPopup::requestsFail())
        return nullptr;
    if (!s_pDialog && nCreate) {
        s_pDialog = new T(nullptr);
        hostPopup::adopt(s_pDialog);
    }
    return s_pDialog;
}
