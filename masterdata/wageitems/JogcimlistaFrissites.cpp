#include "masterdata/wageitems/JogcimlistaFrissites.h"

#include <stdexcept>
#include <vector>

#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RecordIndex.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/runtime/RunState.h"
#include "core/settings/AdatbazisFrissites.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/reference/ReferenciaAdatok.h"
#include "masterdata/wageitems/JogcimRendezes.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

using Rekordok = std::vector<std::vector<uint8_t>>;

bool KodEleje(const std::string& kod, const char* eleje) { return kod.rfind(eleje, 0) == 0; }

// Every record of the open file `f`, which is closed afterwards.
Rekordok Kiolvas(RecordFile& f) {
  OpenForBlock nyitva(f);
  Rekordok r = ReadAllRecordsRaw(f);
  nyitva.Close();
  return r;
}

// Every record of a file opened (and created when missing) with `nyitas`; the file is closed.
Rekordok Beolvas(RecordFile& f, const std::string& path, void (*nyitas)()) {
  f.Assign(path);
  nyitas();
  return Kiolvas(f);
}

// Every record of a wage-item file of its own (created empty when missing).
Rekordok JRBeolvas(const std::string& path) {
  RecordFile f(JRtype::kSize);
  f.Assign(path);
  OpenOrCreate(f);
  return Kiolvas(f);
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
  FrissitesFajlNev(bertabla);
  {
    RecordFile f(JRtype::kSize);
    f.Assign(bertabla);
    OpenOrCreate(f);
    f.Close();
  }
  // The company list as the refresh just left it, through its local copy.
  Rekordok lista = Beolvas(JOGCfile, HelyiMasolat(EvFajl("JOGC" + AdatEv + ".DTA")), JOGCnyitas);
  std::vector<JRtype> katalogus;
  for (const auto& r : lista) katalogus.push_back(JR(r));
  // Every standing item of every relationship looks its code up: one index, not a scan each.
  const RecordIndex<std::string> kodSzerint(katalogus, [](const JRtype& j) { return j.kod; });
  static const rec::FieldInfo& kKod = [] () -> const rec::FieldInfo& {
    for (const rec::FieldInfo& f : JRtype::layout().fields())
      if (f.name == "kod") return f;
    throw std::logic_error("JRtype has no kod");
  }();
  // The items are passed once into the new version of the file; an item the refresh does not
  // touch is copied as it is, which is what decoding and encoding it again would write.
  ReplaceFileByWriting(bertabla, JRtype::kSize, [&](RecordFile& ki) {
    ForEachRecord(bertabla, JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      const std::string kod = rec::GetText(p + kKod.offset, kKod.capacity);
      const auto i = kodSzerint.First(kod);
      if (!i && kod.rfind("6204", 0) != 0) {
        ki.WriteRaw(p);
        return;
      }
      JRtype b;
      b.FromBytes(p);
      if (b.kod.rfind("6204", 0) == 0) b.erteke = 5250;
      if (i) BeallitasokAtvetele(b, katalogus[*i]);
      ki.WriteCopy(b);
    });
  });
}

}  // namespace

// The company's wage-item list follows the central one: a new company gets a copy, a shorter
// list takes the central items over (the company's own items stay).
void CegesJogcimlistaSzinkron() {
  // The list is read and replaced whole: nobody saves an item of it in between.
  ExclusiveLock zar(CegUtvonal());
  const std::string nev = "JOGC" + AdatEv + ".DTA";
  JOGCfile.Assign(EvFajl(nev));
  JOGCnyitas();
  OpenForBlock cegesNyitva(JOGCfile);
  RecordFile kozponti(JRtype::kSize);
  kozponti.Assign(WFajl(nev));
  OpenOrCreate(kozponti);
  OpenForBlock kozpontiNyitva(kozponti);
  std::vector<std::vector<uint8_t>> kozp, ceges;
  // A damaged central catalogue is not spread into the company's list: it is named and left out.
  int64_t hossz = 0;
  const std::string hiba = platform::os::FileSize(kozponti.Path(), hossz) == 0 && hossz > 0 ? SzallitottFajlHiba(kozponti.Path()) : "";
  if (!hiba.empty()) {
    kozpontiNyitva.Close();
    cegesNyitva.Close();
    ui::ShowMessage(hiba);
    return;
  }
  kozp = ReadAllRecordsRaw(kozponti);
  ceges = ReadAllRecordsRaw(JOGCfile);
  kozpontiNyitva.Close();
  cegesNyitva.Close();

  // An empty central list gives nothing to copy: no list is made and nothing is reported.
  if (ceges.empty() && kozp.empty()) return;
  if (ceges.empty()) {
    ReplaceFileByWriting(JOGCfile.Path(), JRtype::kSize, [&](RecordFile& uj) {
      for (const auto& r : kozp) uj.WriteRaw(r.data());
    });
    ui::ShowMessage("Létrehoztam a céges alap jogcímlistát a központiból.");
    return;
  }
  if (ceges.size() >= kozp.size()) return;

  // The company's own copies of the 8503, 8505 and 8506 items give way to the central ones;
  // the new list is built whole and replaces the old one only when it is complete.
  std::vector<std::vector<uint8_t>> uj;
  std::vector<std::string> ujKodok;
  for (const auto& r : ceges) {
    std::string k = JR(r).kod;
    if (KodEleje(k, "8503") || KodEleje(k, "8505") || KodEleje(k, "8506")) continue;
    uj.push_back(r);
    ujKodok.push_back(k);
  }
  for (const auto& r : kozp) {
    std::string k = JR(r).kod;
    size_t i = 0;
    while (i < ujKodok.size() && ujKodok[i] != k) ++i;
    if (i < ujKodok.size()) {
      uj[i] = r;
    } else {
      uj.push_back(r);
      ujKodok.push_back(k);
    }
  }
  ReplaceFileByWriting(JOGCfile.Path(), JRtype::kSize, [&](RecordFile& f) {
    for (const auto& r : uj) f.WriteRaw(r.data());
  });
  JRlistaRendezes(JOGCfile);
  ui::ShowMessage("Frissítettem a céges alap jogcímlista beállításait.");
}

void CegesAlaplistaEllenorzes(bool ujlista, bool jogcimFriss) {
  // The list and the wage tables are read and replaced whole, from the refresh window as from
  // the menu: nobody saves an item of them in between.
  ExclusiveLock zar(CegUtvonal());
  const std::string nev = "JOGC" + AdatEv + ".DTA";
  const std::string kozpontiUt = WFajl(nev), cegesUt = EvFajl(nev);
  if (!platform::SameTextNoCase(ProgramKonyvtar, MunkaKonyvtar)) {
    bool ok = false;
    FileFrissites(PFajl(nev), ok, true, kozpontiUt);
  }
  Rekordok kozponti = Beolvas(JOGCfile, kozpontiUt, JOGCnyitas);
  Rekordok ceges = JRBeolvas(cegesUt);

  if (ujlista) {
    Kiir(EvFajl("JOGC" + AdatEv + ".MEN"), JRtype::kSize, ceges);
    ceges.clear();
  }
  FrissitesFajlNev(cegesUt);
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
    FrissitesPozicio(k, kozponti.size());
  }
  FrissitesFajlNev("");
  Kiir(cegesUt, JRtype::kSize, uj);

  FrissitesFajlNev("Adatok rendezése");
  JOGCfile.Assign(cegesUt);
  JRlistaRendezes(JOGCfile);
  FileHelyire(cegesUt);
  if (jogcimFriss) BertablaFrissites();
  FrissitesCsik(0);
}
