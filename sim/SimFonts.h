// The simulator's fonts: the few a phone ships, rather than every font of
// the machine.
#pragma once

namespace simFonts {

// Before the application exists: makes fontconfig's configuration one of the
// simulator's own that holds only the phone's fonts (DejaVu Sans, and Droid
// Sans Fallback for the Chinese letters) with the usual rendering settings.
// Qt then neither has fontconfig read its configuration files (some fifty,
// and every template beside them, a quarter of the simulator's start) nor
// lists every font installed. Nothing changes when the user chose a
// configuration (FONTCONFIG_FILE or FONTCONFIG_PATH set) or a font file is
// missing. True when the simulator's configuration is in use.
bool usePhoneFonts();

}  // namespace simFonts
