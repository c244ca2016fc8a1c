// The host's call engine and accounts.
#pragma once

#include <cstddef>

namespace KOR_MsgQueueHelper { class chMsgProcesser; }

// Message posted to the receivers registered for account changes.
constexpr unsigned int PHONE_MSG_ACCOUNT_CHANGED = 0xFFFF1001;

// An account record. The module reads four fields at fixed byte positions:
// the id (-1: no account with this id), the status (2 or 5: usable), the
// server after the "@" and the user before it.
struct tagAccountInfo {
    int nID;
    int nStatus;
    char szLabel[128];
    char szServer[128];
    char szUserName[128];
};
static_assert(offsetof(tagAccountInfo, nID) == 0, "account id at byte 0");
static_assert(offsetof(tagAccountInfo, nStatus) == 4, "account status at byte 4");
static_assert(offsetof(tagAccountInfo, szServer) == 136, "account server at byte 136");
static_assert(offsetof(tagAccountInfo, szUserName) == 264, "account user at byte 264");

// Fills pInfo for account nID (0 to 3); nonzero when the engine answered.
int phone_GetAccountInfoById(int nID, tagAccountInfo* pInfo);
// Starts a call to lpszNumber through account nAccount (-1: none chosen) as
// call kind nType (0 voice, 1 video, 2 PSTN, -1 and -2: none chosen).
// Returns 0 when the call was not started.
int phone_CallNumber(const char* lpszNumber, int nAccount, int nType);
// Registers or unregisters a receiver for PHONE_MSG_ACCOUNT_CHANGED; nAccount
// -1 means every account.
bool phone_RegAccountNotify(KOR_MsgQueueHelper::chMsgProcesser* pReceiver, int nAccount);
bool phone_UnRegAccountNotify(KOR_MsgQueueHelper::chMsgProcesser* pReceiver, int nAccount);
// Nonzero when a PSTN line is available.
int phone_GetPSTNEnable();
