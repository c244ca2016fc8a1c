// Device controls of the host.
#pragma once

// Sets the display back-light to nLevel (0 to 100).
void dev_set_backlight_level(int nLevel);
