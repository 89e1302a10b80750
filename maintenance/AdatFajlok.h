#pragma once
// The files of the maintenance routines, named in the data-file catalogue.
#include "core/files/AdatFajlKatalogus.h"

// P/rendinfo.txt: the system information, written anew by every backup, which packs it.
extern const AdatFajl kRendInfoFajl;
