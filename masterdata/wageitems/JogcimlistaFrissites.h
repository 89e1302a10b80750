#pragma once
// The company's wage-item list ("JOGC<year>.DTA" in the year folder) kept in step with the
// central one in W, and the relationships' standing items kept in step with the list.

// At the company opening: a new company gets a copy of the central list; a list shorter than the
// central one takes the central items over (the company's own items stay, its own 8503, 8505 and
// 8506 give way to the central ones), and is sorted by code.
void CegesJogcimlistaSzinkron();

// The database refresh: rebuilds the company's list from the central one. `ujlista`: start from
// an empty company list (the old one is kept in "JOGC<year>.MEN"); `jogcimFriss`: carry the
// catalogue's settings into the relationships' standing items ("BERTABLA.DTA").
void CegesAlaplistaEllenorzes(bool ujlista, bool jogcimFriss);
