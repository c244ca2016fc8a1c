// The phonebook-sim program from outside: its usage without a display, the
// errors of --keys and --demo-contacts, and a quiet scripted run that ends in
// a screenshot.
#include "testsupport.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

// Starts the simulator as a child process through run() and judges it by exit status, output,
// error text and the pictures it writes. The slots share m_dir, and with it the root folder that
// run() passes by default, so files left by one slot are still there for the next. Qt Test runs
// the slots in the order declared here, which matters to badArguments, as it expects no contact
// file in that root.
class tst_simprogram : public QObject {
    Q_OBJECT
private slots:
    void usageWithoutDisplay();
    void noDisplayIsSaid();
    void badArguments_data();
    void badArguments();
    void scriptedRunEndsInAScreenshot();
    void settledRunEndsWithoutAPicture();
    void phoneFontsDrawAsTheSystemsDo_data();
    void phoneFontsDrawAsTheSystemsDo();

private:
    // The status is the program's own exit code, -2 if it crashed, or -1 with empty texts if it
    // did not start or finish in time.
    struct Run {
        int status = -1;
        QString out;
        QString err;
    };
    // Runs the simulator on a root of its own; headless unless told otherwise.
    Run run(const QStringList& arguments, bool bWithoutDisplay = false,
            const QProcessEnvironment& extra = QProcessEnvironment());

    QTemporaryDir m_dir;
};

// Blocks until the program ends. The caller's arguments follow the default --root, so a caller can
// add a --root of its own, as phoneFontsDrawAsTheSystemsDo does.
tst_simprogram::Run tst_simprogram::run(const QStringList& arguments, bool bWithoutDisplay,
                                        const QProcessEnvironment& extra)
{
    QProcess sim;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As a plain start from a shell: no runtime folder (a root shell has
    // none), no logging rules.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "QT_LOGGING_RULES"})
        environment.remove(QLatin1String(name));
    // Without this entry, and with the display variables removed above, Qt has no screen to open,
    // which is the case that bWithoutDisplay asks for.
    if (!bWithoutDisplay)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Inserted last, so that a caller's variables win over the inherited ones and those set above.
    environment.insert(extra);
    sim.setProcessEnvironment(environment);
    sim.start(QStringLiteral(SIM_PROGRAM), QStringList{"--root", m_dir.filePath("root")} + arguments);
    Run result;
    // Also false when the program could not be started. A hanging one is killed after 60 seconds
    // and waited for, so that it is not still running when the QProcess is destroyed.
    if (!sim.waitForFinished(60000)) {
        sim.kill();
        sim.waitForFinished();
        return result;
    }
    // An exit code means something only after a normal exit, so a crash gets a value that none of
    // the expected statuses equals.
    result.status = sim.exitStatus() == QProcess::NormalExit ? sim.exitCode() : -2;
    result.out = QString::fromUtf8(sim.readAllStandardOutput());
    result.err = QString::fromUtf8(sim.readAllStandardError());
    return result;
}

// The help has to be answered before the program needs a screen, since this run offers none.
void tst_simprogram::usageWithoutDisplay()
{
    const Run help = run({"--help"}, true);
    QCOMPARE(help.status, 0);
    for (const char* option : {"--keys", "--screenshot", "--demo-contacts", "--incoming", "--root"})
        QVERIFY2(help.out.contains(QLatin1String(option)), option);
}

void tst_simprogram::noDisplayIsSaid()
{
    // Qt aborts by itself when it cannot open a platform, which run() would report as -2. Status 1
    // shows that the program noticed first and ended in an orderly way.
    const Run start = run({}, true);
    QCOMPARE(start.status, 1);
    QVERIFY2(start.err.contains(QLatin1String("no display")), qPrintable(start.err));
}

void tst_simprogram::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("named");
    // The error must quote the faulty word alone: of "Down Dwon Return" only "Dwon" is named.
    // Faults in --keys end with status 2, a bad contact count with 1.
    QTest::newRow("unknown key") << QStringList{"--keys", "Down Dwon Return"} << 2 << "\"Dwon\"";
    QTest::newRow("key with a modifier") << QStringList{"--keys", "Ctrl+A"} << 2 << "\"Ctrl+A\"";
    // The screen is 800 pixels wide, so x runs from 0 to 799 and 800 is the first value outside.
    QTest::newRow("tap off the screen") << QStringList{"--keys", "tap:800,10"} << 2 << "\"tap:800,10\"";
    QTest::newRow("tap without a point") << QStringList{"--keys", "tap:12"} << 2 << "\"tap:12\"";
    QTest::newRow("wait without time") << QStringList{"--keys", "wait:soon"} << 2 << "\"wait:soon\"";
    QTest::newRow("nothing to type") << QStringList{"--keys", "1 type:"} << 2 << "\"type:\"";
    QTest::newRow("too many contacts") << QStringList{"--demo-contacts", "301"} << 1 << "0 to 300";
}

void tst_simprogram::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, named);
    const Run bad = run(arguments);
    QCOMPARE(bad.status, status);
    QVERIFY2(bad.err.contains(named), qPrintable(bad.err));
    // Bad arguments must be refused before contact data is written. The root is shared, so a file
    // left by an earlier slot would fail this check too.
    QVERIFY(!QFileInfo::exists(m_dir.filePath("root/rundata/data/contactData.xml")));
}

void tst_simprogram::scriptedRunEndsInAScreenshot()
{
    // The phone book's Back, then the home screen's call-history tile.
    const QString shot = m_dir.filePath("history.png");
    const Run scripted = run({"--keys", "F4 Right Right Return", "--screenshot", shot});
    QCOMPARE(scripted.status, 0);
    const QImage image(shot);
    // A missing or unreadable file gives a null image of size 0 x 0, so this also proves that the
    // picture was written.
    QCOMPARE(image.size(), QSize(800, 480));
    QVERIFY(scripted.out.contains(QLatin1String("screenshot written to")));
    // Nothing went wrong, so nothing was said.
    QCOMPARE(scripted.err, QString());
}

void tst_simprogram::settledRunEndsWithoutAPicture()
{
    // Lists only the files directly in m_dir. Pictures of earlier slots appear in both lists, and
    // changes inside the root folder do not count.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    const Run settled = run({"--open-remote", "--keys", "Down", "--quit-when-settled"});
    QCOMPARE(settled.status, 0);
    QCOMPARE(settled.out, QString());
    QCOMPARE(settled.err, QString());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

void tst_simprogram::phoneFontsDrawAsTheSystemsDo_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("keys");
    QTest::newRow("phone book") << "en" << "";
    QTest::newRow("editor, Russian") << "ru" << "Down Return";
    QTest::newRow("phone book, Chinese") << "zh_CN" << "";
    QTest::newRow("search, Chinese") << "zh_CN" << "2 6 wait:1100";
}

// The simulator reads only the phone's fonts, with the rendering the system's
// configuration gives them: its screens are the same to the pixel as with
// the system's configuration, which a FONTCONFIG_FILE of the user's keeps.
void tst_simprogram::phoneFontsDrawAsTheSystemsDo()
{
    QFETCH(QString, language);
    QFETCH(QString, keys);
    QImage shots[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment environment;
        // The first pass leaves the choice of fonts to the simulator. The second names fonts.conf,
        // which fontconfig looks up in its own configuration folder, giving the system's setup.
        if (i == 1)
            environment.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral("fonts.conf"));
        const QString shot = m_dir.filePath(QStringLiteral("fonts-%1.png").arg(i));
        // A fresh root for each pass, so that the second picture cannot differ because of
        // something the first run stored.
        const QTemporaryDir root;
        // The local variable hides the method of the same name, hence this->.
        const Run run = this->run({"--root", root.filePath("root"), "--lang", language, "--keys", keys, "--screenshot",
                                   shot},
                                  false, environment);
        QCOMPARE(run.status, 0);
        shots[i] = QImage(shot);
        // Two null images compare equal, so without this check two unreadable pictures would pass.
        QVERIFY(!shots[i].isNull());
    }
    QVERIFY(shots[0] == shots[1]);
}

// The test itself needs no display, only its child processes do; QImage loads pictures without a
// GUI application.
QTEST_GUILESS_MAIN(tst_simprogram)
#include "tst_simprogram.moc"
