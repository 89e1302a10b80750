#pragma once
// The monthly closing: every result of the month that has no closing date gets the working
// date, so that it can no longer be deleted nor repaired by the monthly data check. Results
// closed before keep their date; nothing else of the file changes.
#include <cstdint>
#include <functional>
#include <string>

// Stamps `datum` (its first 10 characters) into the open results of month `honap` (1..12) as one
// change of the company: either every open result gets it or none does. Returns how many were
// stamped. `csik` hears the progress 0..100.
int64_t HaviZaras(int honap, const std::string& datum, const std::function<void(int)>& csik = {});
