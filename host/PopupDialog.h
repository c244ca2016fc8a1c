// The host's pop-up dialogs: one instance per dialog class, made on first
// request and reused afterwards, so that openers may keep the pointer while
// the dialog is shown and hidden again. The host owns the instances.
#pragma once

#include <QWidget>

#include <typeinfo>

namespace hostPopup {
// The host's instance of the dialog class named lpszClass (the class's
// type_info name). nCreate nonzero: made with make() when there is none yet.
// nFlags is reserved (0). Null when the host cannot open the dialog.
QWidget* dialog(const char* lpszClass, int nCreate, int nFlags, QWidget* (*make)());
}  // namespace hostPopup

// The dialog of class T. nCreate nonzero: made when there is none yet.
// nFlags is reserved (0). Null when the host cannot open the dialog.
template <class T>
T* PopupDialog(int nCreate, int nFlags)
{
    QWidget* dialog = hostPopup::dialog(typeid(T).name(), nCreate, nFlags,
                                        []() -> QWidget* { return new T(nullptr); });
    return static_cast<T*>(dialog);
}
