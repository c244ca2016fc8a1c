// The simulated phone's idle screen, the bottom of the screen's stack: the
// phone's identity, the screens it opens as tiles (arrows move between them,
// Enter or a tap opens one) and on soft keys 1 to 3, and the last call.
#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QToolButton;

class SimHomeScreen : public QWidget {
    Q_OBJECT
public:
    explicit SimHomeScreen(QWidget* parent);

    void setStatus(const QString& text);
    // Shows the first registered account again (the accounts changed).
    void refreshIdentity();

signals:
    void phoneBookRequested();
    void remoteBookRequested();
    void callHistoryRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* addTile(const char* name, const char* title, const char* picture, int x);

    QList<QToolButton*> m_tiles;
    QLabel* m_pIdentity;
    QLabel* m_pStatus;
};
