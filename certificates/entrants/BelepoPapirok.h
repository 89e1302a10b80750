#pragma once
// The papers handed to an entering employee: the certificate of registration as an insured
// person and the notice of the year's leave entitlement. Each is written for one person value
// into the open print job, every copy on a page of its own; the driver prints the papers of the
// ticked relationships one person after the other.
//
//   NyomtatasKezdes();
//   NyilvantartasbaVetel(kozos, adat, 2);
//   EvesSzabadsagMegallapitas(kozos, adat, 2);
//   NyomtatasVege();
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "certificates/common/KijeloltJogviszony.h"
#include "core/files/Rekordok.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/Szemely.h"

// What every paper of one print job shares: the employer, the place and the date of issue.
struct BelepoKozos {
  PELTAtype ceg;
  std::string kiallitasHelye;
  std::string kelt;  // as typed, a blank date included
  int margo = 0;     // blanks before the lines of the tax-advance declarations
};

// The leave titles of the year: carried over, base (20 plus the age-based days), extra, child
// extra days, and the entitlement of the relationship in the year (prorated, two decimals).
struct SzabadsagJogcimek {
  int athozat = 0;
  int alap = 0;
  int potszabadsag = 0;
  int gyermek = 0;
  double jaro = 0;
};

struct BelepoAdat {
  Szemely sz;
  std::vector<NYPtype> penztarak;  // the employee's pension-fund memberships, in file order
  SzabadsagJogcimek szabadsag;
};

void NyilvantartasbaVetel(const BelepoKozos& k, const BelepoAdat& a, int peldany);
void EvesSzabadsagMegallapitas(const BelepoKozos& k, const BelepoAdat& a, int peldany);

// A value too long for the `hely` characters left on its line, in pieces that go under one
// another, broken after a word where one fits; a value that fits is one piece, unchanged.
std::vector<std::string> Tordeles(std::string ertek, size_t hely);

// The place of issue: the employer's seat town of the returns' master data, or, when that is
// blank, the first 25 characters of the company register's town.
std::string KiallitasHelye(const std::string& bevallasiVaros, const PELTAtype& ceg);

// The seat town kept in the returns' master data; that data belongs to the return export above
// us, so the program connects this at start-up. Unconnected, the register's town is used.
extern std::function<std::string()> BevallasiSzekhelyVaros;

// Copies of each paper, in the order they are printed for one person.
struct BelepoPeldanyok {
  int koltseg = 0;
  int csaladi = 0;
  int elsoHazas = 0;
  int szemelyi = 0;
  int nyilvantartas = 0;
  int szabadsag = 0;
};

// One ticked line of the window: the record number of its relationship in JOGVISZ.DTA and the
// relationship it showed, so that a file rewritten meanwhile is noticed.
using BelepoSor = KijeloltJogviszony;

struct BelepoOpciok {
  std::vector<BelepoSor> sorok;
  BelepoPeldanyok db;
  std::string kelt;
  int balMargo = 0;
  // Shown while a person's papers are written.
  std::function<void(const std::string&)> nev;
};

// The print driver: all papers of all lines into one print job (started and ended here). False,
// with the message, when no line is ticked.
bool BelepoNyomtatas(const BelepoOpciok& o);

// One line of the window's list, and the relationships it lists (the program-folder copies of
// the year's files, refreshed).
struct BelepoListaSor {
  std::string szoveg;
  BelepoSor sor;
};
std::vector<BelepoListaSor> BelepoLista();
