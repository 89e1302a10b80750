#pragma once
// The statistics' files in the data-file catalogue.
#include "core/files/AdatFajlKatalogus.h"

// The lines of the last monthly labour report (P/C), rewritten by every run.
extern const AdatFajl kTfmunkaFajl;
// The days and amounts of simplified employment per relationship (P/C), rewritten by every run of
// the simplified-employment tables.
extern const AdatFajl kEgysztabFajl;
