// Dialog base of the phone's full-screen dialogs: frameless, 800 x 480.
#pragma once

#include <QDialog>

class MyWidget : public QDialog {
    Q_OBJECT
public:
    explicit MyWidget(QWidget* parent = nullptr);
    ~MyWidget() override;

    // Ends the filtering of a derived dialog's events; passes every event on.
    bool eventFilter(QObject* obj, QEvent* event) override;
};
