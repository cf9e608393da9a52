#include "foundation/diagnostics/timers.h"

// Nothing needs to refer to this, so a linker would not take it from a library. The build therefore
// hands this file's object to every program that uses the foundation.
CTimers g_Timers;
