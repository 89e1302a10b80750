// Two writers, one folder: two processes (two workstations, or two copies of the program)
// released together into one folder through the program's own export, backup and save
// functions. Every writer told done finds its own output whole; a writer refused finds nothing of
// its own left. Rounds are few here so that the suite stays quick on a small machine; run with
// SALVIX_KET_IRO_KOROK=50 beside busy loops to try it hard.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/files/SajatPeldanyFajl.h"
#include "app/FoformUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/files/TextFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/settings/AlapBeallitasok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "app/KetIroEgyMappa.h"
#include "kit/Children.h"
#include "maintenance/backup/CegMentes.h"
#include "maintenance/backup/Csomag.h"
#include "maintenance/backup/MentesKotetek.h"
#include "payout/Rekordok.h"
#include "payout/posting/KontirFeladas.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "platform/XlsxIro.h"
#include "platform/XlsxOlvaso.h"
#include "taxexport/Bevallas1508Kit.h"
#include "taxexport/importfiles/ImportKiiras.h"
#include "taxexport/yearly/EvesExport.h"
#include "taxexport/yearly/M29Export.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/payslips/Berlap.h"
#include "payroll/worktime/Munkaido.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/engine/MunkaFajl.h"
#include "ui/Messages.h"

namespace {

// Builds a table of rows, then runs each through Kor(). A row's preparation and check run in the
// test's process, its writer in two child processes. What a writer sets in memory (the open
// company, PELTArek, file objects) is therefore gone by the check, which sees the disk and the two
// Iras reports. The row lambdas capture locals of this test by reference, so those locals must
// stay in scope until the loop at the end has run.
TEST_F(KetIroEgyMappa, TwoWritersOneFolder) {
  // The names double as fingerprints: several checks search the written files for them to tell
  // whose output lies there, so neither name may be contained in the other.
  const std::string nevek[2] = {"Első Kft.", "Második Bt."};
  // --- rows ---
  std::vector<Sor> sorok;

  // The files of one export: x.txt and y.txt from one writer or the other, never mixed.
  sorok.push_back({"the file set",
                   [&] {
                     // Emptied before each round, or a whole set left by the previous round could
                     // pass for this one's.
                     Torol(mappa);
                     os::MakeDir(mappa);
                   },
                   [&](int w) {
                     TextFileSet s;
                     for (const char* f : {"x.txt", "y.txt"})
                       s.Add(mappa + "/" + f, [w, f](TextFile& t) {
                         // Every line begins with the writer's digit and ends with its own index,
                         // so the first character tells whose file it is and the last line whether
                         // it was written to the end: writer 1's x.txt runs from "1 x.txt 0" to "1
                         // x.txt 1999".
                         for (int i = 0; i < 2000; ++i) t.WriteLn(std::to_string(w) + " " + f + " " + std::to_string(i));
                       });
                     // A false result counts as refused, just as an IoError with SharingViolation
                     // does in Kor(); another exception fails the round.
                     return s.Commit();
                   },
                   [&](const std::array<Iras, 2>& e) -> std::string {
                     // One after the other the later set replaces the earlier whole, as a set does;
                     // at once, one is refused. Never a mixed folder, nor a set told done that
                     // is not there whole while the other was refused.
                     const std::string x = Szoveg(mappa + "/x.txt"), y = Szoveg(mappa + "/y.txt");
                     // An absent file reads as an empty string, so a round in which both writers
                     // were refused fails here too: one set has to get in. Differing first
                     // characters mean that x came from one writer and y from the other.
                     if (x.empty() || y.empty() || x[0] != y[0]) return "the folder holds no whole set: x " + x.substr(0, 1) + ", y " + y.substr(0, 1);
                     // The first character is the writer's digit, '0' or '1', and becomes the
                     // index into `e`; the lines written above must go on starting with it.
                     const int kie = x[0] - '0';
                     for (const auto& [t, f] : {std::pair{x, "x.txt"}, std::pair{y, "y.txt"}})
                       if (!t.ends_with(std::string(f) + " 1999\r\n")) return std::string(f) + " not whole";
                     // Both writers may be told done when one ran after the other, so just the
                     // writer whose set is in the folder is looked at.
                     if (e[kie].kesz != 1) return "the set of a writer not told done is in";
                     // Exactly x.txt and y.txt may remain; a working file left behind by either
                     // writer would be a third entry.
                     return os::ListDir(mappa).size() == 2 ? "" : "something else left in the folder";
                   }});

  // A return row's judge: a writer told done finds its company's sheet (`cegLap`) and its
  // employee's sheet (`dolgozoLap`) in the export folder, a writer refused finds neither.
  const auto bevallasEllenorzes = [&](const std::string& cegLap, const std::string& dolgozoLap) {
    // The two sheet names are captured by value because they are parameters of the outer lambda
    // and end with its call, while this check runs much later, from the row.
    return [&, cegLap, dolgozoLap](const std::array<Iras, 2>& e) -> std::string {
      // Both companies write the same sheet names, so the folder can hold one company's returns at
      // a time. Two writers told done therefore cannot both pass: whichever came second has to be
      // refused. A sheet that is not there reads as empty and counts as not the writer's, which
      // suits a refused writer and fails one told done.
      for (int w = 0; w < 2; ++w) {
        const std::string a = Szoveg(root + "/EXPORT/" + cegLap);
        const std::string m = Szoveg(root + "/EXPORT/" + dolgozoLap);
        // Must match the family names that the writers of the 1508 and M29 rows give their
        // employee.
        const std::string dolgozo = w == 0 ? "Elsőcégi" : "Másodcégi";
        const bool cegAll = a.find(nevek[w]) != std::string::npos;
        const bool dolgozoAll = m.find(dolgozo) != std::string::npos;
        if (e[w].kesz == 1 && !(cegAll && dolgozoAll))
          return "writer " + std::to_string(w) + " told done, its returns not in the folder";
        // One of the two sheets is enough to fail a refused writer, whereas a writer told done
        // needs both.
        if (e[w].kesz == 0 && (cegAll || dolgozoAll))
          return "writer " + std::to_string(w) + " refused, part of its returns in the folder";
      }
      return {};
    };
  };

  // Two companies' monthly returns into one export folder.
  sorok.push_back({"the 1508",
                   [&] {
                     Torol(root + "/EXPORT");
                     os::MakeDir(root + "/EXPORT");
                   },
                   [&](int w) {
                     // Writer 0 stays in the company the test's process had open when the child
                     // was started; writer 1 moves to a second one. The export folder is thus what
                     // they share.
                     if (w == 1) MakeCompany("CEG2");
                     Ures();
                     PELTArek.nev = abev.cegnev = nevek[w];
                     dolgozok.push_back(Dolgozo(1, w == 0 ? "Elsőcégi" : "Másodcégi", "Éva"));
                     Jogviszony(1, 1, 0);
                     eredmenyek.push_back(Eredmeny(1, 1, 300000));
                     tetelek.push_back(Tetel(1, 1, "1101", 300000));
                     Kiiras();
                     // Answers laid in beforehand for questions the export may put, as nobody sits
                     // at the headless screen.
                     for (int i = 0; i < 4; ++i) ui::headless::QueueNo();
                     k.szamlalo = 0;
                     ExportFutas(k, [&] { Export1508(k, v); });
                     // The export's outcome is read from the messages it showed. The success
                     // message is matched by its beginning, the refusal as a whole. If neither was
                     // shown, the exception below makes Kor() report the writer as failed, so an
                     // export stopped for some other reason does not pass for a refusal.
                     for (const std::string& m : ui::headless::Messages())
                       if (m.starts_with("Az exportálás sikeresen lezajlott.")) return true;
                     for (const std::string& m : ui::headless::Messages())
                       if (m == kExportElvetveMasCeg) return false;
                     throw std::runtime_error("neither done nor refused");
                   },
                   bevallasEllenorzes(Nev1508A(3), Nev1508M(1))});

  // Two companies' yearly returns into one export folder.
  sorok.push_back({"the M29",
                   [&] {
                     Torol(root + "/EXPORT");
                     os::MakeDir(root + "/EXPORT");
                   },
                   [&](int w) {
                     if (w == 1) MakeCompany("CEG2");
                     Ures();
                     PELTArek.nev = abev.cegnev = nevek[w];
                     dolgozok.push_back(Dolgozo(1, w == 0 ? "Elsőcégi" : "Másodcégi", "Éva"));
                     Jogviszony(1, 1, 0);
                     eredmenyek.push_back(Eredmeny(1, 1, 300000));
                     tetelek.push_back(Tetel(1, 1, "1101", 300000));
                     Kiiras();
                     // The yearly row also writes the results and lines as month 1's files, on top
                     // of what Kiiras() puts out.
                     kit::WriteRecords(BERJutvonal(1), eredmenyek);
                     kit::WriteRecords(BERDutvonal(1), tetelek);
                     ExportKornyezet ev;
                     ev.Eutvonal = root + "/EXPORT/";
                     ev.EOlvUtv = "D:\\ANYK\\";
                     ev.EKelt = "2016.02.15";
                     ev.mlista.Assign(SajatPeldanyFajl(kMunkaFajl));
                     EvesExportBemenet be;
                     // The ticked entry carries employee 1 and employment 1, the same pair as the
                     // records made above; change them together.
                     be.JVlista = {{"   1    1 Éva", true}};
                     SzkriptesKerdes kerdes;
                     for (int i = 0; i < 4; ++i) ui::headless::QueueNo();
                     ExportFutas(ev, [&] { ExportM29(ev, be, kerdes); });
                     // Unlike in the 1508 row, the outcome is looked for in what `kerdes` was
                     // told, not in the headless messages.
                     for (const std::string& m : kerdes.elhangzott)
                       if (m.starts_with("Az exportálás sikeresen lezajlott.")) return true;
                     for (const std::string& m : kerdes.elhangzott)
                       if (m == kExportElvetveMasCeg) return false;
                     throw std::runtime_error("neither done nor refused");
                   },
                   bevallasEllenorzes(Nev15M29A(), Nev15M29M(1))});

  // Two companies' backups into one folder.
  sorok.push_back({"a backup to a folder",
                   [&] {
                     Torol(mappa);
                     os::MakeDir(mappa);
                   },
                   [&](int w) {
                     PELTArek.nev = nevek[w];
                     // Each writer packs from a source file of its own, so the target folder is
                     // all they contend for.
                     const std::string sn = root + "/csomag" + std::to_string(w);
                     // One repeated letter, 'A' for writer 0 and 'B' for writer 1: a package mixed
                     // from both, or cut short, equals neither when the check compares it whole.
                     kit::WriteText(sn, std::string(300000, static_cast<char>('A' + w)));
                     CsomagKijelzo kijelzo;
                     kijelzo.uzenet = [](const std::string&) {};
                     // Every question is answered no, so the copying never gets leave to go on
                     // over something it asked about. `ok` starts as false and is the writer's
                     // answer.
                     kijelzo.kerdes = [](const std::string&) { return false; };
                     bool ok = false;
                     FloppyraMasol(KotetHely{mappa, false}, sn, false, ok, kijelzo);
                     return ok;
                   },
                   [&](const std::array<Iras, 2>& e) -> std::string {
                     for (int w = 0; w < 2; ++w) {
                       // The label must equal the name set in PELTArek.nev, and the package all
                       // 300,000 letters. Since the folder has room for one label and one
                       // csomag.000, two writers told done would fail here.
                       const bool cimke = Szoveg(mappa + "/ceg_neve.txt") == nevek[w];
                       const bool csomag = Szoveg(mappa + "/csomag.000") == std::string(300000, static_cast<char>('A' + w));
                       if (e[w].kesz == 1 && !(cimke && csomag))
                         return "writer " + std::to_string(w) + " told done, the folder holds another backup";
                       if (e[w].kesz == 0 && (cimke || csomag))
                         return "writer " + std::to_string(w) + " refused, part of its backup in the folder";
                     }
                     return {};
                   }});

  // Two saves of one workbook name in the company folder, the name cleared by each first.
  sorok.push_back({"a workbook",
                   [&] { os::RemoveFile(CegUtvonal() + "/kimutatas.xlsx"); },
                   [&](int w) {
                     platform::XlsxIro x;
                     x.Szoveg(1, 1, "iro " + std::to_string(w));
                     // Fills rows 2 to 2999 with values that depend on the writer: the last row
                     // holds 2999 for writer 0 and 5998 for writer 1. The check reads the first
                     // and the last row, so a workbook has to be the writer's own at both ends.
                     for (int s = 2; s < 3000; ++s) x.Szam(s, 1, s * (w + 1));
                     std::string hiba;
                     return x.Mentes(CegUtvonal() + "/kimutatas.xlsx", hiba);
                   },
                   [&](const std::array<Iras, 2>& e) -> std::string {
                     platform::XlsxSheet lap;
                     std::string hiba;
                     const bool olvashato = platform::ReadFirstSheet(CegUtvonal() + "/kimutatas.xlsx", lap, hiba);
                     for (int w = 0; w < 2; ++w) {
                       // `olvashato` comes first so that no cell is asked of a sheet that could
                       // not be read. An unreadable workbook belongs to neither writer and so
                       // fails one told saved.
                       const bool sajat = olvashato && lap.Cell(1, 1) == "iro " + std::to_string(w) &&
                                          lap.Cell(2999, 1) == std::to_string(2999 * (w + 1));
                       if (e[w].kesz == 1 && !sajat) return "writer " + std::to_string(w) + " told saved, workbook not its own";
                       if (e[w].kesz == 0 && sajat) return "writer " + std::to_string(w) + " refused, its workbook there";
                     }
                     return {};
                   }});

  // Two companies' bank batches into one output folder: each takes its own number. The weekly
  // batch records what it sent through the set's own addition, naming its file by the number.
  const auto kotegSor = [&](const char* nev, bool heti) {
    // The two kinds of batch keep their record in different files; the preparation, the writer and
    // the check all have to use the same name, hence one variable.
    const char* naploNev = heti ? "HETIUTAL.TXT" : "HAVIUTAL.TXT";
    // `heti` and `naploNev` are captured by value in the row's functions, because they end when
    // kotegSor returns and the row is run later.
    return Sor{nev,
               [&, naploNev] {
                 Torol(mappa);
                 os::MakeDir(mappa);
                 for (const char* c : {"CEG1", "CEG2"}) {
                   MakeCompany(c);
                   // The path follows the company just made, so this clears the record of each in
                   // turn. A record left from an earlier round would give the check an old batch
                   // number.
                   os::RemoveFile(EvUtvonal() + "/" + naploNev);
                 }
                 // Back to the first company, since writer 0 starts from the state of this process
                 // and does not choose a company itself.
                 MakeCompany("CEG1");
               },
               [&, heti, naploNev](int w) {
                 if (w == 1) MakeCompany("CEG2");
                 CsoportosFejlec f;
                 f.adoszam = "12345678-2-41";
                 f.telephely = TelephelyKod("0AB");
                 f.keszites = "2015.03.10";
                 f.kuldoSzamla = "11773016-11111018-00000000";
                 f.kuldes = "2015.03.11";
                 f.cegnev = nevek[w];
                 CsoportosBeallitas b;
                 const std::string naplo = EvUtvonal() + "/" + naploNev;
                 if (heti) {
                   b.kiegeszitesMappa = EvUtvonal();
                   // The number is known only once the batch has taken it, so the record is added
                   // from this callback, to the same set as the batch's own files. `fajl` goes
                   // into the line writer by value, as that may run after the callback has
                   // returned. Number 7 gives a path ending in /KOZOS/c07.dat.
                   b.kiegeszites = [&, naplo](TextFileSet& keszlet, int szam, const std::vector<AtutalasiTetel>&) {
                     const std::string fajl = mappa + "/c" + NullaFeltolt(std::to_string(szam), 2) + ".dat";
                     keszlet.Add(naplo, [fajl](TextFile& t) { t.WriteLn(fajl); });
                   };
                 } else {
                   b.honap = 3;
                   b.haviNaplo = naplo;
                   b.ismeteltek = [](const std::vector<std::string>&) { return IsmeteltValasz::Nem; };
                 }
                 // The amount identifies the batch. The check looks for ten digits, 0000111111 or
                 // 0000222222, which are the tail of these twelve and so are found in a field of
                 // either width.
                 const std::string osszeg = w == 0 ? "000000111111" : "000000222222";
                 const std::vector<std::string> lista = {
                     "[LAKOSSAGI]", "Kiss Anna\t11773016-11111018-        \t" + osszeg, "[VEGE]"};
                 return CsoportosAtutalasIras(mappa, f, "2015.03.12", lista, b).ok;
               },
               [&, naploNev](const std::array<Iras, 2>& e) -> std::string {
                 std::string szamok;
                 for (int w = 0; w < 2; ++w) {
                   // Here a refusal is an error, unlike in the rows above: there are numbers
                   // enough for both, so both batches must go through.
                   if (e[w].kesz != 1) return "writer " + std::to_string(w) + " refused";
                   // Spelled out for both companies, because the test's process has CEG1 open and
                   // EvUtvonal() would not lead to the second one.
                   const std::string naplo = Szoveg(W + "/" + (w == 0 ? "CEG1" : "CEG2") + "/" + AdatEv + "/" + naploNev);
                   const size_t p = naplo.find("/KOZOS/c");
                   if (p == std::string::npos) return "writer " + std::to_string(w) + ": no batch in its record";
                   // "/KOZOS/c" is 8 characters long, so the two digits of the number begin at p +
                   // 8; a record with /KOZOS/c07.dat gives "07". The folder name comes from
                   // `mappa` in the fixture, and the two must change together.
                   const std::string nn = naplo.substr(p + 8, 2);
                   szamok += nn + " ";
                   // The record names the c file, while the amounts are looked for in the t file
                   // of the same number. If both writers had taken one number, at least one of
                   // them would find the other's amount there.
                   const std::string t = Szoveg(mappa + "/t" + nn + ".dat");
                   if (t.find(w == 0 ? "0000111111" : "0000222222") == std::string::npos)
                     return "writer " + std::to_string(w) + ": its record names t" + nn + ".dat, which is not its batch";
                 }
                 // Each number was added with a space, three characters in all: "07 08 " compares
                 // "07 " with "08 ".
                 return szamok.substr(0, 3) == szamok.substr(3, 3) ? "both batches under one number" : "";
               }};
  };
  sorok.push_back(kotegSor("the bank batch", false));
  sorok.push_back(kotegSor("the weekly batch", true));

  // Two copies of the program started at once from one program folder.
  sorok.push_back({"the run marker",
                   [&] { os::RemoveFile(P + "/prfutsvx2.dta"); },
                   [&](int) { return FutasJelzoEllenorzes(); },
                   [&](const std::array<Iras, 2>& e) -> std::string {
                     const std::string jelzo = Szoveg(P + "/prfutsvx2.dta");
                     int keszek = 0;
                     for (int w = 0; w < 2; ++w) {
                       // The space before the process number matters: without it, process 123
                       // would also match a marker ending in 4123.
                       const bool sajat = jelzo.ends_with(" " + std::to_string(e[w].pid));
                       if (e[w].kesz == 1) ++keszek;
                       if (e[w].kesz == 1 && !sajat) return "copy " + std::to_string(w) + " runs, the marker is not its own";
                     }
                     // Exactly one copy may run. Two running means the marker did not hold, none
                     // running means that each gave way to the other.
                     return keszek == 1 ? "" : std::to_string(keszek) + " copies run";
                   }});

  // Two copies started from one program folder print at once: each preview shows its own print.
  sorok.push_back({"the print file",
                   [] {},
                   [&](int w) {
                     const std::string sajat = "iro " + std::to_string(w) + " sora ";
                     // As the company's opening points it.
                     NyomtatFile.Assign(NyomtatFajlNev());
                     // Between this call and NyomtatasVege() the print is written; the file is
                     // read back only after it has been ended.
                     NyomtatasKezdes();
                     for (int i = 0; i < 3000; ++i) NyomtatFile.WriteLn(sajat + std::to_string(i));
                     NyomtatasVege();
                     ::usleep(3000);
                     // Read after a 3 ms pause. The writers' starting delays differ by less than
                     // that, so the other copy gets a chance to write over this print before it is
                     // looked at.
                     const std::string t = kit::ReadText(NyomtatFajlNev());
                     // For writer 0 the print must run from "iro 0 sora 0" to "iro 0 sora 2999"
                     // and contain no "iro 1" anywhere. The line end is part of both comparisons,
                     // so a cut-off last line fails.
                     if (t.find("iro " + std::to_string(1 - w)) != std::string::npos || !t.starts_with(sajat + "0\r\n") ||
                         !t.ends_with(sajat + "2999\r\n"))
                       throw std::runtime_error("the preview's print is not this copy's whole print");
                     // The writer judges its own print, since it is the one that can ask for its
                     // own file name; a wrong print has already thrown. That leaves the row's
                     // check nothing to do.
                     return true;
                   },
                   [&](const std::array<Iras, 2>&) -> std::string { return {}; }});

  // Two copies started from one program folder calculate at once, each in a company of its own:
  // every copy's work files there (its lines, its garnishment movements) stay its own while it
  // calculates again and again, so the payslip of its calculation shows its own deduction and it
  // records its own lines. Both companies' employee is number 1, of 200,000 and 300,000 a month,
  // with a garnishment of 33 % of the net.
  const auto berbol = [](int w) { return 200000.0 + 100000.0 * w; };
  const auto cegMappa = [&](int w) { return W + "/" + (w == 0 ? "CEG1" : "CEG2") + "/" + AdatEv; };
  sorok.push_back({"two copies from one program folder calculate",
                   [&] {
                     kit::WriteRecords(WFajl("JOGC2015.DTA"), std::vector<JRtype>{Tetel(0, 0, "1101", 0)});
                     for (const char* c : {"CEG1", "CEG2"}) {
                       MakeCompany(c);
                       Ures();
                       dolgozok.push_back(Dolgozo(1, c, "Éva"));
                       Jogviszony(1, 1, 0);
                       Kiiras();
                       kit::WriteRecords(HMIDutvonal(3), std::vector<HMIDtype>{});
                       TKtype t;
                       t.ssz = 1;
                       t.hatsz = "V-1";
                       t.hszaz = 33;
                       t.aktiv = true;
                       t.kedvn = "Gyermektartás";
                       kit::WriteRecords(CegFajl("TARTASIKOT.DTA"), std::vector<TKtype>{t});
                       kit::WriteRecords(CegFajl("TARTKOTBONTAS.DTA"), std::vector<TKBtype>{});
                       // The check wants exactly one movement in this file after recording, so
                       // each round has to begin without those of the round before.
                       os::RemoveFile(CegFajl("TARTKOTMOZG.DTA"));
                     }
                     MakeCompany("CEG1");
                   },
                   [&](int w) {
                     // The same program folder: a copy of the program, not a workstation of its own.
                     if (w == 1) MakeCompany("CEG2");
                     // Declared outside the loop because the recording after it needs the last of
                     // the five calculations.
                     SzamfejtesKornyezet k;
                     SzkriptesKerdes kerdes;
                     for (int kor = 0; kor < 5; ++kor) {
                       ValasztottJogviszony v;
                       v.dolgozo.ssz = v.jogviszony.ssz = v.munka.ssz = 1;
                       v.jogviszony.jvssz = v.munka.jvssz = v.munka.JVMssz = 1;
                       v.munka.napiora = 8;
                       // As the window reads them: the recording holds the calculation to the files.
                       if (const auto j = JogviszonyMost(1, 1)) v.jogviszony = *j;
                       if (const auto d = DolgozoMost(1)) v.dolgozo = *d;
                       // If the file has no matching job, the one filled in by hand above, with 8
                       // hours a day, stays in use.
                       for (const JVMtype& m : DolgozoMunkai(Utvonal(kJOGVMUNKfajl), 1))
                         if (m.jvssz == 1 && m.JVMssz == 1) v.munka = m;
                       // `k` is replaced as a whole on each pass, so the question handler, the
                       // working time and the lines must all be set again after this call.
                       k = UjSzamfejtes(v, 3);
                       k.kerdes = &kerdes;
                       kerdes.ertekek = {std::nullopt};  // the garnishment as offered
                       // March 2015 has 31 days, of which 4 are Saturdays and 5 Sundays: 22
                       // working days.
                       k.munkaido.munkanap = 22;
                       // The grid has to be filled before NapTipusSzamlalas() counts the day types
                       // from it.
                       NapokRacsba(k.munkaido, 2015, 3, naptipus::Ledolgozott);
                       NapTipusSzamlalas(k.munkaido);
                       k.vanMunkaido = true;
                       JRtype t = Tetel(1, 1, "1101", 0);
                       // The wage goes into `erteke` and `sz_ert` starts at 0. The check later
                       // wants `sz_ert` to equal the wage, so a line recorded without having been
                       // calculated would be found out.
                       t.sz_ert = 0;
                       t.erteke = berbol(w);
                       t.szamol = 8;
                       t.noveli = true;
                       t.TBalap = t.NYJalap = t.EGBalap = t.SZJAalp = 100;
                       k.tetelek = {t};
                       // One mark for each line of `tetelek`; the two lists go together by
                       // position.
                       k.jelolt = {true};
                       SzamfejtesFuttatas(k);
                       ::usleep(2000);
                       // Reads the work file back after a short pause and compares it byte for
                       // byte with the lines in memory. Had the other copy written to the same
                       // file meanwhile, its different wage would show.
                       const std::vector<JRtype> munka = kit::ReadRecords<JRtype>(Utvonal(kJRMUNKAfajl));
                       // The sizes are compared first, which also keeps the index into k.tetelek
                       // within bounds in the loop.
                       bool sajat = munka.size() == k.tetelek.size();
                       for (size_t i = 0; sajat && i < munka.size(); ++i) sajat = munka[i].ToBytes() == k.tetelek[i].ToBytes();
                       if (!sajat) throw std::runtime_error("the calculation's work file holds another copy's lines");
                       // Makes sure there is something to compare: with no deduction, the payslip
                       // check below would prove nothing.
                       if (k.mozgasok.size() != 1 || k.mozgasok[0].osszeg <= 0)
                         throw std::runtime_error("no garnishment deducted");
                       // The payslip's movement must carry the amount just calculated. The two
                       // wages differ, so 33 % of the other copy's net would be another amount.
                       const std::vector<TKMtype> mozgasok = SzamfejtesBerlap(k).mozgasok;
                       if (mozgasok.size() != 1 || mozgasok[0].osszeg != k.mozgasok[0].osszeg)
                         throw std::runtime_error("the payslip shows another copy's garnishment movements");
                     }
                     return SzamfejtesRogzitese(k, k.tetelek);
                   },
                   [&](const std::array<Iras, 2>& e) -> std::string {
                     for (int w = 0; w < 2; ++w) {
                       if (e[w].kesz != 1) return "copy " + std::to_string(w) + " did not record";
                       const auto bj = kit::ReadRecords<BJtype>(cegMappa(w) + "/BERJ03.DTA");
                       const auto jr = kit::ReadRecords<JRtype>(cegMappa(w) + "/BERD03.DTA");
                       if (bj.size() != 1 || bj[0].brutto != berbol(w)) return "copy " + std::to_string(w) + ": not its calculation recorded";
                       // The recorded lines may include more than the wage, so the wage line is
                       // searched for by its code rather than taken from the front.
                       const auto alapber = std::find_if(jr.begin(), jr.end(), [](const JRtype& t) { return Levag(t.kod) == "1101"; });
                       if (alapber == jr.end() || alapber->sz_ert != berbol(w))
                         return "copy " + std::to_string(w) + ": not its lines recorded";
                       // The garnishment movements lie in the company's folder itself, not in its
                       // year folder, so cegMappa() does not fit here.
                       const auto tkm = kit::ReadRecords<TKMtype>(W + "/" + (w == 0 ? "CEG1" : "CEG2") + "/TARTKOTMOZG.DTA");
                       if (tkm.size() != 1 || tkm[0].osszeg <= 0) return "copy " + std::to_string(w) + ": not its garnishment recorded";
                     }
                     return {};
                   }});

  // A settings file found empty by two workstations opening it at once, each storing a field of
  // its own: the defaults put in place of the empty file never wipe a colleague's stored field.
  const std::string config = EvFajl("CONFIG.DTA");
  sorok.push_back({"a settings file found empty",
                   [&] { kit::WriteText(config, ""); },
                   [&](int w) {
                     CONFIGfile.Assign(config);
                     // Each writer passes a change to one field, not a finished record. Both
                     // fields survive only if the change is applied to what the file holds at that
                     // moment; a record read earlier and written back whole would undo the other
                     // writer's.
                     BeallitasValtoztatas([w](CONFIGtype& r) {
                       if (w == 0) r.teaor = "8211";
                       else r.cegnev = "Második Bt.";
                     });
                     return true;
                   },
                   [&](const std::array<Iras, 2>&) -> std::string {
                     const std::vector<uint8_t> b = kit::ReadBytes(config);
                     // Must come before FromBytes(), which gets a bare pointer and no length: an
                     // empty or short file would be read past its end.
                     if (b.size() != CONFIGtype::kSize) return "the settings file is " + std::to_string(b.size()) + " bytes";
                     CONFIGtype r;
                     r.FromBytes(b.data());
                     if (Levag(r.teaor) != "8211") return "writer 0's stored field is lost";
                     if (Levag(r.cegnev) != "Második Bt.") return "writer 1's stored field is lost";
                     return {};
                   }});

  // Two clerks mail the company's backup, one of them while the other's mail program has yet to
  // read the attachment: each mail goes with the package its own run made.
  sorok.push_back({"the mailed package",
                   [&] { std::filesystem::remove_all(platform::Cp1250ToUtf8(HelyiCegUtvonal())); },
                   [&](int w) {
                     std::string masolat;
                     {
                       // The company as this clerk backs it up: one employee of his own name.
                       ExclusiveLock zar(CegUtvonal());
                       // Both clerks write this same file, so the lock has to span the writing and
                       // the packing together. If it were released in between, the package could
                       // be made from the other clerk's employee. The inner block lets it go
                       // before the writer reports.
                       kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{Dolgozo(1, nevek[w], "Éva")});
                       CsomagKijelzo kijelzo;
                       Becsomagolja(kijelzo, false, &masolat);
                     }
                     return !masolat.empty();
                   },
                   [&](const std::array<Iras, 2>& e) -> std::string {
                     for (int w = 0; w < 2; ++w) {
                       std::string melleklet;
                       // The writer's package is found by its process number in the folder name.
                       // The hyphens on both sides keep process 123 from matching 1234.
                       for (const std::string& n : os::ListDir(HelyiCegUtvonal()))
                         if (n.find("-" + std::to_string(e[w].pid) + "-") != std::string::npos)
                           melleklet = HelyiCegUtvonal() + "/" + n + "/csomag.dcf";
                       // A refused writer fails here as well: the row expects a package from both
                       // clerks.
                       if (melleklet.empty()) return "writer " + std::to_string(w) + ": no package of its own to attach";
                       const std::string ki = root + "/KICSOMAGOLVA";
                       // Emptied for each writer, so the second package is not judged by a file
                       // unpacked from the first.
                       Torol(ki);
                       os::MakeDir(ki);
                       CsomagKijelzo kijelzo;
                       if (!SzetPakol(melleklet, ki, kijelzo)) return "writer " + std::to_string(w) + ": its package does not unpack";
                       const std::string t = Szoveg(ki + "/DOLGOZOK.DTA");
                       if (t.find(nevek[w]) == std::string::npos || t.find(nevek[1 - w]) != std::string::npos)
                         return "writer " + std::to_string(w) + ": the mail's package is not the one it made";
                     }
                     return {};
                   }});

  // The control: the posting export writes beside under a name of its own and renames in; it was
  // whole before, and stays whole (one writer's, whichever).
  std::array<std::string, 2> kontir;
  const auto kontirSorok = [](int w) {
    std::vector<KONTSORtype> v;
    for (int i = 0; i < 500; ++i) {
      KONTSORtype s;
      s.kod = "1101";
      s.nev = "Alapbér";
      // Writer 0's amounts run from 1000 to 1499 and writer 1's from 2000 to 2499; with no amount
      // in common, the two exports differ in every line.
      s.osszeg = 1000 * (w + 1) + i;
      s.tartozik = "541";
      s.kovetel = "471";
      v.push_back(s);
    }
    return v;
  };
  sorok.push_back({"the posting export (control)",
                   [&] {
                     Torol(mappa);
                     os::MakeDir(mappa);
                     for (int w = 0; w < 2; ++w) {
                       KontirExport(kontirSorok(w), 3, false, mappa + "/");
                       // Each writer's export is first made alone and kept as the pattern for the
                       // check, then removed so that the two writers start with no file under that
                       // name.
                       kontir[static_cast<size_t>(w)] = Szoveg(mappa + "/KONTIROZ.DTA");
                       os::RemoveFile(mappa + "/KONTIROZ.DTA");
                     }
                   },
                   [&](int w) {
                     KontirExport(kontirSorok(w), 3, false, mappa + "/");
                     return true;
                   },
                   [&](const std::array<Iras, 2>&) -> std::string {
                     const std::string t = Szoveg(mappa + "/KONTIROZ.DTA");
                     // Both writers may be told done here, as one whole file may replace the
                     // other. A mixed or cut-off file equals neither pattern.
                     return t == kontir[0] || t == kontir[1] ? "" : "the posting export is not whole";
                   }});

  // The fixed seed gives the same series of delays on each run, though the system's scheduling
  // still varies. All rows draw from the one generator, so adding a row or changing the number of
  // rounds shifts the delays of the rows after it.
  std::mt19937 rnd(156);
  for (const Sor& s : sorok) {
    SCOPED_TRACE(s.nev);
    int hibak = 0;
    std::string elso;
    for (int kor = 0; kor < Korok(); ++kor) {
      // Runs before the writers are started, so both child processes begin with the state it
      // leaves, the open company included.
      s.elokeszites();
      const std::string h = Kor(s, rnd);
      // The count goes up only when there is a message, and the old value 0 picks out the first
      // one to keep. A failed round does not end the row, so the total shows how often it goes
      // wrong.
      if (!h.empty() && hibak++ == 0) elso = h;
    }
    // EXPECT rather than ASSERT, so a failing row does not keep the later ones from running.
    EXPECT_EQ(hibak, 0) << "first: " << elso;
  }
}

}  // namespace
