#pragma once
// The employee list printouts: the simple list (one line per relationship) and the detailed one
// (the same line in bold with five detail lines).
#include <functional>
#include <string>

struct DolgozoListaOpciok {
  bool reszletes = false;
  bool kilepettNelkul = false;    // "Kilépetteket is" not ticked
  bool csakAktiv = false;
  bool csakCsokkent = false;
  bool egyszerusitett = true;     // "Egyszerűsített fogl. is"
  int jvFajt = 0;                 // 0 everybody, k > 0 the special kind k - 1
  std::string irsz;               // workplace postcode, matched by its beginning
  std::string kezd = "0000.00.00";
  std::string vege = "9999.99.99";
  // The job entries read (the sorted local copy of the job-entry file).
  std::string jogvmunk;

  // The configurable list: one entry per job entry with the ticked blocks.
  bool egyedi = false;
  bool utolsoErv = false;         // "Csak utolsó érvényes jogviszony"
  bool nev = false, allLak = false, bank = false, onyp = false, mnyp = false, brutto = false, szul = false,
       statusz = false, epenzt = false, munkahely = false, gyermek = false, iskvegz = false, cskmkp = false;
  // Progress of the configurable list, 0..100.
  std::function<void(int)> csik;
};

// Writes the simple or detailed list into the open print file.
void DolgozoListaNyomtatas(const DolgozoListaOpciok& o);
// Writes the configurable list into the open print file.
void DElistaPRN(const DolgozoListaOpciok& o);
