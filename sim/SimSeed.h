// Seeding the simulator's phone root with what a phone ships with and some
// demo data. Only what is missing is written, so a user's changes stay.
#pragma once

#include "contactstore.h"

#include <QString>

namespace simSeed {

// Seeds the phone root that PHONE_ROOT names: nDemoContacts contacts (0 to
// kMaxDemoContacts) spread over the demo groups, or the usual few dozen when
// negative, unless the root has a contact file already. False when something
// could not be written.
bool seedPhoneRoot(int nDemoContacts = -1);
// True when the root has a contact file.
bool hasContacts();

// As many as the phone book takes.
constexpr int kMaxDemoContacts = MAX_CONTACT_COUNT;

// The ini file with the simulated accounts and PSTN switch.
constexpr const char* kAccountsFile = "/rundata/config/sim/accounts.ini";

}  // namespace simSeed
