#include "PopupDialog.h"

#include "hoststate.h"

#include <QCoreApplication>

namespace {

// One connection per application object; a test program may make more than
// one in its life.
void deleteAtQuit()
{
    static QPointer<QCoreApplication> s_connectedApp;
    QCoreApplication* app = QCoreApplication::instance();
    if (app && s_connectedApp != app) {
        s_connectedApp = app;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, &hostControl::deletePopupDialogs);
    }
}

}  // namespace

namespace hostPopup {

// The instances are deleted when the application quits, or through the test
// controls.
QWidget* dialog(const char* lpszClass, int nCreate, int nFlags, QWidget* (*make)())
{
    Q_UNUSED(nFlags);
    HostState& state = hostState();
    const QByteArray name(lpszClass ? lpszClass : "");
    {
        QMutexLocker lock(&state.mutex);
        if (state.popupsFail)
            return nullptr;
        if (QWidget* existing = state.popups.value(name))
            return existing;
    }
    if (!nCreate || !make)
        return nullptr;
    // Made outside the lock: a dialog's constructor may trace.
    QWidget* made = make();
    {
        QMutexLocker lock(&state.mutex);
        state.popups.insert(name, made);
    }
    deleteAtQuit();
    return made;
}

}  // namespace hostPopup
