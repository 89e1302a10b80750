// Alone in its file: the generated header changes once a day, and only this file is compiled
// again for it.
#include "app/FoformUnit.h"

// Written into the build folder by scripts/forditas-datum.cmake at every build.
#include <ForditasDatum.h>

const char* ForditasDatum() { return SALVIX_FORDITAS_DATUM; }
