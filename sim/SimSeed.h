// Seeding the simulator's phone root with what a phone ships with and some
// demo data. Only what is missing is written, so a user's changes stay.
#pragma once

#include <QString>

namespace simSeed {

// Seeds the phone root that PHONE_ROOT names. False when something could not be written.
bool seedPhoneRoot();

// The ini file with the simulated accounts and PSTN switch.
constexpr const char* kAccountsFile = "/rundata/config/sim/accounts.ini";

}  // namespace simSeed
