// Controls of the desktop host: what tests and the simulator use to drive
// the host and to see what the module asked of it. A real phone's host has
// none of this.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class contactItem;

namespace hostControl {

// Forgets every record and queued answer and restores the defaults: no
// accounts, PSTN off, calls accepted, an empty call history, no
// pseudo-translation, pop-ups open, unanswered message boxes answered 0 at once.
void reset();

// --- Message boxes -------------------------------------------------------
struct MessageBoxRecord {
    QString title;
    QString text;
    int kind = 0;
    int last = 0;
    QWidget* parent = nullptr;
    int answer = 0;
};
// The next box returns this answer without waiting for the user.
void queueMessageBoxAnswer(int nAnswer);
// Boxes with no queued answer: false (default) answers 0 at once; true shows
// a real modal box that waits to be clicked.
void setShowRealMessageBoxes(bool bShow);
QList<MessageBoxRecord> messageBoxes();
void clearMessageBoxes();

// --- Calls and accounts ----------------------------------------------------
struct CallRecord {
    QByteArray number;
    int account = -1;
    int type = -1;
    bool started = false;
};
QList<CallRecord> calls();
void clearCalls();
// true: phone_CallNumber refuses (returns 0).
void setCallRefused(bool bRefused);
// Called on the GUI thread for every call asked for (the simulator shows it).
void setCallObserver(std::function<void(const CallRecord&)> observer);

struct AccountRecord {
    bool answers = true;   // false: the engine does not answer for this id
    int id = 0;            // -1: no account with this id
    int status = 0;        // 2 or 5: usable
    QByteArray server;
    QByteArray user;
};
// Account ids 0 to 3; an id without a record answers with id -1.
void setAccount(int nID, const AccountRecord& record);
void clearAccounts();
// Reads the accounts and the PSTN switch from an ini file (a phone path;
// format in docs/simulator.md). False when it cannot be read.
bool loadAccountsFromIni(const char* lpszPath);
// Posts the account-change message to the receivers registered for it.
void postAccountChange();
void setPstnEnabled(bool bEnabled);
int accountNotifyReceiverCount();

// --- Call history --------------------------------------------------------------
// What the host's call-history screen lists: every call phone_CallNumber
// started, and the received and missed calls added here by whoever plays the
// call engine's incoming side. The newest 100 are kept.
enum class CallDirection { Placed, Received, Missed };
struct HistoryRecord {
    QByteArray number;
    int account = -1;
    int type = -1;
    CallDirection direction = CallDirection::Placed;
    QDateTime time;
};
// Newest first.
QList<HistoryRecord> callHistory();
void addToCallHistory(const HistoryRecord& record);
void clearCallHistory();

// --- Other host services ---------------------------------------------------
// Ring preview: "start <path> <volume>" lines (the path as given) and "stop"
// lines, in order; a stop with nothing playing leaves no line.
QStringList previewLog();
void clearPreviewLog();
QList<int> backlightLevels();
QList<QPair<contactItem*, bool>> callHistoryUpdates();
void clearCallHistoryUpdates();

// --- Network -------------------------------------------------------------------
// Every received-byte count downloads reported, in order.
QList<int> downloadReports();
void clearDownloadReports();
// Until reset(), netGetLocalIPv4 and netGetMACText answer with these instead
// of the machine's interfaces: the IPv4 address in host byte order (0: none)
// and the MAC's bytes (empty: the phone has none).
void setNetworkIdentity(unsigned int nIPv4, const QByteArray& macBytes);

// --- Traces ------------------------------------------------------------------
// Recorded whatever the logging rules print (host/kor_trace.h).
// The host keeps only the latest records of each kind below (and of the
// download reports and broadcasts): older ones are dropped.
constexpr int kKeptRecords = 1000;
// Texts of the failed assertions, in order.
QStringList assertions();
// "level: text" of the traces, in order.
QStringList traces();
// Names of the trace scopes entered, in order.
QStringList traceScopes();
void clearTraces();

// --- Thread messages -----------------------------------------------------------
struct BroadcastRecord {
    unsigned int message = 0;
    unsigned long wParam = 0;
    unsigned long lParam = 0;
};
QList<BroadcastRecord> broadcasts();
void clearBroadcasts();

// --- Translation -----------------------------------------------------------------
// While on, every translated text is shown as "[[" + source + "]]".
void setPseudoTranslation(bool bOn);
QString pseudo(const QString& source);

// --- Pop-up dialogs ----------------------------------------------------------------
// true: PopupDialog<T> gives null.
void setPopupDialogsFail(bool bFail);
// Deletes every pop-up dialog instance made so far.
void deletePopupDialogs();

// --- Settings ------------------------------------------------------------------------
// Writes [section] key = value into the ini file at a phone path.
void setSetting(const char* lpszFile, const char* lpszSection, const char* lpszKey, const QString& value);

// --- Threads ---------------------------------------------------------------------------
// Waits for every host thread (saves) to end; true when none is left.
bool waitForThreads(int nTimeoutMs = 10000);
// The most host threads that ran at once since reset().
int threadsAtOnce();

// --- Files -------------------------------------------------------------------------------
// Faults of the host's contact-file writer, as a failing or slow disk gives them.
struct FileFaults {
    qint64 failAfterBytes = -1;  // >= 0: writing past this many bytes fails (no space left)
    bool failSync = false;       // syncing the new file fails (an I/O error)
    int syncDelayMs = 0;         // each sync first takes this long (a slow disk)
};
// Until reset().
void setContactFileFaults(const FileFaults& faults);
// How many times the contact file was written since reset(), whether or not
// the write worked.
int contactFileWrites();

}  // namespace hostControl
