// The work of the database refresh window.
#include <vector>

#include "app/AutoFrisForm.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/settings/AdatbazisFrissites.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/JogcimRendezes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "payout/AdatFajlok.h"
#include "platform/Encoding.h"

namespace {

using Rekordok = std::vector<std::vector<uint8_t>>;

void FajlNev(const std::string& s) {
  if (FrissitesKijelzes().fajlNev) FrissitesKijelzes().fajlNev(s);
}
void Csik(int v) {
  if (FrissitesKijelzes().csik) FrissitesKijelzes().csik(v);
}
void Pozicio(size_t k, size_t n) {
  if (n) Csik(static_cast<int>((k + 1) * 100 / n));
}

// Every record of a file opened (and created when missing) with `nyitas`; the file is closed.
Rekordok Beolvas(RecordFile& f, const std::string& path, void (*nyitas)()) {
  f.Assign(path);
  nyitas();
  OpenForBlock nyitva(f);
  Rekordok r = ReadAllRecordsRaw(f);
  nyitva.Close();
  return r;
}

void Kiir(const std::string& path, int meret, const Rekordok& r) {
  ReplaceFileByWriting(path, meret, [&](RecordFile& f) {
    for (const auto& x : r) f.WriteRaw(x.data());
  });
}

JRtype JR(const std::vector<uint8_t>& r) {
  JRtype j;
  j.FromBytes(r.data());
  return j;
}

// The catalogue's settings of one item carried into a relationship's standing item; the item's
// own name, dates, multiplier and costs stay.
void BeallitasokAtvetele(JRtype& b, const JRtype& j) {
  if (j.alapjc && j.erteke != 0) b.erteke = j.erteke;
  b.szkeres = j.szkeres;
  b.noveli = j.noveli;
  b.mibol = j.mibol;
  b.szamol = j.szamol;
  b.foglalk = j.foglalk;
  if (!Levag(j.ajogc).empty()) b.ajogc = j.ajogc.substr(0, 8);
  if (j.ajszaz != 0) b.ajszaz = j.ajszaz;
  b.sz_alap = j.sz_alap;
  b.egyseg = j.egyseg;
  b.hmin = j.hmin;
  b.hmax = j.hmax;
  b.emax = j.emax;
  b.betsbol = j.betsbol;
  b.tappbol = j.tappbol;
  b.TBalap = j.TBalap;
  b.Koralap = j.Koralap;
  b.NYJalap = j.NYJalap;
  b.EGBalap = j.EGBalap;
  b.SZJAalp = j.SZJAalp;
  b.jovtip = j.jovtip;
}

void BertablaFrissites() {
  const std::string bertabla = EvFajl("BERTABLA.DTA");
  RecordFile bt(JRtype::kSize);
  FajlNev(bertabla);
  bt.Assign(bertabla);
  OpenOrCreate(bt);
  Rekordok tetelek;
  {
    OpenForBlock nyitva(bt);
    tetelek = ReadAllRecordsRaw(bt);
    nyitva.Close();
  }
  // The company list as the refresh just left it, through its local copy.
  Rekordok lista = Beolvas(JOGCfile, HelyiMasolat(EvFajl("JOGC" + AdatEv + ".DTA")), JOGCnyitas);
  std::vector<JRtype> katalogus;
  for (const auto& r : lista) katalogus.push_back(JR(r));
  for (auto& r : tetelek) {
    JRtype b = JR(r);
    if (b.kod.rfind("6204", 0) == 0) b.erteke = 5250;
    for (const JRtype& j : katalogus) {
      if (j.kod != b.kod) continue;
      BeallitasokAtvetele(b, j);
      break;
    }
    auto bytes = b.ToBytes();
    r.assign(bytes.begin(), bytes.end());
  }
  Kiir(bertabla, JRtype::kSize, tetelek);
}

}  // namespace

void CegesAlaplistaEllenorzes(bool ujlista, bool jogcimFriss) {
  const std::string nev = "JOGC" + AdatEv + ".DTA";
  const std::string kozpontiUt = WFajl(nev), cegesUt = EvFajl(nev);
  if (!platform::SameTextNoCase(ProgramKonyvtar, MunkaKonyvtar)) {
    bool ok = false;
    FileFrissites(PFajl(nev), ok, true, kozpontiUt);
  }
  Rekordok kozponti = Beolvas(JOGCfile, kozpontiUt, JOGCnyitas);
  RecordFile cegesFile(JRtype::kSize);
  cegesFile.Assign(cegesUt);
  OpenOrCreate(cegesFile);
  Rekordok ceges;
  {
    OpenForBlock nyitva(cegesFile);
    ceges = ReadAllRecordsRaw(cegesFile);
    nyitva.Close();
  }

  if (ujlista) {
    Kiir(EvFajl("JOGC" + AdatEv + ".MEN"), JRtype::kSize, ceges);
    ceges.clear();
  }
  FajlNev(cegesUt);
  // Items are matched against the company list as it stood before the rebuild: base items are
  // overwritten in place, items the company lacks are added at the end. The rebuilt list
  // replaces the old one whole.
  std::vector<std::string> eredetiKodok;
  for (const auto& r : ceges) eredetiKodok.push_back(JR(r).kod);
  Rekordok uj = ceges;
  for (size_t k = 0; k < kozponti.size(); ++k) {
    const JRtype kp = JR(kozponti[k]);
    bool megvan = false;
    for (size_t i = 0; i < eredetiKodok.size(); ++i) {
      if (eredetiKodok[i] != kp.kod) continue;
      megvan = true;
      if (kp.alapjc) uj[i] = kozponti[k];
    }
    if (!megvan) uj.push_back(kozponti[k]);
    Pozicio(k, kozponti.size());
  }
  FajlNev("");
  Kiir(cegesUt, JRtype::kSize, uj);

  FajlNev("Adatok rendezése");
  JOGCfile.Assign(cegesUt);
  JRlistaRendezes(JOGCfile);
  bool ok = false;
  FileHelyire(cegesUt, ok, false);
  if (jogcimFriss) BertablaFrissites();
  Csik(0);
}

void UjKONTtetelek() {
  const std::string nev = "KONT" + AdatEv + ".DTA";
  FajlNev(EvFajl(nev));
  RecordFile kozpontiFile(KONTtype::kSize);
  kozpontiFile.Assign(WFajl(nev));
  OpenOrCreate(kozpontiFile);
  Rekordok kozponti;
  {
    OpenForBlock nyitva(kozpontiFile);
    kozponti = ReadAllRecordsRaw(kozpontiFile);
    nyitva.Close();
  }

  KONTfile.Assign(EvFajl(nev));
  KONTnyitas();
  OpenForBlock kontNyitva(KONTfile);
  {
    std::vector<std::string> kodok;
    for (const auto& r : ReadAllRecordsRaw(KONTfile)) {
      KONTrek.FromBytes(r.data());
      kodok.push_back(KONTrek.kod);
    }
    for (size_t k = 0; k < kozponti.size(); ++k) {
      KONTtype kp;
      kp.FromBytes(kozponti[k].data());
      bool megvan = false;
      for (const auto& kod : kodok) megvan = megvan || kod == kp.kod;
      if (!megvan && !kp.kod.empty()) {
        KONTfile.Seek(KONTfile.FileSize());
        KONTfile.WriteRaw(kozponti[k].data());
        kodok.push_back(kp.kod);
      }
      Pozicio(k, kozponti.size());
    }
  }
  kontNyitva.Close();
  Csik(0);
}

void AdatFileFrissites(bool mindet) {
  ReferenciaFajlokFrissitese(mindet);
  UjKONTtetelek();
}

void AdatbazisFrissites(bool mindet, bool ujlista, bool jogcimFriss) {
  // The company's lists are rebuilt and replaced whole.
  ExclusiveLock zar(CegUtvonal());
  CegesAlaplistaEllenorzes(ujlista, jogcimFriss);
  AdatFileFrissites(mindet);
  Csik(0);
}
