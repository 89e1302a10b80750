#pragma once
// The line pieces both payslip layouts are made of: the left margin, the amount columns, the
// rule, the item line and its multiplier note, and the buffers a payslip prints from.
#include <initializer_list>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"
#include "payroll/payslips/Berlap.h"

namespace berlap {

inline const std::string kMargo(10, ' ');

// amount(12): two decimals, grouped, right-aligned in 12.
std::string Osszeg(double x);
// amount(10,0).
std::string Osszeg10(double x);
// The number right-aligned in `szel` with `tizedes` decimals and a decimal point, as the payslip
// prints its plain figures.
std::string Szam(double x, int szel, int tizedes);
// The text cut or blank-padded to exactly `szel` characters (leading blanks kept).
std::string Mezo(const std::string& s, int szel);
// The shortest decimal text of a value, with a decimal comma ("2", "0,5").
std::string Rovid(double x);
// The same with its thousands grouped as the payslip's amounts are ("12'500", "4'545,455").
std::string TagoltRovid(double x);

void Sor(const std::string& s = {});
void Sor(std::string&& s);
// The margin and 75 hyphens.
void Vonal();
// Bold: margin, caption (its last character is the sign column), amount(12), " Ft".
void OsszegSor(const std::string& felirat, double x);
// Bold: margin and a heading.
void Cim(const std::string& felirat);

// " (" szorzo "X" base " Ft)" when the multiplier is above 1, else empty; a percent item shows
// its base times its value.
std::string SzorzoMegjegyzes(const JRtype& t);
// margin, [extra blanks], code, blank, name (50), sign, amount(12), " Ft", note.
void TetelSor(const JRtype& t, const std::string& nev, char elojel, double x, const std::string& megj,
              const std::string& elotte = {});

// Puts the calculation's records into the program-wide buffers the shared rules read
// (relationship, job entry, employee, settings, result, working time) and gives every buffer it
// touches back when the payslip is done.
class Pufferek {
 public:
  explicit Pufferek(const BerlapAdatok& a);
  ~Pufferek();
  Pufferek(const Pufferek&) = delete;
  Pufferek& operator=(const Pufferek&) = delete;

 private:
  JVtype jv_;
  JVMtype jvm_;
  DOLGOZOKtype dolgozo_;
  DOLGSZABtype szab_;
  CONFIGtype config_;
  BJtype bj_;
  HMIDtype hmid_;
  DBtype bank_;
  TKtype tk_;
};

// Whether the code begins with one of the prefixes.
bool Kezdet(const JRtype& t, std::initializer_list<const char*> elotagok);
// Whether a line with an amount has a code beginning with one of the prefixes.
template <class Tetelek>
bool VanTetel(const Tetelek& tetelek, std::initializer_list<const char*> elotagok) {
  for (const JRtype& t : tetelek)
    if (t.sz_ert != 0 && Kezdet(t, elotagok)) return true;
  return false;
}

// The day counts of the month the split lines are made of.
struct Napok {
  int ledolg = 0, szab = 0, tavollet = 0, beteg = 0, tappenz = 0, unnep = 0;
};
Napok NapSzamok(const HMIDtype& h);

// The note of a performance-pay line: its percentage and the wage of the worked time it is of;
// empty for a line without a multiplier.
std::string TeljesitmenyMegjegyzes(const JRtype& t, double ledolgozott);

// margin, decision number (at least 7) and beneficiary (58 in all), " -", amount(12), " Ft *".
void LetiltasNyomtatas(const LetiltasSor& s);

// Yearly leave days (the entitlement rounded, plus the carried-over and children's days) and the
// days and hours taken up to the month; the hours of the year as stored, or from the days. Asked
// while the payslip's buffers are lent (inside its Pufferek, none of them changed since).
struct SzabadsagAdatok {
  int evesNap = 0;
  int kivettNap = 0;
  int korabbanKivett = 0;     // the leave record's days taken before the months kept (in kivettNap)
  double kivettOra = 0;
  double evesOra = 0;
};
SzabadsagAdatok Szabadsag(const BerlapAdatok& a);

}  // namespace berlap
