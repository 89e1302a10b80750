// The monthly contribution return of the whole company: the row times the export the export
// window runs for March with every relationship ticked. The sole traders' return is timed over
// the same month with every relationship taken as a sole trader's: one file each.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/Sorok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"
#include "taxexport/Rekordok.h"
#include "taxexport/importfiles/ImportFejlec.h"
#include "taxexport/importfiles/ImportKiiras.h"
#include "taxexport/m1508/Export1508.h"
#include "taxexport/m1558/Export1558.h"

namespace bench {

namespace {

// Writes every record of `v` into a new file at `ut`.
template <class R>
void Iras(const std::string& ut, std::vector<R>& v) {
  RecordFile f(R::kSize);
  f.Assign(ut);
  f.Rewrite();
  for (auto& r : v) f.Write(r);
  f.Close();
}

}  // namespace

Valasztas1508 ExportBeallitas1508(std::vector<JVtype> jogviszonyok) {
  std::vector<ABEVCONFtype> abev(1);
  abev[0].adoszam = PELTArek.adosz;
  abev[0].cegnev = PELTArek.nev;
  Iras(EvFajl("ABEVCONF.DTA"), abev);
  std::filesystem::create_directories(HelyiEvUtvonal());
  Iras(HelyiEvUtvonal() + "/JOGVISZM.DTA", jogviszonyok);
  return JogviszonyLista1508(jogviszonyok);
}

Valasztas1508 JogviszonyLista1508(const std::vector<JVtype>& jogviszonyok) {
  Valasztas1508 v;
  for (size_t i = 0; i < jogviszonyok.size(); ++i)
    v.jvlista.push_back({JobbraIgazit(std::to_string(jogviszonyok[i].ssz), 4) + " " +
                             JobbraIgazit(std::to_string(jogviszonyok[i].jvssz), 4) + " [" + std::to_string(i) + "]",
                         true});
  return v;
}

void Export1508Futas(int honap, const std::string& mappa, Valasztas1508 v) {
  ExportKornyezet k;
  k.honap = honap;
  k.Ekezd = AdatEv + "." + HoSzoveg(honap) + ".01";
  k.Evege = AdatEv + "." + HoSzoveg(honap) + "." + std::to_string(HonapNapjai(honap));
  k.Eutvonal = mappa;
  k.EOlvUtv = mappa;
  k.mlista.Assign(PFajl(kMunkaFajl));
  // As the export window runs it: the run's files go into the folder together at its end.
  ExportFutas(k, [&] { Export1508(k, v); });
}

namespace {

// The month's results and lines of every relationship, its working time tied to them (every
// tenth with a sick week), the return master data and the window's work list.
Valasztas1508 Elokeszites(int honap) {
  auto jogviszonyok = ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  std::vector<BJtype> eredmenyek;
  std::vector<JRtype> tetelek;
  Valasztas1508 v = JogviszonyLista1508(jogviszonyok);
  for (size_t i = 0; i < jogviszonyok.size(); ++i) {
    const JVtype& jv = jogviszonyok[i];
    BJtype r;
    r.ssz = jv.ssz;
    r.jvssz = jv.jvssz;
    r.JVMssz = 1;
    r.hanyadik = 1;
    r.brutto = r.TBalap = r.anyugdd = r.aegbiztd = 250000 + 1000.0 * static_cast<double>(i % 300);
    r.szocado = Kerekit(0, r.TBalap * 0.27);
    r.nyugdd = Kerekit(0, r.brutto * 0.1);
    r.szjam = Kerekit(0, r.brutto * 0.16);
    r.Szakk = Kerekit(0, r.brutto * 0.015);
    eredmenyek.push_back(r);
    for (const char* kod : {"1101    ", "1153    ", "6301    "}) {
      JRtype t = ElsoTetel(jv, kod);
      t.sz_ert = kod[1] == '1' ? r.brutto : 5000;
      tetelek.push_back(t);
    }
  }
  Iras(BERJutvonal(honap), eredmenyek);
  Iras(BERDutvonal(honap), tetelek);
  for (int ho = 1; ho <= honap; ++ho) {
    auto munkaidok = ReadAllRecords<HMIDtype>(HMIDutvonal(ho));
    for (size_t i = 0; i < munkaidok.size(); ++i) {
      munkaidok[i].hanyadik = 1;
      if (i % 10 == 0)
        for (int nap = 9; nap <= 13; ++nap)
          if (int c = NapCellaIndex(munkaidok[i], nap); c >= 0) munkaidok[i].tipus[static_cast<size_t>(c)] = 7;
    }
    Iras(HMIDutvonal(ho), munkaidok);
  }
  ExportBeallitas1508(jogviszonyok);
  return v;
}

// Times `exportor` over the prepared March of every relationship (each a sole trader's when
// `egyeni`) against reading the files it reads.
Sor Idozites(const Ceg& c, const char* muvelet, const char* mappa, bool egyeni,
             void (*exportor)(ExportKornyezet&, Valasztas1508&)) {
  Sor s;
  s.muvelet = muvelet;
  s.n = c.jogviszonyok;
  s.referencia =
      "reading the files it reads and writing as many bytes as its files hold, one call a file, each written "
      "beside and renamed in, with one flush of the folder";
  constexpr int kHonap = 3;
  const Valasztas1508 kezdo = Elokeszites(kHonap);
  if (egyeni) {
    auto lista = ReadAllRecords<JVtype>(HelyiEvUtvonal() + "/JOGVISZM.DTA");
    for (auto& jv : lista) jv.jelleg = 7;
    Iras(HelyiEvUtvonal() + "/JOGVISZM.DTA", lista);
  }
  const std::string cel = ProgramKonyvtar + "/" + mappa + "/";
  std::filesystem::create_directories(cel);
  std::vector<std::string> fajlok = {EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA"),
                                     BERJutvonal(kHonap), BERDutvonal(kHonap)};
  for (int ho = 1; ho <= 12; ++ho) fajlok.push_back(HMIDutvonal(ho));
  Meres(
      s,
      [&] {
        ExportKornyezet k;
        k.honap = kHonap;
        k.Ekezd = "2015.03.01";
        k.Evege = "2015.03.31";
        k.Eutvonal = cel;
        k.EOlvUtv = cel;
        k.mlista.Assign(PFajl(kMunkaFajl));
        Valasztas1508 v = kezdo;
        // As the export window runs it: the run's files go into the folder together at its end.
        ExportFutas(k, [&] { exportor(k, v); });
      },
      Padlo(fajlok, {cel}));
  // What the export wrote, one line a file (its name, length and a hash of its bytes), kept under
  // SALVIX_BENCH_OUT when it is set, so that the output of two builds can be compared.
  if (const char* ki = std::getenv("SALVIX_BENCH_OUT")) {
    std::vector<std::filesystem::path> nevek;
    for (const auto& e : std::filesystem::directory_iterator(cel)) nevek.push_back(e.path());
    std::sort(nevek.begin(), nevek.end());
    std::ofstream o(std::string(ki) + "/" + mappa + ".txt", std::ios::binary);
    for (const auto& n : nevek) {
      std::ifstream be(n, std::ios::binary);
      const std::string tartalom((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
      o << n.filename().string() << ' ' << tartalom.size() << ' ' << std::hash<std::string>{}(tartalom) << '\n';
    }
  }
  return s;
}

}  // namespace

Sor Bevallas1508Sor(const Ceg& c) {
  return Idozites(c, "monthly return 1508 of every relationship", "EXPORT1508", false, Export1508);
}

Sor Bevallas1558Sor(const Ceg& c) {
  return Idozites(c, "sole traders' return 1558, every relationship a sole trader's", "EXPORT1558", true, Export1558);
}

}  // namespace bench
