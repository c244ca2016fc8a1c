// Shows the calls the module places: a banner over the screen for a few
// seconds, and a line on standard output.
#pragma once

#include <QLabel>

namespace hostControl { struct CallRecord; }

class SimCallScreen : public QLabel {
    Q_OBJECT
public:
    SimCallScreen();

    void showCall(const hostControl::CallRecord& call);
    static QString describe(const hostControl::CallRecord& call);
};
