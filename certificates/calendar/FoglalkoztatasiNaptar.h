#pragma once
// The employment calendar ("munkaidő kartonja"): one landscape page per relationship with twelve
// small month calendars showing each day's recorded kind, a column of day and hour totals and the
// relationship's job entries. It is drawn directly on the printer's page, not written into the
// print file, so the drawing takes a window-layer canvas and a test records what is drawn.
//
//   const FoglNaptarEv ev(kulcsok);                  // the year's working time, read once
//   EgyNapt(canvas, ev.Adatok(SzemelyErtek(d, jv, munka), munkak));
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "certificates/common/KijeloltJogviszony.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/Szemely.h"
#include "payroll/Rekordok.h"
#include "ui/Controls.h"
#include "ui/Printer.h"

// A month as the calendar draws it: the day of the month in each Monday-first slot (0 for none)
// and the day's kind there (99: the month has no recorded data).
struct NaptarHonap {
  std::array<int32_t, HMIDtype::kNapok> nap{};
  std::array<int32_t, HMIDtype::kNapok> tipus{};
};
inline constexpr int32_t kNincsRogzitve = 99;

// The totals column: day counts of the recorded months and the hours the working-time records
// hold for those days.
struct NaptarOsszesito {
  std::array<int32_t, HMIDtype::kSzamlalok> szamlalok{};  // the day counters, recorded months added
  std::array<double, 26> tipusOra{};                      // hours of the days of each kind 1..25
  double naptariOra = 0;                                  // hours of every day of the recorded months
  int32_t nincsAdat = 0;                                  // days of the months without recorded data
  int32_t munkanap = 0;                                   // working days of the recorded months
  double munkanapOra = 0;                                 // hours recorded on those working days
};

// One month of one relationship: the standard month `alap`, then its working-time records that
// belong to a calculation (`rekordok`, in file order; none: a month without recorded data). Adds
// the month to `ossz`.
NaptarHonap NaptarHonapja(int honap, const HaviNaptar& alap, const std::vector<HMIDtype>& rekordok,
                          NaptarOsszesito& ossz);

// The day kind's two-character label ("D ", "FS", ...); two blanks for a kind without one.
std::string NapTipusJel(int32_t tipus);

struct FoglNaptarAdatok {
  Szemely szemely;                        // the job entry in force at 31 December (pay method)
  std::array<NaptarHonap, 12> honapok;
  NaptarOsszesito ossz;
  std::vector<JVMtype> munkak;            // the relationship's job entries, in file order
};

// The twelve months of the relationships asked for, from the local copies of HMID01..12, each
// file read once.
class FoglNaptarEv {
 public:
  using Kulcs = std::pair<int32_t, int32_t>;   // employee, relationship
  explicit FoglNaptarEv(const std::set<Kulcs>& kulcsok);
  FoglNaptarAdatok Adatok(const Szemely& sz, std::vector<JVMtype> munkak) const;

 private:
  // A relationship's year kept small, since a large office's are held at once: the day kinds of
  // the recorded months a byte each (a kind beyond a byte is kept apart), the days of the month
  // and the kinds of the months without data once for everyone.
  static constexpr int8_t kKulon = INT8_MAX;
  struct Ev {
    NaptarOsszesito ossz;
    uint16_t rogzitett = 0;  // a bit per recorded month
    std::array<std::array<int8_t, HMIDtype::kNapok>, 12> tipus{};
  };
  std::vector<Kulcs> kulcsok_;  // sorted
  std::vector<Ev> evek_;        // in the order of `kulcsok_`
  std::map<std::tuple<size_t, size_t, size_t>, int32_t> kulonTipusok_;  // (relationship, month, slot)
  std::array<NaptarHonap, 12> ures_{};  // each month without recorded data
};

// One month block with its top-left corner at (xpoz, ypoz).
void EgyHonap(ui::Canvas& c, int honap, const NaptarHonap& h, int xpoz, int ypoz, int xmeret, int ymeret);
// One relationship's page.
void EgyNapt(ui::Canvas& c, const FoglNaptarAdatok& a);

// Every month's working-time file exists (made empty when missing) and its local copy is fresh.
void FoglNaptarHonapokElokeszitese();

// The pages of the ticked lines' relationships (in list order) as one landscape document: every
// relationship record with the same employee and relationship number gets a page, an employee
// without a record none. A line whose place in JOGVISZ.DTA no longer holds its relationship (the
// file sorted, or one before it deleted) gets no page and is told to `hiba`
// (kKijeloltJogviszonyValtozott). Throws when the printer does not take the document.
void FoglNaptarRajzol(ui::Printer& p, const std::vector<KijeloltJogviszony>& sorok,
                      const std::function<void(const std::string&)>& hiba);

// The window's list: the relationship lines of the picker, simplified employment (kind 48) left
// out, each with its record number in JOGVISZ.DTA. `hiba` hears of a relationship whose employee
// is missing (it is listed all the same).
struct NaptarSor {
  std::string szoveg;
  KijeloltJogviszony sor;
};
std::vector<NaptarSor> FoglNaptarLista(const std::function<void(const std::string&)>& hiba);
