// The call-history screen of the simulated phone (F8): the host's call
// history, newest first, each call with the name the store gives its number
// now (getContactDisplayNameByNum), the number, and when it was. Up and Down
// move, Enter or soft key 1 dials the current row, Esc or soft key 4 goes back.
#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;

class SimCallHistory : public QWidget {
    Q_OBJECT
public:
    SimCallHistory();

    // Fills the list again from the history and the store.
    void refresh();
    QTableWidget* list() const { return m_pList; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private slots:
    void dialCurrent();

private:
    void move(int nStep);

    QTableWidget* m_pList;
    QLabel* m_pEmpty;
    QLabel* m_pIndicator;
};
