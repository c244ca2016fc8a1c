#include "SimCallScreen.h"

#include "hostcontrol.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

SimCallScreen::SimCallScreen()
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("QLabel { background: rgba(20, 40, 60, 230); color: white; font-size: 22px;"
                                 " border: 2px solid #f4a261; border-radius: 10px; padding: 12px; }"));
    setFixedSize(520, 110);
}

QString SimCallScreen::describe(const hostControl::CallRecord& call)
{
    static const char* const kinds[] = {"voice call", "video call", "PSTN call"};
    const QString kind = call.type >= 0 && call.type <= 2 ? QString::fromLatin1(kinds[call.type])
                                                           : QStringLiteral("call (kind %1)").arg(call.type);
    const QString account = call.account >= 0 ? QStringLiteral("account %1").arg(call.account + 1)
                                               : QStringLiteral("default account");
    return QStringLiteral("%1 %2\n%3, %4")
        .arg(call.started ? QStringLiteral("Calling") : QStringLiteral("Refused:"),
             QString::fromUtf8(call.number.isEmpty() ? QByteArray("(no number)") : call.number), kind, account);
}

void SimCallScreen::showCall(const hostControl::CallRecord& call)
{
    const QString text = describe(call);
    std::printf("%s\n", qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1String(" - "))));
    std::fflush(stdout);
    setText(text);
    if (QWidget* screen = QApplication::activeWindow())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2 + 120));
    show();
    raise();
    QTimer::singleShot(4000, this, &QWidget::hide);
}
