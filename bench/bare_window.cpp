// The floor of the simulator's start-up benchmark: a Qt program that shows
// one 800 x 480 window and exits as soon as it has been drawn.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(800, 480);
    FirstPaint watch;
    window.installEventFilter(&watch);
    window.show();
    return app.exec();
}
