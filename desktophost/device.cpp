/*
 * Records each requested backlight level in the mutex-guarded host state.
 */
#include "device.h"

#include "hoststate.h"

void dev_set_backlight_level(int nLevel)
{
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    state.backlightLevels.append(nLevel);
}
