#pragma once
// The forms of the export window and the exporter of each. An exporter is a plain function over
// the export context and what the window chose; it plugs in with one line of the table in
// AbevExportok.cpp. A form without an exporter stays disabled in the main menu.
#include <functional>
#include <string>
#include <vector>

#include "taxexport/importfiles/ExportKornyezet.h"

enum class AbevForma { N1508, N1558, T1041, T1042, M29, M30, M30nyomtatas, Ismeretlen };

// The form a window name (`nyomtatvany`, as the main menu sets it) stands for.
AbevForma AbevFormaNevbol(const std::string& nyomtatvany);
inline bool EvesForma(AbevForma f) {
  return f == AbevForma::M29 || f == AbevForma::M30 || f == AbevForma::M30nyomtatas;
}
// The first file number of the form's per-employee files.
int AbevKezdoSzamlalo(AbevForma f);

// A line of the relationship list: its text (the record number in "JOGVISZM.DTA" between the
// last brackets, the employee code in its first four characters) and its tick.
struct AbevJVsor {
  std::string szoveg;
  bool jelolt = false;
  // The monthly return's line whose relationship had no calculation of the month when the list
  // was made: one recorded since is asked about at the export.
  bool szamfejtetlen = false;
  // The monthly return's line whose relationship had a calculation when the list was made: one
  // deleted since stops the export while the line is ticked.
  bool szamfejtett = false;
  // The relationship and the work-list record the line was made from: what the exports act on,
  // whatever the line shows (-1: not given, read from the text).
  int32_t ssz = -1;
  int32_t jvssz = -1;
  int32_t rekord = -1;
};

// What the window hands an exporter besides the context.
struct AbevValasztas {
  std::string nyomtatvany;
  std::vector<AbevJVsor> jvlista;
  std::string jvlistaFajl;         // "JOGVISZM.DTA" of the program folder the lines point into
  // Certificate options.
  bool egyszTilt = false;          // "Egyszerűsített kifiz. tiltása"
  bool egyszLevonassal = false;    // "Egyszerűsítettből mentesített összeg levonása"
  bool EFOminber = true;           // the exempt daily amount: 4830 (minimum wage), else 5620
  bool adonyilTilt = false;        // "Adónyilatkozat tiltása a kijelöltek nyomtatásakor"
  bool jvOsszevon = false;         // "Jogviszonyok összevonása"
  bool kellJKedv = false;          // the contribution-allowance table even without family allowance
  std::function<void(int)> csik;   // progress, 0..100
};

// An exporter may take the tick off the lines it has done; the window shows the list back.
using AbevExportFuggveny = std::function<void(ExportKornyezet&, AbevValasztas&)>;

// The exporter of a form; empty until it is built.
AbevExportFuggveny AbevExportor(AbevForma f);
// Tests stand in for an exporter here (an empty function takes the stand-in back).
void AbevExportorHelyettes(AbevForma f, AbevExportFuggveny fv);
inline bool AbevExportKesz(const std::string& nyomtatvany) {
  return static_cast<bool>(AbevExportor(AbevFormaNevbol(nyomtatvany)));
}
