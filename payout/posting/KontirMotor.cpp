#include "payout/posting/KontirMotor.h"

#include <cmath>
#include <map>
#include <tuple>

#include "core/files/SajatPeldanyFajl.h"
#include "core/files/ValtozasNaplo.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/Record.h"
#include "core/files/RecordIndex.h"
#include "core/files/RekordRendezes.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "payout/AdatFajlok.h"
#include "payout/Penzszabalyok.h"
#include "payout/posting/KontirSzabalyok.h"
#include "payout/spreadsheet/HaviFajlok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/results/NettoKifizetes.h"

std::string MunkaFajl() { return SajatPeldanyFajl("MUNKA.DTA"); }

void KontirMasolatokFrissitese(int honap) {
  const std::string mm = HoSzoveg(honap);
  HaviFajlLetrehozas(MSZHfile, MSZHnyitas, "MSZH" + mm + ".DTA");
  std::vector<std::string> fajlok;
  for (const std::string& nev : {"BERD" + mm + ".DTA", "BERJ" + mm + ".DTA", "MSZH" + mm + ".DTA",
                                 std::string("DOLGBANK.DTA"), std::string("DOLGOZOK.DTA"), std::string("JOGVISZ.DTA"),
                                 std::string("JOGVMUNK.DTA")})
    fajlok.push_back(EvFajl(nev));
  fajlok.push_back(CegFajl("TARTKOTMOZG.DTA"));
  // The engine reads only the copies: one that failed would be read as an empty file (or as the
  // last run's figures), and the posting would go out wrong without a word. They are taken as of
  // one moment, so a calculation recorded meanwhile is in all of them or in none.
  EgeszValtozasokPillanata pillanat(CegUtvonal());
  for (const std::string& f : fajlok) HelyiMasolatKell(f);
}

std::vector<KONTSORtype> MunkaSorok() { return ReadAllRecords<KONTSORtype>(MunkaFajl()); }

void MunkaIras(const std::vector<KONTSORtype>& sorok) {
  ReplaceFileByWriting(MunkaFajl(), KONTSORtype::kSize, [&](RecordFile& f) {
    for (KONTSORtype r : sorok) f.Write(r);
  });
}

void MunkaRendezes(std::vector<KONTSORtype>& sorok) {
  std::vector<std::string> kulcsok;
  for (const auto& s : sorok) kulcsok.push_back(s.kod);
  std::vector<KONTSORtype> rendezett;
  for (int64_t i : StabilSorrend(kulcsok)) rendezett.push_back(sorok[static_cast<size_t>(i)]);
  sorok.swap(rendezett);
}

namespace {

// One entry of the relationship table: a relationship, or its share of one work number.
struct JVBejegyzes {
  int32_t ssz = 0, jvssz = 0;
  std::string irsz, ktsg, msz;
  double arany = 100.0;
};

class Motor {
 public:
  Motor(int honap, std::string irsz, std::string msz, bool uj, bool ktsgbont, const std::function<void(int)>& csik)
      : honap_(honap), irsz_(std::move(irsz)), msz_(std::move(msz)), uj_(uj), ktsgbont_(ktsgbont), csik_(csik) {}

  void Futtatas();

 private:
  std::string Masolat(const std::string& nev) const { return HelyiMasolat(EvFajl(nev)); }
  void Csik(size_t i, size_t n) const {
    if (csik_ && n > 0) csik_(static_cast<int>(std::lround(100.0 * static_cast<double>(i + 1) / static_cast<double>(n))));
  }
  void TablaEpites();
  const std::vector<size_t>& Bejegyzesek(int32_t ssz, int32_t jvssz) const;
  double Tenyezo(int32_t ssz, int32_t jvssz) const;
  // The sum of the shares of every entry of the work number asked for (garnishments).
  double MunkaszamArany(int32_t ssz, int32_t jvssz) const;
  double Arany(int32_t ssz, int32_t jvssz) const;
  std::string Ktsg(int32_t ssz, int32_t jvssz) const;
  std::string DolgozoKtsg(int32_t ssz) const;
  void Gyujtes(KONTSORtype s, double arany, double tenyezo);
  void Kiiras(const std::string& kod, const std::string& nev, double osszeg, const std::string& ktsg, double arany,
              double tenyezo);
  void BerdSorok();
  void BerjSorok();
  void LetiltasSorok();

  int honap_;
  std::string irsz_, msz_;
  bool uj_, ktsgbont_;
  const std::function<void(int)>& csik_;
  std::string ho_;  // "yyyy.mm"

  std::vector<JVBejegyzes> tabla_;
  // The entries of each relationship and the first cost centre of each employee, in table order:
  // every amount looks its relationship up, so a large office does not scan the table each time.
  std::map<std::pair<int32_t, int32_t>, std::vector<size_t>> jvBejegyzesei_;
  std::map<int32_t, std::string> dolgozoKtsg_;
  std::vector<JVtype> jogviszonyok_;
  std::vector<KONTtype> szabalyok_;
  std::vector<JRtype> tetelek_;  // the month's wage-item lines, read once for both passes
  std::vector<KONTSORtype> sorok_;
  std::map<std::tuple<std::string, std::string, std::string>, size_t> sorHelye_;
};

void Motor::TablaEpites() {
  // Only the employees' codes, in file order: a decoded copy of every employee record is many
  // times the reading in a large office and was never read beyond its code.
  // Read as every other file here: a copy that cannot be read stops the run, never reads as empty.
  std::vector<int32_t> dolgozok;
  ForEachRecord(
      Masolat("DOLGOZOK.DTA"), DOLGOZOKtype::kSize, [&](int64_t n) { dolgozok.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) { dolgozok.push_back(rec::GetI32(p)); });
  const auto munkak = ReadAllRecords<JVMtype>(Masolat("JOGVMUNK.DTA"));
  const auto felosztas = ReadAllRecords<MSZHtype>(Masolat("MSZH" + HoSzoveg(honap_) + ".DTA"));
  const RecordIndex<int32_t> jvIndex(jogviszonyok_, [](const JVtype& j) { return j.ssz; });
  const RecordIndex<int32_t> munkaIndex(munkak, [](const JVMtype& m) { return m.ssz; });
  const RecordIndex<std::tuple<int32_t, int32_t>> felosztasIndex(
      felosztas, [](const MSZHtype& m) { return std::tuple{m.ssz, m.jvssz}; });
  const std::string datum = ho_ + ".31";
  // The table grows with the office: a posting file that left out the relationships beyond a
  // limit would be imported as whole.
  for (size_t i = 0; i < dolgozok.size(); ++i) {
    Csik(i, dolgozok.size());
    const int32_t ssz = dolgozok[i];
    std::vector<JVMtype> sajatMunkak;
    for (size_t m : munkaIndex.All(ssz)) sajatMunkak.push_back(munkak[m]);
    for (size_t j : jvIndex.All(ssz)) {
      const JVtype& jv = jogviszonyok_[j];
      if (!jv.aktiv || jv.belep.substr(0, 7) > ho_) continue;
      if (!DatumUres(jv.kilep) && jv.kilep.substr(0, 7) < ho_) continue;
      const JVMtype munka = ErvenyesMunka(jv, datum, sajatMunkak);
      JVBejegyzes b;
      b.ssz = ssz;
      b.jvssz = jv.jvssz;
      b.irsz = Levag(munka.mhirsz).substr(0, 4);
      b.ktsg = DatumUres(munka.ktsghely) ? "" : Levag(munka.ktsghely).substr(0, 10);
      tabla_.push_back(b);
      if (msz_.empty()) continue;
      double osszeg = 0;
      for (size_t f : felosztasIndex.All(std::tuple{ssz, jv.jvssz})) {
        tabla_.back().msz = felosztas[f].kod;
        tabla_.back().arany = felosztas[f].arany;
        osszeg += felosztas[f].arany;
        if (!MegosztasRendben(osszeg)) tabla_.push_back(b);
      }
      // What the split lines leave goes to the relationship without a work number; 33.33 + 33.33
      // + 33.34 is a whole split although its binary sum is not exactly 100.
      if (!MegosztasRendben(osszeg)) {
        tabla_.back().arany = 100 - osszeg;
        tabla_.back().msz.clear();
      }
    }
  }
  for (size_t i = 0; i < tabla_.size(); ++i) {
    jvBejegyzesei_[{tabla_[i].ssz, tabla_[i].jvssz}].push_back(i);
    if (!tabla_[i].ktsg.empty()) dolgozoKtsg_.emplace(tabla_[i].ssz, tabla_[i].ktsg);
  }
}

const std::vector<size_t>& Motor::Bejegyzesek(int32_t ssz, int32_t jvssz) const {
  static const std::vector<size_t> nincs;
  const auto it = jvBejegyzesei_.find({ssz, jvssz});
  return it == jvBejegyzesei_.end() ? nincs : it->second;
}

double Motor::Tenyezo(int32_t ssz, int32_t jvssz) const {
  if (irsz_.empty()) return 1.0;
  for (size_t i : Bejegyzesek(ssz, jvssz))
    if (tabla_[i].irsz.starts_with(irsz_)) return 1.0;
  return 0.0;
}

double Motor::Arany(int32_t ssz, int32_t jvssz) const {
  if (msz_.empty()) return 100.0;
  for (size_t i : Bejegyzesek(ssz, jvssz))
    if (MunkaszamEgyezik(tabla_[i].msz, msz_)) return tabla_[i].arany;
  return 0.0;
}

double Motor::MunkaszamArany(int32_t ssz, int32_t jvssz) const {
  if (msz_.empty()) return 100.0;
  double arany = 0;
  for (size_t i : Bejegyzesek(ssz, jvssz))
    if (MunkaszamEgyezik(tabla_[i].msz, msz_)) arany += tabla_[i].arany;
  return arany;
}

std::string Motor::Ktsg(int32_t ssz, int32_t jvssz) const {
  for (size_t i : Bejegyzesek(ssz, jvssz))
    if (!tabla_[i].ktsg.empty()) return tabla_[i].ktsg;
  return {};
}

std::string Motor::DolgozoKtsg(int32_t ssz) const {
  const auto it = dolgozoKtsg_.find(ssz);
  return it == dolgozoKtsg_.end() ? std::string() : it->second;
}

void Motor::Gyujtes(KONTSORtype s, double arany, double tenyezo) {
  s.osszeg = s.osszeg * arany / 100 * tenyezo;
  if (s.osszeg == 0) return;
  for (const KONTtype& r : szabalyok_)
    if (r.kod == s.kod && (r.munkaszam == s.munkaszam || r.munkaszam.empty())) {
      s.tartozik = r.tartozik;
      s.kovetel = r.kovetel;
      break;
    }
  const auto kulcs = std::tuple{s.kod, s.munkaszam, s.ktsghely};
  if (auto it = sorHelye_.find(kulcs); it != sorHelye_.end()) {
    sorok_[it->second].osszeg += s.osszeg;
    return;
  }
  sorHelye_[kulcs] = sorok_.size();
  sorok_.push_back(s);
}

void Motor::Kiiras(const std::string& kod, const std::string& nev, double osszeg, const std::string& ktsg, double arany,
                   double tenyezo) {
  KONTSORtype s;
  s.kod = kod;
  s.nev = nev;
  s.osszeg = osszeg;
  s.munkaszam = msz_.substr(0, 8);
  s.ktsghely = ktsg;
  Gyujtes(s, arany, tenyezo);
}

void Motor::BerdSorok() {
  const std::string mm = HoSzoveg(honap_);
  const auto& tetelek = tetelek_;
  // Of each calculation only its key and sick-leave pay are looked at here.
  struct Betegszabadsag {
    int32_t ssz, jvssz, hanyadik;
    double betegsz;
  };
  std::vector<Betegszabadsag> eredmenyek;
  ForEachRecord(
      Masolat("BERJ" + mm + ".DTA"), BJtype::kSize, [&](int64_t n) { eredmenyek.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) {
        BJtype b;
        b.FromBytes(p);
        eredmenyek.push_back({b.ssz, b.jvssz, b.hanyadik, b.betegsz});
      });
  const RecordIndex<std::tuple<int32_t, int32_t, int32_t>> eredmenyIndex(
      eredmenyek, [](const Betegszabadsag& b) { return std::tuple{b.ssz, b.jvssz, b.hanyadik}; });
  // The calculations whose sick-leave pay has been taken off a base-wage line already.
  std::vector<bool> betegLevonva(eredmenyek.size(), false);
  for (size_t i = 0; i < tetelek.size(); ++i) {
    Csik(i, tetelek.size());
    const JRtype& t = tetelek[i];
    double osszeg = t.sz_ert;
    // Sick-leave pay is part of the base wage but is posted on a line of its own: it comes off the
    // calculation's first base-wage line only, so two base lines do not lose it twice.
    if (t.kod.starts_with("1101") || t.kod.starts_with("1181"))
      if (auto e = eredmenyIndex.First(std::tuple{t.ssz, t.jvssz, t.hanyadik});
          e && eredmenyek[*e].betegsz != 0 && !betegLevonva[*e]) {
        osszeg -= eredmenyek[*e].betegsz;
        betegLevonva[*e] = true;
      }
    osszeg = Kerekit(2, osszeg);
    if (osszeg == 0 || t.kod.starts_with("6200")) continue;
    Kiiras(t.kod, t.nev, osszeg, Ktsg(t.ssz, t.jvssz), Arany(t.ssz, t.jvssz), Tenyezo(t.ssz, t.jvssz));
  }
}

void Motor::BerjSorok() {
  const auto bankok = ReadAllRecords<DBtype>(Masolat("DOLGBANK.DTA"));
  const auto& tetelek = tetelek_;
  const RecordIndex<int32_t> bankIndex(bankok, [](const DBtype& b) { return b.ssz; });
  const RecordIndex<std::tuple<int32_t, int32_t, int32_t>> tetelIndex(
      tetelek, [](const JRtype& t) { return std::tuple{t.ssz, t.jvssz, t.hanyadik}; });
  const RecordIndex<std::tuple<int32_t, int32_t>> jvIndex(jogviszonyok_,
                                                        [](const JVtype& j) { return std::tuple{j.ssz, j.jvssz}; });
  // The month's calculations are taken one at a time as the file is read: nothing below looks back.
  size_t i = 0, n = 0;
  BJtype e;
  const auto darab = [&](int64_t db) { n = static_cast<size_t>(db); };
  ForEachRecord(Masolat("BERJ" + HoSzoveg(honap_) + ".DTA"), BJtype::kSize, darab, [&](const uint8_t* p) {
    Csik(i++, n);
    e.FromBytes(p);
    const double arany = Arany(e.ssz, e.jvssz);
    const double tenyezo = Tenyezo(e.ssz, e.jvssz);
    if (e.efjell == 0) {
      // The bank line books what the bank file sends: the work number's share is taken before
      // the split, as the transfer summary takes it.
      const auto jv = jvIndex.First(std::tuple{e.ssz, e.jvssz});
      if (jv) {
        std::vector<DBtype> sajatSzamlak;
        for (size_t b : bankIndex.All(e.ssz)) sajatSzamlak.push_back(bankok[b]);
        std::vector<JRtype> sajatTetelek;
        for (size_t t : tetelIndex.All(std::tuple{e.ssz, e.jvssz, e.hanyadik})) sajatTetelek.push_back(tetelek[t]);
        const Kifizetes f =
            EredmenyKifizetese(e, KulonTetelekOsszege(sajatTetelek),
                               ErvenyesSzamlak(sajatSzamlak, e.ssz, jogviszonyok_[*jv], ho_), arany / 100);
        if (f.bank != 0) Kiiras("BANK    ", "Utalás bankszámlára", f.bank, Ktsg(e.ssz, e.jvssz), 100.0, tenyezo);
      }
    }
    const std::string ktsg = DolgozoKtsg(e.ssz);
    const bool egysz = e.efjell != 0;
    struct Szarmaztatott {
      const char* kod;
      const char* nev;
      double osszeg;
      bool feltetel;
    } const tetelek[] = {
        {"BETS    ", "Betegszabadság", Kerekit(2, e.betegsz * tenyezo), true},
        {"EFKI    ", "Egyszerűsített foglalkoztatás kifizetés", Kerekit(2, e.kifizj * tenyezo), egysz},
        {"EFKT    ", "Egyszerűsített foglalkoztatás közteher", Kerekit(2, e.kozteher * tenyezo), egysz},
        {"CAFSZJA ", "Cafeteria SZJA", Kerekit(2, e.CafjSZJA * tenyezo), true},
        {"CAFEHO  ", "Cafeteria EHO", Kerekit(2, e.CafjEHO10 * tenyezo) + Kerekit(2, e.CafjEHO27 * tenyezo), true},
        {"4103    ", "Szakképzési hozzájárulás", e.Szakk, true},
        {"REHABKED", "Rehab. kedvezmény", RehabKedvezmeny(e), true},
    };
    for (const auto& t : tetelek)
      if (t.feltetel && t.osszeg != 0) Kiiras(t.kod, t.nev, t.osszeg, ktsg, arany, tenyezo);
  });
}

void Motor::LetiltasSorok() {
  const auto mozgasok = ReadAllRecords<TKMtype>(HelyiMasolat(CegFajl("TARTKOTMOZG.DTA")));
  const int32_t ev = static_cast<int32_t>(SzamErtek(AdatEv));
  for (const TKMtype& m : mozgasok) {
    if (m.ho != honap_ || m.ev != ev || !LevontMozgas(m)) continue;
    const double tenyezo = Tenyezo(m.ssz, m.jvssz);
    const double arany = MunkaszamArany(m.ssz, m.jvssz);
    const double osszeg = Kerekit(0, arany / 100 * tenyezo * m.osszeg);
    if (osszeg != 0)
      Kiiras("TKOT    ", "Tartási kötelezettség / letiltás", osszeg, Ktsg(m.ssz, m.jvssz), 100.0, tenyezo);
  }
}

void Motor::Futtatas() {
  // The rules first: without them every line would go out without its accounts.
  KONTfile.Assign(KontFajl());
  KONTnyitas();
  KONTfile.Close();
  szabalyok_ = KotelezoTabla<KONTtype>(KontFajl());
  ho_ = AdatEv + "." + HoSzoveg(honap_);
  jogviszonyok_ = ReadAllRecords<JVtype>(Masolat("JOGVISZ.DTA"));
  if (!irsz_.empty() || !msz_.empty() || ktsgbont_) TablaEpites();
  if (!uj_) sorok_ = MunkaSorok();
  for (size_t i = 0; i < sorok_.size(); ++i) sorHelye_.emplace(std::tuple{sorok_[i].kod, sorok_[i].munkaszam, sorok_[i].ktsghely}, i);
  tetelek_ = ReadAllRecords<JRtype>(Masolat("BERD" + HoSzoveg(honap_) + ".DTA"));
  BerdSorok();
  BerjSorok();
  LetiltasSorok();
  MunkaRendezes(sorok_);
  MunkaIras(sorok_);
}

}  // namespace

void KontirTablaEpites(int honap, const std::string& irsz, const std::string& msz, bool uj, bool ktsgbont,
                       const std::function<void(int)>& csik) {
  Motor(honap, irsz, msz, uj, ktsgbont, csik).Futtatas();
}
