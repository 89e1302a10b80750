#pragma once
// The maintenance routines' own files in the data-file catalogue.
#include "core/files/AdatFajlKatalogus.h"

// Relationships of deleted employees, moved out of "JOGVISZ.DTA" by the clean-up.
extern const AdatFajl kTJOGVISZfajl;
// The twelve months' results joined for the whole-year list of the stored summaries.
extern const AdatFajl kBERJ13fajl;
