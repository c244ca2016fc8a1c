// The simulated phone's idle screen, from which the phone books are opened.
#pragma once

#include <QWidget>

class QLabel;

class SimHomeScreen : public QWidget {
    Q_OBJECT
public:
    SimHomeScreen();

    void setStatus(const QString& text);

signals:
    void phoneBookRequested();
    void remoteBookRequested();

private:
    QLabel* m_pStatus;
};
