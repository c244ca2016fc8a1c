// phonebook-sim: the desktop host program. It seeds a phone root, plays the
// host's part (screen, keypad, call engine, accounts) and shows the module's
// phone books.
#include "SimCallScreen.h"
#include "SimHomeScreen.h"
#include "SimKeypad.h"
#include "SimRemoteBook.h"
#include "SimSeed.h"

#include "dlgPhoneBook.h"
#include "hostcontrol.h"
#include "kor_file.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileSystemWatcher>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("phonebook-sim"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Desk phone simulator running the phone-book module."));
    parser.addHelpOption();
    const QCommandLineOption rootOption(QStringLiteral("root"), QStringLiteral("Phone root folder (seeded when empty)."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption shotOption(QStringLiteral("screenshot"),
                                        QStringLiteral("Render the screen after start-up to a PNG file and exit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption remoteOption(QStringLiteral("remote-url"),
                                          QStringLiteral("First page of the remote phone book (default: the built-in demo server)."),
                                          QStringLiteral("URL"));
    const QCommandLineOption openRemoteOption(QStringLiteral("open-remote"),
                                              QStringLiteral("Open the remote phone book at start-up."));
    parser.addOptions({rootOption, shotOption, remoteOption, openRemoteOption});
    parser.process(app);

    QString root = parser.value(rootOption);
    if (root.isEmpty())
        root = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/root");
    root = QDir(root).absolutePath();
    QDir().mkpath(root);
    qputenv("PHONE_ROOT", QFile::encodeName(root));
    if (!simSeed::seedPhoneRoot())
        std::fprintf(stderr, "phonebook-sim: could not seed everything under %s\n", qPrintable(root));
    hostControl::loadAccountsFromIni(simSeed::kAccountsFile);

    // Editing the accounts file while the simulator runs is an account change.
    QFileSystemWatcher accountsWatcher({phonePath(simSeed::kAccountsFile)});
    QObject::connect(&accountsWatcher, &QFileSystemWatcher::fileChanged, [&accountsWatcher](const QString& path) {
        hostControl::loadAccountsFromIni(simSeed::kAccountsFile);
        hostControl::postAccountChange();
        if (!accountsWatcher.files().contains(path))
            accountsWatcher.addPath(path);  // editors often replace the file
    });

    SimCallScreen callScreen;
    SimHomeScreen home;
    hostControl::setCallObserver([&callScreen, &home](const hostControl::CallRecord& call) {
        callScreen.showCall(call);
        home.setStatus(SimCallScreen::describe(call).replace(QLatin1Char('\n'), QLatin1String(" - ")));
    });

    SimKeypad keypad;
    app.installEventFilter(&keypad);

    dlgPhoneBook phoneBook;
    QObject::connect(&home, &SimHomeScreen::phoneBookRequested, [&phoneBook] {
        phoneBook.show();
        phoneBook.activateWindow();
    });

    SimRemoteBook remoteBook(parser.value(remoteOption));
    QObject::connect(&keypad, &SimKeypad::remoteBookRequested, [&remoteBook] { remoteBook.open(); });
    QObject::connect(&home, &SimHomeScreen::remoteBookRequested, [&remoteBook] { remoteBook.open(); });

    home.show();
    phoneBook.show();
    phoneBook.activateWindow();
    if (parser.isSet(openRemoteOption))
        remoteBook.open();

    const QString shot = parser.value(shotOption);
    if (!shot.isEmpty()) {
        QTimer::singleShot(600, [&shot, &phoneBook] {
            QWidget* screen = QApplication::activeWindow() ? QApplication::activeWindow() : &phoneBook;
            const bool saved = screen->grab().save(shot);
            std::printf("%s %s\n", saved ? "screenshot written to" : "could not write", qPrintable(shot));
            QApplication::exit(saved ? 0 : 1);
        });
    }
    const int status = app.exec();
    hostControl::deletePopupDialogs();
    return status;
}
