#pragma once
// The database refresh window "Adatbázisok frissítése" and the work it runs: the company's
// wage-item list rebuilt from the central one, optionally the catalogue's settings carried into
// the relationships' standing items, the reference files copied, new central posting rules added.
#include <string>

// Rebuilds the company's wage-item list from the central one. `ujlista`: start from an empty
// company list (the old one is kept in "JOGC<year>.MEN"); `jogcimFriss`: carry the catalogue's
// settings into the relationships' standing items ("BERTABLA.DTA").
void CegesAlaplistaEllenorzes(bool ujlista, bool jogcimFriss);
// Adds the central posting rules the company's file lacks.
void UjKONTtetelek();
// Copies the reference files (every one with `mindet`, otherwise the newer ones when W holds
// another version's files) and then adds the new posting rules.
void AdatFileFrissites(bool mindet);
// The whole refresh as the window's "Rendben" runs it.
void AdatbazisFrissites(bool mindet, bool ujlista, bool jogcimFriss);
