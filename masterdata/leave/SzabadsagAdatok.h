#pragma once
// The routines of the leave and family data without their window: the employee's record in
// "DOLGSZAB.DTA", the family tax allowance proposal, the leave hours, the pro-rata calculator's
// figures and the leave taken by a relationship according to its recorded months.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/files/RecordFile.h"
#include "core/files/RekordMuveletek.h"
#include "masterdata/domain/SzabadsagHely.h"
#include "masterdata/Rekordok.h"

// The monthly family tax allowance of each child when `gyermekek` children are entitled: one
// amount for fewer than three, a higher one from three on.
double GyermekenkentiKedvezmeny(int gyermekek);

// Days from one date to the other, both counted, for the leave reports and cards (the rule of
// ElteltNapok: 0 when either is not a date of the data year, 1 when the second is earlier).
int ElteltNapokSzab(const std::string& tol, const std::string& ig);

// --- The record ---

// Reads employee `ssz`'s record of W/C/Y/DOLGSZAB.DTA into `r`; false, `r` untouched, when the
// employee has none (the first record with the code is the one).
bool SzabadsagOlvasas(int32_t ssz, DOLGSZABtype& r);
// Writes `r` over the employee's record, or appends it when there is none yet.
void SzabadsagRogzites(DOLGSZABtype& r);
// The same for the sheet that read the record as `olvasott` (`volt`: there was one to read): it
// is written back only while unchanged (`RekordVisszairas`), and a new one is appended only while
// the employee still has none.
VisszairasEredmeny SzabadsagVisszairas(DOLGSZABtype& r, OlvasottRekord<DOLGSZABtype>& olvasott, bool volt);

// The relationship whose job entry and dates the window uses, left in `JOGVISZrek`: the
// employee's last active relationship in file order; without an active one the first in file
// order; the defaults when the employee has none. Its job entry in force on December 31 is
// left in `JOGVMUNKrek`.
void SzabadsagJogviszony(int32_t ssz);

// --- Family tax allowance ---

// The proposal for every child row of `r`: named and entitled children get the monthly amount
// by their count and the period from their birth in the data year (else January 1) to December
// 31; every other row gets 0 and blank dates.
void KedvezmenyJavaslat(DOLGSZABtype& r);
// The ten amounts added up.
double OsszesKedvezmeny(const DOLGSZABtype& r);
// Amounts given but the sharing not chosen: the record may not be stored.
bool MegosztasHianyzik(const DOLGSZABtype& r);

// --- Hours ---

// Leave days turned into hours by the daily hours, rounded to a whole number, halves to even.
int64_t SzabadsagOrak(double napok, double napiora);

// --- Pro-rata calculator ---

struct SzabadsagAranyositas {
  std::string belep, kilep;  // the period worked within the data year
  int napok = 0;              // its days, both ends counted
  double arany = 0;           // napok / 365, five decimals
  double idoaranyos = 0;      // the yearly days times the ratio
};
// The period of relationship `jv` within the data year and the share of `evesNap` days.
SzabadsagAranyositas SzabadsagAranyositasa(const JVtype& jv, double evesNap);
// The share typed back as whole days, halves away from zero.
int32_t IdoaranyosNapok(const std::string& idoaranyos);

// --- Leave taken ---

// The paid leave days of relationship `jvssz` of employee `ssz` in months 1 to `honap` of the
// data year, counted only from working-time records tied to a recorded calculation; the hours
// of those days go to `kivettora` (a day without stated hours counts the daily hours of the job
// entry the record names). Reads the local copies of the month files and of the job entries,
// refreshed first.
int KivettSzabadsag(int32_t ssz, int32_t jvssz, int honap, double& kivettora);

// The same for many relationships (a batch of payslips): the local copies are refreshed and read
// once, when it is made, instead of for every relationship.
class KivettSzabadsagok {
 public:
  // `csak`, when given: the only employees asked for (sorted codes); only their records are kept.
  explicit KivettSzabadsagok(int honap, const std::vector<int32_t>* csak = nullptr);
  int Kivett(int32_t ssz, int32_t jvssz, double& kivettora) const;

  // A recorded month's paid leave of one working-time record: the month's count of leave days
  // and the hours of each leave day (a day without hours is worth the job entry's daily hours).
  struct HaviSzabadsag {
    int32_t bejegyzes = 0;
    int32_t napok = 0;
    std::vector<double> orak;  // each leave day's hours in the record's order, 0: not given
  };
  using Kulcs = std::pair<int32_t, int32_t>;  // employee, relationship
  using HaviSzabadsagok = std::map<Kulcs, std::vector<HaviSzabadsag>>;
  using MunkaBejegyzesTabla = std::map<Kulcs, std::vector<JVMtype>>;

 private:
  std::shared_ptr<const MunkaBejegyzesTabla> bejegyzesek_;
  std::vector<std::shared_ptr<const HaviSzabadsagok>> honapok_;  // months 1 to the month asked
};

// --- Leave when a relationship ends ---

// What the employee in `DOLGOZOKrek` is due for the part of the year of the relationship in
// `JOGVISZrek` (its dates as typed) and what the relationship took in months 1 to 12. The due
// days are the prorated entitlement in whole days, halves to even, plus the opening and the
// supplementary days, which are never prorated. Leaves `DOLGSZABrek` as `EvesSzabadsag` does.
struct KilepesiSzabadsag {
  int64_t jar = 0;
  int kivett = 0;
};
KilepesiSzabadsag KilepesiSzabadsagAdatok();
// The prompt to settle the leave of a leaver, empty when the two agree.
std::string KilepesiSzabadsagUzenet(const KilepesiSzabadsag& s);
