#pragma once
// Connects the windows and reports that are part of the program to the main menu's targets.
// Run once at start-up, before the menu is built.
void FomenuCelokBekotese();
