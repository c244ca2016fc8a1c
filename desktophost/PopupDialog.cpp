#include "PopupDialog.h"

#include "hoststate.h"

#include <QCoreApplication>

namespace {

// Runs at quit, outside the state lock: a dialog's destructor may trace, and
// tracing takes the same lock.
void deleteAdoptedPopups()
{
    QList<QPointer<QWidget>> popups;
    {
        QMutexLocker lock(&hostState().mutex);
        popups.swap(hostState().popups);
    }
    for (const QPointer<QWidget>& popup : popups)
        delete popup.data();
}

}  // namespace

namespace hostPopup {

bool requestsFail()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().popupsFail;
}

void adopt(QWidget* pDialog)
{
    if (!pDialog)
        return;
    {
        QMutexLocker lock(&hostState().mutex);
        hostState().popups.append(QPointer<QWidget>(pDialog));
    }
    // One connection per application object; a test program may make more
    // than one in its life.
    static QPointer<QCoreApplication> s_connectedApp;
    QCoreApplication* app = QCoreApplication::instance();
    if (app && s_connectedApp != app) {
        s_connectedApp = app;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, deleteAdoptedPopups);
    }
}

}  // namespace hostPopup
