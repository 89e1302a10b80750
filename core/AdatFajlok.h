#pragma once
// Buffers, file variables, defaults and openers of the application core's own record files.
#include "core/AdatUnit.h"
#include "core/Rekordok.h"

extern SSZCONFtype SSZCONFrek;
extern RecordFile SSZCONFfile;
void SSZCONFalapertek();
void SSZCONFnyitas();
