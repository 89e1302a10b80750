#include "taxexport/yearly/EvesExport.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "core/files/ValtozasNaplo.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/NyersRekordok.h"
#include "payroll/results/Eredmenyek.h"
#include "taxexport/importfiles/ImportKiiras.h"

namespace {


void Letrehozas(const std::string& ut, int meret) {
  RecordFile f(meret);
  f.Assign(ut);
  OpenOrCreate(f);
  f.Close();
}

bool KoltsegAtalanyHiba(const JRtype& l) {
  return l.kod.starts_with("1254") && (l.ktsgtip == 1 || l.ktsgtip == 4) && l.ktsg_ft == 0 && l.sz_ert != 0;
}

}  // namespace

int32_t JVlistaSsz(const std::string& sor) { return ListaSorSzama(sor, 0); }
int32_t JVlistaJvssz(const std::string& sor) { return ListaSorSzama(sor, 1); }
int32_t JVlistaSsz(const JVlistaTetel& t) { return t.ssz >= 0 ? t.ssz : JVlistaSsz(t.szoveg); }
int32_t JVlistaJvssz(const JVlistaTetel& t) { return t.jvssz >= 0 ? t.jvssz : JVlistaJvssz(t.szoveg); }

EvesFajlok EvesFajlokElokeszitese(const std::string& uzenet, KezeloKerdes& kerdes,
                                  const std::function<void(int)>& csik) {
  EvesFajlok f;
  // The year's files as of one moment: a calculation recorded meanwhile is in its month's results
  // and lines both, or in neither.
  std::optional<EgeszValtozasokPillanata> pillanat(std::in_place, CegUtvonal());
  f.adatlap = FrissHelyiMasolat(EvFajl("ADATLAP" + AdatEv + ".DTA"));
  f.dolgszab = FrissHelyiMasolat(EvFajl("DOLGSZAB.DTA"));
  std::vector<JRtype> hibak;
  for (int ho = 1; ho <= 12; ++ho) {
    Letrehozas(BERJutvonal(ho), BJtype::kSize);
    Letrehozas(BERDutvonal(ho), JRtype::kSize);
    f.berj[ho - 1] = FrissHelyiMasolat(BERJutvonal(ho));
    f.berd[ho - 1] = FrissHelyiMasolat(BERDutvonal(ho));
    // Only the lines of a "1254" code can be wrong: the rest of a year's lines is not decoded.
    static const int kodHely = rec::FieldOffset<JRtype>("kod");
    ForEachRecord(f.berd[ho - 1], JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      if (p[kodHely] < 4 || std::memcmp(p + kodHely + 1, "1254", 4) != 0) return;
      JRtype l;
      l.FromBytes(p);
      if (KoltsegAtalanyHiba(l)) hibak.push_back(std::move(l));
    });
    if (csik) csik(ho * 100 / 12);
  }
  pillanat.reset();
  ReplaceFileByWriting(PFajl("hiba.dta"), JRtype::kSize, [&](RecordFile& h) {
    for (const JRtype& l : hibak) h.WriteCopy(l);
  });
  if (!hibak.empty()) kerdes.Uzenet(uzenet);
  return f;
}

bool SzemelyiFajlok(ExportKornyezet& k, EvesExportBemenet& be, const SzemelyiFajl& f,
                    const std::function<void(const DOLGOZOKtype&, const std::vector<int32_t>&)>& sorok) {
  std::unordered_map<int32_t, std::vector<size_t>> jeloltek;
  for (size_t i = 0; i < be.JVlista.size(); ++i)
    if (be.JVlista[i].jelolt) jeloltek[JVlistaSsz(be.JVlista[i])].push_back(i);
  // The employees are taken one by one as the file is read, and only the ticked ones are decoded:
  // a large office's employees held decoded cost many times the reading of their file.
  const std::string dolgozoUt = FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA"));
  static const size_t kSsz = EgeszMezoHelye<DOLGOZOKtype>("ssz");
  ImportListak listak;
  // The lists are started once the employee file is open, as when it was read before them.
  bool elkezdve = false;
  auto kezdes = [&] {
    if (!elkezdve) listak.Kezdes(k, kImplistEves);
    elkezdve = true;
  };
  bool mindKesz = true;
  int64_t osszes = 0, i = 0;
  DOLGOZOKtype d;
  ForEachRecord(
      dolgozoUt, DOLGOZOKtype::kSize,
      [&](int64_t n) {
        osszes = n;
        kezdes();
      },
      [&](const uint8_t* p) {
        if (be.csik) be.csik(static_cast<int>(i * 100 / osszes));
        ++i;
        auto it = jeloltek.find(rec::GetI32(p + kSsz));
        if (it == jeloltek.end()) return;
        d.FromBytes(p);
        DOLGOZOKrek = d;
        k.mlista.Rewrite();
        std::vector<int32_t> jvsszek;
        for (size_t t : it->second) jvsszek.push_back(JVlistaJvssz(be.JVlista[t]));
        sorok(d, jvsszek);
        for (size_t t : it->second) be.JVlista[t].jelolt = false;
        k.mlista.Close();
        if (k.mlista.sor() == 0) return;
        ++k.szamlalo;
        const std::string nev = DolgozoNev(d);
        if (!SzemelyiImportFajlKiadas(k, f.fejlec(nev, k.info1), f.eNev, f.celNev(k.szamlalo), listak)) {
          for (size_t t : it->second) be.JVlista[t].jelolt = true;
          mindKesz = false;
          return;
        }
        k.Allapot(f.kesz + nev);
      });
  kezdes();
  if (be.csik) be.csik(0);
  return mindKesz;
}

std::string KozteruletNev(int32_t jell) { return KodtablaTetel(KozteruletJellegTabla(), jell); }

std::string Osszefuz(std::initializer_list<std::string> reszek) {
  std::string s;
  for (const std::string& r : reszek) {
    const std::string t = Levag(r);
    if (t.empty()) continue;
    if (!s.empty()) s += ' ';
    s += t;
  }
  return s;
}

std::string CimSor(const std::string& varos, const std::string& utca, int32_t jell, const std::string& hazsz,
                   const std::string& epul, const std::string& lh, const std::string& em, const std::string& ajto) {
  return Osszefuz({varos, utca, KozteruletNev(jell), hazsz, epul, lh, em, ajto});
}
