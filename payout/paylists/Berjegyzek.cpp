#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/print/NyomtathatoSzoveg.h"
#include "core/files/ValtozasNaplo.h"
#include "core/files/AdatFajlok.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "payout/Penzszabalyok.h"
#include "payout/Torzsadatok.h"
#include "payout/paylists/FizetesiListak.h"
#include "payroll/AdatFajlok.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "ui/Messages.h"

bool BerjegyzekSzures(const FizetesiListaOpciok& o, const BJtype& r, const JVtype& jv, const JVMtype& munka) {
  if (!o.irszam.empty() && !munka.mhirsz.starts_with(o.irszam)) return false;
  if (o.beosztas == 1 && munka.fmod != 0) return false;
  if (o.beosztas == 2 && munka.fmod != 1) return false;
  if (o.jelleg == 1 && EgyeniVallalkozo(jv.jelleg)) return false;
  if (o.jelleg == 2 && !EgyeniVallalkozo(jv.jelleg)) return false;
  if (o.ber == 1 && r.modszer != 0) return false;
  if (o.ber == 2 && r.modszer == 0) return false;
  return o.egyszerusitett || r.efjell == 0;
}

namespace {

const char* const kFejlec1 =
    "Dolgozó neve                     Bruttó Beteg- Táppénz Nyugdíj Egbizt    SZJA   MEPJ Nettóhoz   Egyéb Letiltás "
    "Utalás  Kifize-  Adóalap  Köz- Szoc.h.";
const char* const kFejlec2 =
    "                                  mbér.  szab. Csaltám járulék járulék                adandó  levonás          "
    "         tendő           teher  alapja";
const char* const kFejlec3 =
    "                          START/REHAB   Jár.tám.  Szoc.h. Szoc.h.  Cafeteria Cafeteria Cafeteria Cafeteria  "
    "Járulék  EÜ.szolg        Szakképzési";
const char* const kFejlec4 =
    "                                 alap     alap      adó    kedv.   kedv.alap nem kedv.    SZJA      EHO    "
    "kieg.alap  járulék          hozzájár.";

// A result's line: the name, then its amounts in forints.
const std::vector<Oszlop> kElsoSor = [] {
  std::vector<Oszlop> o{{30, Igazitas::BalVag, -1, ""}};
  for (int szel : {8, 6, 7, 7, 6, 7, 6, 8, 7, 7, 7, 8, 8, 5, 7}) o.emplace_back(szel, Igazitas::Jobb, 0);
  return o;
}();

// The employer's line of the detailed register, its amounts under the headings of the third and
// fourth heading lines; the blank columns hold no amount.
const std::vector<Oszlop> kMasodikSor{
    {30, Igazitas::Bal, -1, ""}, {9, Igazitas::Jobb, 0}, {8}, {8, Igazitas::Jobb, 0}, {8, Igazitas::Jobb, 0},
    {9, Igazitas::Jobb, 0},      {9, Igazitas::Jobb, 0}, {9, Igazitas::Jobb, 0}, {9, Igazitas::Jobb, 0},
    {9, Igazitas::Jobb, 0},      {8, Igazitas::Jobb, 0}, {5}, {11, Igazitas::Jobb, 0},
};

// What one line of the register shows besides the result itself.
struct Kiegeszitok {
  double letiltas = 0;   // G: garnishments deducted from the result
  double bank = 0;       // the bank part, as the bank file sends it
  double netto = 0;      // N: the "85041"/"85051" items paid with the net
  double szocho = 0;     // C: the "430" social contribution tax allowances
  double keszpenz = 0;   // paid at the cash desk
  // The rehabilitation allowance, rounded for each result: the total line sums the lines' own
  // allowances rather than rounding 27% of the summed base, so that it adds up to the lines above.
  double rehab = 0;
  void Hozzaad(const Kiegeszitok& k) {
    rehab += k.rehab;
    letiltas += k.letiltas;
    bank += k.bank;
    netto += k.netto;
    szocho += k.szocho;
    keszpenz += k.keszpenz;
  }
};

std::vector<Ertek> ElsoSorErtekei(const std::string& nev, const BJtype& r, const Kiegeszitok& k) {
  return {nev,
                              r.brutto + r.kifizj - r.betegsz - r.tappenz - r.csaltam,
                              r.betegsz,
                              r.tappenz + r.csaltam,
                              NyugdCsaladiUtan(r),
                              EgbiztCsaladiUtan(r),
                              LevontSzja(r),
                              r.MEPJD,
                              r.nettohoz + k.netto,
                              r.LevontEHO + r.egyeble - k.letiltas,
                              k.letiltas,
                              k.bank,
                              k.keszpenz,
                              r.adoalap + r.kifizal,
                              r.kozteher,
                              r.TBalap};
}

std::vector<Ertek> MasodikSorErtekei(const BJtype& r, const Kiegeszitok& k) {
  return {"",
                                 r.ST1alap + r.ST2alap + r.RehabKedvAlap,
                                 "",
                                 r.szocado - k.rehab,
                                 r.EgyebSzochoKedv + k.szocho,
                                 r.CafKedvA,
                                 r.CafAlap,
                                 r.CafjSZJA,
                                 r.CafjEHO10 + r.CafjEHO27,
                                 r.jarkiegA,
                                 r.euszolg,
                                 "",
                                 r.Szakk};
}

// The lines of a result, or of the totals (whose figures may need two lines to keep their
// separators); the detailed register adds the employer's line, the first line in bold.
std::vector<std::string> Sorai(const std::string& nev, const BJtype& r, const Kiegeszitok& k, bool reszletes,
                               bool osszeg) {
  auto sorok = [osszeg](const std::vector<Oszlop>& o, const std::vector<Ertek>& e) {
    return osszeg ? OsszegSorSzovegek(o, e) : std::vector<std::string>{SorSzoveg(o, e)};
  };
  std::vector<std::string> v = sorok(kElsoSor, ElsoSorErtekei(nev, r, k));
  if (!reszletes) return v;
  for (std::string& s : v) s = NyomtKod1 + s + NyomtKod2;
  for (std::string& s : sorok(kMasodikSor, MasodikSorErtekei(r, k))) v.push_back(std::move(s));
  return v;
}

using Szamitas = std::tuple<int32_t, int32_t, int32_t>;

// What the register takes of a calculation's item lines: its items paid apart from the net
// (`KulonTetelekOsszege`) and the amounts of its "430" allowances, in file order.
struct SzamitasTetelei {
  KulonTetelek kulon;
  std::vector<double> szocho;
};

// The month's item lines read once, one at a time, into what each calculation needs of them.
std::unordered_map<Szamitas, SzamitasTetelei, RecordKeyHash> TetelekSzamitasonkent(int honap) {
  std::unordered_map<Szamitas, SzamitasTetelei, RecordKeyHash> v;
  // Each line is summed on its own and added to its calculation's, in file order: the same
  // additions as the rule makes over the calculation's lines together.
  std::vector<JRtype> egy(1);
  TetelekBejarasa(FrissHelyiMasolat(BERDutvonal(honap)), [&](const TetelAdat& t) {
    egy[0].kod = t.kod;
    egy[0].sz_ert = t.sz_ert;
    const KulonTetelek k = KulonTetelekOsszege(egy);
    const bool szocho = t.kod.starts_with("430");
    // A line that adds nothing leaves its calculation's sums as they are: most lines do.
    if (k.kulon == 0 && k.cafeteria == 0 && !szocho) return;
    SzamitasTetelei& sz = v[Szamitas{t.ssz, t.jvssz, t.hanyadik}];
    sz.kulon.kulon += k.kulon;
    sz.kulon.cafeteria += k.cafeteria;
    if (szocho) sz.szocho.push_back(t.sz_ert);
  });
  return v;
}

}  // namespace

bool Berjegyzek(const FizetesiListaOpciok& o) {
  // The month as of one moment: the lines, the garnishment movements and the results are read at
  // different steps, and a calculation recorded between two of them would be printed half.
  EgeszValtozasokPillanata pillanat(CegUtvonal());
  // The register prints nothing of an employee but the name.
  Torzsadatok t = Torzsadatok::Beolvasas(true, true);
  const auto szamlak = ReadAllRecords<DBtype>(FrissHelyiMasolat(EvFajl("DOLGBANK.DTA")));
  const auto tetelek = TetelekSzamitasonkent(o.honap);
  const auto mozgasok = ReadAllRecords<TKMtype>(FrissHelyiMasolat(CegFajl("TARTKOTMOZG.DTA")));
  std::vector<MSZHtype> megosztas;
  if (!o.munkaszam.empty()) megosztas = ReadAllRecords<MSZHtype>(FrissHelyiMasolat(MSZHFajl(o.honap)));
  const RecordIndex<int32_t> szamlaIndex(szamlak, [](const DBtype& d) { return d.ssz; });
  const RecordIndex<Szamitas> mozgasIndex(mozgasok, [](const TKMtype& m) { return Szamitas{m.ssz, m.jvssz, m.hanyadik}; });
  const std::string ho = AdatEv + "." + HoSzoveg(o.honap);
  const int ev = static_cast<int>(WholeNumber(AdatEv, 0, 9999));

  NyomtatasKezdes();
  BJtype osszes;
  BJalapertek(osszes);
  Kiegeszitok osszesKieg;
  const std::string szabaly = KarakterIsmetles(27, SorSzelesseg(kElsoSor));
  TablaLeiras leiras(kElsoSor, NYCONFrek.Maxsor / 1.4, o.reszletes ? 6 : 4);
  leiras.fekvo = true;
  leiras.fejlec = [&](TablaJelentes&, int oldal) {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod1 + Kozepre("Bérjegyzék " + AdatEv + ". év " + o.honapNev + " hónapra", 122) + NyomtKod2);
    NyomtatFile.WriteLn("Dátum: " + o.datum + std::string(95, ' ') + " Oldal: " + JobbraIgazit(std::to_string(oldal), 2));
    NyomtatFile.Betumeret(9);
    NyomtatFile.WriteLn(" ");
    if (o.reszletes) {
      NyomtatFile.WriteLn(NyomtKod1 + kFejlec1);
      NyomtatFile.WriteLn(std::string(kFejlec2) + NyomtKod2);
      NyomtatFile.WriteLn(kFejlec3);
      NyomtatFile.WriteLn(kFejlec4);
    } else {
      NyomtatFile.WriteLn(kFejlec1);
      NyomtatFile.WriteLn(kFejlec2);
    }
    NyomtatFile.WriteLn(szabaly);
  };
  // Every page ends with the totals so far, from the first page on: the lines of the summed
  // results, so that a total is worked out as each line is.
  leiras.lablec = [&](TablaJelentes&) {
    NyomtatFile.WriteLn(szabaly);
    for (const std::string& s : Sorai("Összesen:", osszes, osszesKieg, o.reszletes, true)) NyomtatFile.WriteLn(s);
  };
  TablaJelentes lap(leiras);

  // The sort window has just rewritten the month's results in the working folder. They are
  // taken one at a time as they are read: the month is never held whole.
  size_t db = 0, k = 0;
  bool megallt = false;
  BJtype eredeti;
  ForEachRecord(BERJutvonal(o.honap), BJtype::kSize, [&](int64_t n) { db = static_cast<size_t>(n); },
                [&](const uint8_t* p) {
    if (megallt) return;
    if (o.csik) o.csik(static_cast<int>(k * 100 / db));
    ++k;
    lap.Nyit();
    eredeti.FromBytes(p);
    const std::optional<JVtype> jv = t.Jogviszony(eredeti.ssz, eredeti.jvssz);
    if (!jv) {
      ui::ShowMessage("Súlyos hiba! Nem találom (" + std::to_string(eredeti.ssz) + "/" + std::to_string(eredeti.jvssz) +
                      ") dolgozó jogviszony adatait! Hívja az ügyfélszolgálatot!");
      megallt = true;
      return;
    }
    const JVMtype munka = t.MunkaHoVegen(*jv, o.honap);
    if (!t.VanDolgozo(eredeti.ssz)) {
      ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
      megallt = true;
      return;
    }
    // A register of one work number lists each result's share in it, as the transfer summary
    // pays it; a result with no share in the work number is not on it.
    const double arany = MunkaszamArany(megosztas, eredeti.ssz, eredeti.jvssz, o.munkaszam);
    if (!BerjegyzekSzures(o, eredeti, *jv, munka) || arany == 0) {
      lap.ToresHaTele();
      return;
    }
    BJtype r = eredeti;
    if (arany != 1) BJszoroz(r, arany);
    Kiegeszitok kieg;
    kieg.rehab = RehabKedvezmeny(r);
    for (size_t i : mozgasIndex.All({r.ssz, r.jvssz, r.hanyadik}))
      if (mozgasok[i].ev == ev && mozgasok[i].ho == o.honap && LevontMozgas(mozgasok[i]))
        kieg.letiltas += mozgasok[i].osszeg * arany;
    const auto sajat = tetelek.find({r.ssz, r.jvssz, r.hanyadik});
    KulonTetelek kulon;
    if (sajat != tetelek.end()) {
      kulon = sajat->second.kulon;
      for (double sz : sajat->second.szocho) kieg.szocho += sz * arany;
    }
    std::vector<DBtype> ervenyes;
    for (size_t i : szamlaIndex.All(r.ssz))
      if (BankszamlaErvenyes(szamlak[i], *jv, ho)) ervenyes.push_back(szamlak[i]);
    const Kifizetes f = EredmenyKifizetese(eredeti, kulon, ervenyes, arany);
    kieg.netto = f.cafeteria;
    kieg.bank = f.bank;
    kieg.keszpenz = f.keszpenz;
    for (const std::string& s : Sorai(NyomtathatoSzoveg(t.Nev(eredeti.ssz)), r, kieg, o.reszletes, false)) lap.Szoveg(s);
    BJosszead(osszes, r);
    osszesKieg.Hozzaad(kieg);
    lap.ToresHaTele();
  });
  lap.Nyit();
  lap.Vege();
  NyomtatasVege();
  if (o.csik) o.csik(100);
  return true;
}
