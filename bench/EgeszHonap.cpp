// The whole month a payroll office runs, as one row: what the clerk does from the first
// calculation to the returns, over the generated company.
#include <QPrinter>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "bench/Sorok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/DolgozoRekordHelyek.h"
#include "core/files/TextFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/NyomtatasFestes.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "payout/paylists/FizetesiListak.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "payout/transfers/MitHovaUtaljak.h"
#include "payroll/AdatFajlok.h"
#include "payroll/NyersRekordok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/run/TBSZform.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/qt/NyomtatasRajz.h"
#include "ui/qt/QtBackend.h"

namespace fs = std::filesystem;

namespace bench {

bool PdfKikuldes(const std::string& ut) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(ut));
  uiqt::QtPrinter nyomtato(printer);
  // As the preview's "Nyomtatás" prints: page by page from the print file.
  return nyomt::FajlKikuldes(nyomtato, NyomtatFajlNev(), nyomt::MeretekBeallitasbol(NYCONFrek), nyomt::Kimenet{});
}

namespace {

constexpr int kHonap = 6;

// Every relationship calculated for the month, each calculation handed to `kesz` as soon as it
// is made. The relationships are taken as they are read, and an employee's master record and job
// entries only when the run gets to them: a large office's files decoded at once are several
// times the files. The month's working time is kept as the bytes it had before the run, as the
// recording ties each one to its calculation in the file.
long long Szamfejtesek(const std::function<void(SzamfejtesKornyezet&)>& kesz) {
  MunkaForras forras = MunkaForrasBetoltes();
  const NyersRekordok<HMIDtype> munkaidok(HMIDutvonal(kHonap));
  const size_t hSsz = EgeszMezoHelye<HMIDtype>("ssz"), hJvssz = EgeszMezoHelye<HMIDtype>("jvssz");
  const RendezettHelyek<std::pair<int32_t, int32_t>> munkaidoHelyek(munkaidok.size(), [&](size_t i) {
    return std::pair{munkaidok.Egesz(i, hSsz), munkaidok.Egesz(i, hJvssz)};
  });
  DolgozoRekordHelyek dolgozoHelyek(EvFajl("DOLGOZOK.DTA"), DOLGOZOKtype::kSize);
  DolgozoRekordHelyek munkaHelyek(EvFajl("JOGVMUNK.DTA"), JVMtype::kSize);
  bool vanDolgozo = false;
  int32_t dolgozoSsz = 0;
  DOLGOZOKtype dolgozo;
  std::vector<JVMtype> munkak;
  SzkriptesKerdes kerdes;
  long long db = 0;
  ForEachRecord(
      EvFajl("JOGVISZ.DTA"), JVtype::kSize, [](int64_t) {},
      [&](const uint8_t* p) {
        ValasztottJogviszony v;
        v.jogviszony.FromBytes(p);
        const JVtype& jv = v.jogviszony;
        if (!vanDolgozo || jv.ssz != dolgozoSsz) {
          // The employee's first master record, as a look-up by code finds it.
          dolgozo = DOLGOZOKtype{};
          bool elso = true;
          dolgozoHelyek.Rekordjai(jv.ssz, [&](const uint8_t* d) {
            if (elso) dolgozo.FromBytes(d);
            elso = false;
          });
          munkak = munkaHelyek.Olvas<JVMtype>(jv.ssz);
          vanDolgozo = true;
          dolgozoSsz = jv.ssz;
        }
        v.dolgozo = dolgozo;
        for (const JVMtype& m : munkak)
          if (m.JVMssz == 1 && m.jvssz == jv.jvssz) {
            v.munka = m;
            break;
          }
        SzamfejtesKornyezet k = UjSzamfejtes(v, kHonap);
        k.kerdes = &kerdes;
        if (const int64_t h = munkaidoHelyek.Elso({jv.ssz, jv.jvssz}); h >= 0) {
          k.munkaido = munkaidok[static_cast<size_t>(h)];
          k.vanMunkaido = true;
        }
        JRmunkaFeltolt(k, forras);
        SzamfejtesFuttatas(k);
        kesz(k);
        kerdes.elhangzott.clear();
        ++db;
      });
  return db;
}

}  // namespace

Sor EgeszHonap(const Ceg& c) {
  QtAlkalmazas();
  Sor s;
  s.muvelet = "whole month: calculate and record all, payslips to PDF, bank, 1508, pay register";
  s.n = c.jogviszonyok;
  s.referencia = "reading the files it reads";
  // The files the month changes, kept as they were so that every run starts from an empty month.
  const std::vector<std::string> valtozo = {BERJutvonal(kHonap), BERDutvonal(kHonap), HMIDutvonal(kHonap),
                                            EvFajl("HETIBER.DTA"), CegFajl("TARTASIKOT.DTA"),
                                            CegFajl("TARTKOTMOZG.DTA"), CegFajl("TKBA" + AdatEv + ".DTA")};
  const std::string mentes = PFajl("egeszhonap-mentes");
  fs::create_directories(mentes);
  auto mentett = [&](const std::string& f) { return mentes + "/" + fs::path(f).filename().string(); };
  for (const auto& f : valtozo) {
    if (!fs::exists(f)) std::ofstream(f).close();
    Masol(f, mentett(f));
  }
  ReplaceFileByWriting(BERJutvonal(kHonap), BJtype::kSize, [](RecordFile&) {});
  ReplaceFileByWriting(BERDutvonal(kHonap), JRtype::kSize, [](RecordFile&) {});
  for (const auto& f : valtozo) Masol(f, mentett(f));
  auto visszaallitas = [&] {
    for (const auto& f : valtozo) Masol(mentett(f), f);
  };

  const Valasztas1508 lista1508 = ExportBeallitas1508(ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA")));
  const std::string exportMappa = ProgramKonyvtar + "/EXPORT1508-HONAP/", bankMappa = CegUtvonal() + "/IMPORT";
  fs::create_directories(exportMappa);
  fs::create_directories(bankMappa);
  const std::string pdf = PFajl("honap.pdf");
  long long szamfejtesek = 0;
  double szamfejtesIdo = 0, rogzitesIdo = 0, berlapIdo = 0, pdfIdo = 0, egyebIdo = 0;
  Meres(
      s,
      [&] {
        double t = Processzorido();
        auto lepes = [&](double& ido) {
          const double most = Processzorido();
          ido += most - t;
          t = most;
        };
        szamfejtesIdo = rogzitesIdo = berlapIdo = pdfIdo = egyebIdo = 0;
        szamfejtesek = Szamfejtesek([&](SzamfejtesKornyezet& k) {
          lepes(szamfejtesIdo);
          SzamfejtesRogzitese(k, k.tetelek);
          lepes(rogzitesIdo);
        });
        // Every payslip of the month from the payroll run window, all lines ticked.
        auto& f = ui::Ablak<TBSZform>();
        f.CBHonap.ItemIndex = kHonap;
        f.JVbetoltGombClick();
        for (int i = 0; i < f.JVlista.Items.Count(); ++i) f.JVlista.SetChecked(i, true);
        f.KijeloltekNyomtatasa("", 1, 0, 1);
        lepes(berlapIdo);
        if (!PdfKikuldes(pdf)) throw std::runtime_error("printer output failed");
        lepes(pdfIdo);
        // The bank export: the transfer list of the month, then the bank's files from it.
        if (!UtalasListaKeszites([] {
              MHVUFutas o;
              o.osszesito.honap = kHonap;
              o.osszesito.egyediIs = true;
              o.osszesito.ezerFt = true;
              return o;
            }()))
          throw std::runtime_error("transfer list refused");
        CsoportosFejlec fej;
        fej.adoszam = "12345678-2-41";
        fej.telephely = TelephelyKod("");
        fej.keszites = fej.kuldes = "2015.07.08";
        fej.kuldoSzamla = "11773016-11111018-00000000";
        fej.cegnev = "Bench Kft.";
        const auto sorok =
            SzakaszSzures(SzovegSorai(ReadFilePatiently(CegFajl("bankexpf.txt"), true)), true, true, true);
        if (!CsoportosAtutalasIras(bankMappa, fej, "2015.07.10", sorok).ok)
          throw std::runtime_error("bank files refused");
        Export1508Futas(kHonap, exportMappa, lista1508);
        FizetesiListaOpciok o;
        o.honap = kHonap;
        o.honapNev = "Június";
        o.datum = MunkaDatum;
        Berjegyzek(o);
        lepes(egyebIdo);
      },
      [&] {
        std::vector<std::string> fajlok = {EvFajl("JOGVISZ.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVMUNK.DTA"),
                                           EvFajl("BERTABLA.DTA"), EvFajl("DOLGBANK.DTA"), EvFajl("DOLGSZAB.DTA")};
        fajlok.insert(fajlok.end(), valtozo.begin(), valtozo.end());
        Cat(fajlok);
      },
      [&] {
        visszaallitas();
        fs::remove(CegFajl("c01.dat"));
        fs::remove(bankMappa + "/c01.dat");
        fs::remove(bankMappa + "/t01.dat");
      });
  if (s.hiba.empty()) {
    char t[256];
    std::snprintf(t, sizeof t,
                  "last run's processor time: calculating %.1f s, recording %.1f s, payslips %.1f s, PDF %.1f s "
                  "(%.1f MB), bank + 1508 + register %.1f s",
                  szamfejtesIdo, rogzitesIdo, berlapIdo, pdfIdo,
                  fs::exists(pdf) ? static_cast<double>(fs::file_size(pdf)) / 1e6 : 0.0, egyebIdo);
    s.megjegyzes = t;
    if (szamfejtesek != c.jogviszonyok) s.megjegyzes += "; " + std::to_string(szamfejtesek) + " calculations";
  }
  visszaallitas();
  fs::remove(pdf);
  fs::remove_all(mentes);
  return s;
}

}  // namespace bench
