#pragma once
// The stored summaries of a month or of the whole year: the lines of the list, the record a
// line names, and the check that moves results and lines without their keys to the archives.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "maintenance/common/KarbantartoValtozas.h"
#include "payroll/Rekordok.h"

inline constexpr int kEgeszEv = 13;

inline constexpr const char* kBJlistaFejsor =
    "SSz. JV JVM Dolgozó neve                   HH    Bruttó [Ft]  Ledolgoz.[Ft]      SZJA [Ft] Rögz.dátum Rögz "
    "Zárás dátum";

enum class BJfajta { Mind, Normal, Egyszerusitett };

struct BJlistaSzuro {
  int honap = 0;                  // 1..12, or kEgeszEv
  BJfajta fajta = BJfajta::Mind;
  std::optional<int32_t> ssz{};   // only this employee
  std::optional<int32_t> jvssz{}; // only this relationship number
};

// The lines of a list laid end to end in one buffer: a year of a large office is hundreds of
// thousands of lines, and a string of its own for each was most of the list's time and memory.
class BJsorok {
 public:
  size_t size() const { return vegek_.size(); }
  bool empty() const { return vegek_.empty(); }
  std::string_view operator[](size_t i) const {
    const size_t eleje = i == 0 ? 0 : vegek_[i - 1];
    return std::string_view(szoveg_).substr(eleje, vegek_[i] - eleje);
  }
  // Room for about `sorok` lines, taken once instead of growing by doubling.
  void Foglal(size_t sorok);
  void Hozzaad(std::string_view sor) {
    szoveg_ += sor;
    vegek_.push_back(szoveg_.size());
  }

 private:
  std::string szoveg_;
  std::vector<size_t> vegek_;  // where each line ends in szoveg_
};

struct BJlista {
  std::string fajl;                  // the file the lines number the records of
  BJsorok sorok;                     // each ends in "[" + the record number in the listed file + "]"
  std::vector<uint64_t> lenyomatok;  // each line's record as it was listed (BJlenyomat), line by line
  std::vector<int32_t> hianyzok;     // employee codes not found, each once, in order of appearance
};

// Refreshes the local copy of the month's results, or for the whole year joins the twelve
// months' copies into P/C/Y/BERJ13.DTA (months with no file left out), and builds the lines of
// the records the filter lets through. A month with no results gives an empty list.
BJlista TaroltOsszesitok(const BJlistaSzuro& szuro);
// One message for every employee the list could not find.
std::string HianyzoDolgozokUzenete(const std::vector<int32_t>& hianyzok);

// A digest of a result record's bytes, whole: what a list line keeps of the record it shows.
uint64_t BJlenyomat(const uint8_t* rekord);
// The record a line of the list for `honap` (1..12, or kEgeszEv) was made from, found again by
// its whole content in the month's results as they are now (every month's for the year), never by
// its place in a local copy another copy or window may have refreshed since: record `n` of the
// list's file when it still is that record, else the same record wherever it is now; nothing when
// it has changed or is gone.
std::optional<BJtype> BJlistaRekord(int honap, int64_t n, uint64_t lenyomat);

// The check of a month's results and lines: a result or line whose employee, relationship or
// job entry is 0 is damaged. Without `javitas` only counted; with it, the damaged results move to
// TBRJ<mm>.DTA and the damaged lines (by their own keys) to TBRD<mm>.DTA, as one change. A
// damaged result of a closed month is not moved unless `lezartKerdes` agrees.
struct BJellenorzes {
  int64_t hibas = 0;        // damaged results
  bool elvetve = false;     // the operator kept the closed month as it was
};
BJellenorzes BJadatEllenorzes(int honap, bool javitas, const Kerdes& lezartKerdes);
std::string BJellenorzesUzenete(bool javitas, int64_t hibas);
