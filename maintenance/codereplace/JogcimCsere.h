#pragma once
// Replacing one wage-item code by another in the stored wage-item lines of the year's recorded
// calculations and, on request, in the relationships' wage tables, for the relationships the
// operator ticked.
//
// Every file the run would change is first copied into the year's AUTOMENT folder and the copy
// read back and compared; only then is anything written. Before the first file changes, the
// list of files and their copies is written into "JOGCCSERE.NPL" of the year folder: a run that
// fails halfway (or a workstation that stops in the middle) puts every file back from its copy,
// either at once or at the next opening of the company, so the year never holds the new code in
// some files and the old one in others.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/Rekordok.h"
#include "masterdata/relationships/JogviszonyAdatok.h"

// A relationship by employee code and relationship number.
using JogviszonyKulcs = std::pair<int32_t, int32_t>;

extern const char* const kJogcimCsereFejsor;

// The relationship list of the window: one line per relationship of JOGVISZ.DTA in file order,
// each with its relationship's key. `hianyzo` gets the employee code of a relationship whose
// employee is missing (the list is then not usable and comes back empty).
std::vector<JogviszonyListaTetel> JogcimCsereLista(std::optional<int32_t>& hianyzo);
// The relationship a list line stands for: its first two words, the employee code and the
// relationship number ({-1, -1} parts when not numbers).
JogviszonyKulcs JogcimCsereSorKulcs(const std::string& sor);

// Whether the company's catalogue holds `kod` as an item (not a caption line).
bool JogcimCelKodLetezik(const std::string& kod);
// The central catalogue's record of `kod`; nothing when it has none.
std::optional<JRtype> KozpontiJogcim(const std::string& kod);

struct JogcimCsereOpciok {
  std::string regi;                 // padded with blanks to 8
  std::string uj;                   // padded with blanks to 8
  std::set<JogviszonyKulcs> jelolt; // the ticked relationships
  bool bertablak = false;           // the wage tables too
  std::optional<JRtype> ujTetel;    // set: wage-table lines become this item
};

struct JogcimCsereFajl {
  std::string nev;     // the file's name in the year folder
  int csere = 0;       // lines changed in it
  bool bertabla = false;
};

struct JogcimCsereEredmeny {
  int tarolt = 0;      // lines of the recorded calculations changed
  int bertabla = 0;    // wage-table lines changed
  std::vector<JogcimCsereFajl> fajlok;  // every file changed, in the order written
};

// The replacement. `csik(done, total)` follows the files read. Throws IoError, or
// std::runtime_error with a Hungarian text when a safety copy cannot be made or does not read
// back the same; either way every file is then as it was.
JogcimCsereEredmeny JogcimCsere(const JogcimCsereOpciok& o,
                                const std::function<void(int64_t, int64_t)>& csik = {});

// Puts back the files of a replacement that stopped halfway (its list left in the year folder)
// from their safety copies. True when there was one to put back. Called when a company opens.
bool FelbehagyottJogcimCsereVisszaallitasa();
