/*
 * Lets a caller set how the simulated phone behaves and read back what it recorded. Setters store
 * into the one HostState that hostState() returns, and the readers hand out copies, so a list can
 * be walked while other threads append. Each access to the state holds its mutex, which is not
 * recursive, so work that might need it again (deleting dialogs, posting messages, switching the
 * translator) runs after it is released. Call reset() between runs to drop old settings and
 * records.
 */
#include "hostcontrol.h"

#include "hoststate.h"
#include "kor_file.h"
#include "kor_thread.h"
#include "phone_call.h"

#include <QFileInfo>
#include <QSettings>
#include <QWidget>

HostState& hostState()
{
    // Never destroyed: the save thread may trace while static objects go at exit.
    static HostState* state = new HostState;
    return *state;
}

namespace hostControl {

// Account receivers, popup dialogs and the count of running threads are left alone, since they
// follow objects that a reset does not end. Popups go through deletePopupDialogs().
void reset()
{
    HostState& state = hostState();
    {
        QMutexLocker lock(&state.mutex);
        state.messageBoxAnswers.clear();
        state.showRealMessageBoxes = false;
        state.messageBoxes.clear();
        state.calls.clear();
        state.callRefused = false;
        state.callObserver = nullptr;
        state.callHistory.clear();
        state.accounts.clear();
        state.pstnEnabled = false;
        state.previewLog.clear();
        state.backlightLevels.clear();
        state.downloadReports.clear();
        state.networkIdentitySet = false;
        state.networkIPv4 = 0;
        state.networkMac.clear();
        state.callHistoryUpdates.clear();
        state.assertions.clear();
        state.traces.clear();
        state.traceScopes.clear();
        state.broadcasts.clear();
        state.popupsFail = false;
        state.pseudoTranslation = false;
        state.fileFaults = FileFaults();
        state.contactFileWrites = 0;
        // The peak restarts from the threads still running, not from 0: with two of them left
        // over, threadsAtOnce() reports at least 2 from here on.
        state.threadsAtOnce = state.threadsRunning;
    }
    hostApplyPseudoTranslation(false);
}

void queueMessageBoxAnswer(int nAnswer)
{
    QMutexLocker lock(&hostState().mutex);
    hostState().messageBoxAnswers.append(nAnswer);
}

void setShowRealMessageBoxes(bool bShow)
{
    QMutexLocker lock(&hostState().mutex);
    hostState().showRealMessageBoxes = bShow;
}

QList<MessageBoxRecord> messageBoxes()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().messageBoxes;
}

void clearMessageBoxes()
{
    QMutexLocker lock(&hostState().mutex);
    hostState().messageBoxes.clear();
    // Answers still queued go too, so that a box shown later cannot take one meant for an earlier
    // box.
    hostState().messageBoxAnswers.clear();
}

QList<CallRecord> calls()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().calls;
}

void clearCalls()
{
    QMutexLocker lock(&hostState().mutex);
    hostState().calls.clear();
}

void setCallRefused(bool bRefused)
{
    QMutexLocker lock(&hostState().mutex);
    hostState().callRefused = bRefused;
}

// Replaces the single observer; an empty function leaves none. What the old observer captured is
// destroyed under the lock, so its destructors must not call back into hostControl.
void setCallObserver(std::function<void(const CallRecord&)> observer)
{
    QMutexLocker lock(&hostState().mutex);
    hostState().callObserver = std::move(observer);
}

void setAccount(int nID, const AccountRecord& record)
{
    QMutexLocker lock(&hostState().mutex);
    hostState().accounts[nID] = record;
}

void clearAccounts()
{
    QMutexLocker lock(&hostState().mutex);
    hostState().accounts.clear();
}

// Reads the sections Account0 to Account3 and PSTN/enabled. On success the result replaces all
// accounts, also those from setAccount(); on false the state stays as it was. A missing section
// gives no account, a missing key its default.
bool loadAccountsFromIni(const char* lpszPath)
{
    const QString path = phonePath(lpszPath);
    // QSettings takes a missing file for an empty one without an error, which would wipe the
    // accounts and still return true.
    if (!QFileInfo(path).isFile())
        return false;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return false;
    std::map<int, AccountRecord> accounts;
    for (int id = 0; id < 4; ++id) {
        const QString group = QStringLiteral("Account%1").arg(id);
        if (!ini.childGroups().contains(group))
            continue;
        ini.beginGroup(group);
        AccountRecord record;
        record.answers = ini.value(QStringLiteral("answers"), 1).toInt() != 0;
        // The map key is the section's number, while the id may differ: [Account2] with id=7 is
        // stored under 2 and carries id 7.
        record.id = ini.value(QStringLiteral("id"), id).toInt();
        record.status = ini.value(QStringLiteral("status"), 0).toInt();
        record.user = ini.value(QStringLiteral("user")).toString().toUtf8();
        record.server = ini.value(QStringLiteral("server")).toString().toUtf8();
        ini.endGroup();
        accounts[id] = record;
    }
    const bool pstn = ini.value(QStringLiteral("PSTN/enabled"), 0).toInt() != 0;
    // Parsing is over before the lock is taken, and both values are stored under one lock, so no
    // reader sees new accounts with the old PSTN setting.
    QMutexLocker lock(&hostState().mutex);
    hostState().accounts = accounts;
    hostState().pstnEnabled = pstn;
    return true;
}

void postAccountChange()
{
    QSet<KOR_MsgQueueHelper::chMsgProcesser*> receivers;
    {
        // The set is copied so that messages are posted without the lock, and a receiver that
        // registers meanwhile does not disturb the loop.
        QMutexLocker lock(&hostState().mutex);
        receivers = hostState().accountReceivers;
    }
    for (KOR_MsgQueueHelper::chMsgProcesser* receiver : receivers)
        msgPostThreadMsg(receiver, PHONE_MSG_ACCOUNT_CHANGED, 0, 0);
}

void setPstnEnabled(bool bEnabled)
{
    QMutexLocker lock(&hostState().mutex);
    hostState().pstnEnabled = bEnabled;
}

int accountNotifyReceiverCount()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().accountReceivers.size();
}

QStringList previewLog()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().previewLog;
}

void clearPreviewLog()
{
    QMutexLocker lock(&hostState().mutex);
    hostState().previewLog.clear();
}

QList<int> backlightLevels()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().backlightLevels;
}

QList<int> downloadReports()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().downloadReports;
}

void clearDownloadReports()
{
    QMutexLocker lock(&hostState().mutex);
    hostState().downloadReports.clear();
}

void setNetworkIdentity(unsigned int nIPv4, const QByteArray& macBytes)
{
    QMutexLocker lock(&hostState().mutex);
    hostState().networkIdentitySet = true;
    hostState().networkIPv4 = nIPv4;
    hostState().networkMac = macBytes;
}

// The copied list holds plain pointers and does not keep the contacts alive: follow one only while
// its contact is known to exist.
QList<QPair<contactItem*, bool>> callHistoryUpdates()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().callHistoryUpdates;
}

void clearCallHistoryUpdates()
{
    QMutexLocker lock(&hostState().mutex);
    hostState().callHistoryUpdates.clear();
}

QStringList assertions()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().assertions;
}

QStringList traces()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().traces;
}

QStringList traceScopes()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().traceScopes;
}

void clearTraces()
{
    QMutexLocker lock(&hostState().mutex);
    hostState().assertions.clear();
    hostState().traces.clear();
    hostState().traceScopes.clear();
}

QList<BroadcastRecord> broadcasts()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().broadcasts;
}

void clearBroadcasts()
{
    QMutexLocker lock(&hostState().mutex);
    hostState().broadcasts.clear();
}

// For the GUI thread only, as is reset(): both switch the translator, which belongs there.
void setPseudoTranslation(bool bOn)
{
    {
        QMutexLocker lock(&hostState().mutex);
        hostState().pseudoTranslation = bOn;
    }
    hostApplyPseudoTranslation(bOn);
}

QString pseudo(const QString& source)
{
    return QStringLiteral("[[") + source + QStringLiteral("]]");
}

void setPopupDialogsFail(bool bFail)
{
    QMutexLocker lock(&hostState().mutex);
    hostState().popupsFail = bFail;
}

// Deletes outside the state lock: a dialog's destructor may trace, and
// tracing takes the same lock.
void deletePopupDialogs()
{
    QHash<QByteArray, QPointer<QWidget>> popups;
    {
        QMutexLocker lock(&hostState().mutex);
        // The swap empties the shared table before any dialog is deleted. A dialog that has
        // already gone left a null QPointer, and deleting null does nothing.
        popups.swap(hostState().popups);
    }
    for (const QPointer<QWidget>& popup : popups)
        delete popup.data();
}

void setSetting(const char* lpszFile, const char* lpszSection, const char* lpszKey, const QString& value)
{
    QSettings ini(phonePath(lpszFile), QSettings::IniFormat);
    ini.setValue(QString::fromUtf8(lpszSection) + QLatin1Char('/') + QString::fromUtf8(lpszKey), value);
    // Writes the file before returning; korGetRegistryInt() and korGetRegistryString() compare the
    // file's stat data at each read and so pick up the new value.
    ini.sync();
}

bool waitForThreads(int nTimeoutMs)
{
    // Waits without the state mutex: a thread that still has to trace needs it to finish.
    return chWaitAllThreads(nTimeoutMs);
}

int threadsAtOnce()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().threadsAtOnce;
}

void setContactFileFaults(const FileFaults& faults)
{
    QMutexLocker lock(&hostState().mutex);
    hostState().fileFaults = faults;
}

int contactFileWrites()
{
    QMutexLocker lock(&hostState().mutex);
    return hostState().contactFileWrites;
}

}  // namespace hostControl
