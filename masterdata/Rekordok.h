#pragma once
// Record types of the master data. Members carry the names the whole program uses for the fields;
// reserved bytes and alignment gaps are not members, so they come back from a read-modify-write
// exactly as they were read.
#include <array>
#include <cstdint>
#include <string>

#include "core/files/Record.h"

// One employee ("DOLGOZOK.DTA" in W/C/Y), 1144 bytes.
struct DOLGOZOKtype : rec::Record<DOLGOZOKtype, 1144> {
  int32_t ssz = 0;
  std::string adoazon;
  int32_t neme = 0;
  std::string allamp;
  std::string adoszam;
  std::string szemszam;
  std::string torzs_sz;
  int32_t ny_fajta = 0;
  bool kulfoldi = false;
  std::string kulf_all;
  std::string tul_adosz;
  std::string ostermsz;
  std::string csalgazd;
  std::string reg_szam;
  std::string tbfiz_adosz;
  std::string tbfiz_nev;
  std::string titulus1, vez_nev1, ker_nev1;
  std::string titulus2, vez_nev2, ker_nev2;
  std::string vez_nev3, ker_nev3;
  std::string avez_nev, aker_nev;
  std::string szulhely;
  std::string szulido;
  std::string tajszam;
  std::string IDkartya;
  std::string okt_azon;
  std::string all_irsz, all_varos, all_utca;
  int32_t all_jell = 0;
  std::string all_hazsz, all_epul, all_lh, all_em, all_ajto;
  std::string lev_irsz, lev_varos, lev_utca;
  int32_t lev_jell = 0;
  std::string lev_hazsz, lev_epul, lev_lh, lev_em, lev_ajto;
  std::string th_irsz, th_varos, th_utca;
  int32_t th_jell = 0;
  std::string th_hazsz, th_epul, th_lh, th_em, th_ajto;
  std::string telefon;
  std::string mobil;
  std::string szigszam;
  int32_t szigfajta = 0;
  int32_t adozasmod = 0;
  double betegszaz = 0;
  double tappenzszaz = 0;
  std::string orvFelulv;
  double csokkszaz = 0;
  int32_t isk_vegz = 0;
  static const rec::Layout<DOLGOZOKtype>& layout();
};

// Leave and family data of one employee ("DOLGSZAB.DTA" in W/C/Y), 1128 bytes; ten child rows.
struct DOLGSZABtype : rec::Record<DOLGSZABtype, 1128> {
  int32_t ssz = 0;
  std::array<std::string, 10> gynv;
  std::array<std::string, 10> gyns;
  std::array<bool, 10> jogosult{};
  std::array<double, 10> mert{};
  std::array<std::string, 10> igkezd;
  std::array<std::string, 10> igvege;
  std::array<std::string, 10> gyadoazon;
  int32_t nyito = 0;
  int32_t alapszab = 0;
  int32_t kieg = 0;
  int32_t GYkieg = 0;
  int32_t megoszt = 0;
  int32_t hozBetsz = 0;
  int32_t megvaltott = 0;
  int32_t kivettszab = 0;
  int32_t alapOra = 0;
  int32_t kiegOra = 0;
  int32_t kivettOra = 0;
  static const rec::Layout<DOLGSZABtype>& layout();
};

// One row of the occupation code cross table ("FEORTABL.DTA" in W), 140 bytes.
struct FEORtype : rec::Record<FEORtype, 140> {
  std::string regikod;
  std::string reginev;
  std::string ujkod;
  std::string ujnev;
  static const rec::Layout<FEORtype>& layout();
};

// One employment relationship ("JOGVISZ.DTA" in W/C/Y), 408 bytes.
struct JVtype : rec::Record<JVtype, 408> {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  bool aktiv = false;
  std::string azon;
  int32_t jelleg = 0;
  int32_t jvfajt = 0;
  std::string belep, kilep;
  std::string JVkezd, JVvege;
  std::string spkezd, spvege;
  double ures10 = 0;
  double tavdij = 0;
  int32_t j_teny = 0;
  double j_alap = 0;
  std::string mszmod;
  int32_t kulf_biz = 0;
  uint8_t SpecAlapBekeres = 0;
  uint8_t csalkedv = 0;
  double EvesEHO = 0;
  bool banktilt = false;
  double STARTalap = 0;
  int32_t TanSzerzFajta = 0;
  std::string JarFizASZ;
  std::string JarFizNev;
  bool SzakkTilt = false;
  bool uresT = false;
  uint8_t tobbesJV = 0;
  uint8_t ehfajta = 0;
  uint8_t ures4_2 = 0, ures4_3 = 0, ures4_4 = 0, ures4_5 = 0, ures4_6 = 0, ures4_7 = 0;
  std::array<uint8_t, 12> ures2{};
  int32_t EKHOhatar = 0;
  double ehosszeg = 0;
  bool voltSzochoKedvTiltasa = false;
  int32_t ures3 = 0;
  int32_t ures5 = 0;
  double ures6 = 0;
  double ures7 = 0;
  std::string ures8;
  static const rec::Layout<JVtype>& layout();
};

// One dated job entry of a relationship ("JOGVMUNK.DTA" in W/C/Y), 280 bytes.
struct JVMtype : rec::Record<JVMtype, 280> {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  int32_t JVMssz = 0;
  int32_t egyediSsz = 0;
  std::string JVMkezd, JVMvege;
  int32_t fmod = 0;
  std::string FEOR;
  std::string munkakor;
  double korkedv = 0;
  int32_t vegzIgeny = 0;
  std::string mhirsz;
  std::string mhnev;
  int32_t mido = 0;
  int32_t mkeret = 0;
  int32_t mkido = 0;
  int32_t mkszam = 0;
  int32_t mkkezd = 0;
  double napiora = 0;
  double hetiora = 0;
  int32_t bermod = 0;
  std::string ktsghely;
  uint8_t TamNFA = 0;
  std::string TamKezd;
  static const rec::Layout<JVMtype>& layout();
};

// One other employer of a relationship, or of the company's database ("TOBBESFOGL.DTA",
// "TOBBESFOGL_DOLG.DTA" in W/C/Y), 292 bytes.
struct TFtype : rec::Record<TFtype, 292> {
  int32_t ssz = 0;
  std::string adoszam;
  std::string adoazon;
  std::string nev;
  std::string irsz;
  std::string varos;
  std::string utca;
  int32_t jell = 0;
  std::string hazsz, epul, lh, em, ajto;
  std::string kezd, vege;
  bool lakohely = false;
  int32_t dolgozo = 0;
  int32_t jogviszony = 0;
  std::string uresDatum1, uresDatum2;  // reserved dates, blank in a new record
  static const rec::Layout<TFtype>& layout();
};

// One wage-item line: catalogues, wage tables, standing and blocked items, calculation lines,
// 400 bytes.
struct JRtype : rec::Record<JRtype, 400> {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  int32_t JVMssz = 0;
  int32_t hanyadik = 0;
  bool alapjc = false;
  std::string kod;
  std::string nev;
  int32_t jovtip = 0;
  bool szkeres = false;
  bool noveli = false;
  int32_t mibol = 0;
  int32_t szamol = 0;
  bool foglalk = false;
  std::string ajogc;
  double ajszaz = 0;
  double erteke = 0;
  double sz_alap = 0;
  double szorzo = 0;
  double sz_ert = 0;
  double ktsg_sz = 0;
  double ktsg_ft = 0;
  int32_t ktsgtip = 0;
  int32_t egyseg = 0;
  double hmin = 0;
  double hmax = 0;
  double emax = 0;
  bool betsbol = false;
  bool tappbol = false;
  double TBalap = 0;
  double Koralap = 0;
  double NYJalap = 0;
  double EGBalap = 0;
  double SZJAalp = 0;
  std::string idkezd, idvege;
  std::string idegennev;
  double dev_ert = 0;
  std::array<uint8_t, 16> ures2{};
  double jovkieg = 0;
  std::string devtip;
  uint8_t ktsg_alapokbol_is = 0;
  // How a 14 % health contribution line ("511..") of a recorded calculation was valued, so that the
  // month's yearly ceiling works it again from what it was given rather than from a guess on its
  // amount: kEhoSzazalek a rate on its base (kept, with the base, when the ceiling held it to 0),
  // kEhoOsszeg the amount in `erteke`, kEhoKezi an amount the clerk gave, which stays as given.
  // 0 in a line recorded before the mark was kept.
  uint8_t ehoJel = 0;
  static constexpr uint8_t kEhoSzazalek = '%', kEhoOsszeg = 'F', kEhoKezi = 'K';
  uint8_t ures6 = 0, ures7 = 0;
  double ures8 = 0;
  double ures9 = 0;
  int32_t ures10 = 0;
  static const rec::Layout<JRtype>& layout();
};

// One row of the data-sheet definition ("ADATLAP<year>.DEF" in W), 1712 bytes; six columns A..F.
struct TABLADEFtype : rec::Record<TABLADEFtype, 1712> {
  std::string kod;
  std::string nev;
  std::array<bool, 6> enged{};
  std::array<std::string, 6> keplet;
  std::array<std::string, 6> atsor;
  std::array<std::string, 6> szures;
  std::array<int32_t, 6> XLSlap{};
  std::array<std::string, 6> ures;
  std::array<std::string, 6> XLSsor;
  std::array<std::string, 6> XLSosz;
  static const rec::Layout<TABLADEFtype>& layout();
};

// One data-sheet row of one relationship's opening data ("ADATLAP<year>.DTA" in W/C/Y), 136 bytes.
struct ADATLAPtype : rec::Record<ADATLAPtype, 136> {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  std::string kod;
  std::string nev;
  std::array<double, 6> ertek{};
  std::array<bool, 6> enged{};
  static const rec::Layout<ADATLAPtype>& layout();
};

// One bank account of an employee ("DOLGBANK.DTA" in W/C/Y), 248 bytes. The fixed amount and the
// percentage are 4-byte singles.
struct DBtype : rec::Record<DBtype, 248> {
  int32_t ssz = 0;
  std::string szla;
  std::string bnev;
  std::string bcim;
  std::string IBAN;
  std::string dev;
  std::string kezd, vege;
  float fixft = 0;
  float szaz = 0;
  int32_t ures1 = 0;  // reserved, 1 in a new record
  static const rec::Layout<DBtype>& layout();
};

// One garnishment or maintenance obligation ("TARTASIKOT.DTA" in W/C), 472 bytes.
struct TKtype : rec::Record<TKtype, 472> {
  int32_t ssz = 0;
  std::string hatsz;
  std::string kelte;
  double ossz = 0;
  double hmin = 0;
  double hszaz = 0;
  int32_t fajta = 0;
  double hatra = 0;
  std::string kedvn, kirsz, kcim, banksz, IBAN, bankn, birsz, bcim;
  std::string megj;
  bool aktiv = false;
  static const rec::Layout<TKtype>& layout();
};

// One beneficiary's share of a garnishment ("TARTKOTBONTAS.DTA" in W/C, and the payroll's
// "TKBA<year>.DTA"), 416 bytes.
struct TKBtype : rec::Record<TKBtype, 416> {
  int32_t ssz = 0;
  int32_t bssz = 0;
  int32_t jvssz = 0;
  int32_t hanyadik = 0;
  std::string hatsz;
  bool nemcs = false;
  std::string megn;
  std::string kedvn, kirsz, kcim, banksz, IBAN, bankn, birsz, bcim;
  int32_t ev = 0;
  int32_t ho = 0;
  double szaz = 0;
  double fixft = 0;
  double osszeg = 0;
  static const rec::Layout<TKBtype>& layout();
};

// A pension fund ("DOLGNYP.DTA") or health fund ("DOLGEGP.DTA") membership: one layout of 184
// bytes shared by two record types.
struct PenztarTagsag {
  int32_t ssz = 0;
  int32_t jelleg = 0;
  std::string kod;
  std::string nev;
  std::string nysz;
  std::string kezd, vege;
  double jarsz = 0;
  double djarsz = 0;
  double djarft = 0;
  double mjarsz = 0;
  double mjarft = 0;
};
struct NYPtype : rec::Record<NYPtype, 184>, PenztarTagsag {
  static const rec::Layout<NYPtype>& layout();
};
struct EGPtype : rec::Record<EGPtype, 184>, PenztarTagsag {
  static const rec::Layout<EGPtype>& layout();
};

// One work number ("MSZAMOK.DTA" in W/C/Y), 192 bytes.
struct MSZAMOKtype : rec::Record<MSZAMOKtype, 192> {
  std::string kod;
  std::string nev;
  std::string banksz;
  static const rec::Layout<MSZAMOKtype>& layout();
};

// One monthly split line of a relationship ("MSZH<mm>.DTA" in W/C/Y), 32 bytes.
struct MSZHtype : rec::Record<MSZHtype, 32> {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  std::string kod;
  double arany = 0;
  static const rec::Layout<MSZHtype>& layout();
};
