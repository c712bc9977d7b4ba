// The events are header-only; this unit gives the library an object file.
#include "src/events/ColoringEvents.h"
