#include "app/FoformUnit.h"

void Megnyitas() {}
