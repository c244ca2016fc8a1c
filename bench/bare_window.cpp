// The floor of the simulator's start-up benchmark: a Qt program that shows
// one 800 x 480 window and exits as soon as it has been drawn, without
// tearing anything down (as the simulator leaves after its first frame).
// With --dialogs it shows two empty 800 x 480 dialogs on it as well (the
// phone book and the remote book in the simulator) and exits once the last
// is drawn: the floor of the simulator's memory.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The event loop ends once the paint that begins here is done and flushed
// (the simulator's watch on its first frame works the same way).
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            obj->removeEventFilter(this);
            QApplication::exit(0);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool dialogs = argc > 1 && std::strcmp(argv[1], "--dialogs") == 0;
    QWidget window;
    window.setFixedSize(800, 480);
    FirstPaint watch;
    std::vector<std::unique_ptr<QDialog>> shown;
    if (dialogs) {
        for (int i = 0; i < 2; ++i) {
            shown.push_back(std::make_unique<QDialog>(&window, Qt::FramelessWindowHint));
            shown.back()->setFixedSize(800, 480);
        }
        shown.back()->installEventFilter(&watch);
    } else {
        window.installEventFilter(&watch);
    }
    window.show();
    for (auto& dialog : shown)
        dialog->show();
    const int status = app.exec();
    std::fflush(nullptr);
    _exit(status);
}
