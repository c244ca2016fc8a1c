// The message check of the test programs (testsupport.h): a message handler in
// front of QtTest's own, so that Qt warnings and failed module assertions the
// test did not declare fail it.
#include "testsupport.h"

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

struct Expectation {
    QtMsgType type;
    QRegularExpression pattern;
    QByteArray scope;
};

enum class Phase { Before, Running, After, Exiting };

struct CheckState {
    QMutex mutex;
    Phase phase = Phase::Before;
    QtMessageHandler outsideHandler = nullptr;  // Qt's default, before and after the test functions
    QtMessageHandler qtestHandler = nullptr;    // QtTest's, while they run
    QLoggingCategory::CategoryFilter previousFilter = nullptr;
    QList<Expectation> expected;
    // Unexpected messages that could not fail a test function at once: printed
    // before or after the functions ran, or on another thread.
    QStringList unreported;
};

// Left alive on purpose: messages may come until the process ends.
CheckState& checkState()
{
    static CheckState* s_state = new CheckState;
    return *s_state;
}

// The test function and data row running now.
QByteArray currentScope()
{
    return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
}

// The offscreen platform of the tests lacks some window-system features
// (raising a window, grabbing the keyboard, size hints) and says so whenever
// Qt uses them; on a real screen they work.
bool isPlatformNote(QtMsgType type, const QString& text)
{
    return type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")) &&
           QGuiApplication::platformName() == QLatin1String("offscreen");
}

bool isChecked(QtMsgType type, const QMessageLogContext& context)
{
    // A fatal message ends the program in any case.
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg)
        return false;
    // Traces are diagnostics, printed only when asked for (host/kor_trace.h);
    // the code under test traces its errors and warnings on purpose.
    return !(context.category && qstrcmp(context.category, "phone.trace") == 0);
}

// Takes the first expectation of this test function that the message meets.
bool takeExpectation(CheckState& state, QtMsgType type, const QString& text)
{
    const QByteArray scope = currentScope();
    for (auto it = state.expected.begin(); it != state.expected.end();) {
        if (it->scope != scope) {
            it = state.expected.erase(it);  // left over from an earlier test function
        } else if (it->type == type && it->pattern.match(text).hasMatch()) {
            state.expected.erase(it);
            return true;
        } else {
            ++it;
        }
    }
    return false;
}

QString describe(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (context.category && qstrcmp(context.category, "phone.assert") == 0)
        return QStringLiteral("the module reported: ") + text;
    const char* kind = type == QtWarningMsg ? "warning" : type == QtCriticalMsg ? "critical message" : "message";
    return QStringLiteral("Qt printed a %1 the test did not expect: %2").arg(QLatin1String(kind), text);
}

// The same, for a message that is reported only when the program ends.
QString describeLater(Phase phase, QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    QString where = QStringLiteral("outside the test functions");
    if (phase == Phase::Running && QTest::currentTestFunction())
        where = QStringLiteral("on another thread during %1(%2)")
                    .arg(QLatin1String(QTest::currentTestFunction()), QLatin1String(QTest::currentDataTag()));
    return QStringLiteral("%1, %2").arg(describe(type, context, text), where);
}

void checkMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    CheckState& state = checkState();
    QtMessageHandler forward = nullptr;
    Phase phase;
    bool unexpected = false;
    bool failNow = false;
    if (isPlatformNote(type, text))
        return;
    {
        QMutexLocker lock(&state.mutex);
        phase = state.phase;
        forward = phase == Phase::Running ? state.qtestHandler : state.outsideHandler;
        if (isChecked(type, context)) {
            const bool onMainThread = qApp && QThread::currentThread() == qApp->thread();
            const bool inFunction = phase == Phase::Running && QTest::currentTestFunction();
            unexpected = !(inFunction && takeExpectation(state, type, text));
            failNow = unexpected && inFunction && onMainThread;
            if (unexpected && !failNow)
                state.unreported << describeLater(phase, type, context, text);
        }
    }
    if (forward)
        forward(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    if (failNow) {
        const QByteArray failure = describe(type, context, text).toLocal8Bit() +
                                   " (declare an expected message with expectMessage(), testsupport.h)";
        QTest::qFail(failure.constData(), context.file, context.line);
    } else if (unexpected && phase == Phase::Exiting) {
        std::fprintf(stderr, "FAIL!  : %s, after the test functions ended\n", qPrintable(describe(type, context, text)));
        std::_Exit(EXIT_FAILURE);
    }
}

// Module assertions must reach the check whatever the logging rules say.
void keepAssertionsOn(QLoggingCategory* category)
{
    CheckState& state = checkState();
    if (state.previousFilter)
        state.previousFilter(category);
    if (qstrcmp(category->categoryName(), "phone.assert") == 0)
        category->setEnabled(QtWarningMsg, true);
}

}  // namespace

void expectMessage(QtMsgType type, const QRegularExpression& pattern)
{
    {
        CheckState& state = checkState();
        QMutexLocker lock(&state.mutex);
        state.expected.append({type, pattern, currentScope()});
    }
    QTest::ignoreMessage(type, pattern);
}

void expectMessage(QtMsgType type, const QString& text)
{
    expectMessage(type, QRegularExpression(QStringLiteral("\\A%1\\z").arg(QRegularExpression::escape(text))));
}

void expectAssertion(const QString& condition)
{
    expectMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\Aassertion failed: %1 \\(")
                                                       .arg(QRegularExpression::escape(condition))));
}

namespace testSupport {

int runTests(int argc, char** argv, QObject* (*makeTest)())
{
    CheckState& state = checkState();
    state.outsideHandler = qInstallMessageHandler(checkMessage);
    state.previousFilter = QLoggingCategory::installFilter(keepAssertionsOn);
    // Qt warns without a runtime folder of the user's; CTest gives one, a run
    // by hand gets a private one.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    int failures = 0;
    {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        QScopedPointer<QObject> test(makeTest());
        // QtTest installs its own handler here; the check goes in front of it.
        QTest::qInit(test.data(), argc, argv);
        {
            QMutexLocker lock(&state.mutex);
            state.qtestHandler = qInstallMessageHandler(checkMessage);
            state.phase = Phase::Running;
        }
        failures = QTest::qRun();
        {
            QMutexLocker lock(&state.mutex);
            state.phase = Phase::After;
        }
        // QtTest puts back the handler it found: the check's.
        QTest::qCleanup();
    }
    QStringList unreported;
    {
        QMutexLocker lock(&state.mutex);
        unreported.swap(state.unreported);
        state.phase = Phase::Exiting;
    }
    for (const QString& message : unreported)
        std::fprintf(stderr, "FAIL!  : %s\n", qPrintable(message));
    if (!unreported.isEmpty() && failures == 0)
        failures = 1;
    return failures;
}

}  // namespace testSupport
