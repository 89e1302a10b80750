#pragma once
// The program-wide handler of errors that no routine handled itself.
#include <cstdint>
#include <exception>
#include <string>

// The text shown for an error message raised at `location`; empty when nothing is to be shown.
std::string HibaKezeloSzoveg(const std::string& uzenet, uint32_t location);
// Location of an exception as eight hex digits' worth: the raising position for our own I/O
// errors; for any other error the window and control whose event raised it (ui::EsemenyHelye).
uint32_t HibaHelye(const std::exception& e);
// Shows the handler's message for `e` (installed into the window layer's dispatcher).
void HibaKezelo(const std::exception& e);
// Installs HibaKezelo as the window layer's error handler.
void HibaKezeloTelepites();
