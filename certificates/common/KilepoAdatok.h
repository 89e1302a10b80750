#pragma once
// What the leavers' papers are printed from: one value per printout holding the person, the
// relationships that count as one ("egybeJV.dta"), the year's recorded results and wage-item
// lines of the employee, the opening values of earlier employers, the fund memberships, the
// sick-leave days of the working-time records and the garnishments. Every
// paper is a plain function of this value and a copy count writing into the open print job, so a
// paper never reads a shared record buffer that another window may have left on someone else.
//
//   KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(d, jv, munka), EgybeJVtagsag(jv));
//   a.kelte = "2015.06.30";
//   NyomtatasKezdes(); AdatlapNyomt(a, 2); NyomtatasVege();
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/files/DolgozoRekordHelyek.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/Szemely.h"
#include "payroll/Rekordok.h"

// The relationships a paper sums: the one given, or (relationship number 0) every relationship
// listed in "egybeJV.dta".
struct KilepoTagsag {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  std::vector<int32_t> egybe;  // the relationship numbers of "egybeJV.dta", in file order
  // The period those relationships cover together: the first entry and the last exit (the
  // empty date while one of them is open). Empty without "egybeJV.dta".
  std::string belep{}, kilep{};
};

// Whether a record belongs to the paper. The employee code must match; then the relationship
// number, or, for relationship 0, any number listed in "egybeJV.dta".
bool BJadatTartozik(const KilepoTagsag& t, const BJtype& r);
bool JRadatTartozik(const KilepoTagsag& t, const JRtype& r);
// The same for the wage-item lines the papers add up: the "85" lines (benefits in kind and
// cafeteria) are never counted.
bool JRrekTartozik(const KilepoTagsag& t, const JRtype& r);
bool AdatlapTartozik(const KilepoTagsag& t, const ADATLAPtype& r);
bool HMIrekTartozik(const KilepoTagsag& t, const HMIDtype& r);

// Every paper can read all twelve months: the months nobody calculated get their empty files
// (BERJ, BERD and HMID of the year folder), and the local copies are refreshed.
void HaviFajlokLetrehozasa();

// What the papers keep of a working-time record: its keys and its sick-leave days. A year of
// records for a whole office is too much to hold whole.
struct BetegszabadsagNapok {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  int32_t napok = 0;
  explicit BetegszabadsagNapok(const HMIDtype& r);
  // The same from the record's bytes, without decoding its day grid.
  explicit BetegszabadsagNapok(const uint8_t* rekord);
};
bool HMIrekTartozik(const KilepoTagsag& t, const BetegszabadsagNapok& r);

// W/ADATLAP<year>.DEF: the data sheet's row definitions, shipped with the program.
std::string AdatlapDefinicioUtvonal();

// P/C/egybeJV.dta: the relationships of one employee that count as one.
std::string EgybeJVutvonal();
// The membership of `jv` with the relationships "egybeJV.dta" lists (none when it is missing).
KilepoTagsag EgybeJVtagsag(const JVtype& jv);

struct KilepoAdatok {
  Szemely szemely;  // the employee, the relationship certified and its job entry
  KilepoTagsag tagsag;
  std::array<std::vector<BJtype>, 12> eredmenyek;  // the employee's results, months 1..12
  std::array<std::vector<JRtype>, 12> tetelek;     // the employee's wage-item lines
  std::vector<std::string> adatlapKodok;           // row codes of "ADATLAP<year>.DEF", in order
  std::vector<ADATLAPtype> nyitoAdatok;            // the employee's opening values
  std::vector<NYPtype> penztarak;                  // the employee's pension fund memberships
  std::vector<BetegszabadsagNapok> betegszabadsag; // the employee's working time of the year
  std::vector<TKtype> letiltasok;                  // the employee's garnishments, in deduction order
  // A simplified-employment payment certified on its own (the payroll run's papers): the result
  // chosen there. Without it a kind 47 or 48 relationship is certified from its own results.
  std::optional<BJtype> egyEredmeny;
  std::string kelte;                               // the issue date printed
};

// What of the year a run of papers needs: a run of many people reads only that.
struct KilepoReszek {
  bool eredmenyek = true;  // results and opening values
  bool munkaido = true;    // sick-leave days
  bool letiltasok = true;  // garnishments
  bool tetelek = true;     // the results' wage-item lines (with `eredmenyek` only)
};

// The year's files the papers read (the local copies, refreshed first), read once: for one
// employee, or for everyone when a run prints the papers of many. A paper that adds up only the
// results leaves the wage-item lines unread (`tetelek` false).
class KilepoEv {
 public:
  explicit KilepoEv(std::optional<int32_t> csakDolgozo = std::nullopt, KilepoReszek reszek = {});
  KilepoAdatok Adatok(const Szemely& sz, const KilepoTagsag& t) const;

 private:
  // One employee's results and wage-item lines (a run for one employee only).
  struct Dolgozo {
    std::array<std::vector<BJtype>, 12> eredmenyek;
    std::array<std::vector<JRtype>, 12> tetelek;
  };
  std::unordered_map<int32_t, Dolgozo> dolgozok_;
  // Records of every employee side by side, sorted by employee code once read, each employee's
  // in the order read: an entry of its own for every employee of a large office is memory taken
  // afresh many times over.
  template <class R>
  struct Kulcsonkent {
    std::vector<R> v;
    void Rendezes();
    std::vector<R> Dolgozoe(int32_t ssz) const;
  };
  Kulcsonkent<ADATLAPtype> nyitoAdatok_;
  Kulcsonkent<NYPtype> penztarak_;
  Kulcsonkent<BetegszabadsagNapok> betegszabadsag_;
  Kulcsonkent<TKtype> letiltasok_;
  std::vector<std::string> adatlapKodok_;
  // Everyone's results and wage-item lines by month: read for the employee asked.
  mutable std::vector<DolgozoRekordHelyek> eredmenyHelyek_, tetelHelyek_;
};

// The same for one employee.
KilepoAdatok KilepoAdatokBetoltese(const Szemely& sz, const KilepoTagsag& t);

// The employment period a paper states: that of the relationships summed together (relationship
// number 0), otherwise that of the relationship certified. First the entry, then the exit.
std::pair<std::string, std::string> IgazoltIdotartam(const KilepoAdatok& a);

// The twelve months' results of the relationship (or the relationships that count as one),
// added field by field.
BJtype BJrekOssz(const KilepoAdatok& a);
// The result a kind 47 or 48 relationship is certified from: the payment chosen, or the
// relationship's own results of the year.
BJtype EgyszerusitettEredmeny(const KilepoAdatok& a);
bool KulonIgazolt(int32_t jelleg);  // kinds 47 and 48 are certified on their own
// The sick-leave days of the year taken in the relationship (or the relationships that count as
// one).
int32_t BetegszabadsagNapjai(const KilepoAdatok& a);
// Whether a garnishment is stated on the leaver's papers: something is still owed, or it is a
// running obligation without a total.
bool IgazolandoTartozas(const TKtype& r);

// --- Blocks every leavers' paper shares ---

// The kind of the relationship as the papers name it: its list name cut before the first "(".
std::string JellegRovidNev(int32_t jelleg);
// The first mandatory pension fund membership of the employee in force on `datum`; none when
// there is none.
std::optional<NYPtype> KotelezoPenztar(const std::vector<NYPtype>& penztarak, int32_t ssz, const std::string& datum);
// The employee's lines of the leavers' certificates: name, birth name, mother's name, birth
// place and date, (the TAJ number,) permanent and temporary address.
std::vector<std::string> DolgozoSorok(const Szemely& sz, bool tajSzammal);
// The company's postcode, town and address, blank-separated.
std::string CegCime();
// "   Kelt: " + the company town and the issue date, padded as the papers print it.
std::string KeltSor(const std::string& behuzas, const std::string& kelte);
// The company's name as the "Kilépő papírokon" setting wants it signed: true and the name when
// a given name is printed.
bool MegadottCegnev();
// Prints the date line (`KeltSor` indented by four) and, three empty lines below, where a name is
// given (`MegadottCegnev`), the line to sign over the company's name; false where none is given,
// for the paper to sign as it does.
bool KeltEsCegAlairas(const std::string& kelte);
