/*
 * Sends failed assertions, formatted traces and scope names to Qt's logging and also records them
 * in the host state under its mutex. Recording does not depend on the logging category, so traces
 * that are not printed are still kept.
 */
#include "kor_trace.h"

#include "hoststate.h"

#include <QLoggingCategory>

#include <cstdarg>
#include <cstdio>

Q_LOGGING_CATEGORY(lcPhoneAssert, "phone.assert")
// Traces print nothing until QT_LOGGING_RULES enables them (host/kor_trace.h).
Q_LOGGING_CATEGORY(lcPhoneTrace, "phone.trace", QtFatalMsg)

void korErrorMessage(bool bCondition, const char* lpszFile, int nLine, const char* lpszText)
{
    if (bCondition)
        return;
    const char* text = lpszText ? lpszText : "";
    qCWarning(lcPhoneAssert, "assertion failed: %s (%s:%d)", text, lpszFile ? lpszFile : "?", nLine);
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    keepRecord(state.assertions, QString::fromUtf8(text));
}

void korTrace(int nLevel, const char* lpszFormat, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, lpszFormat);
    // Longer output is cut to 1023 bytes and a terminator, and the log and the record both get the
    // cut text.
    std::vsnprintf(buffer, sizeof buffer, lpszFormat ? lpszFormat : "", args);
    va_end(args);

    if (nLevel <= 0)
        qCCritical(lcPhoneTrace, "%s", buffer);
    else if (nLevel == 1)
        qCWarning(lcPhoneTrace, "%s", buffer);
    else if (nLevel == 2)
        qCInfo(lcPhoneTrace, "%s", buffer);
    else
        qCDebug(lcPhoneTrace, "%s", buffer);

    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    keepRecord(state.traces, QStringLiteral("%1: %2").arg(nLevel).arg(QString::fromUtf8(buffer)));
}

namespace KOR_TraceHelper {

// Keeps the pointer, not a copy, because the destructor prints the name again: the text must
// outlive this object, as a string literal does. Only entering is recorded; leaving is just
// logged.
chTraceStack::chTraceStack(const char* lpszName) : m_lpszName(lpszName ? lpszName : "")
{
    qCDebug(lcPhoneTrace, "enter %s", m_lpszName);
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    keepRecord(state.traceScopes, QString::fromUtf8(m_lpszName));
}

chTraceStack::~chTraceStack()
{
    qCDebug(lcPhoneTrace, "leave %s", m_lpszName);
}

}  // namespace KOR_TraceHelper
