#include "bench/Ceg.h"

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/AutoFrisForm.h"
#include "app/FoformUnit.h"
#include "core/company/CegRegiszter.h"
#include "bench/pelda/BetegNapok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/runtime/Clock.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "payout/posting/KontirReferencia.h"
#include "payroll/AdatFajlok.h"
#include "payroll/AlapNaptar.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/engine/SzamfejtesKornyezet.h"
#include "payroll/engine/TavolletiDij.h"
#include "payroll/worktime/Munkaido.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/reference/ReferenciaAdatok.h"
#include "platform/Encoding.h"
#include "platform/Os.h"

namespace fs = std::filesystem;

namespace bench {

namespace {

constexpr uint64_t kMag = 20150101;

const std::array<const char*, 16> kVezetek = {"Nagy", "Kovács", "Tóth", "Szabó", "Horváth", "Varga",
                                              "Kiss", "Molnár", "Németh", "Farkas", "Balogh", "Papp",
                                              "Takács", "Juhász", "Lakatos", "Mészáros"};
const std::array<const char*, 16> kKereszt = {"László", "István", "József", "Zoltán", "Sándor", "Gábor",
                                              "Ferenc", "Attila", "Mária", "Erzsébet", "Katalin", "Ilona",
                                              "Éva", "Anna", "Zsuzsanna", "Ágnes"};
const std::array<const char*, 8> kVaros = {"Budapest", "Debrecen", "Szeged", "Miskolc",
                                           "Pécs",     "Győr",     "Nyíregyháza", "Kecskemét"};
const std::array<const char*, 8> kMunkakor = {"könyvelő", "raktáros", "gépkocsivezető", "eladó",
                                              "szoftverfejlesztő", "takarító", "üzletkötő", "villanyszerelő"};

std::string Jegyek(Veletlen& v, int db) {
  std::string s;
  for (int i = 0; i < db; ++i) s += static_cast<char>('0' + v.Egesz(0, 9));
  return s;
}

std::string Datum(int ev, int ho, int nap) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d.%02d.%02d", ev, ho, nap);
  return b;
}

// Opens a data file of the year the way the program does (its file variable, its opener) and
// positions it at the end for appending.
void Hozzafuzesre(RecordFile& f, const std::string& ut, void (*nyitas)()) {
  f.Assign(ut);
  nyitas();
  f.Seek(f.FileSize());
}

// The shipped reference files (the 2015 wage-item catalogue, the wage tables, the occupation
// table, the central posting rules), in P as the installation leaves them and in W as the
// database refresh copies them.
// Returns the catalogue's items by code, as the relationships' standing items take them.
std::map<std::string, JRtype> ReferenciaIras() {
  const std::string forras = platform::Utf8ToCp1250(std::string(SALVIX_SOURCE_DIR) + "/data");
  ReferenciaFajlokIrasa(forras, ProgramKonyvtar);
  ReferenciaFajlokIrasa(forras, MunkaKonyvtar);
  KontirReferenciaIras(forras, ProgramKonyvtar);
  KontirReferenciaIras(forras, MunkaKonyvtar);
  std::map<std::string, JRtype> katalogus;
  for (const JRtype& t : ReadAllRecords<JRtype>(WFajl("JOGC" + AdatEv + ".DTA"))) katalogus[Levag(t.kod)] = t;
  return katalogus;
}

// An employee: master record, leave and children, bank accounts (none for a casual worker, paid
// in cash). Returns the children entitled to the family allowance.
int Dolgozo(Veletlen& v, int ssz, bool alkalmi) {
  DOLGOZOKalapertek();
  DOLGOZOKtype& d = DOLGOZOKrek;
  d.ssz = ssz;
  d.neme = v.Egesz(1, 2);
  d.allamp = "HU";
  d.adoazon = "8" + Jegyek(v, 9);
  d.tajszam = Jegyek(v, 9);
  d.vez_nev1 = kVezetek[v.Kov() % kVezetek.size()];
  d.ker_nev1 = kKereszt[v.Kov() % kKereszt.size()];
  d.avez_nev = kVezetek[v.Kov() % kVezetek.size()];
  d.aker_nev = kKereszt[v.Kov() % kKereszt.size()];
  d.szulhely = kVaros[v.Kov() % kVaros.size()];
  d.szulido = Datum(v.Egesz(1950, 1997), v.Egesz(1, 12), v.Egesz(1, 28));
  d.all_irsz = std::to_string(v.Egesz(1011, 9985));
  d.all_varos = kVaros[v.Kov() % kVaros.size()];
  d.all_utca = "Fő utca";
  d.all_hazsz = std::to_string(v.Egesz(1, 120));
  d.telefon = "06-1-" + Jegyek(v, 7);
  DOLGOZOKfile.Write(d);

  // A quarter of the employees claim the family allowance for one to three children.
  const int gyermekek = !alkalmi && v.Esely(25) ? v.Egesz(1, 3) : 0;
  DOLGSZABalapertek();
  DOLGSZABrek.ssz = ssz;
  DOLGSZABrek.alapszab = 20 + v.Egesz(0, 10);
  for (size_t i = 0; i < static_cast<size_t>(gyermekek); ++i) {
    DOLGSZABrek.gynv[i] = std::string(kVezetek[v.Kov() % kVezetek.size()]) + " " + kKereszt[v.Kov() % kKereszt.size()];
    DOLGSZABrek.gyns[i] = Datum(v.Egesz(1998, 2014), v.Egesz(1, 12), v.Egesz(1, 28));
    DOLGSZABrek.gyadoazon[i] = "8" + Jegyek(v, 9);
    DOLGSZABrek.jogosult[i] = true;
    DOLGSZABrek.mert[i] = gyermekek >= 3 ? 206250 : 62500;
    DOLGSZABrek.igkezd[i] = "2015.01.01";
    DOLGSZABrek.igvege[i] = "2015.12.31";
  }
  DOLGSZABfile.Write(DOLGSZABrek);

  // Most are paid into one account; some split the pay over two (a fixed part, the rest to the
  // other); a few take it in cash.
  const int szamlak = alkalmi || v.Esely(7) ? 0 : v.Esely(11) ? 2 : 1;
  for (int i = 1; i <= szamlak; ++i) {
    DOLGBANKalapertek();
    DOLGBANKrek.ssz = ssz;
    const std::string bank = GiroBlokk((i == 1 ? "117" : "104") + Jegyek(v, 5));
    const std::string tobbi = GiroBlokk(Jegyek(v, 8) + "00000000");
    DOLGBANKrek.szla = bank + "-" + tobbi.substr(0, 8) + "-" + tobbi.substr(8);
    DOLGBANKrek.bnev = i == 1 ? "OTP Bank Nyrt." : "K&H Bank Zrt.";
    if (szamlak == 2 && i == 1) DOLGBANKrek.fixft = static_cast<float>(v.Egesz(3, 10) * 10000);
    else DOLGBANKrek.szaz = 100;
    DOLGBANKfile.Write(DOLGBANKrek);
  }
  return gyermekek;
}

void Letiltas(Veletlen& v, int ssz) {
  TARTKOTalapertek();
  TARTKOTrek.ssz = ssz;
  TARTKOTrek.hatsz = "Vh." + Jegyek(v, 5) + "/2014";
  TARTKOTrek.kelte = "2014.11.20";
  TARTKOTrek.ossz = v.Egesz(50, 900) * 1000.0;
  TARTKOTrek.hszaz = 33;
  TARTKOTrek.fajta = 1;
  TARTKOTrek.kedvn = "Budapesti Végrehajtói Iroda";
  const std::string tobbi = GiroBlokk(Jegyek(v, 8) + "51100005");
  TARTKOTrek.banksz = "10700024-" + tobbi.substr(0, 8) + "-" + tobbi.substr(8);
  TARTKOTfile.Write(TARTKOTrek);

  TKBalapertek();
  TKBrek.ssz = ssz;
  TKBrek.bssz = 1;
  TKBrek.jvssz = 1;
  TKBrek.hatsz = TARTKOTrek.hatsz;
  TKBrek.kedvn = TARTKOTrek.kedvn;
  TKBrek.banksz = TARTKOTrek.banksz;
  TKBrek.szaz = 100;
  TARTKOTBONTASfile.Write(TKBrek);
}

// What of a relationship the month's working time depends on.
struct Beosztas {
  double napiOra = 8;
  std::string belep, kilep;  // the relationship's first and last day
  int betegszabadsag = 0;    // sick-leave days of the month
  int tappenz = 0;           // sick-pay days after them
};

// The standing items a relationship carries: a line of the shipped catalogue with its keys and
// its own amount.
struct Tetelek {
  const std::map<std::string, JRtype>& katalogus;
  RecordFile& bertabla;
  int ssz = 0, jvssz = 0, db = 0;
  // The catalogue's own value (a percentage) unless the relationship has an amount of its own.
  void Tetel(const char* kod, std::optional<double> erteke = std::nullopt) {
    JRtype t = katalogus.at(kod);
    t.ssz = ssz;
    t.jvssz = jvssz;
    t.JVMssz = 1;
    t.hanyadik = ++db;
    if (erteke) t.erteke = *erteke;
    bertabla.Write(t);
  }
};

// A relationship with its job entries and standing items. The mix of an office: wages from the
// minimum wage to a million, part-timers and hourly paid staff, overtime and shift allowances,
// bonuses and cafeteria, entrants and leavers of the month.
Beosztas Jogviszony(Veletlen& v, int ssz, int jvssz, int gyermekek, RecordFile& bertabla,
                    const std::map<std::string, JRtype>& katalogus, int& tetelek) {
  Beosztas b;
  JOGVISZalapertek();
  JOGVISZrek.ssz = ssz;
  JOGVISZrek.jvssz = jvssz;
  JOGVISZrek.jelleg = 0;  // employment
  JOGVISZrek.jvfajt = 0;
  JOGVISZrek.tavdij = 100;
  const bool uj = jvssz == 1 && v.Esely(2), kilepo = !uj && jvssz == 1 && v.Esely(2);
  JOGVISZrek.belep = uj ? Datum(2015, kFutoHonap, v.Egesz(2, 22)) : Datum(v.Egesz(2000, 2014), v.Egesz(1, 12), 1);
  JOGVISZrek.JVkezd = JOGVISZrek.belep;
  if (kilepo) JOGVISZrek.kilep = JOGVISZrek.JVvege = Datum(2015, kFutoHonap, v.Egesz(5, 29));
  if (jvssz == 1 && gyermekek > 0) JOGVISZrek.csalkedv = 1;
  if (jvssz == 1 && v.Esely(3)) {
    JOGVISZrek.ehfajta = 1;
    JOGVISZrek.ehosszeg = 31250;
  }
  JOGVISZfile.Write(JOGVISZrek);
  b.belep = JOGVISZrek.belep;
  b.kilep = JOGVISZrek.kilep;

  // A second relationship is a part-time one; of the first ones some are part-time or hourly.
  const int fajta = jvssz == 2 ? 1 : v.Egesz(1, 100) <= 12 ? 1 : v.Egesz(1, 100) <= 9 ? 2 : 0;
  const double hetiOra = fajta == 1 ? (v.Esely(50) ? 20 : 30) : 40;
  b.napiOra = hetiOra / 5;

  // One in seven changes job in July.
  const int bejegyzesek = v.Esely(15) ? 2 : 1;
  for (int j = 1; j <= bejegyzesek; ++j) {
    JOGVMUNKalapertek();
    JVMtype& m = JOGVMUNKrek;
    m.ssz = ssz;
    m.jvssz = jvssz;
    m.JVMssz = j;
    m.JVMkezd = j == 1 ? JOGVISZrek.belep : "2015.07.01";
    if (bejegyzesek == 2 && j == 1) m.JVMvege = "2015.06.30";
    if (kilepo && j == bejegyzesek) m.JVMvege = JOGVISZrek.kilep;
    m.FEOR = std::to_string(v.Egesz(1000, 9999));
    m.munkakor = kMunkakor[v.Kov() % kMunkakor.size()];
    m.napiora = b.napiOra;
    m.hetiora = hetiOra;
    m.bermod = fajta == 2 ? 1 : 0;
    m.ktsghely = "K" + std::to_string(v.Egesz(1, 40));
    JOGVMUNKfile.Write(m);
  }

  Tetelek t{katalogus, bertabla, ssz, jvssz};
  if (fajta == 2) {
    t.Tetel("1101", v.Egesz(650, 3000));  // an hourly wage
  } else {
    // Most wages near the bottom, a few up to a million; a part-timer's prorated to the hours.
    const double u = v.Egesz(0, 1000) / 1000.0;
    const double havi = std::round((105000 + 895000 * u * u * u) / 1000) * 1000;
    t.Tetel("1101", std::round(havi * hetiOra / 40));
  }
  if (v.Esely(12)) t.Tetel("11041");  // overtime at 150 %, its hours asked
  if (v.Esely(8)) t.Tetel("1102");    // afternoon shift allowance of 30 %, its hours asked
  if (v.Esely(5)) t.Tetel("1105", v.Egesz(2, 20) * 10000.0);
  if (v.Esely(40)) t.Tetel(v.Esely(50) ? "85061" : "85032", v.Esely(50) ? 12500 : 8000);
  tetelek += t.db;

  if (v.Esely(6)) b.betegszabadsag = v.Egesz(1, 3);
  if (v.Esely(2)) {
    b.betegszabadsag = 3;
    b.tappenz = v.Egesz(2, 6);
  }
  return b;
}

// A simplified employment of a few days of casual work in the month the office runs.
Beosztas AlkalmiMunka(Veletlen& v, int ssz) {
  JOGVISZalapertek();
  JOGVISZrek.ssz = ssz;
  JOGVISZrek.jvssz = 1;
  JOGVISZrek.jelleg = 48;
  JOGVISZrek.aktiv = true;
  const int kezd = v.Egesz(1, 24);
  JOGVISZrek.belep = JOGVISZrek.JVkezd = Datum(2015, kFutoHonap, kezd);
  JOGVISZrek.kilep = JOGVISZrek.JVvege = Datum(2015, kFutoHonap, kezd + v.Egesz(0, 4));
  JOGVISZfile.Write(JOGVISZrek);
  JOGVMUNKalapertek();
  JOGVMUNKrek.ssz = ssz;
  JOGVMUNKrek.jvssz = 1;
  JOGVMUNKrek.JVMssz = 1;
  JOGVMUNKrek.JVMkezd = JOGVISZrek.belep;
  JOGVMUNKrek.JVMvege = JOGVISZrek.kilep;
  JOGVMUNKrek.FEOR = "9310";
  JOGVMUNKrek.munkakor = "alkalmi munkás";
  JOGVMUNKrek.napiora = 8;
  JOGVMUNKrek.hetiora = 40;
  JOGVMUNKfile.Write(JOGVMUNKrek);
  Beosztas b;
  b.belep = JOGVISZrek.belep;
  b.kilep = JOGVISZrek.kilep;
  return b;
}

// A month of working time by the standard calendar: the working days worked in full, the days
// outside the relationship and the sick days marked.
HMIDtype Munkaido(HMIDtype h, int ho, int ssz, int jvssz, const Beosztas& b) {
  h.ssz = ssz;
  h.jvssz = jvssz;
  h.JVMssz = 1;
  int beteg = b.betegszabadsag, tappenz = b.tappenz;
  const int elsoBeteg = beteg ? 5 : 99;  // from the second week on
  for (size_t c = 0; c < h.tipus.size(); ++c) {
    if (h.nap[c] == 0) continue;
    const std::string nap = Datum(2015, ho, h.nap[c]);
    if (nap < b.belep || (!DatumUres(b.kilep) && nap > b.kilep)) {
      h.tipus[c] = naptipus::NemJogviszony;
      h.ora[c] = 0;
      continue;
    }
    if (h.tipus[c] != naptipus::Ledolgozott) continue;
    h.ora[c] = b.napiOra;
    if (ho != kFutoHonap || h.nap[c] < elsoBeteg) continue;
    BetegNapJeloles(h, c, beteg, tappenz);
  }
  NapTipusSzamlalas(h);
  return h;
}

void Register(Veletlen& v, Ceg& c, int cegek) {
  CEGEKnyitas();
  CEGEKfile.Close();
  for (int k = 0; k < cegek; ++k) {
    PELTArek = UresCegRekord();
    PELTArek.nev = std::string(kVezetek[v.Kov() % kVezetek.size()]) + " és Társa " + std::to_string(k + 1) + " Kft.";
    PELTArek.irsz = std::to_string(v.Egesz(1011, 9985));
    PELTArek.varos = kVaros[v.Kov() % kVaros.size()];
    PELTArek.cim = "Kossuth tér " + std::to_string(v.Egesz(1, 40));
    PELTArek.adosz = Jegyek(v, 8) + "-2-" + Jegyek(v, 2);
    char mappa[16];
    std::snprintf(mappa, sizeof mappa, "CEG%04d", k + 1);
    PELTArek.konyvt = mappa;
    CEGiras(-1);
  }
  c.cegek = cegek;
}

void Jogok(Veletlen& v, Ceg& c, int kezelok) {
  JLSTnyitas();
  JLSTfile.Seek(JLSTfile.FileSize());
  const auto cegek = MindenCeg();
  for (int o = 1; o <= kezelok; ++o) {
    for (const auto& ceg : cegek) {
      for (int jog = 0; jog < 24; ++jog) {
        JLSTrek = JLSTtype{};
        JLSTrek.kezelo = o;
        JLSTrek.ceg = ceg.cegkod;
        JLSTrek.jog = jog;
        JLSTrek.engedelyezve = v.Esely(90);
        JLSTfile.Write(JLSTrek);
        ++c.jogok;
      }
    }
  }
  JLSTfile.Close();
  c.kezelok = kezelok;
}

}  // namespace

// A block of an account number (eight or sixteen digits) with its digit 8, the one weighed 1, set
// so that the block passes the giro check a bank makes: weights 9, 7, 3, 1 over and over, the sum
// a multiple of ten.
std::string GiroBlokk(std::string blokk) {
  static constexpr int kSulyok[] = {9, 7, 3, 1};
  blokk[7] = '0';
  int osszeg = 0;
  for (size_t i = 0; i < blokk.size(); ++i) osszeg += (blokk[i] - '0') * kSulyok[i % 4];
  blokk[7] = static_cast<char>('0' + (10 - osszeg % 10) % 10);
  return blokk;
}

bool IrodaiValaszok::IgenNem(const std::string& kerdes) {
  elhangzott.push_back(kerdes);
  return true;
}

std::optional<double> IrodaiValaszok::Szorzo(const std::string& szoveg, double alap) {
  elhangzott.push_back(szoveg);
  if (szoveg.starts_with("11041")) return 8;  // two evenings of four hours
  if (szoveg.starts_with("1102")) return 40;  // a week of afternoon shifts
  if (szoveg == "Havi munkaóra bekérés") return munkaorak_;
  return alap;
}

void IrodaiValaszok::Munkaido(const HMIDtype& h) {
  munkaorak_ = 0;
  for (size_t c = 0; c < h.tipus.size(); ++c)
    if (h.nap[c] != 0 && h.tipus[c] == naptipus::Ledolgozott) munkaorak_ += h.ora[c];
}

std::optional<double> IrodaiValaszok::TavolletiDij(SzamfejtesKornyezet& k, const JRtype& sor) {
  return AlapTavolletiSzamol(k, sor);
}

// The daily average of the sick pay from the base wage: the office keeps no earlier year here.
std::optional<double> IrodaiValaszok::AtlagNapi(SzamfejtesKornyezet& k) {
  for (const JRtype& t : k.tetelek)
    if (Levag(t.kod) == "1101") return std::round(t.erteke * (k.munka.bermod == 1 ? 174 : 1) / 30 * 100) / 100;
  return std::nullopt;
}

Munkaterulet::Munkaterulet() {
  std::string minta = (fs::temp_directory_path() / "salvix-bench-XXXXXX").string();
  if (!::mkdtemp(minta.data())) throw std::runtime_error("cannot create a temporary folder");
  gyoker = minta;
  P = gyoker + "/P";
  W = gyoker + "/W";
  fs::create_directories(P);
  fs::create_directories(W);
}

Munkaterulet::Munkaterulet(const std::string& hol) : gyoker(hol), P(hol + "/P"), W(hol + "/W"), megtartott(true) {
  fs::create_directories(P);
  fs::create_directories(W);
}

Munkaterulet::~Munkaterulet() {
  if (megtartott || ::chdir("/") != 0) return;
  Torol(gyoker);
}

namespace {

// The program as the office's clerk starts it: its folders, the working date and a clock that
// stands still, so that every run dates its files alike.
void ProgramAllapot(const Munkaterulet& m) {
  ResetRunState();
  ProgramKonyvtar = m.P;
  MunkaKonyvtar = m.W;
  clock_::Rogzit({2015, 3, 10, 10, 0, 0});
  MunkaDatum = MaiDatum();
  ProgramDatum = "2015.03.01";
  Kapcsolatok().telepitesiMappa = [p = m.P] { return p; };
  if (platform::os::ChangeDir(m.P) != 0) throw std::runtime_error("cannot enter " + m.P);
}

// The register's first company made current and its year opened.
void ElsoCegMegnyitasa() {
  if (!PELTAinput(0, PELTArek)) throw std::runtime_error("the office's company register is empty");
  CegKonyvtar = PELTArek.konyvt;
  Megnyitas();
}

// The counts beside the office, one "name value" a line.
std::string CegAdatFajl(const Munkaterulet& m) { return m.gyoker + "/ceg.txt"; }

// The counts by the names the file gives them.
std::array<std::pair<const char*, int Ceg::*>, 9> CegMezok() {
  return {{{"dolgozok", &Ceg::dolgozok},
           {"jogviszonyok", &Ceg::jogviszonyok},
           {"jogcimek", &Ceg::jogcimek},
           {"allandoTetelek", &Ceg::allandoTetelek},
           {"letiltasok", &Ceg::letiltasok},
           {"egyszerusitett", &Ceg::egyszerusitett},
           {"cegek", &Ceg::cegek},
           {"kezelok", &Ceg::kezelok},
           {"jogok", &Ceg::jogok}}};
}

}  // namespace

void CegIras(const Munkaterulet& m, const Ceg& c) {
  const std::string ut = CegAdatFajl(m);
  std::ofstream f(ut, std::ios::trunc);
  for (const auto& [nev, mezo] : CegMezok()) f << nev << ' ' << c.*mezo << '\n';
  f.close();
  if (!f) throw std::runtime_error("cannot write " + ut);
}

Ceg CegMegnyitas(const Munkaterulet& m) {
  const std::string ut = CegAdatFajl(m);
  std::ifstream f(ut);
  if (!f) throw std::runtime_error("cannot read " + ut);
  std::map<std::string, int> olvasott;
  std::string nev;
  for (long long ertek; f >> nev >> ertek;) olvasott[nev] = static_cast<int>(ertek);
  if (!f.eof()) throw std::runtime_error("unreadable counts in " + ut);
  Ceg c;
  for (const auto& [mezoNev, mezo] : CegMezok()) {
    const auto it = olvasott.find(mezoNev);
    if (it == olvasott.end()) throw std::runtime_error(ut + " lacks " + mezoNev);
    c.*mezo = it->second;
  }
  ProgramAllapot(m);
  ElsoCegMegnyitasa();
  return c;
}

Ceg CegGeneralas(const Munkaterulet& m, int dolgozok, int cegek, int kezelok) {
  Veletlen v(kMag);
  Ceg c;
  ProgramAllapot(m);

  const std::map<std::string, JRtype> katalogus = ReferenciaIras();
  c.jogcimek = static_cast<int>(katalogus.size());
  // Register first, so that the company is the first one and its code is known.
  Register(v, c, cegek);
  ElsoCegMegnyitasa();
  // The company's posting rules, taken from the central ones as the refresh after the first
  // opening takes them.
  UjKONTtetelek();

  Hozzafuzesre(DOLGOZOKfile, EvFajl("DOLGOZOK.DTA"), DOLGOZOKnyitas);
  Hozzafuzesre(DOLGSZABfile, EvFajl("DOLGSZAB.DTA"), DOLGSZABnyitas);
  Hozzafuzesre(DOLGBANKfile, EvFajl("DOLGBANK.DTA"), DOLGBANKnyitas);
  Hozzafuzesre(JOGVISZfile, EvFajl("JOGVISZ.DTA"), JOGVISZnyitas);
  Hozzafuzesre(JOGVMUNKfile, EvFajl("JOGVMUNK.DTA"), JOGVMUNKnyitas);
  Hozzafuzesre(TARTKOTfile, CegFajl("TARTASIKOT.DTA"), TARTKOTnyitas);
  Hozzafuzesre(TARTKOTBONTASfile, CegFajl("TARTKOTBONTAS.DTA"), TARTKOTBONTASnyitas);
  RecordFile bertabla(JRtype::kSize);
  bertabla.Assign(EvFajl("BERTABLA.DTA"));
  OpenOrCreate(bertabla);
  bertabla.Seek(bertabla.FileSize());

  // Twelve months of working time: the standard month of the year, worked in full but for the
  // days outside the relationship and the sick days of the month the office runs.
  std::array<HMIDtype, 12> honapok;
  std::array<RecordFile*, 12> hmid{};
  std::vector<std::unique_ptr<RecordFile>> hmidFajlok;
  for (int ho = 1; ho <= 12; ++ho) {
    AlapNaptarToltes(ho);
    honapok[ho - 1] = HMIDrek;
    hmidFajlok.push_back(std::make_unique<RecordFile>(HMIDtype::kSize));
    hmid[ho - 1] = hmidFajlok.back().get();
    hmid[ho - 1]->Assign(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"));
    OpenOrCreate(*hmid[ho - 1]);
    hmid[ho - 1]->Seek(hmid[ho - 1]->FileSize());
  }

  for (int ssz = 1; ssz <= dolgozok; ++ssz) {
    // One in a hundred is a casual worker of a few days under a simplified employment.
    const bool alkalmi = v.Esely(1);
    const int gyermekek = Dolgozo(v, ssz, alkalmi);
    const int jv = !alkalmi && v.Esely(12) ? 2 : 1;
    for (int j = 1; j <= jv; ++j) {
      const Beosztas b =
          alkalmi ? AlkalmiMunka(v, ssz) : Jogviszony(v, ssz, j, gyermekek, bertabla, katalogus, c.allandoTetelek);
      for (int ho = 1; ho <= 12; ++ho) {
        HMIDtype h = Munkaido(honapok[static_cast<size_t>(ho - 1)], ho, ssz, j, b);
        hmid[static_cast<size_t>(ho - 1)]->Write(h);
      }
    }
    c.jogviszonyok += jv;
    c.egyszerusitett += alkalmi;
    if (ssz % 50 == 0) {
      Letiltas(v, ssz);
      ++c.letiltasok;
    }
  }
  c.dolgozok = dolgozok;
  for (RecordFile* f : {&DOLGOZOKfile, &DOLGSZABfile, &DOLGBANKfile, &JOGVISZfile, &JOGVMUNKfile, &TARTKOTfile,
                        &TARTKOTBONTASfile, &bertabla})
    f->Close();
  for (auto& f : hmidFajlok) f->Close();
  // An office of this size pays its employees' sick pay itself ("TB Kifizetőhely").
  CONFIGnyitas();
  CONFIGfile.Seek(0);
  CONFIGfile.Read(CONFIGrek);
  CONFIGrek.kifizetohely = true;
  CONFIGfile.Seek(0);
  CONFIGfile.Write(CONFIGrek);
  CONFIGfile.Close();
  SSZCONFfile.Assign(EvFajl("SSZCONF.DTA"));
  SSZCONFnyitas();
  SSZCONFfile.Read(SSZCONFrek);
  SSZCONFrek.kovetkezo = dolgozok + 1;
  SSZCONFfile.Seek(0);
  SSZCONFfile.Write(SSZCONFrek);
  SSZCONFfile.Close();

  Jogok(v, c, kezelok);
  return c;
}

void Masol(const std::string& honnan, const std::string& hova) {
  fs::copy_file(honnan, hova, fs::copy_options::overwrite_existing);
}

void Torol(const std::string& ut) {
  std::error_code ec;
  fs::remove_all(ut, ec);
}

BJtype ElsoEredmeny(const JVtype& jv) {
  BJtype r;
  BJalapertek(r);
  r.ssz = jv.ssz;
  r.jvssz = jv.jvssz;
  r.JVMssz = 1;
  r.hanyadik = 1;
  return r;
}

JRtype ElsoTetel(const JVtype& jv, const std::string& kod) {
  JRtype t;
  t.ssz = jv.ssz;
  t.jvssz = jv.jvssz;
  t.JVMssz = 1;
  t.hanyadik = 1;
  t.kod = kod;
  return t;
}

}  // namespace bench
