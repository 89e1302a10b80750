#pragma once
// "Letiltások / Tartási kötelezettségek nyilvántartása": one line per garnishment with the full
// and the outstanding amount; the detailed list adds each garnishment's deductions of the older
// year files and of the company's movement file, their total, and a warning where the total
// does not explain what the garnishment says was paid off.
#include <functional>
#include <string>

struct TartKotListaJelzes {
  std::function<void(const std::string&)> feladat;   // the step under way
  std::function<void(int)> allas;                    // per cent of the garnishments done
};

// Prints into a print file it starts and ends; the preview is the caller's.
void TartKotLista(bool reszletes, const TartKotListaJelzes& jelzes = {});
