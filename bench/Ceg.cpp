#include "bench/Ceg.h"

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/FoformUnit.h"
#include "core/company/CegRegiszter.h"
#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/runtime/Clock.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/AlapNaptar.h"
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

std::string JogcimKod(int k) {
  std::string kod = std::to_string(1000 + k * 7);
  return kod + std::string(8 - kod.size(), ' ');
}

// Opens a data file of the year the way the program does (its file variable, its opener) and
// positions it at the end for appending.
void Hozzafuzesre(RecordFile& f, const std::string& ut, void (*nyitas)()) {
  f.Assign(ut);
  nyitas();
  f.Seek(f.FileSize());
}

// The central wage-item catalogue, in P (the program's copy) and W (the shared one).
int KatalogusIras() {
  constexpr int kTetelek = 300;
  for (const std::string& ut : {PFajl("JOGC" + AdatEv + ".DTA"), WFajl("JOGC" + AdatEv + ".DTA")}) {
    RecordFile f(JRtype::kSize);
    f.Assign(ut);
    f.Rewrite();
    for (int k = 0; k < kTetelek; ++k) {
      JRalapertek();
      JRrek.kod = JogcimKod(k);
      JRrek.nev = "Jogcím " + std::to_string(k + 1);
      JRrek.alapjc = k % 3 == 0;
      JRrek.jovtip = 1 + k % 4;
      JRrek.erteke = k % 3 == 0 ? 1000.0 * (k + 1) : 0;
      f.Write(JRrek);
    }
    f.Close();
  }
  return kTetelek;
}

void Dolgozo(Veletlen& v, int ssz) {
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

  DOLGSZABalapertek();
  DOLGSZABrek.ssz = ssz;
  DOLGSZABrek.alapszab = 20 + v.Egesz(0, 10);
  DOLGSZABfile.Write(DOLGSZABrek);

  DOLGBANKalapertek();
  DOLGBANKrek.ssz = ssz;
  DOLGBANKrek.szla = "117" + Jegyek(v, 5) + "-" + Jegyek(v, 8) + "-00000000";
  DOLGBANKrek.bnev = "OTP Bank Nyrt.";
  DOLGBANKfile.Write(DOLGBANKrek);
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
  TARTKOTrek.banksz = "10700024-" + Jegyek(v, 8) + "-51100005";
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

// A relationship with its job entries and standing items; returns its job entries.
int Jogviszony(Veletlen& v, int ssz, int jvssz, RecordFile& bertabla, int jogcimek, int& tetelek) {
  JOGVISZalapertek();
  JOGVISZrek.ssz = ssz;
  JOGVISZrek.jvssz = jvssz;
  JOGVISZrek.jelleg = 1;
  JOGVISZrek.jvfajt = jvssz == 1 ? 1 : 3;
  JOGVISZrek.belep = Datum(v.Egesz(2000, 2014), v.Egesz(1, 12), 1);
  JOGVISZrek.JVkezd = JOGVISZrek.belep;
  JOGVISZfile.Write(JOGVISZrek);

  // One in seven changes job in July.
  const int bejegyzesek = v.Esely(15) ? 2 : 1;
  for (int b = 1; b <= bejegyzesek; ++b) {
    JOGVMUNKalapertek();
    JVMtype& m = JOGVMUNKrek;
    m.ssz = ssz;
    m.jvssz = jvssz;
    m.JVMssz = b;
    m.JVMkezd = b == 1 ? JOGVISZrek.belep : "2015.07.01";
    if (bejegyzesek == 2 && b == 1) m.JVMvege = "2015.06.30";
    m.FEOR = std::to_string(v.Egesz(1000, 9999));
    m.munkakor = kMunkakor[v.Kov() % kMunkakor.size()];
    m.napiora = 8;
    m.hetiora = 40;
    m.bermod = 1;
    m.ktsghely = "K" + std::to_string(v.Egesz(1, 40));
    JOGVMUNKfile.Write(m);
  }

  const int db = v.Egesz(3, 6);
  for (int t = 1; t <= db; ++t) {
    JRalapertek();
    JRrek.ssz = ssz;
    JRrek.jvssz = jvssz;
    JRrek.JVMssz = 1;
    JRrek.hanyadik = t;
    JRrek.kod = JogcimKod(v.Egesz(0, jogcimek - 1));
    JRrek.erteke = t == 1 ? v.Egesz(105, 900) * 1000.0 : v.Egesz(1, 50) * 1000.0;
    bertabla.Write(JRrek);
  }
  tetelek += db;
  return bejegyzesek;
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

Munkaterulet::Munkaterulet() {
  std::string minta = (fs::temp_directory_path() / "salvix-bench-XXXXXX").string();
  if (!::mkdtemp(minta.data())) throw std::runtime_error("cannot create a temporary folder");
  gyoker = minta;
  P = gyoker + "/P";
  W = gyoker + "/W";
  fs::create_directories(P);
  fs::create_directories(W);
}

Munkaterulet::~Munkaterulet() {
  if (::chdir("/") != 0) return;
  Torol(gyoker);
}

Ceg CegGeneralas(const Munkaterulet& m, int dolgozok, int cegek, int kezelok) {
  Veletlen v(kMag);
  Ceg c;
  ResetRunState();
  ProgramKonyvtar = m.P;
  MunkaKonyvtar = m.W;
  clock_::Rogzit({2015, 3, 10, 10, 0, 0});
  MunkaDatum = MaiDatum();
  ProgramDatum = "2015.03.01";
  Kapcsolatok().telepitesiMappa = [p = m.P] { return p; };
  if (platform::os::ChangeDir(m.P) != 0) throw std::runtime_error("cannot enter " + m.P);

  c.jogcimek = KatalogusIras();
  // Register first, so that the company is the first one and its code is known.
  Register(v, c, cegek);
  PELTAinput(0, PELTArek);
  CegKonyvtar = PELTArek.konyvt;
  Megnyitas();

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

  // Twelve months of working time: the standard month of the year for every relationship.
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
    Dolgozo(v, ssz);
    const int jv = v.Esely(30) ? 2 : 1;
    for (int j = 1; j <= jv; ++j) {
      Jogviszony(v, ssz, j, bertabla, c.jogcimek, c.allandoTetelek);
      for (int ho = 0; ho < 12; ++ho) {
        HMIDtype r = honapok[static_cast<size_t>(ho)];
        r.ssz = ssz;
        r.jvssz = j;
        r.JVMssz = 1;
        hmid[static_cast<size_t>(ho)]->Write(r);
      }
    }
    c.jogviszonyok += jv;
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

}  // namespace bench
