#include "SimCallScreen.h"

#include "hostcontrol.h"
#include "phone_call.h"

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
    setFixedSize(560, 140);
}

QString SimCallScreen::describe(const hostControl::CallRecord& call)
{
    // Kinds -1 and -2 leave the choice to the call engine (-2: the user chose
    // an account).
    static const char* const kinds[] = {"voice call", "video call", "PSTN call"};
    const QString kind =
        call.type >= 0 && call.type <= 2 ? QString::fromLatin1(kinds[call.type]) : QStringLiteral("call");
    // Accounts are numbered as accounts.ini numbers them ([Account0] to
    // [Account3]) and shown with their whole address.
    QString account = QStringLiteral("default account");
    if (call.account >= 0) {
        account = QStringLiteral("account %1").arg(call.account);
        tagAccountInfo info;
        if (phone_GetAccountInfoById(call.account, &info) && info.nID != -1)
            account += QStringLiteral(": %1@%2").arg(QString::fromUtf8(info.szUserName),
                                                     QString::fromUtf8(info.szServer));
    }
    return QStringLiteral("%1 %2\n%3\n%4")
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
