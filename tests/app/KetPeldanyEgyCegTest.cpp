// Two copies of the program started from one program folder, working in one company: every list,
// merge list and work file a copy writes for itself is its own at every level of the program
// folder, a list line finds its record by its key, and a workstation is known by its own identity.
// Rounds are few here so that the suite stays quick on a small machine; run with
// SALVIX_KET_IRO_KOROK=200 beside busy loops to try it hard.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <tuple>

#include "app/KetIroEgyMappa.h"
#include "certificates/common/KilepoAdatok.h"
#include "certificates/leavers/TKilepoForm.h"
#include "core/company/FelbehagyottMunkak.h"
#include "core/dialogs/SearchList.h"
#include "kit/Windows.h"
#include "maintenance/closing/TaroltOsszesitok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "platform/SajatJel.h"
#include "platform/XlsxIro.h"
#include "platform/XlsxOlvaso.h"
#include "taxexport/exportwindow/AbevJVlista.h"
#include "taxexport/importfiles/ImportFejlec.h"
#include "taxexport/importfiles/ImportKiiras.h"
#include "taxexport/m1558/Export1558.h"
#include "taxexport/notices/BejelentoLapok.h"
#include "ui/Messages.h"

namespace {

// Two copies started from one program folder, in one company: copy A (writer 0) makes its list or
// its work file, then copy B (writer 1) acts in the same company, then copy A goes on with what it
// made. Whatever B did, A's output is its own, whole and right; a refusal names its cause.
// The company: Bakó Béla (1) 300,000, Cseh Csaba (2) 200,000 and Dobos Dénes (3) 150,000 of
// March, each on relationship 1 from 2015.01.01 (tax ids 8400000001..3).
class KetPeldanyEgyCeg : public KetIroEgyMappa {};

TEST_F(KetPeldanyEgyCeg, TwoCopiesOneProgramFolderOneCompany) {
  const double brutto[] = {0, 300000, 200000, 150000};
  const auto adoazon = [](int n) { return "840000000" + std::to_string(n); };
  const auto jel = [&](const char* n) { kit::WriteText(root + "/jel_" + n, "x"); };
  const auto var = [&](const char* n) {
    for (int i = 0; i < 6000 && !kit::Exists(root + "/jel_" + n); ++i) ::usleep(10000);
    if (!kit::Exists(root + "/jel_" + n)) throw std::runtime_error(std::string("no word from copy ") + n);
  };
  const auto ceg = [&] {
    Ures();
    Torol(root + "/EXPORT");
    os::MakeDir(root + "/EXPORT");
    for (const char* n : {"A", "B"}) os::RemoveFile(root + "/jel_" + n);
    for (int32_t n : {1, 2, 3}) {
      dolgozok.push_back(Dolgozo(n, n == 1 ? "Bakó" : n == 2 ? "Cseh" : "Dobos", n == 1 ? "Béla" : n == 2 ? "Csaba" : "Dénes"));
      Jogviszony(n, 1, 0);
      eredmenyek.push_back(Eredmeny(n, 1, brutto[n]));
      tetelek.push_back(Tetel(n, 1, "1101", brutto[n]));
    }
    Kiiras();
  };
  // A colleague takes up "Ács Ádám" (4): his line comes first in every list made since.
  const auto felvetel = [&] {
    dolgozok.push_back(Dolgozo(4, "Ács", "Ádám"));
    Jogviszony(4, 1, 0);
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
  };
  // A's part before B's word, B's part, A's part after it.
  const auto ketPeldany = [&](std::function<void()> elotte, std::function<void()> masik, std::function<bool()> utana) {
    return [=](int w) {
      if (w == 1) {
        var("A");
        // A waits for B's word whatever becomes of B's part.
        try {
          masik();
        } catch (...) {
          jel("B");
          throw;
        }
        jel("B");
        return true;
      }
      elotte();
      jel("A");
      var("B");
      return utana();
    };
  };
  const auto kesz = [](const std::vector<std::string>& uzenetek) {
    for (const std::string& m : uzenetek)
      if (m.starts_with("Az exportálás sikeresen lezajlott.")) return true;
    for (const std::string& m : uzenetek)
      if (m.starts_with("A lista elkészítése óta")) return false;
    throw std::runtime_error("neither done nor refused with its cause");
  };

  std::vector<Sor> sorok;

  // The 1508 of March: A's three sheets are Bakó's, Cseh's and Dobos's, each with his own gross
  // (300,000 / 200,000 / 150,000) and no one else's; no sheet for Ács, whom A's list never held.
  AbevLista lista1508;
  const auto export1508 = [&](const char* nev, std::function<void()> masik) {
    return Sor{nev, ceg,
               ketPeldany(
                   [&] {
                     JVlistaOsszerak(AbevForma::N1508, 3, false);
                     lista1508 = JVlistaBetoltes(AbevForma::N1508, 3, k.Ekezd, k.Evege);
                   },
                   masik,
                   [&] {
                     Valasztas1508 v1;
                     for (const AbevJVsor& s : lista1508.sorok)
                       v1.jvlista.push_back({s.szoveg, s.jelolt, s.szamfejtetlen, s.szamfejtett, s.ssz, s.jvssz, s.rekord});
                     v1.jvlistaFajl = JogviszmUtvonal();
                     ui::headless::Reset();
                     k.szamlalo = 0;
                     ExportFutas(k, [&] { Export1508(k, v1); });
                     return kesz(ui::headless::Messages());
                   }),
               [&](const std::array<Iras, 2>& e) -> std::string {
                 if (e[0].kesz != 1) return "copy A refused";
                 for (int n = 1; n <= 3; ++n) {
                   const std::string lap = Szoveg(root + "/EXPORT/" + Nev1508M(n));
                   if (lap.find(adoazon(n)) == std::string::npos) return "sheet " + std::to_string(n) + " is not employee " + std::to_string(n) + "'s";
                   for (int m = 1; m <= 3; ++m)
                     if ((lap.find(std::to_string(static_cast<int>(brutto[m]))) != std::string::npos) != (m == n))
                       return "sheet " + std::to_string(n) + (m == n ? " lacks its gross" : " carries employee " + std::to_string(m) + "'s gross");
                 }
                 return kit::Exists(root + "/EXPORT/" + Nev1508M(4)) ? "a fourth sheet" : "";
               }};
  };
  sorok.push_back(export1508("the 1508 beside a colleague's addition and B's export window", [&] {
    felvetel();
    JVlistaOsszerak(AbevForma::N1508, 3, false);
  }));
  sorok.push_back(export1508("the 1508 beside B's M29 window with merged relationships",
                             [&] { JVlistaOsszerak(AbevForma::M29, 0, true); }));
  // The company's opening by B removes no work file of A's, alive (its list above all).
  sorok.push_back(export1508("the 1508 beside a company's opening", [] { FelbehagyottMunkakRendezese(); }));

  // The sole traders' 1558 of March: Bakó (1) sick on the 9th and 10th, Cseh (2) on the 2nd to
  // 4th, both of kind 7; a colleague takes up the sole trader Ács (4) and B opens its 1558 list.
  // A's file of Bakó starts his absence on 20150309, Cseh's on 20150302.
  AbevLista lista1558;
  sorok.push_back({"the 1558",
                   [&] {
                     ceg();
                     Ures();
                     for (int32_t n : {1, 2}) {
                       dolgozok.push_back(Dolgozo(n, n == 1 ? "Bakó" : "Cseh", n == 1 ? "Béla" : "Csaba"));
                       Jogviszony(n, 1, 7);
                       munkak.back().vegzIgeny = 2;
                       eredmenyek.push_back(Eredmeny(n, 1, brutto[n]));
                       std::vector<std::pair<int, int32_t>> napok;
                       for (int nap : n == 1 ? std::vector<int>{9, 10} : std::vector<int>{2, 3, 4})
                         napok.emplace_back(nap, naptipus::Tappenz);
                       Munkaido(3, n, 1, napok);
                     }
                     Kiiras();
                   },
                   ketPeldany(
                       [&] {
                         JVlistaOsszerak(AbevForma::N1558, 3, false);
                         lista1558 = JVlistaBetoltes(AbevForma::N1558, 3, k.Ekezd, k.Evege);
                       },
                       [&] {
                         dolgozok.push_back(Dolgozo(4, "Ács", "Ádám"));
                         Jogviszony(4, 1, 7);
                         kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
                         kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
                         kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
                         JVlistaOsszerak(AbevForma::N1558, 3, false);
                       },
                       [&] {
                         Valasztas1508 v1;
                         for (const AbevJVsor& s : lista1558.sorok)
                           v1.jvlista.push_back({s.szoveg, s.jelolt, s.szamfejtetlen, s.szamfejtett, s.ssz, s.jvssz, s.rekord});
                         v1.jvlistaFajl = JogviszmUtvonal();
                         ui::headless::Reset();
                         k.szamlalo = 1;
                         ExportFutas(k, [&] { Export1558(k, v1); });
                         return kesz(ui::headless::Messages());
                       }),
                   [&](const std::array<Iras, 2>& e) -> std::string {
                     if (e[0].kesz != 1) return "copy A refused";
                     for (const auto& [n, nev, kezd] : {std::tuple{1, "Bakó Béla", "20150309"}, std::tuple{2, "Cseh Csaba", "20150302"}}) {
                       const std::string t = Szoveg(root + "/EXPORT/" + Nev1558(3, n, 1));
                       if (Ertek(t, "$info") != std::string("1558 ") + nev + " 3. hónap") return std::string("no file of ") + nev;
                       if (Ertek(t, "10051[1]") != kezd) return std::string(nev) + "'s file carries another absence: " + Ertek(t, "10051[1]");
                     }
                     return kit::Exists(root + "/EXPORT/" + Nev1558(3, 4, 1)) ? "a file for Ács" : "";
                   }});

  // The entrant notice with only Cseh's line ticked goes out for Cseh (8400000002) alone.
  AbevLista listaT1041;
  sorok.push_back({"the T1041 notice", ceg,
                   ketPeldany(
                       [&] {
                         JVlistaOsszerak(AbevForma::T1041, 3, false);
                         listaT1041 = JVlistaBetoltes(AbevForma::T1041, 3, k.Ekezd, k.Evege);
                       },
                       [&] {
                         felvetel();
                         JVlistaOsszerak(AbevForma::N1508, 3, false);
                       },
                       [&] {
                         AbevValasztas av;
                         av.jvlista = listaT1041.sorok;
                         for (AbevJVsor& s : av.jvlista) s.jelolt = s.ssz == 2;
                         av.jvlistaFajl = JogviszmUtvonal();
                         ExportKornyezet kk;
                         kk.Eutvonal = root + "/EXPORT/";
                         kk.EKelt = "2015.04.01";
                         kk.honap = 3;
                         ui::headless::Reset();
                         Lap15T1041(kk, av);
                         return kesz(ui::headless::Messages());
                       }),
                   [&](const std::array<Iras, 2>& e) -> std::string {
                     if (e[0].kesz != 1) return "copy A refused";
                     const std::string t = Szoveg(root + "/EXPORT/IMPORT.IMP");
                     if (t.find(adoazon(2)) == std::string::npos) return "the notice is not Cseh's";
                     for (int n : {1, 3, 4})
                       if (t.find(adoazon(n)) != std::string::npos) return "the notice holds employee " + std::to_string(n);
                     return {};
                   }});

  // The leaver's papers of Bakó: relationship 1 from 2015.01.01 to 2015.03.31, relationship 2 of
  // the same identifier from 2015.04.01; A merges them while B starts Cseh's papers. A's merge
  // holds 2 then 1, the period from 2015.01.01, still open.
  sorok.push_back({"the leaver's papers' merge",
                   [&] {
                     ceg();
                     jogviszonyok[0].kilep = "2015.03.31";
                     JVtype& masodik = Jogviszony(1, 2, 0);
                     masodik.belep = masodik.JVkezd = "2015.04.01";
                     Kiiras();
                   },
                   ketPeldany(
                       [&] {
                         // The papers' merge list is written; the question "összevonhatom?" stands.
                         if (!EgybeJViras(jogviszonyok[3])) throw std::runtime_error("nothing to merge");
                       },
                       [&] { EgybeJViras(jogviszonyok[1]); },
                       [&] {
                         // "Igen": the papers sum what the merge list holds.
                         const KilepoTagsag t = EgybeJVtagsag(jogviszonyok[3]);
                         if (t.egybe != std::vector<int32_t>{2, 1}) throw std::runtime_error("the merge is not Bakó's two relationships");
                         if (t.belep != "2015.01.01" || !DatumUres(t.kilep))
                           throw std::runtime_error("the merged period is " + t.belep + " - " + t.kilep);
                         return true;
                       }),
                   [&](const std::array<Iras, 2>& e) -> std::string { return e[0].kesz == 1 ? "" : "copy A refused"; }});

  // The stored results' list: A lists, B's colleague deletes Bakó's result and B lists again (the
  // local copies refreshed, every line after Bakó's one place up). Cseh's line still opens
  // Cseh's 200,000.
  const auto taroltSor = [&](const char* nev, int honap) {
    auto l = std::make_shared<BJlista>();
    auto sor = std::make_shared<size_t>(0);
    return Sor{nev, ceg,
               ketPeldany(
                   [=] {
                     *l = TaroltOsszesitok({honap});
                     for (size_t i = 0; i < l->sorok.size(); ++i)
                       if (std::string(l->sorok[i]).find("Cseh") != std::string::npos) *sor = i;
                   },
                   [&, honap] {
                     kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{eredmenyek[1], eredmenyek[2]});
                     TaroltOsszesitok({honap});
                   },
                   [=] {
                     const std::string szoveg(l->sorok[*sor]);
                     const auto r = BJlistaRekord(honap, LineRecordNumber(szoveg), l->lenyomatok[*sor]);
                     if (!r || r->ssz != 2 || r->brutto != 200000) throw std::runtime_error("Cseh's line opens another result");
                     return true;
                   }),
               [&](const std::array<Iras, 2>& e) -> std::string { return e[0].kesz == 1 ? "" : "copy A refused"; }};
  };
  sorok.push_back(taroltSor("the stored results' list of March", 3));
  sorok.push_back(taroltSor("the stored results' list of the year", kEgeszEv));

  // Two workstations of one host name share the program folder. A's copy runs on its own
  // workstation: its process number means nothing on B's, where it is taken by a process gone.
  // B's start and B's opening of the company keep A's work files in P and P/C/Y, and remove
  // only what a gone copy of B's own workstation left there.
  const pid_t halott = [] {
    const pid_t p = ::fork();
    if (p == 0) ::_exit(0);
    ::waitpid(p, nullptr, 0);
    return p;
  }();
  const auto gep = [&](int w) {
    const std::string ut = root + (w == 0 ? "/gepA" : "/gepB");
    kit::WriteText(ut, w == 0 ? "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n" : "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n");
    os::MunkaallomasAzonositoFajl(ut);
  };
  const auto hagyott = [&](const std::string& mappa, const std::string& nev) {
    return mappa + "/" + nev + "~" + os::MunkaallomasJel() + "-" + std::to_string(halott) + "-1" + os::kSajatFajlVeg;
  };
  sorok.push_back({"two workstations of one host name: the start's clean-up", ceg,
                   ketPeldany(
                       [&] {
                         gep(0);
                         for (const std::string& m : {P, HelyiEvUtvonal()}) kit::WriteText(hagyott(m, "munka.txt"), "A");
                       },
                       [&] {
                         gep(1);
                         const std::string sajat = hagyott(HelyiEvUtvonal(), "munka.txt");
                         kit::WriteText(sajat, "B");
                         ProgramMappaRendezese();
                         FelbehagyottMunkakRendezese();
                         if (kit::Exists(sajat)) throw std::runtime_error("a gone copy's work file of this workstation stays");
                       },
                       [&] {
                         for (const std::string& m : {P, HelyiEvUtvonal()})
                           if (!kit::Exists(hagyott(m, "munka.txt"))) throw std::runtime_error("another workstation's start removed " + m);
                         return true;
                       }),
                   [&](const std::array<Iras, 2>& e) -> std::string {
                     return e[0].kesz == 1 && e[1].kesz == 1 ? "" : "a copy failed";
                   }});
  // A's copy runs on workstation A under a process number gone on B: B's start does not take the
  // marker for a dead copy's. It warns twice and asks the clerk; "Igen" lets it on.
  const std::string jelzo = P + "/prfutsvx2.dta";
  sorok.push_back({"two workstations of one host name: the run marker",
                   [&] {
                     ceg();
                     os::RemoveFile(jelzo);
                   },
                   ketPeldany(
                       [&] {
                         gep(0);
                         char g[256] = {};
                         ::gethostname(g, sizeof g - 1);
                         kit::WriteText(jelzo, std::string(g) + " " + os::MunkaallomasJel() + " " + std::to_string(halott));
                       },
                       [&] {
                         gep(1);
                         ui::headless::Reset();
                         ui::headless::QueueInput("Igen");
                         if (!FutasJelzoEllenorzes()) throw std::runtime_error("the start ended");
                         if (!kit::AllAnswered()) throw std::runtime_error("the clerk was not asked");
                         const auto& m = ui::headless::Messages();
                         if (std::count_if(m.begin(), m.end(), [](const std::string& s) {
                               return s.starts_with("A program már fut ezen a számítógépen!");
                             }) != 2)
                           throw std::runtime_error("the start went on without a word");
                       },
                       [] { return true; }),
                   [&](const std::array<Iras, 2>& e) -> std::string { return e[1].kesz == 1 ? "" : "copy B failed"; }});

  // A's workbook save is killed halfway; B saves its own workbook meanwhile and opens the
  // company: the killed save's work file goes, B's workbook is whole.
  const std::string munkafuzet = CegUtvonal() + "/kimutatas.xlsx";
  sorok.push_back({"a workbook save killed",
                   [&] {
                     ceg();
                     for (const std::string& n : os::ListDir(CegUtvonal()))
                       if (n.starts_with("~") || n.starts_with("kimutatas.xlsx")) os::RemoveFile(CegUtvonal() + "/" + n);
                   },
                   ketPeldany(
                       [&] {
                         kit::Children mento;
                         const pid_t p = mento.Start([&] {
                           platform::XlsxIro x;
                           for (int s = 1; s < 200000; ++s) x.Szam(s, 1, s);
                           std::string hiba;
                           return x.Mentes(munkafuzet + ".A", hiba);
                         });
                         ::usleep(150000);
                         ::kill(p, SIGKILL);
                         mento.Wait(p);
                       },
                       [&] {
                         platform::XlsxIro x;
                         x.Szoveg(1, 1, "B");
                         std::string hiba;
                         if (!x.Mentes(munkafuzet, hiba)) throw std::runtime_error(hiba);
                         FelbehagyottMunkakRendezese();
                       },
                       [] { return true; }),
                   [&](const std::array<Iras, 2>&) -> std::string {
                     for (const std::string& n : os::ListDir(CegUtvonal()))
                       if (n.starts_with("~") && n.ends_with(".tmp")) return "left behind: " + n;
                     platform::XlsxSheet lap;
                     std::string hiba;
                     if (!platform::ReadFirstSheet(munkafuzet, lap, hiba) || lap.Cell(1, 1) != "B") return "B's workbook is not whole";
                     return {};
                   }});

  std::mt19937 rnd(167);
  for (const Sor& s : sorok) {
    SCOPED_TRACE(s.nev);
    int hibak = 0;
    std::string elso;
    for (int kor = 0; kor < Korok(); ++kor) {
      s.elokeszites();
      const std::string h = Kor(s, rnd);
      if (!h.empty() && hibak++ == 0) elso = h;
    }
    EXPECT_EQ(hibak, 0) << "first: " << elso;
  }
  os::MunkaallomasAzonositoFajl({});
}

}  // namespace
