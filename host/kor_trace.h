// Assertions and traces of the host support library.
//
// korErrorMessage reports a broken invariant (condition false) with its text,
// file and line and then returns: it never stops the caller. Traces carry a
// level (0 error, 1 warning, 2 info, 3 and above debug).
//
// The desktop host writes assertions to the Qt logging category
// "phone.assert" as warnings, printed by default, and traces to "phone.trace"
// at their level, printed at no level by default. QT_LOGGING_RULES switches
// them, for example:
//   QT_LOGGING_RULES='phone.trace=true'                   every trace
//   QT_LOGGING_RULES='phone.trace.warning=true;phone.trace.critical=true'
//                                                         errors and warnings
//   QT_LOGGING_RULES='phone.assert=false'                 no assertions
#pragma once

void korErrorMessage(bool bCondition, const char* lpszFile, int nLine, const char* lpszText);
void korTrace(int nLevel, const char* lpszFormat, ...) __attribute__((format(printf, 2, 3)));

#define KOR_ASSERT(condition) korErrorMessage(static_cast<bool>(condition), __FILE__, __LINE__, #condition)

namespace KOR_TraceHelper {

// A named scope: its construction and destruction are traced at debug level.
class chTraceStack {
public:
    explicit chTraceStack(const char* lpszName);
    ~chTraceStack();
    chTraceStack(const chTraceStack&) = delete;
    chTraceStack& operator=(const chTraceStack&) = delete;

private:
    const char* m_lpszName;
};

}  // namespace KOR_TraceHelper
