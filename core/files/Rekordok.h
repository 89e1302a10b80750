#pragma once
// Record types of the application core.
#include <array>
#include <cstdint>
#include <string>

#include "core/text/KodlapokDatumok.h"
#include "core/files/Record.h"

// The blank date of every date field, as a text the defaults routines assign.
inline const std::string UresDatum = kUresDatum;
// The empty account number: three groups of eight blanks joined by hyphens.
inline const std::string UresSzamla = "        -        -        ";

// One company of the company register ("SVX5_CEGEK.DTA" and its companions), 235 bytes.
struct PELTAtype : rec::Record<PELTAtype, 235> {
  int32_t ssz = 0;
  int32_t cegkod = 0;
  std::string nev;
  std::string orszag;
  std::string irsz;
  std::string varos;
  std::string cim;
  std::string adosz;
  std::string konyvt;
  int32_t status = 0;
  static const rec::Layout<PELTAtype>& layout();
};

// Employee numbering of the company year ("SSZCONF.DTA", one record): the next employee code
// and eighteen reserved integers.
struct SSZCONFtype : rec::Record<SSZCONFtype, 76> {
  int32_t kovetkezo = 0;
  std::array<int32_t, 18> tartalek{};
  static const rec::Layout<SSZCONFtype>& layout();
};

// One operator ("ULST.DTA" in W), 67 bytes, packed. The name is stored scrambled and the
// password only as a one-way digest, both blank-padded to 30 characters.
struct ULSTtype : rec::Record<ULSTtype, 67> {
  std::string nev;
  int32_t kezeloSzam = 0;  // record position + 1 when the operator was added
  std::string jelszo;
  bool aktiv = false;
  static const rec::Layout<ULSTtype>& layout();
};

// One right of an operator ("JLST.DTA" in W), 16 bytes. Company 0 stands for every company.
struct JLSTtype : rec::Record<JLSTtype, 16> {
  int32_t ceg = 0;
  int32_t kezelo = 0;
  int32_t jog = 0;
  bool engedelyezve = false;
  static const rec::Layout<JLSTtype>& layout();
};

// One usage-log entry ("HN<yyyy><mm>.dta" in W), 176 bytes.
struct HNtype : rec::Record<HNtype, 176> {
  int32_t kezelo = 0;         // the login state at the time of writing
  std::string kezeloNev;      // text of 30
  int32_t cegkod = 0;
  std::string cegNev;         // text of 20
  std::string cegKonyvt;      // text of 20
  std::string munkaIdopont;   // working date and time, yyyy.mm.dd hh:mm:ss
  std::string rendszerIdopont;  // computer's date and time
  std::string szoveg;         // text of 50
  static const rec::Layout<HNtype>& layout();
};

// Company settings of the year ("CONFIG.DTA" in W/C/Y, one record), 284 bytes. Combo-box choices
// are stored as item numbers from 0.
struct CONFIGtype : rec::Record<CONFIGtype, 284> {
  bool kifizetohely = false;   // "TB Kifizetőhely"
  std::string teaor;           // activity code, text of 10
  bool besor = false;
  bool netto = false;
  bool eves = false;
  int32_t tavdij = 0;          // absence-fee rule, stored only
  bool ures20 = false;         // reserved flag, 1 in a new file
  bool szakkny = false;
  bool cafszja = false;
  bool vanszak = false;
  bool tanmido = false;
  bool helyNyomt = false;
  bool sugas = false;          // pop-up hints, set by the payroll run window
  bool ures27 = false;
  bool mentve = false;         // set whenever the settings window saves
  bool tagNemFizetSz = false;
  int32_t fizunmod = 0;        // 251 or 0
  int32_t tanulonal_szak = 0;  // 100 or 0
  int32_t adomod = 0;
  int32_t kif_nev = 0;
  int32_t szakkmod = 0;        // stored only
  int32_t abevKapcsolo = 0;    // read by the return export; no window sets it
  int32_t specbeall = 0;
  int32_t kifmod = 0;
  int32_t bsz44 = 0;
  int32_t midomod = 0;
  std::string cegnev;          // name on leavers' papers, text of 41
  bool tenylegesSzocho = false;
  bool mkTaj = false;
  bool kulszolgegyben = false;
  bool lap0901 = false;
  bool unnepKiiras = false;
  uint8_t MKoszto = 0;
  static const rec::Layout<CONFIGtype>& layout();
};

// Print layout of the company ("NYCONF.DTA" in W/C, one record), 28 bytes.
struct NYCONFtype : rec::Record<NYCONFtype, 28> {
  int32_t BalMargo = 0;   // millimetres
  int32_t FentMargo = 0;  // millimetres
  int32_t ures8 = 0;      // reserved, 130 in a new file
  uint8_t normalMeret = 0;
  uint8_t kozepMeret = 0;
  uint8_t kisMeret = 0;
  uint8_t nagyMeret = 0;
  int32_t ures16 = 0;
  int32_t Maxsor = 0;     // printable lines per page
  bool uresJelzo = false;
  static const rec::Layout<NYCONFtype>& layout();
};

// One run of days with the same day status ("KIESOMUN.DTA" work file in P), 28 bytes.
struct KIESOMUNtype : rec::Record<KIESOMUNtype, 28> {
  std::string kezd;
  std::string vege;
  int32_t allapot = 0;
  static const rec::Layout<KIESOMUNtype>& layout();
};
