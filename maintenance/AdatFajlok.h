#pragma once
// The files of the maintenance routines, named in the data-file catalogue.
#include "core/files/AdatFajlKatalogus.h"

// P/rendinfo.txt: the system information, written anew by every backup, which packs it.
extern const AdatFajl kRendInfoFajl;
// W/C/CSOMAG.DCF: the company's last backup package, made anew by every backup (never packed
// into the next one).
extern const AdatFajl kCSOMAGfajl;
// The last folder chosen for a backup (P/C) and the copy a restore of a safety package unpacks from.
extern const AdatFajl kMentUtvFajl;
extern const AdatFajl kVisszaCsomagFajl;
