#include "masterdata/relationships/JogviszonyAdatok.h"

#include <algorithm>

#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/SearchList.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/text/UresMezo.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "ui/Messages.h"

namespace {

// Record sizes of the payroll's month files; the employee code and the relationship number are
// their first two integers.
constexpr int kBERJmeret = 672;
constexpr int kHMIDmeret = 1824;

bool Egyik(int ertek, std::initializer_list<int> ertekek) {
  return std::find(ertekek.begin(), ertekek.end(), ertek) != ertekek.end();
}

std::vector<JVtype> Jogviszonyok(RecordFile& f) {
  std::vector<JVtype> v;
  for (const auto& raw : ReadAllRecordsRaw(f)) {
    JVtype r;
    r.FromBytes(raw.data());
    v.push_back(r);
  }
  return v;
}

// The serial in characters 13 to 15 of a stored identifier; 0 when they are no number.
int64_t AzonSorszam(const std::string& tarolt) {
  int64_t s = 0;
  if (tarolt.size() < 15 || !ReadWholeNumber(tarolt.substr(12, 3), 0, 999, s)) return 0;
  return s;
}

KulcsEgyezes JvKulcsEgyezes(int32_t ssz, int32_t jvssz) {
  return [ssz, jvssz](const uint8_t* p) { return rec::GetI32(p) == ssz && rec::GetI32(p + 4) == jvssz; };
}

}  // namespace

std::string JellegSzoveg(int jelleg) { return KodtablaTetel(JellegTabla(), jelleg); }
std::string JellegSzoveg() { return JellegSzoveg(JOGVISZrek.jelleg); }
std::string BiztKodJellegbol(int jelleg) { return KodtablaTetel(JellegBiztKodTabla(), jelleg); }
std::string BiztKodJellegbol() { return BiztKodJellegbol(JOGVISZrek.jelleg); }

bool AktivKapcsolhato(int jelleg) { return jelleg >= 47 && jelleg <= 51; }
bool AzonositoNelkuli(int jelleg) { return Egyik(jelleg, {47, 48, 50, 51}); }

std::string NyugdijStatuszKar(int nyFajta) {
  if (nyFajta <= 0 || nyFajta > 10) return "0";
  return nyFajta == 10 ? "A" : std::to_string(nyFajta);
}

std::string NyugdijStatuszKijelzes(int nyFajta) { return BalraIgazit(std::to_string(nyFajta), 2); }

AzonositoJavaslat FoglKodGen(int32_t ssz, int nyFajta, int jelleg, const std::string& belep, bool uj,
                             const std::string& regi, const std::string& jogviszFajl) {
  const std::string s = NyugdijStatuszKar(nyFajta);
  if (jelleg == 47 || jelleg == 48) return {s + "-60-000000-000", false};
  if (DatumUres(belep) || belep.size() < 10) return {regi, false};
  const std::string alap =
      s + "-" + BiztKodJellegbol(jelleg) + "-" + belep.substr(2, 2) + belep.substr(5, 2) + belep.substr(8, 2);
  int64_t sorszam = 1;
  if (uj) {
    RecordFile f(JVtype::kSize);
    f.Assign(jogviszFajl);
    if (OpenExisting(f)) {
      OpenForBlock z(f);
      for (const JVtype& r : Jogviszonyok(f))
        if (r.ssz == ssz) sorszam = std::max({sorszam, AzonSorszam(r.azon) + 1, int64_t{2}});
    }
  }
  const std::string tarolt = (alap + "-" + NullaFeltolt(std::to_string(sorszam), 3)).substr(0, 15);
  return {tarolt, sorszam != 1};
}

bool AzonositoRogzitheto(const std::string& k) {
  if (k.size() < 12) return false;
  const std::string t = k.substr(0, 1) + k.substr(3, 2) + k.substr(6, 6);
  if (!SzamE(t)) return false;
  int64_t v = 0;
  return ReadWholeNumber(t, 0, 999999999, v) && v != 0;
}

std::function<std::vector<std::string>(const std::vector<std::pair<int32_t, int32_t>>&)> JogviszonySzamfejteseiUtana;

void JogviszonySzamfejteseiKovetese(int32_t ssz, int32_t jvssz, const std::vector<uint8_t>& elotte,
                                    const std::vector<uint8_t>& utana, const std::string& mi) {
  if (elotte != utana) JogviszonyokSzamfejteseiKovetese({{ssz, jvssz}}, mi + " változása a rögzített számfejtéseit");
}

void JogviszonyokSzamfejteseiKovetese(const std::vector<std::pair<int32_t, int32_t>>& kulcsok,
                                      const std::string& bevezeto) {
  if (kulcsok.empty() || !JogviszonySzamfejteseiUtana) return;
  if (const auto u = JogviszonySzamfejteseiUtana(kulcsok); !u.empty())
    ui::ShowMessage(bevezeto + " is érinti:\r" + ui::Felsorolas(u, 20, "\r", "számfejtés"));
}

VisszairasEredmeny JogviszonyVisszairas(JVtype& r, int64_t& pozicio, OlvasottRekord<JVtype>& olvasott) {
  const auto elotte = olvasott.varhato;
  VisszairasEredmeny e;
  {
    JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
    JOGVISZnyitas();
    OpenForBlock z(JOGVISZfile);
    e = RekordVisszairas(JOGVISZfile, pozicio, r, JvKulcsEgyezes(r.ssz, r.jvssz), olvasott);
  }
  if (e != VisszairasEredmeny::Irva) return e;
  HNirasValtozasUtan("Jogviszony módosítása: (" + std::to_string(r.ssz) + ") " + FoglKodKijelzes(r.azon));
  // What its calculations read of it changed: they follow, whichever window saved it.
  const auto utana = r.ToBytes();
  JogviszonySzamfejteseiKovetese(r.ssz, r.jvssz, {elotte.begin(), elotte.end()}, {utana.begin(), utana.end()},
                                 "A jogviszony");
  return e;
}

JogviszonyRogzitesEredmeny JogviszonyRogzites(JVtype& r, int64_t& pozicio) {
  JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
  JOGVISZnyitas();
  OpenForBlock z(JOGVISZfile);
  // The next number and the append are one step: two workstations adding a relationship of one
  // employee at once get a number each.
  RekordIrasLepes lepes(JOGVISZfile);
  int32_t n = 1;
  for (const JVtype& d : Jogviszonyok(JOGVISZfile)) {
    if (d.ssz != r.ssz) continue;
    if (d.jvssz >= n) n = d.jvssz + 1;
    if (d.aktiv && d.azon == r.azon && !AzonositoNelkuli(r.jelleg)) return JogviszonyRogzitesEredmeny::MarLetezik;
  }
  r.jvssz = n;
  pozicio = RekordHozzafuzes(JOGVISZfile, r);
  HNirasValtozasUtan("Jogviszony felvitele: (" + std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + ") " +
         FoglKodKijelzes(r.azon));
  return JogviszonyRogzitesEredmeny::Felveve;
}

JVMtype ElsoMunkaBejegyzes(const JVtype& jv) {
  JOGVMUNKalapertek();
  JVMtype m = JOGVMUNKrek;
  m.ssz = jv.ssz;
  m.jvssz = jv.jvssz;
  m.JVMssz = 1;
  m.JVMkezd = jv.JVkezd;
  m.JVMvege = jv.JVvege;
  return m;
}

void MunkaBejegyzesHozzafuzes(const JVMtype& m) {
  RecordFile f(JVMtype::kSize);
  f.Assign(EvFajl("JOGVMUNK.DTA"));
  OpenOrCreate(f);
  OpenForBlock z(f);
  JVMtype uj = m;
  RekordHozzafuzes(f, uj);
}

// The kind's name gets 40 places, which hold nearly every kind whole; the heads stand over their
// columns.
const char* const kJogviszonyListaFejlec =
    "Ssz Jellege                                  Belépés    Kilépés    Jogviszony érvényes   Azonosító        Fogl.kedvezmény";

std::string JogviszonyListaSor(const JVtype& r, int64_t n) {
  return ListLine(JobbraIgazit(std::to_string(r.jvssz), 3) + " " + BalraIgazitVag(Levag(JellegMegnevezes(r.jelleg)), 40) +
                      " " + UresMezoNelkul(r.belep) + " " + UresMezoNelkul(r.kilep) + " " + UresMezoNelkul(r.JVkezd) +
                      "-" + UresMezoNelkul(r.JVvege) + " " + FoglKodKijelzes(r.azon) + " " +
                      BalraIgazitVag(Levag(KodtablaTetel(JvFajtaTabla(), r.jvfajt)), 22) + " " + "    ",
                  n);
}

std::vector<JogviszonyListaTetel> JogviszonyLista(const std::string& utvonal, int32_t ssz) {
  std::vector<JogviszonyListaTetel> v;
  RecordFile f(JVtype::kSize);
  f.Assign(utvonal);
  if (!OpenExisting(f)) return v;
  OpenForBlock z(f);
  const auto rekordok = Jogviszonyok(f);
  for (size_t n = 0; n < rekordok.size(); ++n)
    if (rekordok[n].ssz == ssz) v.push_back({JogviszonyListaSor(rekordok[n], static_cast<int64_t>(n)), !rekordok[n].aktiv, rekordok[n].ssz,
                   rekordok[n].jvssz});
  return v;
}

const char* const kJogviszonyValasztoFejlec =
    "Dolgozó sorszáma és neve          Jogviszony kód    Belépés    Kilépés  Jogviszony érvényes    Jelleg";

std::string JogviszonyValasztoSor(const JVtype& r, const DOLGOZOKtype& d, int64_t n) {
  DOLGOZOKrek = d;
  std::string jelleg = JellegSzoveg(r.jelleg);
  jelleg = jelleg.substr(0, jelleg.find('('));
  return ListLine(JobbraIgazit(std::to_string(r.ssz), 4) + " " + BalraIgazitVag(Levag(DolgozoNev()), 30) + " " +
                      BalraIgazit(r.azon, 15) + " " + r.belep + " " + r.kilep + " " + r.JVkezd + "-" + r.JVvege +
                      " " + BalraIgazitVag(Levag(jelleg), 40) + " ",
                  n);
}

JogviszonyValasztoLista JogviszonyValasztoKeszites(const std::string& jogviszFajl, const std::string& dolgozoFajl,
                                                   int32_t szures) {
  JogviszonyValasztoLista l;
  std::vector<DOLGOZOKtype> dolgozok;
  RecordFile df(DOLGOZOKtype::kSize);
  df.Assign(dolgozoFajl);
  if (OpenExisting(df)) {
    OpenForBlock z(df);
    for (const auto& raw : ReadAllRecordsRaw(df)) {
      DOLGOZOKtype d;
      d.FromBytes(raw.data());
      dolgozok.push_back(d);
    }
  }
  RecordFile f(JVtype::kSize);
  f.Assign(jogviszFajl);
  if (!OpenExisting(f)) return l;
  OpenForBlock z(f);
  const auto rekordok = Jogviszonyok(f);
  const DOLGOZOKtype mentett = DOLGOZOKrek;
  for (size_t n = 0; n < rekordok.size(); ++n) {
    const JVtype& r = rekordok[n];
    if (szures != 0 && r.ssz != szures) continue;
    auto d = std::find_if(dolgozok.begin(), dolgozok.end(), [&r](const DOLGOZOKtype& x) { return x.ssz == r.ssz; });
    if (d == dolgozok.end()) {
      l.arvak.push_back(r);
      continue;
    }
    l.tetelek.push_back({JogviszonyValasztoSor(r, *d, static_cast<int64_t>(n)), !DatumUres(r.kilep), r.ssz, r.jvssz});
  }
  DOLGOZOKrek = mentett;
  return l;
}

std::string ArvaUzenet(const JVtype& r) {
  return "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot! (" + std::to_string(r.ssz) +
         "/" + std::to_string(r.jvssz) + ")";
}

namespace {
int EgyezoRogzitettHonap(const KulcsEgyezes& kulcs) {
  for (int ho = 1; ho <= 12; ++ho) {
    for (auto [nev, meret] : {std::pair{"BERJ", kBERJmeret}, std::pair{"HMID", kHMIDmeret}}) {
      RecordFile f(meret);
      f.Assign(EvFajl(std::string(nev) + HoSzoveg(ho) + ".DTA"));
      OpenOrCreate(f);
      OpenForBlock z(f);
      for (const auto& r : ReadAllRecordsRaw(f))
        if (kulcs(r.data())) return ho;
    }
  }
  return 0;
}
}  // namespace

int RogzitettHonap(int32_t ssz, int32_t jvssz) { return EgyezoRogzitettHonap(JvKulcsEgyezes(ssz, jvssz)); }

int RogzitettHonap(int32_t ssz, int32_t jvssz, int32_t JVMssz) {
  const KulcsEgyezes jv = JvKulcsEgyezes(ssz, jvssz);
  return EgyezoRogzitettHonap([jv, JVMssz](const uint8_t* p) { return jv(p) && rec::GetI32(p + 8) == JVMssz; });
}

JogviszonyTorlesEredmeny JogviszonyTorles(int64_t n, int32_t ssz, int32_t jvssz) {
  // The cascade moves records between several files: no other workstation may write meanwhile.
  ExclusiveLock zar(CegUtvonal());
  const KulcsEgyezes kulcs = JvKulcsEgyezes(ssz, jvssz);
  JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
  JOGVISZnyitas();
  {
    OpenForBlock z(JOGVISZfile);
    n = RekordUjrakeres(JOGVISZfile, n, kulcs);
    if (n < 0) return {JogviszonyTorlesEredmeny::NemTalalhato, 0};
    JOGVISZfile.Seek(n);
    JOGVISZfile.Read(JOGVISZrek);
  }
  if (const int ho = RogzitettHonap(ssz, jvssz); ho > 0) return {JogviszonyTorlesEredmeny::Rogzitett, ho};

  {
    RecordFile m(JVMtype::kSize);
    m.Assign(EvFajl("JOGVMUNK.DTA"));
    OpenOrCreate(m);
    OpenForBlock z(m);
    RekordokKivetele(m, kulcs, EvFajl("TORLJOGVMUNK.DTA"));
  }
  const JVtype torolt = JOGVISZrek;
  TarbaIrasEgyszer(EvFajl("TORLJOGV.DTA"), torolt);
  HNirasValtozasUtan("Jogviszony törlése: (" + std::to_string(ssz) + ") " + torolt.azon);
  JOGVISZnyitas();
  OpenForBlock z(JOGVISZfile);
  RekordTorlesKulccsal(JOGVISZfile, n, kulcs);
  return {JogviszonyTorlesEredmeny::Torolve, 0};
}

std::optional<ValasztottJogviszony> JogviszonyBetoltes(int64_t n, int32_t ssz, int32_t jvssz, bool& eltunt) {
  eltunt = false;
  RecordFile f(JVtype::kSize);
  f.Assign(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA")));
  eltunt = true;
  if (!OpenExisting(f)) return std::nullopt;
  {
    OpenForBlock z(f);
    n = RekordUjrakeres(f, n, Kulcs<JVtype>([ssz, jvssz](const JVtype& j) { return j.ssz == ssz && j.jvssz == jvssz; }));
    if (n < 0) return std::nullopt;
    f.Seek(n);
    f.Read(JOGVISZrek);
  }
  eltunt = false;
  bool megvan = false;
  RecordFile df(DOLGOZOKtype::kSize);
  df.Assign(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")));
  if (OpenExisting(df)) {
    OpenForBlock z(df);
    for (const auto& raw : ReadAllRecordsRaw(df)) {
      if (rec::GetI32(raw.data()) != ssz) continue;
      DOLGOZOKrek.FromBytes(raw.data());
      megvan = true;
      break;
    }
  }
  if (!megvan) {
    // A relationship without its employee is never handed on with the employee chosen before.
    ui::ShowMessage(ArvaUzenet(JOGVISZrek));
    return std::nullopt;
  }
  JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  JOGVMUNKnyitas();
  {
    OpenForBlock z(JOGVMUNKfile);
    JVMBetoltes(AdatEv + ".12.31");
  }
  return ValasztottJogviszony{DOLGOZOKrek, JOGVISZrek, JOGVMUNKrek};
}
