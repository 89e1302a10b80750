#include "masterdata/jobentries/FeorTabla.h"

#include <algorithm>

#include "core/files/IoError.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/files/TextFile.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"

namespace {

constexpr size_t kKodSzel = 8, kNevSzel = 60;
constexpr size_t kUjkodOszlop = 51, kEredmenySzel = 49;

// Cut or padded to exactly `szel`, leading blanks kept: the codes' columns stay in place.
std::string Pontosan(const std::string& s, size_t szel) {
  std::string t = s.substr(0, szel);
  t.resize(szel, ' ');
  return t;
}

bool CsakSzamjegy(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

const char* const kFeorListaFejlec = "Régi FEOR Megnevezés                              Új FEOR  Megnevezés";

std::string FeorListaSor(const FEORtype& r) {
  return (" " + Pontosan(r.regikod, kKodSzel)).substr(0, 9) + " " + BalraIgazitVag(r.reginev, 40) + " " +
         Pontosan(r.ujkod, kKodSzel) + " " + BalraIgazitVag(r.ujnev, 40);
}

std::vector<std::string> FeorLista() {
  std::vector<std::string> v;
  FEORTABLnyitas();
  OpenForBlock z(FEORTABLfile);
  for (const auto& raw : ReadAllRecordsRaw(FEORTABLfile)) {
    FEORtype r;
    r.FromBytes(raw.data());
    v.push_back(FeorListaSor(r));
  }
  z.Close();
  return v;
}

std::string FeorEredmeny(const std::string& sor) {
  return Pontosan(sor.size() > kUjkodOszlop ? sor.substr(kUjkodOszlop) : std::string(), kEredmenySzel);
}

FeorImportEredmeny FeorImport(const std::string& txtUtvonal) {
  FeorImportEredmeny e;
  std::string szoveg;
  try {
    szoveg = ReadFilePatiently(txtUtvonal, false);
  } catch (const IoError&) {
    e.olvashato = false;
    return e;
  }
  FEORTABLnyitas();
  OpenForBlock z(FEORTABLfile);
  // The codes present and the appends are one step: a colleague's import meanwhile would put its
  // rows at the places written here, or a code in twice.
  RekordIrasLepes lepes(FEORTABLfile);
  std::vector<std::string> kodok;
  for (const auto& raw : ReadAllRecordsRaw(FEORTABLfile)) {
    FEORtype r;
    r.FromBytes(raw.data());
    kodok.push_back(Pontosan(r.ujkod, kKodSzel));
  }
  int sorszam = 0;
  for (const std::string& sor : SzovegSorai(szoveg)) {
    ++sorszam;
    if (Levag(sor).empty()) continue;
    const std::string kod = Levag(TabMezo(0, 3, 0, sor));
    const std::string nev = JobbLevag(TabMezo(0, 4, 0, sor));
    // A code is never cut or guessed at: a wrong code in the shared table would reach every
    // company's returns, so such a line is left out and named.
    std::string hiba;
    if (std::count(sor.begin(), sor.end(), '\t') < 2 || kod.empty()) hiba = "nincs benne kód";
    else if (!CsakSzamjegy(kod)) hiba = "a kód nem csak számjegyekből áll (" + kod.substr(0, 20) + ")";
    else if (kod.size() > kKodSzel) hiba = "a kód 8 karakternél hosszabb (" + kod.substr(0, 20) + ")";
    if (!hiba.empty()) {
      ++e.hibas;
      e.kihagyott.push_back(std::to_string(sorszam) + ". sor: " + hiba);
      continue;
    }
    FEORtype r;
    r.regikod = std::string(kKodSzel, ' ');
    r.reginev = std::string(kNevSzel, ' ');
    r.ujkod = Pontosan(kod, kKodSzel);
    r.ujnev = Pontosan(nev, kNevSzel);
    if (std::find(kodok.begin(), kodok.end(), r.ujkod) != kodok.end()) continue;
    RekordHozzafuzes(FEORTABLfile, r);
    kodok.push_back(r.ujkod);
    ++e.felvitt;
  }
  z.Close();
  return e;
}

std::string FeorImportUzenet(const FeorImportEredmeny& e) {
  std::string s = std::to_string(e.felvitt) + " tételt felvittem.";
  if (e.hibas == 0) return s;
  s += " " + std::to_string(e.hibas) + " hibás sort kihagytam:";
  // A message box holds a screenful; the rest is counted.
  constexpr size_t kLegfeljebb = 15;
  for (size_t i = 0; i < e.kihagyott.size() && i < kLegfeljebb; ++i) s += "\r" + e.kihagyott[i];
  if (e.kihagyott.size() > kLegfeljebb) s += "\r... és még " + std::to_string(e.kihagyott.size() - kLegfeljebb) + " sor.";
  return s;
}
