// phonebook-sim: the desktop host program. It seeds a phone root, plays the
// host's part (screen, keypad, call engine, accounts) and shows the module's
// phone books.
#include "SimFonts.h"
#include "SimHomeScreen.h"
#include "SimKeyScript.h"
#include "SimPhone.h"
#include "SimRemoteServer.h"
#include "SimScreen.h"
#include "SimSeed.h"

#include "hostcontrol.h"
#include "kor_file.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QStandardPaths>

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Desk phone simulator running the phone-book module."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("root"), QStringLiteral("Phone root folder (seeded when empty)."), QStringLiteral("DIR")},
        {QStringLiteral("demo-contacts"),
         QStringLiteral("Seed N demo contacts (0 to 300) instead of the usual few dozen; for a new root."),
         QStringLiteral("N")},
        {QStringLiteral("lang"),
         QStringLiteral("The phone's language, a code such as de, fr, es, it, ru or zh_CN (en: English), written to"
                        " the root's setting [Language] Name."),
         QStringLiteral("CODE")},
        {QStringLiteral("remote-url"),
         QStringLiteral("First page of the remote phone book (default: the built-in demo server)."),
         QStringLiteral("URL")},
        {QStringLiteral("open-remote"), QStringLiteral("Open the remote phone book at start-up.")},
        {QStringLiteral("incoming"), QStringLiteral("Ring an incoming call from NUMBER at start-up."),
         QStringLiteral("NUMBER")},
        {QStringLiteral("keys"),
         QStringLiteral("Play input steps after start-up, separated by spaces: Qt key names (Down, Return, F1, 5, #),"
                        " tap:X,Y, type:TEXT, wait:MS."),
         QStringLiteral("STEPS")},
        {QStringLiteral("screenshot"),
         QStringLiteral(
             "Once start-up (and --keys) is done and all is idle, save the phone screen as a PNG file and exit."),
         QStringLiteral("FILE")},
        {QStringLiteral("quit-when-settled"),
         QStringLiteral("Exit once start-up (and --keys) is done and all is idle, saving nothing (memory"
                        " measurements).")},
        {QStringLiteral("quit-at-first-frame"),
         QStringLiteral("Exit as soon as the phone screen has been drawn once (start-up measurements).")},
        {QStringLiteral("demo-ldif"),
         QStringLiteral("Print the demo directory's people as LDIF under BASE (\"ou=people,BASE\") and exit;"
                        " scripts/demo-ldap.sh loads them into a directory server."),
         QStringLiteral("BASE")},
    });
}

// The value of the last --NAME given, or null when it is not given (empty
// when it is last and has no value). Read before the application exists.
const char* optionValue(int argc, char* argv[], const char* name)
{
    const std::string option = std::string("--") + name;
    const char* value = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], option.c_str(), option.size()) == 0 && argv[i][option.size()] == '=')
            value = argv[i] + option.size() + 1;
        else if (option == argv[i])
            value = i + 1 < argc ? argv[++i] : "";
    }
    return value;
}

// The phone's root folder, set as PHONE_ROOT before anything reads a phone
// path (a translation reads the language setting at once).
QString setPhoneRoot(int argc, char* argv[])
{
    const char* given = optionValue(argc, argv, "root");
    QString root = given && *given ? QFile::decodeName(given) : QString();
    if (root.isEmpty())
        root = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/root");
    root = QDir(root).absolutePath();
    qputenv("PHONE_ROOT", QFile::encodeName(root));
    return root;
}

bool asksForHelp(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* help : {"-h", "--help", "-?", "--help-all"}) {
            if (std::strcmp(argv[i], help) == 0)
                return true;
        }
    }
    return false;
}

bool hasDisplay(int argc, char* argv[])
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0)
            return true;
    }
    return false;
}

// Qt falls back to a folder of its own, with a warning, when the session has
// no runtime folder (a root shell, a container); the simulator makes that
// folder itself and says nothing.
void ensureRuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray dir = QFile::encodeName(QDir::tempPath()) + "/runtime-phonebook-sim-" + QByteArray::number(getuid());
    ::mkdir(dir.constData(), 0700);
    struct stat info;
    if (::lstat(dir.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid()
        && (info.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", dir);
}

// Quits once the window has drawn its first frame: the event loop ends when
// the paint that begins here is done and flushed, before what the frame
// queued (the work the phone leaves for after its first frame).
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(QWidget* window) { window->installEventFilter(this); }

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

void warn(const QString& message)
{
    std::fprintf(stderr, "phonebook-sim: %s\n", qPrintable(message));
}

int fail(int status, const QString& message)
{
    warn(message);
    return status;
}

}  // namespace

int main(int argc, char* argv[])
{
    // One heap for every thread: the simulator's threads (the theme's
    // drawing, the saves, the demo server) allocate little and seldom, and
    // each arena of their own kept what they had freed resident for the
    // rest of the run.
    mallopt(M_ARENA_MAX, 1);
    // Blocks of 128 KB and more (pictures while they are drawn, read and
    // converted; the pages' bytes; the windows' backing stores) each in
    // pages of their own, given back when freed. By default the first such
    // block freed raises that size to its own (at a first start the theme's
    // wallpaper, drawn and saved: 1.5 MB), and the blocks after it, taken
    // from the heap, left their holes resident there.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QCoreApplication::setApplicationName(QStringLiteral("phonebook-sim"));
    const QString root = setPhoneRoot(argc, argv);
    if (asksForHelp(argc, argv)) {
        // No display needed to read the usage.
        QCoreApplication app(argc, argv);
        QCommandLineParser parser;
        addOptions(parser);
        parser.process(app);  // prints the usage and exits
    }
    if (const char* base = optionValue(argc, argv, "demo-ldif")) {
        // No display needed for the directory's data either.
        if (!*base)
            return fail(1, QStringLiteral("--demo-ldif takes a base DN, such as dc=example,dc=org"));
        const QByteArray ldif = SimRemoteServer::directoryLdif(base);
        return std::fwrite(ldif.constData(), 1, ldif.size(), stdout) == size_t(ldif.size()) ? 0 : 1;
    }
    if (!hasDisplay(argc, argv))
        return fail(1, QStringLiteral("no display: run it on a desktop (or under Xvfb), or with QT_QPA_PLATFORM=offscreen"
                                      " and --screenshot FILE"));
    ensureRuntimeDir();

    // The screen draws without OpenGL. On an X display Qt would still load
    // the system's OpenGL driver with the first window (a software one with
    // its compiler, more than half of the simulator's memory). Read when the
    // first window is made, so it stays set.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    simFonts::usePhoneFonts();
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    QCommandLineParser parser;
    addOptions(parser);
    parser.process(app);
    // A picture of the screen must not depend on when it is taken: the text
    // cursor is drawn steady rather than blinking.
    if (parser.isSet(QStringLiteral("screenshot")))
        QApplication::setCursorFlashTime(0);

    QList<SimStep> steps;
    QString badStep;
    if (!parseSimSteps(parser.value(QStringLiteral("keys")), &steps, &badStep))
        return fail(2, QStringLiteral("unknown step \"%1\" in --keys (steps: Qt key names such as Down, Return, F1;"
                                      " tap:X,Y; type:TEXT; wait:MS)")
                           .arg(badStep));
    int demoContacts = -1;
    if (parser.isSet(QStringLiteral("demo-contacts"))) {
        bool ok = false;
        demoContacts = parser.value(QStringLiteral("demo-contacts")).toInt(&ok);
        if (!ok || demoContacts < 0 || demoContacts > simSeed::kMaxDemoContacts)
            return fail(1, QStringLiteral("--demo-contacts takes a number from 0 to %1").arg(simSeed::kMaxDemoContacts));
    }

    const QString language = parser.value(QStringLiteral("lang")).trimmed();
    if (parser.isSet(QStringLiteral("lang")) && QLocale(language).language() == QLocale::C)
        return fail(1, QStringLiteral("--lang takes a language code such as de, ru or zh_CN"));

    QDir().mkpath(root);
    if (demoContacts >= 0 && simSeed::hasContacts())
        warn(QStringLiteral("--demo-contacts seeds a new root; %1 keeps the contacts it has").arg(root));
    if (!simSeed::seedPhoneRoot(demoContacts))
        warn(QStringLiteral("could not seed everything under %1").arg(root));
    hostControl::loadAccountsFromIni(simSeed::kAccountsFile);
    if (!language.isEmpty())
        hostControl::setSetting("/rundata/config/user/user.ini", "Language", "Name", language);

    SimPhone phone(parser.value(QStringLiteral("remote-url")));

    // Editing the accounts file while the simulator runs is an account change.
    QFileSystemWatcher accountsWatcher({phonePath(simSeed::kAccountsFile)});
    QObject::connect(&accountsWatcher, &QFileSystemWatcher::fileChanged, [&accountsWatcher, &phone](const QString& path) {
        hostControl::loadAccountsFromIni(simSeed::kAccountsFile);
        hostControl::postAccountChange();
        phone.home()->refreshIdentity();
        if (!accountsWatcher.files().contains(path))
            accountsWatcher.addPath(path);  // editors often replace the file
    });

    if (parser.isSet(QStringLiteral("open-remote")))
        phone.openRemoteBook();
    if (parser.isSet(QStringLiteral("incoming")))
        phone.ringIncoming(parser.value(QStringLiteral("incoming")).toUtf8());

    std::unique_ptr<FirstFrameWatch> firstFrame;
    if (parser.isSet(QStringLiteral("quit-at-first-frame")))
        firstFrame.reset(new FirstFrameWatch(phone.screen()->topWindow()));

    const QString shot = parser.value(QStringLiteral("screenshot"));
    SimKeyScript script(phone.screen(), steps);
    const bool quitWhenSettled = parser.isSet(QStringLiteral("quit-when-settled"));
    QObject::connect(&script, &SimKeyScript::finished, [&shot, &phone, quitWhenSettled] {
        if (shot.isEmpty()) {
            if (quitWhenSettled)
                whenScreenSettled(phone.screen(), [] { QApplication::exit(0); });
            return;
        }
        whenScreenSettled(phone.screen(), [&shot, &phone] {
            const bool saved = phone.screen()->render().save(shot);
            std::printf("%s %s\n", saved ? "screenshot written to" : "could not write", qPrintable(shot));
            std::fflush(stdout);
            QApplication::exit(saved ? 0 : 1);
        });
    });
    if (!steps.isEmpty() || !shot.isEmpty() || quitWhenSettled)
        script.start();

    const int status = app.exec();
    if (firstFrame) {
        // A start-up measurement ends with the frame: the program leaves at
        // once, as the bare window it is measured against does, rather than
        // tearing down every widget first. A save still running is waited
        // for; nothing else outlives the process.
        hostControl::waitForThreads();
        std::fflush(nullptr);
        _exit(status);
    }
    hostControl::deletePopupDialogs();
    return status;
}
