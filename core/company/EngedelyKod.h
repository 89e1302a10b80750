#pragma once
// The prompt for the day's service access code that guards maintenance commands run with the
// support desk on the telephone.

// Asks for the code, masked as a password; true when it is right or when the master password was
// typed in its place (at once, without asking, on a development installation). A cancel or a
// wrong code is told and gives false. An accepted code, a wrong code and the master password taken
// here go into the usage log; what was typed never does.
bool EngedelyKodKeres();
