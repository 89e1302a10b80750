#include "bench/Sorok.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "app/AutoFrisForm.h"
#include "app/FoformUnit.h"
#include "core/company/CegRegiszter.h"
#include "core/company/Kezelok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/files/TextFile.h"
#include "masterdata/employees/DolgozoLista.h"
#include "masterdata/employees/DolgozoListaNyomtatas.h"
#include "masterdata/employees/TDLnyomtForm.h"
#include "masterdata/wageitems/JogcimRendezes.h"
#include "core/files/RekordRendezes.h"
#include "core/print/NyomtUnit.h"
#include "core/print/TNyomt.h"
#include "core/runtime/RunState.h"
#include "core/text/Munkafuzet.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Xlsx.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/HaviRendezes.h"
#include "payroll/check/HaviEllenorzes.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/payslips/Berlap.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/THJRform.h"
#include "payroll/run/TBSZform.h"
#include "payroll/worktime/Munkaido.h"
#include "payroll/worktime/THMItarForm.h"
#include "payroll/results/Eredmenyek.h"
#include "payout/AdatFajlok.h"
#include "payout/transfers/BankExport.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "payout/transfers/UtalasOsszesito.h"
#include "payout/transfers/UtalasTabla.h"
#include "platform/XlsOlvaso.h"
#include "platform/XlsxOlvaso.h"

namespace fs = std::filesystem;

namespace bench {

namespace {

Sor Uj(const std::string& muvelet, long long n, const std::string& referencia = "reading the same files") {
  Sor s;
  s.muvelet = muvelet;
  s.n = n;
  s.referencia = referencia;
  return s;
}

std::string Meret(const std::string& ut) {
  const double b = static_cast<double>(fs::file_size(ut));
  char t[32];
  if (b < 1e6) std::snprintf(t, sizeof t, "%.0f kB", b / 1e3);
  else std::snprintf(t, sizeof t, "%.1f MB", b / 1e6);
  return t;
}

std::vector<std::string> HaviFajlok() {
  std::vector<std::string> v;
  for (int ho = 1; ho <= 12; ++ho)
    for (const char* f : {"BERD", "BERJ", "HMID"}) v.push_back(EvFajl(f + HoSzoveg(ho) + ".DTA"));
  return v;
}

// Every record of a file through its file variable and opener, decoded into its buffer, as a
// list window fills itself.
template <class R>
void Vegigolvas(RecordFile& f, const std::string& ut, void (*nyitas)(), R& puffer) {
  f.Assign(ut);
  nyitas();
  const int64_t n = f.FileSize();
  for (int64_t k = 0; k < n; ++k) f.Read(puffer);
  f.Close();
}

void BertablaNyitas() { OpenOrCreate(JOGCfile); }

void Kimenet(const std::string& nev, const std::vector<DolgozoListaTetel>& tetelek) {
  const char* mappa = std::getenv("SALVIX_BENCH_OUT");
  if (!mappa) return;
  std::ofstream ki(std::string(mappa) + "/" + nev, std::ios::binary);
  for (const auto& t : tetelek) ki << t.ssz << '\t' << t.sor << '\n';
}
void HmidNyitas() { HMIDnyitas(); }

}  // namespace

void Kimenet(const std::string& nev, const std::string& ut) {
  if (const char* mappa = std::getenv("SALVIX_BENCH_OUT")) Masol(ut, std::string(mappa) + "/" + nev);
}

void MappaKimenet(const std::string& nev, const std::string& mappa) {
  const char* ki = std::getenv("SALVIX_BENCH_OUT");
  if (!ki) return;
  const std::string cel = std::string(ki) + "/" + nev;
  fs::create_directories(cel);
  fs::copy(mappa, cel, fs::copy_options::overwrite_existing);
}

Sor CegevNyitasa(const Ceg& c) {
  Sor s = Uj("opening the company year", c.dolgozok);
  // The files the opening reads or creates; the working time and the payroll months are not
  // touched by it.
  std::vector<std::string> fajlok = {CegFajl("NYCONF.DTA"), CegFajl("TARTASIKOT.DTA"),
                                     CegFajl("TARTKOTMOZG.DTA"), CegFajl("TKBA" + AdatEv + ".DTA"),
                                     CegFajl("TARTKOTBONTAS.DTA"), WFajl("JOGC" + AdatEv + ".DTA")};
  for (const char* n : {"SSZCONF.DTA", "CONFIG.DTA", "ABEVCONF.DTA", "DOLGOZOK.DTA", "DOLGBANK.DTA", "DOLGNYP.DTA",
                        "DOLGEGP.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA", "DOLGSZAB.DTA", "MSZAMOK.DTA"})
    fajlok.push_back(EvFajl(n));
  fajlok.push_back(EvFajl("JOGC" + AdatEv + ".DTA"));
  Meres(s, [] { Megnyitas(); }, [&] { Cat(fajlok); });
  return s;
}

Sor AdatbazisFrissitese(const Ceg& c) {
  Sor s = Uj("database refresh (with the standing items)", c.dolgozok);
  const std::string jogc = "JOGC" + AdatEv + ".DTA";
  const std::vector<std::string> fajlok = {PFajl(jogc), WFajl(jogc), EvFajl(jogc), EvFajl("BERTABLA.DTA"),
                                           WFajl("KONT" + AdatEv + ".DTA"), EvFajl("KONT" + AdatEv + ".DTA")};
  Meres(s, [] { AdatbazisFrissites(false, false, true); }, [&] { Cat(fajlok); });
  return s;
}

Sor HaviAdatokRendezeseSor(const Ceg& c) {
  // The files stay in order after the first run, and a file in order is not written again: the
  // floor is reading them.
  Sor s = Uj("sort: monthly data (12 months)", c.jogviszonyok);
  const auto fajlok = HaviFajlok();
  Meres(s, [] { HaviAdatokRendezese(); }, [&] { Cat(fajlok); });
  return s;
}

Sor JogcimlistaRendezese(const Ceg& c) {
  Sor s = Uj("sort: company wage-item list", c.jogcimek);
  const std::string ut = EvFajl("JOGC" + AdatEv + ".DTA");
  Meres(
      s,
      [&] {
        JOGCfile.Assign(ut);
        JRlistaRendezes(JOGCfile);
      },
      [&] { Cat({ut}); });
  return s;
}

Sor CegRegiszterRendezese(const Ceg& c) {
  // Every run sorts the register as generated and writes it back whole.
  Sor s = Uj("sort: company register", c.cegek, "reading the same file and writing as many bytes again, one call");
  const std::string ut = WFajl("SVX5_CEGEK.DTA"), mentes = ut + ".bench";
  Masol(ut, mentes);
  // Every run sorts the register as it was generated, not the result of the previous run.
  Meres(s, [] { CegRendezes(); }, Padlo({ut}, {ut}), [&] { Masol(mentes, ut); });
  Masol(mentes, ut);
  fs::remove(mentes);
  return s;
}

std::vector<Sor> TorzsfajlokOlvasasa(const Ceg& c) {
  std::vector<Sor> sorok;
  auto sor = [&](const std::string& nev, long long n, const std::string& ut, auto&& olvas) {
    Sor s = Uj("read every record: " + nev, n);
    Meres(s, olvas, [&] { Cat({ut}); });
    sorok.push_back(std::move(s));
  };
  const std::string dolg = EvFajl("DOLGOZOK.DTA"), szab = EvFajl("DOLGSZAB.DTA"), jv = EvFajl("JOGVISZ.DTA"),
                    jvm = EvFajl("JOGVMUNK.DTA"), bank = EvFajl("DOLGBANK.DTA"), bt = EvFajl("BERTABLA.DTA"),
                    tk = CegFajl("TARTASIKOT.DTA"), tkb = CegFajl("TARTKOTBONTAS.DTA");
  sor("employees DOLGOZOK", c.dolgozok, dolg, [&] { Vegigolvas(DOLGOZOKfile, dolg, DOLGOZOKnyitas, DOLGOZOKrek); });
  sor("leave and family DOLGSZAB", c.dolgozok, szab,
      [&] { Vegigolvas(DOLGSZABfile, szab, DOLGSZABnyitas, DOLGSZABrek); });
  sor("relationships JOGVISZ", c.jogviszonyok, jv, [&] { Vegigolvas(JOGVISZfile, jv, JOGVISZnyitas, JOGVISZrek); });
  sor("job entries JOGVMUNK", c.jogviszonyok, jvm,
      [&] { Vegigolvas(JOGVMUNKfile, jvm, JOGVMUNKnyitas, JOGVMUNKrek); });
  sor("bank accounts DOLGBANK", c.dolgozok, bank, [&] { Vegigolvas(DOLGBANKfile, bank, DOLGBANKnyitas, DOLGBANKrek); });
  sor("standing wage items BERTABLA", c.allandoTetelek, bt, [&] {
    const std::string eredeti = JOGCfile.Path();
    Vegigolvas(JOGCfile, bt, BertablaNyitas, JRrek);
    JOGCfile.Assign(eredeti);
  });
  sor("garnishments TARTASIKOT", c.letiltasok, tk, [&] { Vegigolvas(TARTKOTfile, tk, TARTKOTnyitas, TARTKOTrek); });
  sor("garnishment splits TARTKOTBONTAS", c.letiltasok, tkb,
      [&] { Vegigolvas(TARTKOTBONTASfile, tkb, TARTKOTBONTASnyitas, TKBrek); });
  {
    Sor s = Uj("read every record: working time HMID01..12", 12LL * c.jogviszonyok);
    std::vector<std::string> hmid;
    for (int ho = 1; ho <= 12; ++ho) hmid.push_back(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"));
    Meres(
        s,
        [&] {
          for (const auto& ut : hmid) Vegigolvas(HMIDfile, ut, HmidNyitas, HMIDrek);
        },
        [&] { Cat(hmid); });
    sorok.push_back(std::move(s));
  }
  return sorok;
}

Sor DolgozoLista(const Ceg& c) {
  Sor s = Uj("employee list: every line, by name", c.dolgozok);
  const std::string ut = EvFajl("DOLGOZOK.DTA");
  Meres(s, [&] { DolgozoListaKeszites(ut, DolgozoSzuro{}, 1, 2015); }, [&] { Cat({ut}); });
  Kimenet("dolgozolista.txt", DolgozoListaKeszites(ut, DolgozoSzuro{}, 1, 2015));
  return s;
}

Sor DolgozoListaSzurve(const Ceg& c) {
  Sor s = Uj("employee list: name filter and the age filter", c.dolgozok);
  const std::string ut = EvFajl("DOLGOZOK.DTA");
  DolgozoSzuro sz;
  sz.nev = "KOV";
  sz.korhatar = true;
  Meres(s, [&] { DolgozoListaKeszites(ut, sz, 0, 2015); }, [&] { Cat({ut}); });
  Kimenet("dolgozolista-szurve.txt", DolgozoListaKeszites(ut, sz, 0, 2015));
  return s;
}

Sor DolgozoListaNyomtatasSor(const Ceg& c, bool reszletes) {
  Sor s = Uj(std::string("employee list printout, ") + (reszletes ? "detailed" : "simple"), c.dolgozok,
             "reading the files it reads");
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
  JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  DolgozoListaOpciok o;
  o.reszletes = reszletes;
  Meres(s, [&] { DolgozoListaKeszites(o); },
        [&] {
          // Only the detailed list looks at the standing items.
          std::vector<std::string> fajlok{EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")};
          if (reszletes) fajlok.push_back(EvFajl("BERTABLA.DTA"));
          Cat(fajlok);
        });
  Kimenet(reszletes ? "dolgozolista-reszletes.txt" : "dolgozolista-egyszeru.txt", NyomtatFajlNev());
  return s;
}

// The configurable list with every block ticked: one entry per job entry, with each employee's
// names, addresses, accounts, funds, wage, children and the rest.
Sor DolgozoListaEgyedi(const Ceg& c) {
  Sor s = Uj("employee list printout, configurable, every block", c.dolgozok, "reading the files it reads");
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
  JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  DolgozoListaOpciok o;
  o.egyedi = true;
  o.nev = o.allLak = o.bank = o.onyp = o.mnyp = o.brutto = o.szul = o.statusz = o.epenzt = o.munkahely = o.gyermek =
      o.iskvegz = o.cskmkp = true;
  Meres(s, [&] { DolgozoListaKeszites(o); },
        [&] {
          Cat({EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA"), EvFajl("BERTABLA.DTA"),
               EvFajl("DOLGSZAB.DTA"), EvFajl("DOLGBANK.DTA")});
        });
  Kimenet("dolgozolista-egyedi.txt", NyomtatFajlNev());
  return s;
}

Sor RegiszterLista(const Ceg& c) {
  Sor s = Uj("company register list", c.cegek);
  Meres(s, [] { CegListaBeolvasas(); }, [] { Cat({WFajl("SVX5_CEGEK.DTA")}); });
  return s;
}

namespace {

// The last relationship's calculation of the month alone, as the calculation window makes it:
// the employee's items read from the company's files, the work file built, the steps run.
// The relationship the single calculation is made for: the last one, as the run window hands it
// over already read.
JVtype UtolsoJogviszony() { return ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA")).back(); }

SzamfejtesKornyezet EgySzamfejtes(int honap, const JVtype& jv = UtolsoJogviszony()) {
  IrodaiValaszok kerdes;
  ValasztottJogviszony v;
  v.jogviszony = jv;
  v.munka.ssz = jv.ssz;
  v.munka.jvssz = jv.jvssz;
  v.munka.JVMssz = 1;
  SzamfejtesKornyezet k = UjSzamfejtes(v, honap);
  k.kerdes = &kerdes;
  MunkaidoBetoltes(k);
  MunkaForras forras = MunkaForrasBetoltes(jv.ssz);
  JRmunkaFeltolt(k, forras);
  SzamfejtesFuttatas(k);
  k.kerdes = nullptr;
  return k;
}

}  // namespace

// Every relationship's March, simplified employments too: the company's files read as the run
// gets to each employee, then each relationship's work file built and calculated with its first
// job entry and its working time of the month.
Sor HaviSzamfejtesMindenkinek(const Ceg& c) {
  Sor s = Uj("monthly calculation of every relationship", c.jogviszonyok, "reading the files it reads");
  constexpr int kHonap = 3;
  const std::vector<std::string> fajlok = {EvFajl("JOGVISZ.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVMUNK.DTA"),
                                           EvFajl("BERTABLA.DTA"), EvFajl("HMID03.DTA")};
  long long szamfejtesek = 0;
  Meres(
      s,
      [&] { szamfejtesek = Szamfejtesek(kHonap, [](SzamfejtesKornyezet&) {}); },
      [&] { Cat(fajlok); });
  if (s.hiba.empty() && szamfejtesek > 0) {
    // One calculation alone, as the calculation window makes it (the relationship chosen before).
    const JVtype jv = UtolsoJogviszony();
    const double t0 = Most();
    EgySzamfejtes(kHonap, jv);
    const double egy = Most() - t0;
    // The same calculation made again with the files unchanged: the second look takes the places
    // of the records in the files it searches, from the third on they are looked up.
    EgySzamfejtes(kHonap, jv);
    const double t1 = Most();
    EgySzamfejtes(kHonap, jv);
    const double ujra = Most() - t1;
    char t[192];
    std::snprintf(t, sizeof t,
                  "%.3f ms per relationship in the run; one calculation alone %.2f ms, made again with the files "
                  "unchanged %.2f ms",
                  1000 * Median(s.ido) / static_cast<double>(szamfejtesek), 1000 * egy, 1000 * ujra);
    s.megjegyzes = t;
  }
  return s;
}

Sor TaroltMunkaidoLista(const Ceg& c) {
  Sor s = Uj("stored working-time list of a month", c.jogviszonyok);
  auto& f = ui::Ablak<THMItarForm>();
  f.CBHonap.ItemIndex = 3;
  Meres(s, [&] { f.ListaBetoltes(); }, [] { Cat({EvFajl("HMID03.DTA"), EvFajl("DOLGOZOK.DTA")}); });
  return s;
}

Sor TaroltTetelekEllenorzeseSor(const Ceg&) {
  // One recorded month: a result and eight item lines for every relationship, the last
  // relationship's lines of a calculation that is gone (they are printed).
  constexpr int kTetelek = 8;
  std::vector<BJtype> eredmenyek;
  std::vector<JRtype> tetelek;
  for (const HMIDtype& h : ReadAllRecords<HMIDtype>(EvFajl("HMID03.DTA"))) {
    BJtype b;
    b.ssz = h.ssz;
    b.jvssz = h.jvssz;
    b.JVMssz = h.JVMssz;
    b.hanyadik = h.hanyadik;
    eredmenyek.push_back(b);
    for (int t = 0; t < kTetelek; ++t) {
      JRtype r;
      r.ssz = h.ssz;
      r.jvssz = h.jvssz;
      r.JVMssz = h.JVMssz;
      r.hanyadik = h.hanyadik;
      r.kod = BalraIgazit(std::to_string(1101 + t), 8);
      tetelek.push_back(r);
    }
  }
  if (!eredmenyek.empty()) eredmenyek.pop_back();
  ReplaceFileByWriting(BERJutvonal(3), BJtype::kSize, [&](RecordFile& f) {
    for (auto& r : eredmenyek) f.Write(r);
  });
  ReplaceFileByWriting(BERDutvonal(3), JRtype::kSize, [&](RecordFile& f) {
    for (auto& r : tetelek) f.Write(r);
  });
  Sor s = Uj("stored wage-item lines: database check of the year", static_cast<long long>(tetelek.size()));
  // What was written is not the check's memory: let go of it before the row's peak is taken.
  std::vector<BJtype>().swap(eredmenyek);
  std::vector<JRtype>().swap(tetelek);
  std::vector<std::string> fajlok = HaviFajlok();
  for (const char* n : {"DOLGOZOK.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"}) fajlok.push_back(EvFajl(n));
  Meres(s, [] { TaroltTetelekEllenorzese({}); }, [&] { Cat(fajlok); });
  return s;
}

Sor EgyBerlap(const Ceg& c) {
  Sor s = Uj("payslip of one calculation", c.jogviszonyok, "reading the files it reads");
  constexpr int kHonap = 3;
  const SzamfejtesKornyezet k = EgySzamfejtes(kHonap);
  std::vector<std::string> fajlok = {EvFajl("DOLGBANK.DTA"), CegFajl("TARTASIKOT.DTA"), EvFajl("DOLGSZAB.DTA"),
                                     EvFajl("JOGVMUNK.DTA")};
  for (int ho = 1; ho <= kHonap; ++ho) fajlok.push_back(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"));
  Meres(
      s,
      [&] {
        NyomtatasKezdes();
        BerszamfejtoLap(SzamfejtesBerlap(k), 1);
        NyomtatasVege();
      },
      [&] { Cat(fajlok); });
  return s;
}

std::vector<Sor> BerszamfejtesAblak(const Ceg& c) {
  constexpr int kHonap = 4;  // the month the recording rows left full
  constexpr int kBerlapok = 50;
  auto& f = ui::Ablak<TBSZform>();
  f.CBHonap.ItemIndex = kHonap;
  Sor lista = Uj("payroll run: relationships of a month", c.jogviszonyok);
  Meres(lista, [&] { f.JVbetoltGombClick(); },
        [] { Cat({EvFajl("JOGVISZ.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVMUNK.DTA")}); });
  if (const char* mappa = std::getenv("SALVIX_BENCH_OUT")) {
    std::ofstream ki(std::string(mappa) + "/jogviszonylista.txt", std::ios::binary);
    for (int i = 0; i < f.JVlista.Items.Count(); ++i) ki << f.JVlista.Items[i] << f.JVlista.Items.Tail(i) << '\n';
  }
  for (int i = 0; i < f.JVlista.Items.Count(); ++i) f.JVlista.SetChecked(i, i < kBerlapok);
  Sor berlapok = Uj("payroll run: payslips of 50 checked relationships", kBerlapok, "reading the files they read");
  std::vector<std::string> fajlok = {BERJutvonal(kHonap), BERDutvonal(kHonap), EvFajl("DOLGBANK.DTA"),
                                     CegFajl("TARTASIKOT.DTA"), EvFajl("DOLGSZAB.DTA"), EvFajl("JOGVMUNK.DTA")};
  for (int ho = 1; ho <= kHonap; ++ho) fajlok.push_back(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"));
  Meres(berlapok, [&] { f.KijeloltekNyomtatasa("", 1, 0, 1); }, [&] { Cat(fajlok); });
  Kimenet("berlapok-50.txt", NyomtatFajlNev());
  return {lista, berlapok};
}

// --- The data layer at a size of its own ---------------------------------------------------

namespace {

// Employee and relationship of the monthly record numbered `e`: eight relationships per
// employee keep the employee code within its five digits up to a million records.
void HaviKulcs(BJtype& r, long long e, int hanyadik) {
  r.ssz = static_cast<int32_t>(1 + e / 8);
  r.jvssz = static_cast<int32_t>(1 + e % 8);
  r.JVMssz = 1;
  r.hanyadik = hanyadik;
}

// A month's calculations file of `n` records in the order asked for, and the same records as
// text lines of the same length for GNU sort: the key, then filler up to the record size.
void HaviFajl(const std::string& ut, const std::string& szoveg, long long n, Sorrend s) {
  RecordFile f(BJtype::kSize);
  f.Assign(ut);
  f.Rewrite();
  std::ofstream t(szoveg, std::ios::binary | std::ios::trunc);
  const std::string toltes(BJtype::kSize - 12, 'x');
  for (long long k = 0; k < n; ++k) {
    BJtype r;
    if (s == Sorrend::MasodikSzamfejtesVegen) {
      // Every relationship's first calculation in order, then each second one appended.
      HaviKulcs(r, k < n / 2 ? k : k - n / 2, k < n / 2 ? 1 : 2);
    } else {
      // Up then down: the even numbers rising, then the odd ones falling.
      HaviKulcs(r, k < n / 2 ? 2 * k : 2 * (n - 1 - k) + 1, 1);
    }
    r.brutto = 100000 + k % 1000;
    f.Write(r);
    t << HaviRekordKulcs(r.raw.data()) << toltes << '\n';
  }
  f.Close();
}

std::string HaviFajlNev(const std::string& mappa, long long n) { return mappa + "/BERJ" + std::to_string(n) + ".DTA"; }

// The plain month file used by the read rows (created once per size).
std::string OlvasoFajl(const std::string& mappa, long long n) {
  const std::string ut = HaviFajlNev(mappa, n);
  if (!fs::exists(ut)) HaviFajl(ut, ut + ".txt", n, Sorrend::MasodikSzamfejtesVegen);
  return ut;
}

}  // namespace

Sor KozosRendezes(const std::string& mappa, long long n, Sorrend s) {
  Sor sor = Uj(s == Sorrend::FelLe ? "shared sort: month file in up-then-down order"
                                   : "shared sort: month file, second calculations appended",
               n, "GNU sort -s, same lines");
  const std::string eredeti = mappa + "/rendez.dta", munka = mappa + "/rendez-munka.dta",
                    szoveg = mappa + "/rendez.txt", kimenet = mappa + "/rendez-ki.txt";
  HaviFajl(eredeti, szoveg, n, s);
  RecordFile f(BJtype::kSize);
  // A stack overflow of the sort must cost this row only.
  MeresGyerekben(
      sor,
      [&] {
        f.Assign(munka);
        OpenOrCreate(f);
        SortRecordFile(f, 1, HaviRekordKulcs);
      },
      [&] {
        Futtat({"sort", "-s", "--parallel=1", "-k1.1,1.11", "-o", kimenet, szoveg}, {}, {"LC_ALL=C"});
      },
      [&] { Masol(eredeti, munka); });
  for (const auto& x : {eredeti, munka, szoveg, kimenet}) fs::remove(x);
  return sor;
}

Sor SorosOlvasas(const std::string& mappa, long long n) {
  Sor s = Uj("sequential read of a record file, record by record", n);
  const std::string ut = OlvasoFajl(mappa, n);
  RecordFile f(BJtype::kSize);
  std::vector<uint8_t> puffer(BJtype::kSize);
  // A pass as the program's lists and reports make it: every record read into one buffer.
  Meres(
      s,
      [&] {
        f.Assign(ut);
        f.OpenRead();
        const int64_t db = f.FileSize();
        for (int64_t k = 0; k < db; ++k) f.ReadRaw(puffer.data());
        f.Close();
      },
      [&] { Cat({ut}); });
  s.megjegyzes = Meret(ut);
  return s;
}

Sor VeletlenOlvasas(const std::string& mappa, long long n) {
  // Reading the whole file in order is not the floor of reading its records in random order: a
  // record a call is what any random reader pays, and at 50,000 the file outgrows what the
  // kernel reaches in its page cache as cheaply.
  Sor s = Uj("random seek-and-read, one per record", n, "one pread of a record at each of the same places");
  const std::string ut = OlvasoFajl(mappa, n);
  Veletlen v(17);
  std::vector<int64_t> helyek(static_cast<size_t>(n));
  for (auto& h : helyek) h = static_cast<int64_t>(v.Kov() % static_cast<uint64_t>(n));
  RecordFile f(BJtype::kSize);
  std::vector<uint8_t> puffer(BJtype::kSize);
  Meres(
      s,
      [&] {
        f.Assign(ut);
        f.OpenRead();
        for (int64_t h : helyek) {
          f.Seek(h);
          f.ReadRaw(puffer.data());
        }
        f.Close();
      },
      [&] {
        const int fd = ::open(ut.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw std::runtime_error("cannot read " + ut);
        const auto meret = static_cast<size_t>(BJtype::kSize);
        for (int64_t h : helyek)
          if (::pread(fd, puffer.data(), meret, static_cast<off_t>(h) * BJtype::kSize) != static_cast<ssize_t>(meret)) {
            ::close(fd);
            throw std::runtime_error("cannot read " + ut);
          }
        ::close(fd);
      });
  return s;
}

Sor JogEllenorzesBelepeskor(const Ceg& c) {
  Sor s = Uj("one rights check at company entry (rights of " + std::to_string(c.cegek) + " companies x " +
                 std::to_string(c.kezelok) + " operators)",
             c.jogok);
  // The last operator entering the last company: the answer lies at the end of the file.
  const auto cegek = MindenCeg();
  const int32_t ceg = cegek.back().cegkod;
  Meres(s, [&] { JogEllenorzes(c.kezelok, ceg, 0); }, [] { Cat({WFajl("JLST.DTA")}); });
  return s;
}

Sor FajlokLetrehozasa(const std::string& mappa, long long n) {
  Sor s = Uj("creating files in one folder (open-or-create)", n, "an open that creates and a close of each file");
  const std::string sajat = mappa + "/sok", ref = mappa + "/sok-touch";
  std::vector<std::string> nevek;
  for (long long k = 0; k < n; ++k) nevek.push_back("F" + std::to_string(100000 + k) + ".DTA");
  Meres(
      s,
      [&] {
        RecordFile f(16);
        for (const auto& nev : nevek) {
          f.Assign(sajat + "/" + nev);
          OpenOrCreate(f);
          f.Close();
        }
      },
      [&] {
        for (const auto& nev : nevek) {
          const int fd = ::open((ref + "/" + nev).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
          if (fd < 0) throw std::runtime_error("cannot create " + nev);
          ::close(fd);
        }
      },
      [&] {
        for (const auto& d : {sajat, ref}) {
          Torol(d);
          fs::create_directories(d);
        }
      });
  Torol(sajat);
  Torol(ref);
  return s;
}

// What the import window does with a workbook: the first sheet, row by row, into the work file
// "munka.txt" (five columns). Its floor unpacks the sheet and writes as many bytes as the work file.
Sor XlsxOlvasas(const std::string& mappa, long long n) {
  Sor s = Uj(".xlsx import: read the first sheet", n, "unzip -p of the sheet, and the work file written");
  const std::string ut = mappa + "/import.xlsx";
  {
    std::string adat;
    for (long long r = 1; r <= n; ++r) {
      const std::string sz = std::to_string(r);
      adat += "<row r=\"" + sz + "\"><c r=\"A" + sz + "\" t=\"inlineStr\"><is><t>Dolgozó " + sz +
              "</t></is></c><c r=\"B" + sz + "\" t=\"inlineStr\"><is><t>8" + std::to_string(400000000 + r) +
              "</t></is></c><c r=\"C" + sz + "\"><v>" + std::to_string(150000 + r % 997 * 100) + ".5</v></c><c r=\"D" +
              sz + "\" t=\"inlineStr\"><is><t>2015.0" + std::to_string(1 + r % 9) + ".15</t></is></c><c r=\"E" + sz +
              "\"><v>" + std::to_string(r % 40) + "</v></c></row>";
    }
    kit::WriteZip(ut, kit::XlsxParts(adat));
  }
  const std::string munka = MunkaTxtUtvonal();
  MeresGyerekben(
      s,
      [&] {
        bool ok = false;
        XLSbeolvasas(ut, ok, 0, 5);
        if (!ok) throw std::runtime_error("the workbook was not read");
      },
      [&, iras = Padlo({}, {munka})] {
        Futtat({"unzip", "-p", ut, "xl/worksheets/sheet1.xml"});
        iras();
      },
      {}, 6144);
  s.megjegyzes = Meret(ut) + (s.megjegyzes.empty() ? "" : "; " + s.megjegyzes);
  fs::remove(ut);
  fs::remove(munka);
  return s;
}

// The old workbook's library parses in a child process; the reference is reading the file, and
// the same parse in this process is noted beside, so the row shows what keeping the library
// apart costs.
Sor XlsOlvasas(const std::string& mappa, long long n) {
  // The test kit's workbook writer reads back whole up to about 150 rows of four cells (its
  // worksheet stream stays in the small-block area); the row measures the child's cost, which
  // hardly depends on the rows.
  n = std::min(n, 150LL);
  Sor s = Uj(".xls import: read the first sheet (child process)", n, "reading the file");
  const std::string ut = mappa + "/import.xls";
  {
    std::vector<kit::XlsCell> cellak;
    for (int r = 1; r <= n; ++r) {
      cellak.push_back({r, 1, "Dolgozó " + std::to_string(r)});
      cellak.push_back({r, 2, "8" + std::to_string(400000000 + r)});
      cellak.push_back({r, 3, "", 150000.5 + r % 997 * 100});
      cellak.push_back({r, 4, "", 42005.0 + r % 300, 14});
    }
    kit::WriteXls(ut, cellak);
  }
  auto olvas = [&](bool gyermekben) {
    std::string hiba;
    long long sorok = 0;
    auto sor = [&](const platform::SheetRow&) { return ++sorok > 0; };
    if (!(gyermekben ? platform::ReadFirstSheetRowsXls(ut, sor, hiba) : platform::ReadFirstSheetRowsXlsHere(ut, sor, hiba)))
      throw std::runtime_error(hiba);
  };
  Meres(s, [&] { olvas(true); }, [&] { Cat({ut}); });
  const double c0 = Processzorido();
  olvas(false);
  char t[64];
  std::snprintf(t, sizeof t, "; the same parse in this process %.1f ms", 1000 * (Processzorido() - c0));
  s.megjegyzes = Meret(ut) + t;
  fs::remove(ut);
  return s;
}

// --- The print layer -------------------------------------------------------------------------

void NyomtatasIras(long long oldalak) {
  NyomtatasKezdes();
  for (long long o = 1; o <= oldalak; ++o) {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod1 + "Dolgozók listája" + NyomtKod2 + "   " + std::to_string(o) + ". oldal");
    NyomtatFile.WriteLn(NyomtKod6 + "Kód    Név                           Adóazonosító   Belépés       Alapbér");
    for (int s = 0; s < 40; ++s) {
      const long long k = (o - 1) * 40 + s + 1;
      char sor[128];
      std::snprintf(sor, sizeof sor, "%05lld  %-28s  8%09lld  2012.%02lld.01  %9lld Ft", k,
                    (std::string("Kovács Árpád ") + std::to_string(k)).c_str(), 400000000 + k, 1 + k % 12,
                    150000 + k % 997 * 100);
      NyomtatFile.WriteLn(sor);
    }
    NyomtatFile.Lapdobas(NyomtKod7);
  }
  NyomtatasVege();
}

Sor ElonezetLapozas(long long oldalak) {
  Sor s = Uj("preview: turn to the next page", oldalak, "reading the print file");
  auto& elonezet = ui::Ablak<TNyomt>();
  elonezet.oldal = static_cast<int>(oldalak / 2);
  Meres(s, [&] { elonezet.KovetkezoOldalClick(); }, [] { Cat({NyomtatFajlNev()}); });
  s.megjegyzes = Meret(NyomtatFajlNev());
  return s;
}

Sor ElonezetElsoLapozas(long long oldalak) {
  Sor s = Uj("preview: first page turn of a print file not read yet", oldalak, "reading the print file");
  auto& elonezet = ui::Ablak<TNyomt>();
  Meres(
      s, [&] { elonezet.KovetkezoOldalClick(); }, [] { Cat({NyomtatFajlNev()}); },
      [&] {
        elonezet.FormClose();
        elonezet.oldal = 1;
      });
  s.megjegyzes = Meret(NyomtatFajlNev());
  return s;
}

Sor ElonezetUtolsoOldal(long long oldalak) {
  Sor s = Uj("preview: turn to the last page", oldalak, "reading the print file");
  auto& elonezet = ui::Ablak<TNyomt>();
  Meres(
      s, [&] { elonezet.UtolsoOldalClick(); }, [] { Cat({NyomtatFajlNev()}); },
      [&] { elonezet.oldal = static_cast<int>(oldalak / 2); });
  return s;
}

namespace {

constexpr int kUtalasHonap = 4;

// One recorded result of every relationship and three item lines each, as a payroll run of the
// month leaves them; written once, before the first transfer row.
void UtalasiHonap() {
  if (fs::exists(BERJutvonal(kUtalasHonap)) && fs::file_size(BERJutvonal(kUtalasHonap)) > 0) return;
  std::vector<BJtype> eredmenyek;
  std::vector<JRtype> tetelek;
  for (const JVtype& jv : ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"))) {
    BJtype r = ElsoEredmeny(jv);
    r.brutto = 300000 + jv.ssz % 97 * 1000;
    r.nyugdd = r.brutto * 0.1;
    r.egbiztd = r.brutto * 0.07;
    r.szjam = r.brutto * 0.15;
    r.szocado = r.brutto * 0.27;
    r.Szakk = r.brutto * 0.015;
    eredmenyek.push_back(r);
    for (const char* kod : {"1101    ", "1803    ", "3202    "}) {
      JRtype t = ElsoTetel(jv, kod);
      t.sz_ert = 5000;
      tetelek.push_back(t);
    }
  }
  ReplaceFileByWriting(BERJutvonal(kUtalasHonap), BJtype::kSize, [&](RecordFile& g) {
    for (BJtype& r : eredmenyek) g.Write(r);
  });
  ReplaceFileByWriting(BERDutvonal(kUtalasHonap), JRtype::kSize, [&](RecordFile& g) {
    for (JRtype& t : tetelek) g.Write(t);
  });
}

std::vector<std::string> UtalasiFajlok() {
  return {BERJutvonal(kUtalasHonap), BERDutvonal(kUtalasHonap), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA"),
          EvFajl("DOLGOZOK.DTA"), EvFajl("DOLGBANK.DTA")};
}

}  // namespace

Sor UtalasTablaFeltoltes(const Ceg& c) {
  Sor s = Uj("tax-transfer register: fill a month", c.jogviszonyok, "reading the files it reads");
  UtalasiHonap();
  UTALfile.Assign(EvFajl("UTAL" + AdatEv + ".DTA"));
  UtalasFeltoltes o;
  o.honap = kUtalasHonap;
  Meres(s, [&] { TablaFeltoltes(o); }, [] { Cat(UtalasiFajlok()); });
  Kimenet("UTAL.DTA", UTALfile.Path());
  return s;
}

Sor UtalasOsszesitoSor(const Ceg& c) {
  Sor s = Uj("transfer summary: every section of a month", c.jogviszonyok, "reading the files it reads");
  UtalasiHonap();
  UTALfile.Assign(EvFajl("UTAL" + AdatEv + ".DTA"));
  UtalasOsszesitoOpciok o;
  o.honap = kUtalasHonap;
  Meres(s, [&] { UtalasOsszesitoSzamitas(o); }, [] { Cat(UtalasiFajlok()); });
  return s;
}

// The same summary when no employee's account is valid for the month any more: every
// relationship with pay to transfer is listed as left out of the bank transfer.
Sor UtalasOsszesitoLejartSzamlakkal(const Ceg& c) {
  Sor s = Uj("transfer summary: every account expired", c.jogviszonyok, "reading the files it reads");
  UtalasiHonap();
  UTALfile.Assign(EvFajl("UTAL" + AdatEv + ".DTA"));
  const std::string bank = EvFajl("DOLGBANK.DTA"), mentes = PFajl("DOLGBANK.mentes");
  Masol(bank, mentes);
  auto szamlak = ReadAllRecords<DBtype>(bank);
  for (DBtype& d : szamlak) {
    d.kezd = "2014.01.01";
    d.vege = "2015.01.31";
  }
  ReplaceFileByWriting(bank, DBtype::kSize, [&](RecordFile& f) {
    for (DBtype& d : szamlak) f.Write(d);
  });
  UtalasOsszesitoOpciok o;
  o.honap = kUtalasHonap;
  size_t kimaradt = 0;
  Meres(s, [&] { kimaradt = UtalasOsszesitoSzamitas(o).ervenyesSzamlaNelkul.size(); }, [] { Cat(UtalasiFajlok()); });
  s.megjegyzes = std::to_string(kimaradt) + " employees left out of the transfer";
  Masol(mentes, bank);
  fs::remove(mentes);
  return s;
}

// The bank export's last step over a transfer list of one employee transfer per relationship,
// after a month of deletions: every relationship's pay was sent by an earlier batch, deleted and
// done again with 100 Ft more. The list read and narrowed to its sections, every line checked
// against the record of what was sent and the month's calculations, the clerk's answer "the
// difference", and the three bank files written with the record of what they send.
Sor CsoportosAtutalasSor(const Ceg& c) {
  Sor s = Uj("bank export: group-transfer files of a month after its deletions", c.jogviszonyok,
             "reading the transfer list and the record of what was sent, and writing as many bytes as its files "
             "hold, one call a file");
  const std::string lista = CegFajl("bankexpf.txt");
  const std::string mappa = CegUtvonal() + "/IMPORT";
  const std::string naplo = EvFajl("HAVIUTAL.TXT");
  fs::create_directories(mappa);
  std::vector<std::string> kulcsok;
  HonapSzamitasai szamitasok;
  HaviTartozas tartozas;
  std::string elkuldott = "04;" + mappa + "/c01.dat\r\n";
  ReplaceTextFile(lista, [&](TextFile& f) {
    f.WriteLn("[JARULEKOK]");
    f.WriteLn("[TARTKOT]");
    f.WriteLn("[LAKOSSAGI]");
    kulcsok.assign(3, "");
    for (const JVtype& jv : ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"))) {
      // Digit 8 of the second block is its check digit: the transfer check refuses any other.
      const std::string tobbi = GiroBlokk(NullaFeltolt(std::to_string(jv.ssz), 7) + "000000000");
      const std::string nev = "Kovács Árpád " + std::to_string(jv.ssz);
      f.WriteLn(nev + "\t11773016-" + tobbi.substr(0, 8) + "-" + tobbi.substr(8) + "\t" +
                UtalasiOsszeg(250000 + jv.jvssz));
      const std::string elso = SzamitasKulcs(jv.ssz, jv.jvssz, 1), masodik = SzamitasKulcs(jv.ssz, jv.jvssz, 2);
      kulcsok.push_back(masodik);
      szamitasok.fajta[elso] = szamitasok.fajta[masodik] = 'N';
      szamitasok.torolve[elso] = 1;
      szamitasok.el.insert(masodik);
      tartozas.ber[BerFizetesKulcs(jv.ssz, jv.jvssz, false)] = 250000 + jv.jvssz;
      elkuldott += "04;T\t2015.04.10 10:00\t" + elso + "\t" + NullaFeltolt(std::to_string(249900 + jv.jvssz), 10) +
                   "\t11773016" + tobbi + "\t" + nev + "\t" + mappa + "/c01.dat\r\n";
    }
    f.WriteLn("[VEGE]");
    kulcsok.push_back("");
  });
  ReplaceTextFile(naplo, [&](TextFile& f) { f.Write(elkuldott); });
  const auto vissza = [&] {
    fs::resize_file(naplo, elkuldott.size());
    fs::remove(mappa + "/c01.dat");
    fs::remove(mappa + "/t01.dat");
  };
  CsoportosFejlec fej;
  fej.adoszam = "12345678-2-41";
  fej.telephely = TelephelyKod("");
  fej.keszites = fej.kuldes = "2015.04.10";
  fej.kuldoSzamla = "11773016-11111018-00000000";
  fej.cegnev = "Bench Kft.";
  Meres(
      s,
      [&] {
        // The record as the earlier batch left it (a cut of the file, no read).
        vissza();
        const AtutalasiLista l =
            SzakaszSzures(AtutalasiLista{SzovegSorai(ReadFilePatiently(lista, false)), kulcsok, {}}, false, false, true);
        CsoportosBeallitas b;
        b.honap = 4;
        b.haviNaplo = naplo;
        b.kulcsok = l.kulcsok;
        b.szamitasok = szamitasok;
        b.tartozas = tartozas;
        b.ismeteltek = [](const std::vector<std::string>&) { return IsmeteltValasz::Kulonbozet; };
        const CsoportosEredmeny e = CsoportosAtutalasIras(mappa, fej, "2015.04.12", l.sorok, b);
        if (!e.ok || e.osszeg != 100 * static_cast<int64_t>(c.jogviszonyok)) throw std::runtime_error("bank files refused");
      },
      Padlo({lista, naplo}, {mappa + "/c01.dat", mappa + "/t01.dat", mappa + "/b_export.txt"}), vissza);
  vissza();
  fs::remove(naplo);
  return s;
}

// The weekly export of March's advances over one advance a relationship with a bank part: the
// advances listed into the print file and the transfer list, then the bank's group-transfer
// files and the record of the advances sent, renamed in together as the export window does it.
Sor HetiExportSor(const Ceg& c) {
  Sor s = Uj("weekly export: a month's advances to the bank", c.jogviszonyok,
             "reading the files it reads and writing as many bytes as its files hold, one call a file");
  const std::string heti = EvFajl("HETIBER.DTA"), mentes = heti + ".bench";
  const bool volt = fs::exists(heti);
  if (volt) Masol(heti, mentes);
  ReplaceFileByWriting(heti, HBtype::kSize, [&](RecordFile& f) {
    int sorszam = 0;
    for (const JVtype& jv : ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"))) {
      HBtype t;
      t.ssz = jv.ssz;
      t.jvssz = jv.jvssz;
      t.sorszam = ++sorszam;
      t.datum = "2015.03.27";
      t.elszam = t.utalva = 40000 + jv.ssz % 1000;
      t.vvdatum = "    .  .  ";
      f.Write(t);
    }
  });
  const std::string mappa = CegUtvonal() + "/IMPORT";
  const std::string naplo = Utvonal(kHetiFeladasFajl);
  fs::create_directories(mappa);
  CsoportosFejlec fej;
  fej.adoszam = "12345678-2-41";
  fej.telephely = std::string(4, ' ');
  fej.keszites = fej.kuldes = "2015.04.10";
  fej.kuldoSzamla = "11773016-11111018-00000000";
  fej.cegnev = "Bench Kft.";
  auto elozok = [&] {
    for (const char* nev : {"c01.dat", "t01.dat"}) fs::remove(mappa + "/" + nev);
    fs::remove(naplo);
  };
  elozok();
  Meres(
      s,
      [&] {
        NyomtatasKezdes();
        std::vector<HBtype> elkuldott;
        const auto lista = HetiAtutalasiLista("2015.03.01", "2015.03.31", [](int) {}, nullptr, nullptr, &elkuldott);
        NyomtatasVege();
        ReplaceTextFile(CegFajl("bankexpf.txt"), [&](TextFile& f) {
          for (const std::string& sor : lista) f.WriteLn(sor);
        });
        ReplaceTextFile(CegFajl("excelexp.txt"), [](TextFile&) {});
        const std::string eddigi = fs::exists(naplo) ? ReadFilePatiently(naplo, false) : std::string();
        CsoportosBeallitas b;
        b.kiegeszites = [&](TextFileSet& keszlet, int szam, const auto&) {
          const std::string fajl = mappa + "/c" + NullaFeltolt(std::to_string(szam), 2) + ".dat";
          keszlet.Add(naplo, [&, fajl](TextFile& f) {
            f.Write(eddigi);
            for (const HBtype& t : elkuldott) f.WriteLn(HetiFeladasSor(t, "2015.04.10 10:00", fajl));
          });
        };
        if (!CsoportosAtutalasIras(mappa, fej, "2015.04.12", SzakaszSzures(lista, false, false, true), b).ok)
          throw std::runtime_error("bank files refused");
      },
      Padlo({heti, EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("DOLGBANK.DTA")},
            {mappa + "/c01.dat", mappa + "/t01.dat", mappa + "/b_export.txt", naplo, CegFajl("bankexpf.txt"),
             CegFajl("excelexp.txt")}),
      elozok);
  elozok();
  if (volt) Masol(mentes, heti);
  else fs::remove(heti);
  fs::remove(mentes);
  return s;
}

std::vector<Sor> RogzitesEsTorles(const Ceg& c) {
  constexpr int kHonap = 4;
  constexpr int kSorok = 8;  // lines of a calculation: the wage, the contributions, the tax
  // The month as a whole run leaves it: one calculation of every relationship with its lines,
  // the working time tied to it.
  std::vector<JVtype> jogviszonyok = ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  {
    RecordFile berj(BJtype::kSize), berd(JRtype::kSize);
    berj.Assign(BERJutvonal(kHonap));
    berj.Rewrite();
    berj.WriteBehind(true);
    berd.Assign(BERDutvonal(kHonap));
    berd.Rewrite();
    berd.WriteBehind(true);
    for (const JVtype& jv : jogviszonyok) {
      BJtype r = ElsoEredmeny(jv);
      r.brutto = 250000;
      berj.Write(r);
      for (int i = 0; i < kSorok; ++i) {
        JRtype t = ElsoTetel(jv, Kod8(std::to_string(1101 + i)));
        t.sz_ert = 1000 * (i + 1);
        berd.Write(t);
      }
    }
    berj.Close();
    berd.Close();
  }
  const std::vector<std::string> fajlok = {BERJutvonal(kHonap), BERDutvonal(kHonap), HMIDutvonal(kHonap),
                                           EvFajl("HETIBER.DTA"), CegFajl("TARTASIKOT.DTA"),
                                           CegFajl("TARTKOTMOZG.DTA"), CegFajl("TKBA" + AdatEv + ".DTA")};
  // The deletion also keeps the calculation it takes out in the month's stores of deleted ones:
  // put back with the rest, so that every run, and the rows after this one, find them as before.
  std::vector<std::string> visszaallitando = fajlok;
  for (const std::string& f : {TBRJutvonal(kHonap), TBRDutvonal(kHonap)}) visszaallitando.push_back(f);
  const std::string mentes = PFajl("rogzites-mentes");
  fs::create_directories(mentes);
  auto mentett = [&](const std::string& f) { return mentes + "/" + fs::path(f).filename().string(); };
  for (const auto& f : visszaallitando) {
    if (!fs::exists(f)) std::ofstream(f).close();
    Masol(f, mentett(f));
  }
  auto visszaallitas = [&] {
    for (const auto& f : visszaallitando) Masol(mentett(f), f);
  };

  // A new calculation of the last relationship: its lines, a weekly advance taken back and a
  // garnishment deducted with its share.
  const JVtype& utolso = jogviszonyok.back();
  IrodaiValaszok kerdes;
  SzamfejtesKornyezet minta;
  minta.honap = kHonap;
  minta.kerdes = &kerdes;
  BJalapertek(minta.eredmeny);
  minta.eredmeny.ssz = utolso.ssz;
  minta.eredmeny.jvssz = utolso.jvssz;
  minta.eredmeny.JVMssz = 1;
  minta.eredmeny.modszer = 1;
  std::vector<JRtype> tetelek(kSorok);
  for (int i = 0; i < kSorok; ++i) {
    tetelek[static_cast<size_t>(i)].kod = Kod8(std::to_string(1101 + i));
    tetelek[static_cast<size_t>(i)].sz_ert = 1000 * (i + 1);
  }
  tetelek.back().kod = Kod8("900129");
  TKMtype m;
  m.ssz = utolso.ssz;
  m.ev = 2015;
  m.ho = kHonap;
  m.hatsz = "BENCH-1";
  m.osszeg = 20000;
  m.jvssz = utolso.jvssz;
  minta.mozgasok = {m};

  std::vector<Sor> v;
  Sor r = Uj("recording a calculation into a month of every relationship's", c.jogviszonyok,
             "reading the files it touches");
  Meres(
      r,
      [&] {
        SzamfejtesKornyezet k = minta;
        SzamfejtesRogzitese(k, tetelek);
      },
      [&] { Cat(fajlok); }, visszaallitas);
  v.push_back(std::move(r));

  // The month's first calculation: every later result and line moves up a place.
  const BJtype elso = ReadAllRecords<BJtype>(BERJutvonal(kHonap)).front();
  Sor t = Uj("deleting the first calculation of a month of every relationship's", c.jogviszonyok,
             "reading the files it touches");
  Meres(
      t, [&] { SzamfejtesTorlese(kHonap, 0, elso, false); }, [&] { Cat(fajlok); }, visszaallitas);
  v.push_back(std::move(t));
  visszaallitas();
  fs::remove_all(mentes);
  return v;
}

}  // namespace bench

namespace bench {

Sor HaviAdatEllenorzesSor(const Ceg& c) {
  Sor s = Uj("monthly data check (March)", c.jogviszonyok, "reading the files it reads");
  constexpr int kHonap = 3;
  const auto jogviszonyok = ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  // One recorded calculation per relationship with six lines of catalogue items, its amounts
  // agreeing with its lines, so the run does the whole check and prints little.
  const std::string berj = BERJutvonal(kHonap), berd = BERDutvonal(kHonap);
  ReplaceFileByWriting(berj, BJtype::kSize, [&](RecordFile& f) {
    for (const JVtype& jv : jogviszonyok) {
      BJtype r = ElsoEredmeny(jv);
      r.TBalap = 250000;
      r.Szakk = 3750;
      f.Write(r);
    }
  });
  ReplaceFileByWriting(berd, JRtype::kSize, [&](RecordFile& f) {
    for (const JVtype& jv : jogviszonyok)
      for (int k = 0; k < 6; ++k) {
        JRtype t = ElsoTetel(jv, std::to_string(1000 + k * 7) + "    ");
        t.nev = "Jogcím " + std::to_string(k + 1);
        t.sz_ert = 1000.0 * (k + 1);
        f.Write(t);
      }
  });
  NYCONFalapertek();
  HibaEllOpciok o;
  o.honap = kHonap;
  for (size_t i = 0; i < jogviszonyok.size(); ++i) o.tetelek.push_back({static_cast<int32_t>(i), true});
  // The first run ties the month's working time to the calculations; the timed runs find it tied.
  HaviAdatEllenorzes(o);
  const std::vector<std::string> fajlok = {EvFajl("JOGVISZ.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVMUNK.DTA"),
                                           berj, berd, HMIDutvonal(kHonap), WFajl("JOGC" + AdatEv + ".DTA")};
  Meres(s, [&] { HaviAdatEllenorzes(o); }, [&] { Cat(fajlok); });
  s.megjegyzes = "print file " + Meret(NyomtatFajlNev());
  ReplaceFileByWriting(berj, BJtype::kSize, [](RecordFile&) {});
  ReplaceFileByWriting(berd, JRtype::kSize, [](RecordFile&) {});
  return s;
}

}  // namespace bench
