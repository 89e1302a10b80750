// The whole month a payroll office runs, as one row: what the clerk does from the first
// calculation to the returns, over the generated company.
#include <QByteArray>
#include <QPrinter>
#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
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
#include "payroll/engine/LeadottHonapok.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesAlapja.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/run/TBSZform.h"
#include "payroll/simplified/TEgyszForm.h"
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

long long Szamfejtesek(int honap, const std::function<void(SzamfejtesKornyezet&)>& kesz,
                       const std::function<void(const ValasztottJogviszony&)>& egyszerusitett) {
  MunkaForras forras = MunkaForrasBetoltes();
  const NyersRekordok<HMIDtype> munkaidok(HMIDutvonal(honap));
  const size_t hSsz = EgeszMezoHelye<HMIDtype>("ssz"), hJvssz = EgeszMezoHelye<HMIDtype>("jvssz");
  const RendezettHelyek<std::pair<int32_t, int32_t>> munkaidoHelyek(munkaidok.size(), [&](size_t i) {
    return std::pair{munkaidok.Egesz(i, hSsz), munkaidok.Egesz(i, hJvssz)};
  });
  // The relationships come in file order: the employees and job entries are read a piece at a
  // time as they come, as the run window's list reads the job entries.
  DolgozoRekordHelyek dolgozoHelyek(EvFajl("DOLGOZOK.DTA"), DOLGOZOKtype::kSize, DolgozoRekordHelyek::Mod::Futas);
  DolgozoRekordHelyek munkaHelyek(EvFajl("JOGVMUNK.DTA"), JVMtype::kSize, DolgozoRekordHelyek::Mod::Futas);
  bool vanDolgozo = false;
  int32_t dolgozoSsz = 0;
  DOLGOZOKtype dolgozo;
  std::vector<JVMtype> munkak;
  IrodaiValaszok kerdes;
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
        // A simplified employment is paid through its own window, never calculated.
        if (jv.jelleg == 48 && egyszerusitett) {
          egyszerusitett(v);
          return;
        }
        SzamfejtesKornyezet k = UjSzamfejtes(v, honap);
        k.kerdes = &kerdes;
        if (const int64_t h = munkaidoHelyek.Elso({jv.ssz, jv.jvssz}); h >= 0) {
          k.munkaido = munkaidok[static_cast<size_t>(h)];
          k.vanMunkaido = true;
        }
        kerdes.Munkaido(k.munkaido);
        JRmunkaFeltolt(k, forras);
        SzamfejtesFuttatas(k);
        kesz(k);
        kerdes.elhangzott.clear();
        ++db;
      });
  return db;
}

namespace {

// A casual worker's days paid as the simplified employment window records them: 9,000 a day.
void AlkalmiKifizetes(const ValasztottJogviszony& v) {
  auto& f = ui::Ablak<TEgyszForm>();
  f.honap = kFutoHonap;
  f.pozicio = -1;
  f.valtozott = false;
  f.jogviszony = v.jogviszony;
  f.munka = v.munka;
  BJalapertek(f.berj);
  f.Betoltes();
  const std::string kezd = v.jogviszony.belep.substr(8, 2), vege = v.jogviszony.kilep.substr(8, 2);
  f.CBefjell.ItemIndex = 3;  // casual work
  f.EefKezd.Text = kezd;
  f.EefVege.Text = vege;
  f.Ekifizj.Text = std::to_string(9000 * (std::stoi(vege) - std::stoi(kezd) + 1));
  f.Ellenorzes();
  if (!f.RogzitesGomb.Enabled) throw std::runtime_error("the simplified employment window refused a payment");
  f.RogzitesGombClick();
}

// An amount as the printouts show it: groups of three split by an apostrophe, a decimal comma.
double Osszeg(std::string s) {
  std::string t;
  for (char ch : s)
    if (ch == ',') t += '.';
    else if (ch == '-' || ch == '.' || (ch >= '0' && ch <= '9')) t += ch;
  if (t.empty()) throw std::runtime_error("no amount in \"" + s + "\"");
  return std::stod(t);
}

std::string Ft(double x) { return SzamTagol(0, ',', x) + " Ft"; }

// What the month must do at the least, with the fewest system calls: read its inputs; make each
// recording durable with one flush of its bytes; write the payslips' and the register's print
// files and the bank files; deflate each page's share of the payslips as a PDF page is deflated;
// write every 1508 file beside its name, rename it in and flush the folder once.
struct HonapPadlo {
  std::vector<std::string> bemenet;
  long long rogzitesek = 0;
  uintmax_t rogzitettBajt = 0;
  std::string berlapok;  // the payslips' print file, kept from the checked month
  long long oldalak = 0;
  std::vector<std::pair<std::string, uintmax_t>> kimenet;
  std::vector<std::pair<std::string, uintmax_t>> export1508;
};

void PadloFuttatas(const HonapPadlo& p, const std::string& mappa) {
  Cat(p.bemenet);
  fs::create_directories(mappa);
  auto hiba = [](const std::string& mit) { throw std::runtime_error("month's reference: cannot " + mit); };
  {
    const int fd = ::open((mappa + "/rogzitesek").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) hiba("create its journal");
    const size_t egy = p.rogzitesek > 0 ? static_cast<size_t>(p.rogzitettBajt / static_cast<uintmax_t>(p.rogzitesek)) : 0;
    const std::vector<char> rekord(std::max<size_t>(egy, 1), 'r');
    for (long long i = 0; i < p.rogzitesek; ++i)
      if (::write(fd, rekord.data(), rekord.size()) != static_cast<ssize_t>(rekord.size()) || ::fdatasync(fd) != 0) {
        ::close(fd);
        hiba("write a recording");
      }
    ::close(fd);
  }
  Irasok(mappa, p.kimenet);
  {
    // Each page's share is deflated as it is read and written out, as a PDF writer keeps no more
    // than a page: the floor holds no more of the print file than the month does.
    const size_t meret = static_cast<size_t>(fs::file_size(p.berlapok));
    const size_t lap = p.oldalak > 0 ? std::max<size_t>(meret / static_cast<size_t>(p.oldalak), 1) : meret + 1;
    std::ofstream pdf(mappa + "/honap.pdf", std::ios::binary);
    std::string darab;
    auto deflal = [&](const char* b, size_t n) {
      const QByteArray z = qCompress(reinterpret_cast<const uchar*>(b), static_cast<qsizetype>(n), 6);
      pdf.write(z.constData(), static_cast<std::streamsize>(z.size()));
    };
    ReadFilePatiently(
        p.berlapok,
        [&](std::string_view blokk) {
          darab.append(blokk);
          size_t i = 0;
          for (; darab.size() - i >= lap; i += lap) deflal(darab.data() + i, lap);
          darab.erase(0, i);
          return true;
        },
        0, false);
    if (!darab.empty()) deflal(darab.data(), darab.size());
    if (!pdf.flush()) hiba("write its PDF");
  }
  const std::string m1508 = mappa + "/1508";
  fs::create_directories(m1508);
  std::vector<char> puffer;
  for (const auto& [ut, meret] : p.export1508) {
    puffer.assign(meret, 'x');
    const std::string cel = m1508 + "/" + fs::path(ut).filename().string(), uj = cel + ".uj~";
    const int fd = ::open(uj.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) hiba("write " + uj);
    const bool ok = ::write(fd, puffer.data(), puffer.size()) == static_cast<ssize_t>(puffer.size());
    ::close(fd);
    if (!ok || ::rename(uj.c_str(), cel.c_str()) != 0) hiba("write " + cel);
  }
  const int d = ::open(m1508.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0 || ::fsync(d) != 0) hiba("flush " + m1508);
  ::close(d);
}

// What the month's printouts and bank file say, read back as a clerk checks them.
struct HonapOsszegei {
  long long berlapok = 0, nullasBrutto = 0;
  double brutto = 0, netto = 0, utalva = 0;  // the payslips': gross, net paid, of it transferred
  double utalas = 0, keszpenz = 0;           // the pay register's total line
  double bank = 0;                           // the bank file's trailer
};

// The lines of the file at `ut` as `SzovegSorai` splits a text, handed over as they are read: a
// large office's print file held whole, and again as lines, was most of the month's memory.
void FajlSorai(const std::string& ut, const std::function<void(const std::string&)>& sorra) {
  std::string sor;
  bool voltCR = false;  // the last block ended with a CR, whose LF may start the next
  ReadFilePatiently(
      ut,
      [&](std::string_view blokk) {
        for (const char c : blokk) {
          if (c == '\n' && voltCR) {
            voltCR = false;
            continue;
          }
          voltCR = c == '\r';
          if (c == '\r' || c == '\n') {
            sorra(sor);
            sor.clear();
          } else {
            sor += c;
          }
        }
        return true;
      },
      0, false);
  if (!sor.empty()) sorra(sor);
}

// The payslips of the print file, line by line: each starts with its gross; its net is what it
// transfers to the accounts and pays in cash, a simplified employment's what it pays.
void BerlapOsszegek(const std::string& ut, HonapOsszegei& o) {
  const std::string brutto = "Bruttó jövedelem összesen:", egyszerusitett = "Egyszerűsített foglalkoztatás keretében kifizetve:",
                    utalas = "Utalás bankszámlára (", keszpenz = "Nettó kifizetendő összesen:", kifizetendo = "Kifizetendő:";
  auto osszegUtan = [](const std::string& sor, size_t hol) {
    std::string maradek = sor.substr(hol);
    return Osszeg(maradek.substr(0, maradek.rfind(" Ft")));
  };
  // A simplified payslip's pay, until a deduction says otherwise (`vanEgysz`: such a payslip is open).
  double egyszNetto = 0;
  bool vanEgysz = false;
  auto lezar = [&] {
    if (vanEgysz) o.netto += egyszNetto;
    vanEgysz = false;
  };
  bool uj = false;  // a payslip's page begun, its gross not read yet
  FajlSorai(ut, [&](const std::string& sor) {
    const bool rendes = sor.find(brutto) != std::string::npos;
    if (sor.find("Bérszámfejtő lap") != std::string::npos) {
      lezar();
      uj = true;
    } else if (uj && (rendes || sor.find(egyszerusitett) != std::string::npos)) {
      uj = false;
      const double b = osszegUtan(sor, sor.find(rendes ? brutto : egyszerusitett) + (rendes ? brutto : egyszerusitett).size());
      o.brutto += b;
      ++o.berlapok;
      if (b == 0) ++o.nullasBrutto;
      if (!rendes) {
        egyszNetto = b;
        vanEgysz = true;
      }
    } else if (const size_t u = sor.find(utalas); u != std::string::npos) {
      const size_t minusz = sor.find('-', sor.find(')', u));
      const double x = osszegUtan(sor, minusz + 1);
      o.utalva += x;
      o.netto += x;
    } else if (const size_t k = sor.find(keszpenz); k != std::string::npos) {
      o.netto += osszegUtan(sor, k + keszpenz.size());
    } else if (const size_t f = sor.find(kifizetendo); f != std::string::npos && vanEgysz) {
      egyszNetto = osszegUtan(sor, f + kifizetendo.size());
    }
  });
  lezar();
}

// The pay register's last total line: its "Utalás" and cash columns (the 11th and 12th amount).
void BerjegyzekOsszegek(const std::string& ut, HonapOsszegei& o) {
  std::string utolso;
  FajlSorai(ut, [&](const std::string& sor) {
    if (sor.find("Összesen:") != std::string::npos) utolso = sor;
  });
  if (utolso.empty()) throw std::runtime_error("the pay register has no total line");
  for (const std::string& kod : {NyomtKod1, NyomtKod2})
    if (!kod.empty())
      for (size_t h; (h = utolso.find(kod)) != std::string::npos;) utolso.erase(h, kod.size());
  std::istringstream in(utolso.substr(utolso.find("Összesen:") + 9));
  std::vector<double> v;
  for (std::string szo; in >> szo;) v.push_back(Osszeg(szo));
  if (v.size() < 12) throw std::runtime_error("the pay register's total line is short: " + utolso);
  o.utalas = v[10];
  o.keszpenz = v[11];
}

// The trailer of the bank's export: "03", the count, the total in forints.
double BankZaro(const std::string& ut) {
  const auto sorok = SzovegSorai(ReadFilePatiently(ut, false));
  for (auto it = sorok.rbegin(); it != sorok.rend(); ++it)
    if (it->starts_with("03") && it->size() >= 24) return std::stod(it->substr(8, 16));
  throw std::runtime_error("the bank file " + ut + " has no trailer");
}

}  // namespace

Sor EgeszHonap(const Ceg& c) {
  QtAlkalmazas();
  Sor s;
  s.muvelet = "whole month: calculate and record all, payslips to PDF, bank, 1508, pay register";
  s.n = c.jogviszonyok;
  s.referencia =
      "the floor of its work: its inputs read, one flush a recording, its outputs written, the payslips' pages deflated, "
      "the 1508 files renamed in with one folder flush";
  // The files the month changes, kept as they were so that every run starts from an empty month.
  // What each calculation was decided from goes into a month file of its own beside its result;
  // the 1508 a run exports is kept as left, and a later run would record into a month already
  // declared.
  const std::vector<std::string> valtozo = {BERJutvonal(kFutoHonap), BERDutvonal(kFutoHonap), HMIDutvonal(kFutoHonap),
                                            SzamfejtesAlapjaUtvonal(kFutoHonap), LeadottUtvonal(),
                                            EvFajl("HETIBER.DTA"), CegFajl("TARTASIKOT.DTA"),
                                            CegFajl("TARTKOTMOZG.DTA"), CegFajl("TKBA" + AdatEv + ".DTA")};
  const std::string mentes = PFajl("egeszhonap-mentes");
  fs::create_directories(mentes);
  auto mentett = [&](const std::string& f) { return mentes + "/" + fs::path(f).filename().string(); };
  for (const auto& f : valtozo) {
    if (!fs::exists(f)) std::ofstream(f).close();
    Masol(f, mentett(f));
  }
  ReplaceFileByWriting(BERJutvonal(kFutoHonap), BJtype::kSize, [](RecordFile&) {});
  ReplaceFileByWriting(BERDutvonal(kFutoHonap), JRtype::kSize, [](RecordFile&) {});
  ReplaceFileByWriting(SzamfejtesAlapjaUtvonal(kFutoHonap), kSzamfejtesAlapjaMeret, [](RecordFile&) {});
  ReplaceFileByWriting(LeadottUtvonal(), kLeadottMeret, [](RecordFile&) {});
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
  // The month as the clerk runs it; `berlapokUtan` sees the print file of the payslips before the
  // pay register takes its place. `bontva`: calculating and recording are timed apart, which reads
  // the clock twice a relationship; only the checked run does, so that the timed runs time the
  // month and not the clock.
  auto honap = [&](const std::function<void()>& berlapokUtan, bool bontva) {
    double t = Processzorido();
    auto lepes = [&](double& ido) {
      const double most = Processzorido();
      ido += most - t;
      t = most;
    };
    auto resz = [&](double& ido) {
      if (bontva) lepes(ido);
    };
    szamfejtesIdo = rogzitesIdo = berlapIdo = pdfIdo = egyebIdo = 0;
    szamfejtesek = Szamfejtesek(
        kFutoHonap,
        [&](SzamfejtesKornyezet& k) {
          resz(szamfejtesIdo);
          SzamfejtesRogzitese(k, k.tetelek);
          resz(rogzitesIdo);
        },
        [&](const ValasztottJogviszony& v) {
          // A simplified employment's payment is a recording: its time is not left to the next calculation.
          resz(szamfejtesIdo);
          AlkalmiKifizetes(v);
          resz(rogzitesIdo);
        });
    if (!bontva) lepes(szamfejtesIdo);
    // Every payslip of the month from the payroll run window, all lines ticked.
    auto& f = ui::Ablak<TBSZform>();
    f.CBHonap.ItemIndex = kFutoHonap;
    f.JVbetoltGombClick();
    for (int i = 0; i < f.JVlista.Items.Count(); ++i) f.JVlista.SetChecked(i, true);
    f.KijeloltekNyomtatasa("", 1, 0, 1);
    lepes(berlapIdo);
    if (berlapokUtan) {
      berlapokUtan();
      t = Processzorido();
    }
    if (!PdfKikuldes(pdf)) throw std::runtime_error("printer output failed");
    lepes(pdfIdo);
    // The bank export: the transfer list of the month, then the bank's group transfer of the
    // employees' pay from it.
    if (!UtalasListaKeszites([] {
          MHVUFutas o;
          o.osszesito.honap = kFutoHonap;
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
        SzakaszSzures(SzovegSorai(ReadFilePatiently(CegFajl("bankexpf.txt"), true)), false, false, true);
    if (!CsoportosAtutalasIras(bankMappa, fej, "2015.07.10", sorok).ok) throw std::runtime_error("bank files refused");
    Export1508Futas(kFutoHonap, exportMappa, lista1508);
    FizetesiListaOpciok o;
    o.honap = kFutoHonap;
    o.honapNev = "Június";
    o.datum = MunkaDatum;
    Berjegyzek(o);
    lepes(egyebIdo);
  };
  auto takaritas = [&] {
    visszaallitas();
    fs::remove(CegFajl("c01.dat"));
    fs::remove(bankMappa + "/c01.dat");
    fs::remove(bankMappa + "/t01.dat");
    fs::remove(bankMappa + "/b_export.txt");
  };

  // The month is checked before it is timed, as the office checks it before it pays: the
  // payslips' net adds up to the register's transfers and cash, the bank file's trailer to the
  // register's "Utalás", and every payslip has a gross.
  HonapOsszegei o;
  // SALVIX_BENCH_OUT keeps the month's payslips (text and PDF), pay register and bank file, to
  // compare a change's output.
  const char* kimenetMappa = std::getenv("SALVIX_BENCH_OUT");
  honap([&] {
    BerlapOsszegek(NyomtatFajlNev(), o);
    Masol(NyomtatFajlNev(), PFajl("egeszhonap-berlapok.txt"));
    if (kimenetMappa) Masol(NyomtatFajlNev(), std::string(kimenetMappa) + "/honap-berlapok.txt");
  }, true);
  // The month's import files replaced an earlier run's, whose old versions go after it: the
  // export folder is listed below, and the first timed run starts, once they are gone.
  HatterMunkaBevarasa();
  const double ellSzamfejtes = szamfejtesIdo, ellRogzites = rogzitesIdo, ellBerlap = berlapIdo, ellPdf = pdfIdo,
               ellEgyeb = egyebIdo;
  BerjegyzekOsszegek(NyomtatFajlNev(), o);
  if (kimenetMappa) {
    Masol(NyomtatFajlNev(), std::string(kimenetMappa) + "/honap-berjegyzek.txt");
    Masol(pdf, std::string(kimenetMappa) + "/honap-berlapok.pdf");
    Masol(bankMappa + "/b_export.txt", std::string(kimenetMappa) + "/honap-bank.txt");
  }
  o.bank = BankZaro(bankMappa + "/b_export.txt");
  // What the month wrote, for the reference to write as much.
  HonapPadlo padlo;
  padlo.bemenet = {EvFajl("JOGVISZ.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVMUNK.DTA"),
                   EvFajl("BERTABLA.DTA"), EvFajl("DOLGBANK.DTA"), EvFajl("DOLGSZAB.DTA")};
  padlo.bemenet.insert(padlo.bemenet.end(), valtozo.begin(), valtozo.end());
  padlo.rogzitesek = szamfejtesek + c.egyszerusitett;
  padlo.oldalak = o.berlapok;
  padlo.berlapok = PFajl("egeszhonap-berlapok.txt");
  for (const std::string& ut : {BERJutvonal(kFutoHonap), BERDutvonal(kFutoHonap)})
    padlo.rogzitettBajt += fs::exists(ut) ? fs::file_size(ut) : 0;
  padlo.rogzitettBajt += static_cast<uintmax_t>(padlo.rogzitesek) * HMIDtype::kSize;
  // The print file is written twice: the payslips, then the register over them. The register's
  // bytes are what the driver's floor adds for a row's print file; the payslips' are counted here.
  for (const std::string& ut : {padlo.berlapok, bankMappa + "/c01.dat", bankMappa + "/t01.dat", bankMappa + "/b_export.txt"})
    if (fs::exists(ut)) padlo.kimenet.emplace_back(ut, fs::file_size(ut));
  for (const auto& e : fs::directory_iterator(exportMappa))
    if (e.is_regular_file()) padlo.export1508.emplace_back(e.path().string(), e.file_size());
  takaritas();
  char osszegek[320];
  std::snprintf(osszegek, sizeof osszegek, "%lld payslips: gross %s, net %s; register: transfers %s, cash %s; bank file %s",
                o.berlapok, Ft(o.brutto).c_str(), Ft(o.netto).c_str(), Ft(o.utalas).c_str(), Ft(o.keszpenz).c_str(),
                Ft(o.bank).c_str());
  std::cerr << "  the month: " << osszegek << "\n";
  std::string hibak;
  if (o.berlapok != szamfejtesek + c.egyszerusitett) hibak += "; " + std::to_string(o.berlapok) + " payslips of " + std::to_string(szamfejtesek) + " calculations and " +
                                       std::to_string(c.egyszerusitett) + " simplified payments";
  if (o.nullasBrutto) hibak += "; " + std::to_string(o.nullasBrutto) + " payslips with a zero gross";
  if (std::abs(o.netto - (o.utalas + o.keszpenz)) > 0.5) hibak += "; the payslips' net differs from the register's";
  if (std::abs(o.utalva - o.utalas) > 0.5) hibak += "; the payslips' transfers differ from the register's";
  if (std::abs(o.bank - o.utalas) > 0.5) hibak += "; the bank file's total differs from the register's transfers";
  if (!hibak.empty()) throw std::runtime_error("the month does not add up (" + std::string(osszegek) + hibak + ")");

  // The month just checked was the untimed first run: at 50,000 employees one more would cost minutes.
  s.elsoFutasKesz = true;
  // One run of the month varies by a third from run to run on a shared machine: it is repeated as
  // other rows are while its runs and references take at most a minute, and the median given.
  struct KeretVisszaallitas {
    double regi = Ismetlesek().keret;
    ~KeretVisszaallitas() { Ismetlesek().keret = regi; }
  } keretVissza;
  Ismetlesek().keret = std::max(keretVissza.regi, 60.0);
  Meres(
      s, [&] { honap({}, false); },
      [&] { PadloFuttatas(padlo, PFajl("egeszhonap-ref")); },
      takaritas);
  if (s.hiba.empty()) {
    char t[256];
    std::snprintf(t, sizeof t,
                  "; the checked run's processor time: calculating %.1f s, recording %.1f s, payslips %.1f s, "
                  "PDF %.1f s (%.1f MB), bank + 1508 + register %.1f s",
                  ellSzamfejtes, ellRogzites, ellBerlap, ellPdf,
                  fs::exists(pdf) ? static_cast<double>(fs::file_size(pdf)) / 1e6 : 0.0, ellEgyeb);
    s.megjegyzes = osszegek + std::string(t);
    if (szamfejtesek + c.egyszerusitett != c.jogviszonyok)
      s.megjegyzes += "; " + std::to_string(szamfejtesek) + " calculations";
  }
  visszaallitas();
  fs::remove(pdf);
  fs::remove_all(mentes);
  fs::remove_all(PFajl("egeszhonap-ref"));
  fs::remove(padlo.berlapok);
  return s;
}

}  // namespace bench
