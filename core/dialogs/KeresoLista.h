#pragma once
// The list with incremental search that every list window uses: typing extends a search text
// that selects the first matching line, Enter moves to the next match, Esc ends the search;
// "Keressük: " + the text and the hint show while a search runs. A window owns its controls and
// its `kereso` field; this ties them together and tells the window what happened through hooks.
//
// List lines end with the record's number in the file between "[" and "]"; ListaSor builds such
// a line and RekordSzam reads the number of the selected one back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Controls.h"

// Where a search text may stand in a line, compared in upper case.
// The hint shown beside the search text while a search runs.
inline constexpr const char* kKeresesTajekoztato = " A keresésből az ESC lenyomásával tud kilépni ";

enum class KeresesMod {
  Barhol,          // anywhere in the line
  Oszloptol,       // starting at column `oszlop` (0-based) or later
  SzamjegyElejen,  // digits only: at the start of the line, after its leading blanks;
                   // any other text anywhere
};

struct KeresesBeallitas {
  KeresesMod mod = KeresesMod::Barhol;
  int oszlop = 0;
};

// True when `szoveg` stands in `sor` as `b` asks.
bool SorIlleszkedik(const std::string& sor, const std::string& szoveg, const KeresesBeallitas& b);
// The first of `sorok` from `tol` on where `szoveg` stands; -1 when none.
int ListaKereses(const std::vector<std::string>& sorok, int tol, const std::string& szoveg,
                 const KeresesBeallitas& b = {});

// "szoveg[n]": a list line that finds record `n` of its file again.
std::string ListaSor(const std::string& szoveg, int64_t rekordSzam);

class KeresoLista {
 public:
  KeresoLista(ui::ListBox& lista, ui::Label& keresoLabel, ui::Label& tajekLabel, std::string& kereso,
              KeresesBeallitas b = {});

  // A line was selected by the search (the window refreshes what shows the selected line).
  std::function<void()> OnKivalasztas;
  // Enter without a search text: the selected line is chosen.
  std::function<void()> OnValasztas;
  // Esc without a search text: the window closes.
  std::function<void()> OnBezaras;

  // The list's key handlers; connect them to the list's OnKeyPress and OnKeyDown.
  void KeyPress(char& key);
  void KeyDown(int& key);
  // Ends the search (the window closes, or the list is loaded again).
  void Befejezes();
  // Shows the search state on the two labels.
  void Kijelzes();
  // The record number of the selected line ("[n]"), -1 when no line is selected or it has none.
  int32_t RekordSzam() const;

 private:
  void Kivalaszt(int sor);
  ui::ListBox& lista_;
  ui::Label& keresoLabel_;
  ui::Label& tajekLabel_;
  std::string& kereso_;
  KeresesBeallitas beallitas_;
};
