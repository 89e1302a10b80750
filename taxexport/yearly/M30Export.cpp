#include "taxexport/yearly/M30Export.h"

#include <functional>
#include <optional>
#include <unordered_map>

#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/files/Record.h"
#include "core/files/OpenForBlock.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/NyersRekordok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/importfiles/ImportKiiras.h"

namespace {

constexpr int32_t kEKHOfajta = 9;  // `jvfajt` of an EKHO relationship

void M30Osszeg(SorIro& m, int azon, const std::string& cella) {
  if (!cella.empty()) m.Mezo(azon, cella);
}

std::string M30Egesz(double x) { return OsszegErtek(KerekitParosra(x)); }

std::string Resz(const std::string& s, size_t tol, size_t db) { return tol < s.size() ? s.substr(tol, db) : ""; }

// The EKHO identifiers of a kind of employment, for the three rate cases.
struct EkhoMezok {
  int eset[3][2];
};
std::optional<EkhoMezok> EkhoMezokFajtara(int fajta) {
  switch (fajta) {
    case 20:
      return EkhoMezok{{{6872, 6876}, {7012, 6880}, {19131, 19132}}};
    case 21: case 26: case 30: case 35: case 36: case 38: case 53:
      return EkhoMezok{{{6873, 6877}, {7013, 6881}, {19133, 19134}}};
    case 41:
      return EkhoMezok{{{6874, 6878}, {7014, 6882}, {19135, 19136}}};
    default:
      return std::nullopt;
  }
}

// The EKHO relationships of the company and the job entries of their employees, read once for the
// export. Only these are decoded and kept: every relationship and job entry of a large office held
// in memory costs many times the reading of their files.
struct Jogviszonyok {
  std::unordered_map<int32_t, std::vector<JVtype>> jv;    // by employee, in file order
  std::unordered_map<int32_t, std::vector<JVMtype>> jvm;  // of the employees in `jv`, in file order

  Jogviszonyok() {
    static const size_t kFajta = EgeszMezoHelye<JVtype>("jvfajt"), kMunkaSsz = EgeszMezoHelye<JVMtype>("ssz");
    Olvas(JOGVISZfile, JOGVISZnyitas, [&](const uint8_t* p) {
      if (rec::GetI32(p + kFajta) != kEKHOfajta) return;
      JVtype r;
      r.FromBytes(p);
      jv[r.ssz].push_back(std::move(r));
    });
    Olvas(JOGVMUNKfile, JOGVMUNKnyitas, [&](const uint8_t* p) {
      if (!jv.contains(rec::GetI32(p + kMunkaSsz))) return;
      JVMtype r;
      r.FromBytes(p);
      jvm[r.ssz].push_back(std::move(r));
    });
  }

  // Every record of the file, where it lies in the file's block.
  static void Olvas(RecordFile& f, void (*nyitas)(), const std::function<void(const uint8_t*)>& rekord) {
    nyitas();
    OpenForBlock nyitva(f);
    const int64_t n = f.FileSize();
    f.Seek(0);
    for (int64_t i = 0; i < n; ++i) rekord(f.ReadInPlace());
    nyitva.Close();
  }

  // The first EKHO relationship of the employee that the list line stands for.
  const JVtype* Ekho(int32_t ssz, int32_t jvssz) const {
    auto it = jv.find(ssz);
    if (it == jv.end()) return nullptr;
    for (const JVtype& r : it->second)
      if ((r.jvssz == jvssz || jvssz == 0) && r.jvfajt == kEKHOfajta) return &r;
    return nullptr;
  }

  // The job entry of the relationship in force on the last day of the year.
  JVMtype EvVegiMunka(const JVtype& r) const {
    JOGVISZrek = r;
    auto it = jvm.find(r.ssz);
    JVMBetoltes(AdatEv + ".12.31", it == jvm.end() ? std::vector<JVMtype>{} : it->second);
    JVMtype m = JOGVMUNKrek;
    JOGVMUNKalapertek();
    return m;
  }
};

}  // namespace

const char* const kM30KoltsegAtalanyHiba =
    "1254 jogcím, költség átalány (10% ktsg hányad van kiválasztva, de nem lett figyelembevéve mivel nem volt % "
    "megadva) hibát találtam a részletezőkben.";

void EgyM30(ExportKornyezet& k, EvesForras& forras, const DOLGOZOKtype& d, int32_t jvssz,
            const EvesBeallitasok& opciok, KezeloKerdes& kerdes) {
  const EvesTabla t = EvesOsszesites(forras, d, jvssz, opciok, kerdes);
  const auto sz = ImportSzovegek(t);
  k.info1 = EvKetJegy() + "M30";
  const ABEVCONFtype& a = ABEVCONFrek;
  SorIro& m = k.mlista;

  m.Mezo(1778, Levag(a.cegnev));
  m.Mezo(1779, Levag(a.all_irsz));
  m.Mezo(1780, CimSor(a.all_varos, a.all_utca, a.all_jell, a.all_hazsz, a.all_epul, a.all_lh, a.all_em, a.all_ajto));
  m.Mezo(1781, AdoszamErtek(a.adoszam));
  m.Mezo(23601, Levag(d.titulus1));
  m.Mezo(1782, Levag(d.vez_nev1));
  m.Mezo(23603, Levag(d.ker_nev1));
  m.Mezo(1783, Levag(d.vez_nev3));
  m.Mezo(19271, Levag(d.ker_nev3));
  m.Mezo(1784, Levag(d.avez_nev) + " " + Levag(d.aker_nev));
  m.Mezo(1785, d.adoazon);
  m.Mezo(1786, DatumErtek(d.szulido));
  m.Mezo(1787, Levag(d.szulhely));
  m.Mezo(1788, Levag(d.all_irsz));
  m.Mezo(1789, Levag(d.all_varos));
  m.Mezo(1790, Levag(d.all_utca));
  m.Mezo(7628, Levag(KozteruletNev(d.all_jell)));
  m.Mezo(1791, Levag(d.all_hazsz));
  m.Mezo(19268, Levag(d.all_epul));
  m.Mezo(19269, Levag(d.all_lh));
  m.Mezo(19270, Levag(d.all_em));
  m.Mezo(1792, Levag(d.all_ajto));

  if (t.voltAdatlap) m.Mezo(1933, "X");

  // The form's table read down its first pair of columns, then the second, then the third.
  struct Cella {
    int azon, sor, osz;
  };
  static constexpr Cella kOsszegek[] = {
      {1794, 0, OszD},   {2181, 1, OszB},   {2167, 1, OszC},   {19262, 2, OszB},  {19263, 2, OszC},
      {1798, 3, OszD},   {1799, 4, OszD},   {2185, 5, OszB},   {2171, 5, OszC},   {2187, 6, OszB},
      {2173, 6, OszC},   {30362, 24, OszB}, {30363, 24, OszC}, {19250, 7, OszB},

      {19251, 7, OszC},  {2192, 8, OszB},   {2178, 8, OszC},   {2193, 9, OszB},   {2179, 9, OszC},
      {19076, 11, OszD}, {2692, 12, OszB},  {2691, 12, OszC},  {2675, 12, OszE},  {2693, 13, OszB},
      {30372, 13, OszC}, {19242, 13, OszD}, {2676, 13, OszE},  {6866, 14, OszB},

      {19257, 14, OszC}, {6864, 14, OszE},  {2695, 15, OszB},  {30373, 15, OszC}, {6861, 15, OszE},
      {2697, 16, OszB},  {19258, 16, OszC}, {19244, 16, OszD}, {19142, 16, OszE}, {30365, 25, OszB},
      {19196, 20, OszB}, {19245, 21, OszB}, {2666, 22, OszA},  {2667, 22, OszB},  {19123, 23, OszB},
  };
  for (const Cella& c : kOsszegek) M30Osszeg(m, c.azon, sz[c.sor][c.osz]);

  for (int ho = 1; ho <= 12; ++ho) {
    const auto& s = sz[25 + ho];
    if (s[OszA].empty()) continue;
    const int elso = 23616 + 3 * (ho - 1);
    m.Mezo(elso, s[OszA]);
    m.Mezo(elso + 1, s[OszB]);
    m.Mezo(elso + 2, s[OszC]);
    m.Mezo(23708 + ho - 1, s[OszD]);
  }

  M30Osszeg(m, 23707, sz[19][OszB]);
  M30Osszeg(m, 19208, sz[42][OszB]);
  M30Osszeg(m, 19212, sz[43][OszB]);
  m.Mezo(t.EvesErtek[46][OszE] == 0 ? 19249 : 19224, "X");

  m.Mezo(2709, Resz(k.EKelt, 0, 4));
  int64_t ho = 0;
  m.Mezo(2710, ReadWholeNumber(Resz(k.EKelt, 5, 2), 1, 12, ho) ? HonapNev(static_cast<int>(ho)) : std::string());
  m.Mezo(2711, Resz(k.EKelt, 8, 2));
}

void EgyM30EKHO(ExportKornyezet& k, EvesForras& forras, const DOLGOZOKtype& d, const JVtype& jv, const JVMtype& jvm,
                KezeloKerdes& kerdes) {
  const ABEVCONFtype& a = ABEVCONFrek;
  SorIro& m = k.mlista;
  const std::string nev = DolgozoNev(d);

  m.Mezo(2737, Levag(a.cegnev));
  m.Mezo(2738, Osszefuz({a.all_irsz, CimSor(a.all_varos, a.all_utca, a.all_jell, a.all_hazsz, a.all_epul, a.all_lh,
                                            a.all_em, a.all_ajto)}));
  m.Mezo(2739, AdoszamErtek(a.adoszam));
  m.Mezo(2740, Osszefuz({d.titulus1, d.vez_nev1, d.ker_nev1}));
  m.Mezo(2743, d.adoazon);
  m.Mezo(2744, Levag(d.all_irsz));
  m.Mezo(2745, CimSor(d.all_varos, d.all_utca, d.all_jell, d.all_hazsz, d.all_epul, d.all_lh, d.all_em, d.all_ajto));
  m.Mezo(6860, Levag(jvm.FEOR) + " " + Levag(jvm.munkakor));
  if (jv.EKHOhatar >= 1)
    m.Mezo(19137, std::to_string(jv.EKHOhatar));
  else
    kerdes.Uzenet("Nem állította be az EKHO határt " + nev +
                  " dolgozónál! Kérem, pótolja a jogviszony lapon! Az átadást elvégeztem, de az igazoláson majd be "
                  "kell állítania kézzel az értékhatárt!");

  double L = 0, M = 0, N = 0, O = 0;
  for (int ho = 1; ho <= 12; ++ho)
    for (const JRtype& l : forras.Tetelek(ho, d.ssz)) {
      if (l.kod.starts_with("1141") || l.kod.starts_with("1149")) L += l.sz_ert;
      if (l.kod.starts_with("2016")) M += l.sz_ert;
      if (l.kod.starts_with("2017")) N += l.sz_ert;
      if (l.kod.starts_with("2018")) O += l.sz_ert;
    }
  int eset = 0;
  if (M != 0 && N != 0 && O != 0) eset = 1;
  else if (M != 0 && O != 0 && N == 0) eset = 2;
  else if (M != 0 && N == 0 && O == 0) eset = 3;

  if (eset == 0) {
    kerdes.Uzenet("Nem tudom besorolni az EKHO táblázatba " + nev + " jövedelmeit (15; 11,1; 9,5%). Kérem ellenőrizze!");
  } else {
    int64_t fajta = -1;
    const auto mezok = ReadWholeNumber(Resz(jv.azon, 2, 2), 0, 99, fajta)
                           ? EkhoMezokFajtara(static_cast<int>(fajta))
                           : std::nullopt;
    if (mezok) {
      m.Mezo(mezok->eset[eset - 1][0], M30Egesz(L));
      m.Mezo(mezok->eset[eset - 1][1], M30Egesz(M + N + O));
    } else {
      kerdes.Uzenet("Nem tudom besorolni az EKHO táblázatba " + nev + " foglalkoztatás módját. Kérem ellenőrizze!");
    }
    m.Mezo(6859, M30Egesz(M));
  }

  m.Mezo(2741, a.all_varos);
  m.Mezo(2742, DatumErtek(k.EKelt));
}

void ExportM30(ExportKornyezet& k, EvesExportBemenet& be, KezeloKerdes& kerdes) {
  k.Allapot("ÁNYK konfiguráció beolvasása");
  ABEVCONFbeolvasas();

  EvesForras forras(EvesFajlokElokeszitese(kM30KoltsegAtalanyHiba, kerdes, be.csik));
  JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
  JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  const Jogviszonyok jogviszonyok;
  EvesBeallitasok opciok = be.opciok;
  opciok.kifizetohely = CONFIGrek.kifizetohely;
  const std::string yy = EvKetJegy();
  const bool mindKesz = SzemelyiFajlok(k, be, {"E" + yy + "M30.TXT", NevM30, FejlecM30, yy + "M30 export elkészült: "},
                 [&](const DOLGOZOKtype& d, const std::vector<int32_t>& jvsszek) {
                   // The EKHO sums cover every line of the employee's year, whichever relationship:
                   // two ticked relationships would otherwise write the same table twice.
                   bool ekhoKiirva = false;
                   for (int32_t jvssz : jvsszek) {
                     const JVtype* ekho = jogviszonyok.Ekho(d.ssz, jvssz);
                     EgyM30(k, forras, d, jvssz, opciok, kerdes);
                     if (ekho && !ekhoKiirva) {
                       EgyM30EKHO(k, forras, d, *ekho, jogviszonyok.EvVegiMunka(*ekho), kerdes);
                       ekhoKiirva = true;
                     }
                   }
                 });
  const std::string utana = ExportKimenetLezaras(k);
  ExportZaroUzenet(
      k, [&](const std::string& s) { kerdes.Uzenet(s); }, mindKesz, utana,
      "Az exportálás sikeresen lezajlott.\rA nyomtatványokat egyben beolvashatja az ÁNYK-ba a \"Szerviz\" menü "
      "\"Csoportos importálás\" menüpontjában, az \"IMPLIST\" fájl betöltésével!\rMiután betöltötte az ÁNYK-ba, "
      "kinyomtatás előtt ellenőrizze az adatokat (bérkarton és az \"adók/járulékok táblái\" SZJA kimutatásával)!");
}
