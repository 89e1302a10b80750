#pragma once
// "Mit hova utaljak": after a month is recorded, what has to be transferred where. The sums are
// worked out here as plain sections; the report prints them and writes the transfer list the
// bank export reads.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// What the operator chose in the summary's dialog.
struct UtalasOsszesitoOpciok {
  int honap = 0;                 // 1..12
  std::string iranyitoszam;      // workplace postcode prefix; empty: every workplace
  std::string munkaszam;         // work number of the run; empty: the whole company
  bool kilepettekIs = true;      // transfers of relationships ended in or before the month
  bool egyediIs = false;         // transfers of individual calculations
  bool csakLakossagi = false;    // only the employees' bank transfers
  bool ezerFt = true;            // state transfers in thousands with the register's correction
  std::function<void(int)> csik; // progress 0..100
};

// One line of the state transfers: a line of the tax-transfer register.
struct AllamiTetel {
  int sor = 0;
  int32_t adonem = 0;
  std::string nev;
  std::string szamla;
  double osszeg = 0;        // forints
  std::string korrekcio;    // "+1", "-1" or empty
};

struct AllamiSzakasz {
  bool ezres = false;              // amounts from the thousands of the register
  bool ezresFejlec = false;        // thousands without a work number: the correction column
  std::string megjegyzes;          // " (+1e)" after the rules, when line 1 was corrected
  std::vector<AllamiTetel> fo;     // every line but the sole traders'
  std::vector<AllamiTetel> ev;     // the sole traders' lines, when any of them holds an amount
  double osszesen = 0;
  double evOsszesen = 0;
};

// A member's contribution to a voluntary health or pension fund.
struct PenztarTetel {
  std::string penztar;
  std::string dolgozo;
  std::string nyilvantartasiSzam;
  double osszeg = 0;
};

struct PenztarSzakasz {
  std::vector<PenztarTetel> tetelek;
  double osszesen = 0;       // every fund item of the month
  double reszletezett = 0;   // the items printed against a membership
};

// A garnishment or maintenance payment to its beneficiary.
struct LetiltasTetel {
  std::string dolgozo;       // the employee, printed above the first payment of a movement
  bool elso = false;
  std::string hatarozat;     // decision number
  std::string kedvezmenyezett;
  std::string szamla;        // the beneficiary's account; empty when none is stored
  std::string cim;           // postcode and address, printed when there is no account
  double osszeg = 0;
  std::string kulcs;         // the deducting calculation and decision (LetiltasAtutalasKulcs)
};

// A part of an employee's net pay to one of the employee's bank accounts.
struct LakossagiTetel {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  int32_t hanyadik = 0;  // the calculation's ordinal in the month
  std::string nev;
  std::string munkakor;
  std::string szamla;
  double osszeg = 0;
};

struct UtalasOsszesito {
  bool ok = true;            // false: the register could not be filled, nothing to report
  std::string munkaszam;
  AllamiSzakasz allami;
  PenztarSzakasz egeszsegpenztar;
  PenztarSzakasz nyugdijpenztar;
  std::vector<LetiltasTetel> letiltasok;
  double letiltasOsszesen = 0;
  std::vector<LakossagiTetel> lakossagi;
  double lakossagiOsszesen = 0;
  // Employees with a net to transfer whose bank accounts are none of them valid in the month
  // (a validity typed wrong, or ended): "name (code)", once each.
  std::vector<std::string> ervenyesSzamlaNelkul;
  // Employees with no account left whose net a deleted account of theirs, valid in the month, would
  // have received and the record of sent batches does not hold whole: "name (code)", once each.
  std::vector<std::string> toroltSzamlaUtan;
  // Without `kilepettekIs`: the transfers of the relationships ended in or before the month that
  // were left out, as they would have gone, so that the operator can be told of them.
  std::vector<LakossagiTetel> kilepettKimaradt;
  double kilepettKimaradtOsszesen = 0;
  // What the month owes by what it pays (BerFizetesKulcs): each calculation with a valid account,
  // below nothing too; and each garnishment payment with an account of the year, by month and
  // LetiltasFizetesKulcs (a run of the whole company only).
  std::map<std::string, int64_t> berTartozas;
  std::map<std::pair<int, std::string>, int64_t> letiltasTartozas;
};

// Refills the month of the register (the company's, or the work copy when the run is narrowed
// to a work number or workplace) and works out every section of the summary.
UtalasOsszesito UtalasOsszesitoSzamitas(const UtalasOsszesitoOpciok& o);

// The register that a narrowed run fills and reads instead of the company's: P/C/UTAL_MSZ.DTA.
std::string UtalasMunkaMasolat();

// An amount of the transfer list: two decimals at most, decimal comma, no separators, zeros
// before it up to 12 characters.
std::string UtalasiOsszeg(double osszeg);
