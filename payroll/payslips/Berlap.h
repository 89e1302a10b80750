#pragma once
// The payslip of one payroll calculation, in Hungarian ("Bérszámfejtő lap") or German
// ("Lohnjournal"). A payslip is written into the print job its caller opened
// (`NyomtatasKezdes` ... `NyomtatasVege`) and ends with a page break, so a batch prints one
// payslip after the other.
//
// The payslip prints from a `BerlapAdatok`: a recorded calculation is loaded from the month
// files (`RogzitettBerlap`), a calculation still on screen from the engine's context
// (`SzamfejtesBerlap`). The master files it needs besides (bank accounts, garnishments, earlier
// months' working time, leave, the closing text) it reads itself. The program-wide buffers are
// used while printing and are as they were afterwards; the work files are left alone.
//
//   NyomtatasKezdes();
//   BerszamfejtoLap(SzamfejtesBerlap(k), 1);    // or RogzitettBerlap(honap, BERJrek)
//   NyomtatasVege();
//   NyomtatasMutatas();
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/files/Rekordok.h"
#include "core/files/DolgozoRekordHelyek.h"
#include "masterdata/Rekordok.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "payroll/NyersRekordok.h"
#include "payroll/Rekordok.h"
#include "payroll/results/NettoKifizetes.h"

struct SzamfejtesKornyezet;
class BerlapForrasok;

// A master file of a batch, its records looked up by the employee code they start with. A batch
// of a few employees keeps their records as bytes, read when the batch starts. A batch of the
// whole office reads where each employee's records lie and takes them a piece at a time as its
// payslips come in file order (`DolgozoRekordHelyek::Mod::Futas`): the files of a large office
// held whole were most of the month's memory, and a piece read ahead costs no system call a
// payslip.
// Employee codes, sorted: the employees a batch prints for when it is not the whole office.
using BerlapDolgozok = std::shared_ptr<const std::vector<int32_t>>;

template <class R>
class DolgozokRekordjai {
 public:
  // Every employee's records, or only those of the employees in `csak` when given.
  explicit DolgozokRekordjai(const std::string& ut, const BerlapDolgozok& csak = nullptr) {
    if (!csak) {
      egesz_ = std::make_unique<DolgozoRekordHelyek>(ut, R::kSize, DolgozoRekordHelyek::Mod::Futas);
      return;
    }
    r_ = NyersRekordok<R>(ut, [&csak](const uint8_t* p) {
      return std::binary_search(csak->begin(), csak->end(), rec::GetI32(p));
    });
    helyek_ = RendezettHelyek<int32_t>(r_.size(), [this](size_t i) { return r_.Egesz(i, 0); });
  }
  // The employee's records in file order.
  template <class F>
  void Rekordjai(int32_t ssz, F&& rekord) const {
    if (egesz_) {
      egesz_->Rekordjai(ssz, rekord);
      return;
    }
    for (auto [it, vege] = helyek_.Mind(ssz); it != vege; ++it) rekord(r_.Bajtok(it->second));
  }
  std::vector<R> Olvas(int32_t ssz) const {
    std::vector<R> v;
    Rekordjai(ssz, [&](const uint8_t* p) { v.emplace_back().FromBytes(p); });
    return v;
  }

 private:
  // The whole office's file, read as the batch goes: looking it up moves the piece kept.
  std::unique_ptr<DolgozoRekordHelyek> egesz_;
  NyersRekordok<R> r_;
  RendezettHelyek<int32_t> helyek_;
};

struct BerlapAdatok {
  int honap = 0;              // the month printed; outside 1..12 the period reads " egyedi"
  bool betekinto = false;     // the calculation is not recorded
  BJtype eredmeny;
  DOLGOZOKtype dolgozo;
  JVtype jogviszony;
  JVMtype munka;              // the job entry the calculation used
  HMIDtype munkaido;          // the month's working time of the calculation
  std::vector<JRtype> tetelek;    // the calculation's wage-item lines, in their stored order
  std::vector<TKMtype> mozgasok;  // garnishment movements; the payslip takes those of the calculation
  CONFIGtype config;          // the company settings the payslip obeys
  // The files a batch's payslips read besides their own records, read once for the batch; none:
  // the payslip reads them itself.
  std::shared_ptr<const BerlapForrasok> forrasok;
};

// What every payslip of a batch reads besides its calculation's own records (leave, the closing
// text, garnishments, the job entries, the catalogue, earlier months' working time): each file is
// read once for the batch, when a payslip first needs it, instead of once for every payslip.
class BerlapForrasok {
 public:
  // `csak`: the employees the batch prints for, when not every employee (see DolgozokRekordjai).
  explicit BerlapForrasok(int honap, BerlapDolgozok csak = nullptr);

  int Honap() const { return honap_; }
  // The employee's leave record (the first with the code), none when the file has none.
  std::optional<DOLGSZABtype> SzabadsagRekord(int32_t ssz) const;
  // `KivettSzabadsag` of the relationship up to month `honap`.
  int KivettSzabadsag(int32_t ssz, int32_t jvssz, int honap, double& kivettora) const;
  // `ZaradekNyomtatashoz`.
  const std::optional<std::vector<std::string>>& Zaradek() const;
  // The company's garnishments ("TARTASIKOT.DTA") in file order.
  const std::vector<TKtype>& Letiltasok() const;
  // The company's wage-item catalogue of the year in file order.
  const std::vector<JRtype>& Jogcimek() const;
  // The employee's bank accounts ("DOLGBANK.DTA") in file order; good until the next call.
  const std::vector<DBtype>& DolgozoSzamlai(int32_t ssz) const;
  // The employee's job entries in file order.
  const DolgozokRekordjai<JVMtype>& Munkak() const { return munkak_; }
  // The employee's working-time records of month `ho` in file order.
  std::vector<HMIDtype> Munkaidok(int ho, int32_t ssz) const;

 private:
  int honap_;
  BerlapDolgozok csak_;
  DolgozokRekordjai<JVMtype> munkak_;
  mutable std::optional<DolgozokRekordjai<DOLGSZABtype>> szabadsagok_;
  mutable std::map<int, KivettSzabadsagok> kivett_;
  mutable std::optional<std::optional<std::vector<std::string>>> zaradek_;
  mutable std::optional<std::vector<TKtype>> letiltasok_;
  mutable std::optional<std::vector<JRtype>> jogcimek_;
  // The accounts file as read once for the batch; only the employee asked for is decoded.
  mutable std::optional<DolgozokRekordjai<DBtype>> szamlak_;
  mutable std::vector<DBtype> szamlaPuffer_;
  mutable std::map<int, DolgozoRekordHelyek> munkaidok_;
};

// A recorded calculation of month `honap`: its lines from "BERD<mm>.DTA", its working time from
// "HMID<mm>.DTA", its employee, relationship and job entry from the year's files, its garnishment
// movements from "TARTKOTMOZG.DTA", and the company settings of `CONFIGrek`.
BerlapAdatok RogzitettBerlap(int honap, const BJtype& eredmeny);
// The same for many calculations of month `honap`: the files are read once, when made, and the
// payslips share one `BerlapForrasok`. Only where each employee's records lie is kept: a whole office's month decoded at once does not
// fit in memory.
class HaviBerlapok {
 public:
  // `csak`: the employees whose calculations are asked for, when not every employee.
  explicit HaviBerlapok(int honap, BerlapDolgozok csak = nullptr);
  BerlapAdatok Adatok(const BJtype& eredmeny) const;

 private:
  int honap_;
  std::shared_ptr<BerlapForrasok> forrasok_;
  DolgozokRekordjai<DOLGOZOKtype> dolgozok_;
  DolgozokRekordjai<JVtype> jogviszonyok_;
  mutable std::optional<DolgozoRekordHelyek> munkaidok_, tetelek_;
  std::unordered_map<int32_t, std::vector<TKMtype>> mozgasok_;  // by employee, in file order
};
// The calculation on screen: its checked lines, and the garnishment movements the garnishment
// step left in this copy's work file "TKMID.DTA" of the program folder.
BerlapAdatok SzamfejtesBerlap(const SzamfejtesKornyezet& k);

// The payslip in language `nyelv`: 1 Hungarian, 2 German, anything else prints nothing.
void BerszamfejtoLap(const BerlapAdatok& a, int nyelv);
void BerszamfejtoLapNormal(const BerlapAdatok& a);
void BerszamfejtoLapNormalNemet(const BerlapAdatok& a);

// Print order of the lines: every line whose code begins with neither "43" nor "44", then the
// "43" lines, then the "44" lines, each group in its own order.
std::vector<JRtype> BerlapTetelRendezes(const std::vector<JRtype>& tetelek);
// The same order as references to the lines, which a payslip prints from without copying them.
std::vector<std::reference_wrapper<const JRtype>> BerlapTetelSorrend(const std::vector<JRtype>& tetelek);

// --- Shared by both layouts ---

// One bank transfer of the payslip.
struct BankiUtalas {
  std::string szla;
  double osszeg = 0;
};
// How the calculation's net pay is paid out, by the one rule of every pay-out list, with the
// account of each transfer (accounts valid in the month, in file order). Reads "DOLGBANK.DTA".
struct BerlapKifizetes {
  Kifizetes osszegek;
  std::vector<BankiUtalas> utalasok;
};
BerlapKifizetes BerlapKifizetese(const BerlapAdatok& a);

// The movements of `a.mozgasok` that belong to the calculation, each with the beneficiary of the
// employee's garnishment of the same decision number (empty when there is none). Reads
// "TARTASIKOT.DTA".
struct LetiltasSor {
  TKMtype mozgas;
  std::string kedvezmenyezett;
};
std::vector<LetiltasSor> BerlapLetiltasok(const BerlapAdatok& a);
