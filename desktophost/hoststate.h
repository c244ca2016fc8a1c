// The desktop host's shared state: settings of the host controls and the
// records they read back. Internal to the host library.
#pragma once

#include "hostcontrol.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QPointer>
#include <QWidget>

#include <map>

namespace KOR_MsgQueueHelper { class chMsgProcesser; }

struct HostState {
    // Guards everything below: the save thread traces and broadcasts.
    QMutex mutex;

    QList<int> messageBoxAnswers;
    bool showRealMessageBoxes = false;
    QList<hostControl::MessageBoxRecord> messageBoxes;

    QList<hostControl::CallRecord> calls;
    bool callRefused = false;
    std::function<void(const hostControl::CallRecord&)> callObserver;
    std::map<int, hostControl::AccountRecord> accounts;
    bool pstnEnabled = false;
    QSet<KOR_MsgQueueHelper::chMsgProcesser*> accountReceivers;
    QList<hostControl::HistoryRecord> callHistory;  // oldest first

    QStringList previewLog;
    QList<int> backlightLevels;
    QList<int> downloadReports;
    bool networkIdentitySet = false;
    unsigned int networkIPv4 = 0;
    QByteArray networkMac;
    QList<QPair<contactItem*, bool>> callHistoryUpdates;

    QStringList assertions;
    QStringList traces;
    QStringList traceScopes;
    QList<hostControl::BroadcastRecord> broadcasts;

    hostControl::FileFaults fileFaults;
    int contactFileWrites = 0;
    int threadsRunning = 0;
    int threadsAtOnce = 0;

    bool pseudoTranslation = false;
    bool popupsFail = false;
    QHash<QByteArray, QPointer<QWidget>> popups;  // by class name
};

HostState& hostState();

// Appends a record to one of the lists above, dropping the oldest beyond
// hostControl::kKeptRecords. The caller holds the mutex.
template <typename List, typename Value>
void keepRecord(List& list, const Value& value)
{
    list.append(value);
    if (list.size() > hostControl::kKeptRecords)
        list.erase(list.begin(), list.begin() + (list.size() - hostControl::kKeptRecords));
}

// Installs or removes the pseudo translator (GUI thread).
void hostApplyPseudoTranslation(bool bOn);

// Puts a bar in a placeholder's place: same parent, geometry and object name,
// stacked where the placeholder was; the placeholder is renamed and hidden.
void hostReplacePlaceholder(QWidget* pPlaceholder, QWidget* pBar);

// Gives a bar's button the bars' look (one style shared by all of them; the
// button keeps the font it inherits).
class QPushButton;
void hostSetBarButtonLook(QPushButton* pButton);
