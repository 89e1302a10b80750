// Every window and job that saves, adds or deletes a record, each with two workstations doing it
// at the same moment for a short while, every write slowed as on a busy share. One fixture drives
// every row: each workstation acts in a loop in a process of its own, counting what it was told
// was done; at the end nothing told done may be missing. A save accepts a colleague's fresh
// version ("Igen") and puts its own field onto it, as a clerk does; an add must find every added
// record once, with a number of its own; a deletion or a move must hit the company the list line
// showed and no other.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/company/CegRegiszter.h"
#include "core/company/Kezelok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/settings/AlapBeallitasok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "payout/EgyideuIrasok.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/bankaccounts/BankszamlaAdatok.h"
#include "masterdata/datasheets/NyitoAdatok.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "masterdata/wageitems/Jogcimek.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "payout/weekly/HetiBerTar.h"
#include "payroll/AdatFajlok.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"
#include "platform/Jelszo.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {

// A clerk who answers "Igen" to every fresh version: tries until written.
template <class F>
bool Elfogadva(F iras, const std::function<void()>& frissetVallalja) {
  // A workstation that the other one outruns 1000 times in a row gets false, so its act counts as
  // not done instead of the child process hanging.
  for (int kor = 0; kor < 1000; ++kor) {
    switch (iras()) {
      case VisszairasEredmeny::Irva: return true;
      case VisszairasEredmeny::Valtozott: frissetVallalja(); break;
      // Any other outcome, such as a record that has vanished, cannot be cured by accepting a
      // fresh version, so the act is given up at once.
      default: return false;
    }
  }
  return false;
}

using kit::Jel;
using kit::Sor;

// Workstation `ki`'s marks among `jelek`: exactly 1..utolso, each once, `db` of them.
std::string Jelek(const std::vector<std::string>& jelek, int ki, int utolso, int db) {
  // A multiset keeps duplicates, so a record stored twice shows up as a count of 2 in the loop
  // below; a plain set would hide it.
  std::multiset<std::string> van(jelek.begin(), jelek.end());
  int sajat = 0;
  for (const std::string& j : jelek) sajat += j.rfind("K" + std::to_string(ki) + "-", 0) == 0 ? 1 : 0;
  // The count alone would miss a gap. With acts 1, 2 and 4 told done, db is 3 and utolso is 4;
  // three marks are there, so this line passes, and the loop then reports K0-3 as there 0 times.
  // An add row therefore needs each act up to its last success to succeed, while refusals after
  // that do no harm.
  if (sajat != db) return std::to_string(db) + " told added, " + std::to_string(sajat) + " there";
  for (int i = 1; i <= utolso; ++i)
    if (van.count(Jel(ki, i)) != 1) return Jel(ki, i) + " there " + std::to_string(van.count(Jel(ki, i))) + " times";
  return {};
}

// Whether the numbers are all different.
std::string Egyediek(const std::vector<int32_t>& v, const char* mi) {
  // The set drops repeats, so 5, 6, 6 shrinks from three numbers to two and the sizes differ.
  std::set<int32_t> s(v.begin(), v.end());
  return s.size() == v.size() ? std::string() : std::string(mi) + " given twice";
}

// What an add row checks in the file `fajl`: every record told added is there once, known by its
// mark (`jel`); with `szam`, each record's number (`mi`) was given once.
template <class R>
std::function<std::string(int, int, int)> Hozzaadva(std::function<std::string()> fajl,
                                                     std::function<std::string(const R&)> jel,
                                                     std::function<int32_t(const R&)> szam = {}, std::string mi = {}) {
  // Captured by value: the returned check runs long after the arguments of this call are gone, so
  // it must own its copies of the functions and of the name.
  return [=](int ki, int utolso, int db) {
    std::vector<std::string> j;
    std::vector<int32_t> k;
    for (const R& r : kit::ReadRecords<R>(fajl())) {
      // The marks and numbers of both workstations are collected. Jelek then looks only at those
      // of ki, while Egyediek compares all the numbers, which is how a number given to both
      // workstations is caught.
      j.push_back(jel(r));
      if (szam) k.push_back(szam(r));
    }
    std::string e = Jelek(j, ki, utolso, db);
    // A mark error is reported first. The numbers are compared only when the marks are in order
    // and the row supplied szam.
    return e.empty() && szam ? Egyediek(k, mi.c_str()) : e;
  };
}

int Szam(const std::string& s) { return static_cast<int>(WholeNumber(Levag(s), 0, 1 << 30)); }

// The fixed dates of the weekly rows, 2015.03.06 and 2015.03.31, lie in this month, and Naptar
// fills 31 days for it; change them together.
constexpr int kHonap = 3;

// --- The rows ---

HMIDtype Naptar() {
  HMIDtype r;
  r.ssz = 1;
  r.jvssz = 1;
  r.munkanap = 21;
  for (int c = 0; c < 31; ++c) {
    // Day numbers start at 1 but the arrays at 0, so ora[3], typed by workstation 0, belongs to
    // day 4 and ora[10], typed by workstation 1, to day 11.
    r.nap[static_cast<size_t>(c)] = c + 1;
    r.tipus[static_cast<size_t>(c)] = naptipus::Ledolgozott;
    r.ora[static_cast<size_t>(c)] = 8;
  }
  return r;
}

std::optional<HMIDtype> SajatNaptar() {
  const auto t = MunkaidoKereses(kHonap, 1, 1, 0, 0);
  if (!t) return std::nullopt;
  return t->rekord;
}

// The calendar's save: workstation ki types the hours of its own day.
bool NaptarMentes(int ki, int i) {
  const auto t = MunkaidoKereses(kHonap, 1, 1, 0, 0);
  if (!t) return false;
  HMIDtype r = t->rekord;
  OlvasottRekord<HMIDtype> o;
  // The record is noted as read before the new hour goes in. Noted afterwards, it would hold an
  // hour that was never on the disk as the version to compare with.
  o.Olvasva(r);
  // The two workstations use different days, so neither has a rightful reason to overwrite the
  // other. The value is the act's number, which lets the row's check compare it with the last act
  // told done.
  r.ora[ki == 0 ? 3u : 10u] = i;
  // Accepting a fresh version only moves the expected version forward; the typed hour in r is
  // offered again. If such a retry put an old copy over the colleague's day, that day would no
  // longer match its last act.
  return Elfogadva([&] { return MunkaidoVisszairas(kHonap, r, o, true); }, [&] { o.varhato = o.friss; });
}

// A ready item with serial 1, used as it stands by the rows that edit it. The rows that add items
// set sorszam to 0 first, so that a serial is given by the store.
HBtype HetiTetel() {
  HBtype t;
  t.ssz = 1;
  t.jvssz = 1;
  t.sorszam = 1;
  t.datum = "2015.03.06";
  t.vvdatum = UresDatum;
  t.elszam = 1000000;
  return t;
}

// Where workstation `ki` notes the serials its weekly items were given (outside the company).
std::string AdottSorszamok(int ki) { return WFajl("adott_sorszamok_" + std::to_string(ki) + ".txt"); }

HBtype TaroltHeti() {
  for (const HBtype& t : kit::ReadRecords<HBtype>(EvFajl("HETIBER.DTA")))
    if (t.ssz == 1 && t.jvssz == 1 && t.sorszam == 1) return t;
  // When the item is gone a default one comes back, so callers get no separate sign of it.
  return {};
}

// The weekly item editor's save: workstation 0 types the amount sent to the bank, 1 the comment.
bool HetiMentes(int ki, int i) {
  HBtype t = TaroltHeti();
  OlvasottRekord<HBtype> o;
  o.Olvasva(t);
  if (ki == 0) t.utalva = i;
  else t.megjegyz = std::to_string(i);
  // HetiTetelTarolas has its own result type, translated here so that Elfogadva can drive it. Only
  // Modositva counts as written: if the item were added anew instead of changed, that falls to the
  // default branch and the act is not counted.
  return Elfogadva(
      [&] {
        switch (HetiTetelTarolas(t, 1, 1, o)) {
          case HetiTarolas::Modositva: return VisszairasEredmeny::Irva;
          case HetiTarolas::Valtozott: return VisszairasEredmeny::Valtozott;
          default: return VisszairasEredmeny::Eltunt;
        }
      },
      [&] { o.varhato = o.friss; });
}

std::string NyitoFajl() { return EvFajl("ADATLAP" + AdatEv + ".DTA"); }

PELTAtype Ceg(const std::string& nev, const std::string& konyvt, int32_t kod) {
  // The same number goes into ssz and cegkod, and CegekEpek later uses cegkod to tell whether a
  // company still carries the code it was created with.
  PELTAtype c = UresCegRekord();
  c.ssz = kod;
  c.cegkod = kod;
  c.nev = nev;
  c.adosz = "12345678-2-41";
  c.konyvt = konyvt;
  return c;
}

std::string Regiszter() { return WFajl("SVX5_CEGEK.DTA"); }

std::vector<PELTAtype> Cegek() { return kit::ReadRecords<PELTAtype>(Regiszter()); }

// The list line of the company of folder `konyvt` as a list read now shows it; -1 when none.
int Sora(const std::string& konyvt) {
  const auto v = MindenCeg();
  for (size_t i = 0; i < v.size(); ++i)
    if (Levag(v[i].konyvt) == konyvt) return static_cast<int>(i);
  return -1;
}

// The company window's "Módosít": workstation 0 types the town, 1 the address.
bool CegMentes(int ki, int i) {
  // The line is looked up anew in each act, since the other workstation's moves may have shifted
  // BETA since the last one.
  const int sor = Sora("BETA");
  if (sor < 0) return false;
  PELTAtype c;
  PELTAinput(sor, c);
  OlvasottRekord<PELTAtype> o;
  o.Olvasva(c);
  CegAdatok be;
  be.nev = c.nev;
  be.irsz = c.irsz;
  // Only the workstation's own field gets the act's number; the rest goes back as it was read. The
  // town and the address can then be checked separately, each against its own workstation's last
  // act.
  be.varos = ki == 0 ? std::to_string(i) : c.varos;
  be.cim = ki == 1 ? std::to_string(i) : c.cim;
  be.adosz = c.adosz;
  be.konyvt = c.konyvt;
  be.status = c.status;
  std::string uzenet;
  return Elfogadva([&] { return CegModositas(be, o, uzenet); }, [&] { o.varhato = o.friss; });
}

// "Fel" and "Le" in turn on the line of ALFA as the list showed it a moment ago.
bool CegMozgat(int i) {
  const int sor = Sora("ALFA");
  // The pause widens the gap between reading the list and acting on it, giving the other
  // workstation time to change the register so that the line number may be stale by then.
  std::this_thread::sleep_for(std::chrono::microseconds(200));
  const int irany = sor == 0 || (i % 2 == 0 && sor + 1 < static_cast<int>(Cegek().size())) ? +1 : -1;
  // A missing ALFA (sor is -1) stops here before the move is tried. The folder name is passed
  // beside the line number, so the call carries what the line showed when it was read.
  return sor >= 0 && CegMozgatas(sor, irany, "ALFA") >= 0;
}

// The register holds ALFA, BETA and GAMMA once each, with their own codes (1, 2, 3): what a move
// or a change at a stale place loses, doubles or mixes.
std::string CegekEpek() {
  const auto v = Cegek();
  const char* konyvtarak[] = {"ALFA", "BETA", "GAMMA"};
  for (int32_t kod = 1; kod <= 3; ++kod) {
    const std::string k = konyvtarak[kod - 1];
    int db = 0;
    for (const PELTAtype& c : v)
      if (Levag(c.konyvt) == k) {
        ++db;
        // A right folder with a wrong code means that two records were mixed, which the count
        // below would not notice.
        if (c.cegkod != kod) return k + " carries code " + std::to_string(c.cegkod);
      }
    // Zero means the company was lost and two that it was doubled, for instance by a move that
    // wrote one record over another.
    if (db != 1) return k + " listed " + std::to_string(db) + " times";
  }
  return {};
}

// Each row is name, preparation, act and check, in the order of the fields of Sor. Acts run in
// child processes and checks in the test's own process, so an act can hand results to its check
// only through files; a variable changed in an act is not seen there.
std::vector<Sor> Sorok() {
  std::vector<Sor> v;

  // --- Saves of one record, each workstation its own field ---
  v.push_back({"working-time calendar",
               [] {
                 HMIDtype r = Naptar();
                 MunkaidoMentes(kHonap, r);
               },
               NaptarMentes,
               [](int ki, int utolso, int) {
                 const auto r = SajatNaptar();
                 if (!r) return std::string("the record is gone");
                 // The hours may be right and the save still wrong: a save that appended a record
                 // instead of rewriting the old one would leave two.
                 if (kit::ReadRecords<HMIDtype>(HMIDutvonal(kHonap)).size() != 1) return std::string("a second record");
                 return static_cast<int>(r->ora[ki == 0 ? 3u : 10u]) == utolso ? std::string() : std::string("hours lost");
               }});
  v.push_back({"hourly performance beside the calendar",
               [] {
                 HMIDtype r = Naptar();
                 MunkaidoMentes(kHonap, r);
               },
               [](int ki, int i) { return ki == 0 ? MunkaidoTeljesitmenyIras(kHonap, 1, 1, 0, i) : NaptarMentes(1, i); },
               [](int ki, int utolso, int) {
                 const auto r = SajatNaptar();
                 if (!r) return std::string("the record is gone");
                 // The 0 passed to MunkaidoTeljesitmenyIras is the slot read back here as telj[0],
                 // and ora[10] is the one NaptarMentes types for workstation 1. Both are in the
                 // same record, so a stale whole-record write from either side would undo the
                 // other's value.
                 const double most = ki == 0 ? r->telj[0] : r->ora[10];
                 return static_cast<int>(most) == utolso ? std::string() : std::string("lost");
               }});
  v.push_back({"weekly item editor",
               [] { kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {HetiTetel()}); },
               HetiMentes,
               [](int ki, int utolso, int) {
                 const HBtype t = TaroltHeti();
                 const int most = ki == 0 ? static_cast<int>(t.utalva) : Szam(t.megjegyz);
                 return most == utolso ? std::string() : "holds " + std::to_string(most);
               }});
  v.push_back({"weekly withdrawals beside the item editor",
               [] { kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {HetiTetel()}); },
               [](int ki, int i) {
                 if (ki == 1) return HetiMentes(1, i);
                 // Unlike the typed fields, this one adds up, each act withdrawing 1 more from the
                 // same item.
                 HetiBerVisszavonas(1, 1, kHonap, 1, "2015.03.31");
                 return true;
               },
               [](int ki, int utolso, int db) {
                 const HBtype t = TaroltHeti();
                 const int most = ki == 0 ? static_cast<int>(t.visszavont) : Szam(t.megjegyz);
                 // Withdrawals are checked against the number of acts and the comment against the
                 // last act. After 40 withdrawals visszavont must be 40; two writers starting from
                 // the same old record would leave less.
                 return most == (ki == 0 ? db : utolso) ? std::string() : "holds " + std::to_string(most);
               }});
  v.push_back({"opening data",
               [] {
                 // Two definition rows, one for each workstation: number ki types into row ki.
                 // Slot 0 is enabled, the same slot of ertek that the acts fill.
                 std::vector<TABLADEFtype> def(2);
                 def[0].kod = BalraIgazit("A1", 8);
                 def[1].kod = BalraIgazit("A2", 8);
                 for (auto& d : def) {
                   d.nev = "sor";
                   d.enged[0] = true;
                 }
                 kit::WriteRecords<TABLADEFtype>(MunkaKonyvtar + "/ADATLAP" + AdatEv + ".DEF", def);
                 kit::WriteRecords<ADATLAPtype>(NyitoFajl(), {});
               },
               [](int ki, int i) {
                 // Each workstation has a working file of its own, so the only file they compete
                 // for is the shared one of NyitoFajl.
                 const std::string munka = ProgramKonyvtar + "/MDAT" + std::to_string(ki) + ".DTA";
                 NyitoMunkaLetrehozas(NyitoFajl(), MunkaKonyvtar + "/ADATLAP" + AdatEv + ".DEF", munka, 7, 1);
                 NyitoOlvasott o = NyitoOlvasas(NyitoFajl(), munka, 7, 1);
                 auto sorok = kit::ReadRecords<ADATLAPtype>(munka);
                 // If the working file had too few rows, at() would throw, and the workstation
                 // would end with exit code 2 instead of writing outside the vector.
                 sorok.at(static_cast<size_t>(ki)).ertek[0] = i;
                 // The edited rows must be back in the working file before the store call, which
                 // is given the file's path and not the rows.
                 kit::WriteRecords<ADATLAPtype>(munka, sorok);
                 return Elfogadva([&] { return NyitoAdatTarolas(NyitoFajl(), munka, 7, 1, o); },
                                  [&] { o.lemez = o.friss; });
               },
               [](int ki, int utolso, int) {
                 const auto v = kit::ReadRecords<ADATLAPtype>(NyitoFajl());
                 // The shared file starts empty and both workstations save both rows, so more than
                 // two means that a row was added twice. The size is tested first because v is
                 // indexed unchecked below.
                 if (v.size() != 2) return "rows: " + std::to_string(v.size());
                 return static_cast<int>(v[static_cast<size_t>(ki)].ertek[0]) == utolso ? std::string() : std::string("lost");
               }});
  v.push_back({"company settings",
               [] {
                 AlapBeallitasokBetoltese();
                 // The folders must exist before the workstations start. Each appends its own to
                 // ProgramKonyvtar in its first act only, as appending again would nest the path
                 // deeper, and the change stays inside that child process.
                 for (const char* m : {"/P0", "/P1"}) os::MakeDir(ProgramKonyvtar + m);
               },
               [](int ki, int i) {
                 // Each workstation has a program folder of its own, with its own update switch.
                 if (i == 1) ProgramKonyvtar += "/P" + std::to_string(ki);
                 AlapBeallitasok b = AlapBeallitasokBetoltese();
                 OlvasottRekord<CONFIGtype> o;
                 // The global CONFIGrek is noted right after the load and before the change goes
                 // into b, so it stands for what was read. There is no retry here: a refused save
                 // counts as not done, and the next act loads afresh.
                 o.Olvasva(CONFIGrek);
                 (ki == 0 ? b.config.teaor : b.config.cegnev) = std::to_string(i);
                 return AlapBeallitasokMentese(b, o);
               },
               [](int ki, int utolso, int) {
                 const CONFIGtype c = kit::ReadRecords<CONFIGtype>(EvFajl("CONFIG.DTA")).at(0);
                 return Szam(ki == 0 ? c.teaor : c.cegnev) == utolso ? std::string() : std::string("lost");
               }});
  v.push_back({"operator's name and password",
               [] {
                 kit::WriteRecords<ULSTtype>(WFajl("ULST.DTA"), {});
                 // The acts below address this operator as number 1, so it has to be the first one
                 // added to the emptied file.
                 KezeloFelvitel("Nev0", "pw0");
               },
               [](int ki, int i) {
                 // The name change passes an empty password, which has to leave the stored one
                 // alone; otherwise the last password set by workstation 1 would fail the check.
                 return ki == 0 ? KezeloModositas(1, "Nev" + std::to_string(i), "") : JelszoMentes(1, "pw" + std::to_string(i));
               },
               [](int ki, int utolso, int) {
                 const ULSTtype k = kit::ReadRecords<ULSTtype>(WFajl("ULST.DTA")).at(0);
                 const bool ok = ki == 0 ? KezeloNeve(k) == "Nev" + std::to_string(utolso)
                                         : platform::JelszoEgyezik("pw" + std::to_string(utolso), k.jelszo);
                 return ok ? std::string() : std::string("lost");
               }});
  v.push_back({"company window: change beside moves",
               [] { kit::WriteRecords<PELTAtype>(Regiszter(), {Ceg("Alfa", "ALFA", 1), Ceg("Beta", "BETA", 2), Ceg("Gamma", "GAMMA", 3)}); },
               [](int ki, int i) { return ki == 0 ? CegMozgat(i) : CegMentes(1, i); },
               [](int ki, int utolso, int) {
                 if (std::string e = CegekEpek(); !e.empty()) return e;
                 // A move leaves no mark of its own, so for workstation 0 an intact register is
                 // all there is to check.
                 if (ki == 0) return std::string();
                 const int sor = Sora("BETA");
                 PELTAtype c;
                 PELTAinput(sor, c);
                 return Szam(c.cim) == utolso ? std::string() : std::string("address lost");
               }});
  v.push_back({"company window: two changes",
               [] { kit::WriteRecords<PELTAtype>(Regiszter(), {Ceg("Alfa", "ALFA", 1), Ceg("Beta", "BETA", 2)}); },
               CegMentes,
               [](int ki, int utolso, int) {
                 PELTAtype c;
                 PELTAinput(Sora("BETA"), c);
                 return Szam(ki == 0 ? c.varos : c.cim) == utolso ? std::string() : std::string("lost");
               }});
  v.push_back({"company window: deletion beside moves",
               [] {
                 std::vector<PELTAtype> v;
                 for (int i = 1; i <= 60; ++i) v.push_back(Ceg("Torlendo", "D" + std::to_string(i), 100 + i));
                 for (const PELTAtype& c : {Ceg("Alfa", "ALFA", 1), Ceg("Beta", "BETA", 2), Ceg("Gamma", "GAMMA", 3)})
                   v.push_back(c);
                 kit::WriteRecords<PELTAtype>(Regiszter(), v);
               },
               [](int ki, int i) {
                 if (ki == 0) return CegMozgat(i);
                 // The company listed just above ALFA: a move of ALFA puts ALFA at its line.
                 const auto v = MindenCeg();
                 const int alfa = Sora("ALFA");
                 if (alfa < 1) return false;
                 const std::string k = Levag(v[static_cast<size_t>(alfa - 1)].konyvt);
                 // The moves can put ALFA below BETA or GAMMA, which must survive, so only folders
                 // starting with D are deleted.
                 if (k[0] != 'D') return false;
                 std::this_thread::sleep_for(std::chrono::microseconds(200));
                 // Only this workstation deletes, so one success takes the count from, say, 63 to
                 // 62, and 62 + 1 matches the list read before. A result of -1 wraps round to 0
                 // after the addition, which never matches a list with ALFA in it.
                 return static_cast<size_t>(CegTorles(alfa - 1, k)) + 1 == v.size();
               },
               [](int ki, int, int db) {
                 if (std::string e = CegekEpek(); !e.empty()) return e;
                 if (ki == 0) return std::string();
                 const auto v = Cegek();
                 // The register started with 60 + 3 companies. The total alone could hide one lost
                 // and one doubled, hence the distinct folders counted below.
                 if (static_cast<int>(v.size()) != 63 - db) return "companies left: " + std::to_string(v.size());
                 std::set<std::string> k;
                 for (const PELTAtype& c : v) k.insert(Levag(c.konyvt));
                 return k.size() == v.size() ? std::string() : std::string("a company listed twice");
               }});

  // --- Adds: every record once, each with a number of its own ---
  const auto adas = [&v](std::string nev, std::function<void()> elokeszit, std::function<bool(int, int)> lepes,
                         std::function<std::string(int, int, int)> hiany) {
    v.push_back({std::move(nev), std::move(elokeszit), std::move(lepes), std::move(hiany)});
  };
  adas("employees", [] { kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {}); },
       [](int ki, int i) {
         DOLGOZOKalapertek();
         DOLGOZOKtype d = DOLGOZOKrek;
         d.vez_nev1 = Jel(ki, i);
         d.ker_nev1 = "Anna";
         // All the employees carry the same blank adoazon, so the row also relies on equal blanks
         // being accepted.
         d.adoazon = std::string(10, ' ');
         int64_t poz = -1;
         return DolgozoRogzites(d, poz) == DolgozoRogzitesEredmeny::Felveve;
       },
       Hozzaadva<DOLGOZOKtype>(
           [] { return EvFajl("DOLGOZOK.DTA"); }, [](const DOLGOZOKtype& d) { return Levag(d.vez_nev1); },
           [](const DOLGOZOKtype& d) { return d.ssz; }, "employee code"));
  adas("relationships", [] { kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {}); },
       [](int ki, int i) {
         JOGVISZalapertek();
         JVtype j = JOGVISZrek;
         j.ssz = 7;
         // The mark is built into a number of steady length: act 5 of workstation 1 gives
         // 0-20-1503110005, which the other workstation cannot produce because its digit after
         // 1503 is 0.
         j.azon = "0-20-1503" + std::to_string(ki) + std::to_string(10000 + i);
         j.JarFizNev = Jel(ki, i);
         int64_t poz = -1;
         return JogviszonyRogzites(j, poz) == JogviszonyRogzitesEredmeny::Felveve;
       },
       Hozzaadva<JVtype>(
           [] { return EvFajl("JOGVISZ.DTA"); }, [](const JVtype& r) { return Levag(r.JarFizNev); },
           [](const JVtype& r) { return r.jvssz; }, "relationship serial"));
  adas("bank accounts", [] { kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {}); },
       [](int ki, int i) {
         DOLGBANKalapertek();
         DBtype r = DOLGBANKrek;
         r.ssz = 7;
         // Act 5 of workstation 1 ends in 10001005, while workstation 0 stays below 10001000 for
         // its first 999 acts. In 150 ms, with at least 300 microseconds between acts, there is
         // room for only about 500.
         r.szla = "11773016" + std::to_string(10000000 + 1000 * ki + i);
         r.bnev = Jel(ki, i);
         BankszamlaFelvetel(r);
         return true;
       },
       Hozzaadva<DBtype>([] { return EvFajl("DOLGBANK.DTA"); }, [](const DBtype& r) { return Levag(r.bnev); }));
  adas("rights records", [] { kit::WriteRecords<JLSTtype>(WFajl("JLST.DTA"), {}); },
       [](int ki, int i) {
         JogTarolas(2 + ki, i, 1, true);
         return true;
       },
       Hozzaadva<JLSTtype>([] { return WFajl("JLST.DTA"); }, [](const JLSTtype& r) {
         // The mark is rebuilt from the stored numbers, undoing the 2 + ki of the act: kezelo 3
         // with ceg 12 gives K1-12. A record not allowed or with another jog gets an empty mark,
         // counts for nobody and so shows up as missing.
         return r.engedelyezve && r.jog == 1 ? Jel(r.kezelo - 2, r.ceg) : std::string();
       }));
  adas("operators", [] { kit::WriteRecords<ULSTtype>(WFajl("ULST.DTA"), {}); },
       [](int ki, int i) { return i <= 40 && KezeloFelvitel(Jel(ki, i), "") == FelvitelEredmeny::Felveve; },
       Hozzaadva<ULSTtype>(
           [] { return WFajl("ULST.DTA"); }, [](const ULSTtype& r) { return KezeloNeve(r); },
           [](const ULSTtype& r) { return r.kezeloSzam; }, "operator number"));
  adas("garnishments", [] { kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {}); },
       [](int ki, int i) {
         TARTKOTalapertek();
         TKtype t = TARTKOTrek;
         t.ssz = 7;
         t.hatsz = Jel(ki, i);
         t.kelte = "2015.01.10";
         t.ossz = t.hatra = 1000;
         int64_t poz = -1;
         return LetiltasRogzites(t, poz) == LetiltasRogzitesEredmeny::Felveve;
       },
       Hozzaadva<TKtype>([] { return CegFajl("TARTASIKOT.DTA"); }, [](const TKtype& r) { return Levag(r.hatsz); }));
  adas("leave records", [] { kit::WriteRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"), {}); },
       [](int ki, int i) {
         // Both workstations store the first record of the same employees.
         DOLGSZABalapertek();
         DOLGSZABtype r = DOLGSZABrek;
         r.ssz = i;
         // Both workstations write the same ssz but different alapszab. Which of the two values
         // ends up stored depends on timing, so the check does not look at it.
         r.alapszab = 20 + ki;
         SzabadsagRogzites(r);
         return true;
       },
       [](int, int utolso, int) {
         std::vector<int32_t> k;
         for (const auto& r : kit::ReadRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"))) k.push_back(r.ssz);
         // There is one record for each employee, not for each act: if one workstation reached 30
         // and the other 42, 42 records must be there, each ssz once. The marks of Hozzaadva would
         // not fit, as the two share their records.
         if (static_cast<int>(k.size()) < utolso) return std::string("an employee's record is missing");
         return Egyediek(k, "an employee's record");
       });
  adas("work numbers", [] { kit::WriteRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"), {}); },
       [](int ki, int i) {
         MSZAMOKtype r;
         r.kod = Jel(ki, i);
         r.nev = "munka";
         // Nothing is noted as read in o, because the work number is new and there is no earlier
         // version to compare with.
         OlvasottRekord<MSZAMOKtype> o;
         int64_t poz = -1;
         return MunkaszamRogzites(r, poz, o) == VisszairasEredmeny::Irva;
       },
       Hozzaadva<MSZAMOKtype>([] { return EvFajl("MSZAMOK.DTA"); }, [](const MSZAMOKtype& r) { return Levag(r.kod); }));
  adas("wage items", [] { kit::WriteRecords<JRtype>(EvFajl("JOGC" + AdatEv + ".DTA"), {}); },
       [](int ki, int i) {
         JRalapertek();
         JRtype r = JRrek;
         r.kod = BalraIgazit(Jel(ki, i), 8);
         r.nev = "tétel";
         int64_t poz = -1;
         return JogcimRogzites(EvFajl("JOGC" + AdatEv + ".DTA"), r, poz) == JogcimRogzitesEredmeny::Felveve;
       },
       Hozzaadva<JRtype>([] { return EvFajl("JOGC" + AdatEv + ".DTA"); }, [](const JRtype& r) { return Levag(r.kod); }));
  adas("weekly items", [] { kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {}); },
       [](int ki, int i) {
         HBtype t = HetiTetel();
         t.sorszam = 0;
         t.megjegyz = Jel(ki, i);
         OlvasottRekord<HBtype> o;
         return HetiTetelTarolas(t, 1, 1, o) == HetiTarolas::Felveve;
       },
       Hozzaadva<HBtype>(
           [] { return EvFajl("HETIBER.DTA"); }, [](const HBtype& r) { return Levag(r.megjegyz); },
           [](const HBtype& r) { return r.sorszam; }, "item serial"));
  // An advance added and deleted at once leaves nothing in the store; the serials both were given
  // must still all differ, as the deleted one's may be on a paper or in a bank file.
  v.push_back({"weekly items added and deleted",
               [] {
                 kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {});
                 // The rows run one after another in the same folders, so the row before may have
                 // left this file behind. Removing a file that is not there is no error for
                 // std::filesystem::remove.
                 std::filesystem::remove(EvFajl("HETISZAM.DTA"));
                 for (int ki = 0; ki < 2; ++ki) kit::WriteText(AdottSorszamok(ki), "");
               },
               [](int ki, int i) {
                 HBtype t = HetiTetel();
                 t.sorszam = 0;
                 t.megjegyz = Jel(ki, i);
                 OlvasottRekord<HBtype> o;
                 if (HetiTetelTarolas(t, 1, 1, o) != HetiTarolas::Felveve) return false;
                 // The add has put the given serial into t in place of the 0, so the deletion can
                 // name exactly that item.
                 if (HetiTetelTorles(1, 1, t.sorszam) != HetiTorles::Torolve) return false;
                 // The serial is noted only after both steps succeeded, so the lines match the
                 // acts told done. The stream is a temporary that closes at the end of the
                 // statement; this matters because the child leaves through std::_Exit, which
                 // would not flush an open one.
                 std::ofstream(AdottSorszamok(ki), std::ios::app) << t.sorszam << "\n";
                 return true;
               },
               [](int ki, int, int db) {
                 for (const HBtype& r : kit::ReadRecords<HBtype>(EvFajl("HETIBER.DTA")))
                   if (Levag(r.megjegyz).rfind("K" + std::to_string(ki) + "-", 0) == 0) return "left: " + r.megjegyz;
                 std::vector<int32_t> k;
                 // Both lists of serials are read whichever workstation is checked, since a serial
                 // given to both can be seen only by putting them together. The count is compared
                 // for ki alone, because db is its figure.
                 for (int m = 0; m < 2; ++m) {
                   std::istringstream be(kit::ReadText(AdottSorszamok(m)));
                   int32_t n = 0;
                   int sajat = 0;
                   while (be >> n) {
                     k.push_back(n);
                     ++sajat;
                   }
                   if (m == ki && sajat != db) return std::to_string(db) + " told done, " + std::to_string(sajat) + " noted";
                 }
                 return Egyediek(k, "an item serial");
               }});
  adas("companies", [] { kit::WriteRecords<PELTAtype>(Regiszter(), {}); },
       [](int ki, int i) {
         CegAdatok be;
         be.nev = Jel(ki, i);
         be.adosz = "12345678-2-41";
         be.konyvt = "C" + std::to_string(ki) + "X" + std::to_string(i);
         // CegHozzaadas answers with a text, and an empty one is taken as success.
         return CegHozzaadas(be).empty();
       },
       Hozzaadva<PELTAtype>(
           Regiszter, [](const PELTAtype& c) { return Levag(c.nev); }, [](const PELTAtype& c) { return c.cegkod; },
           "company code"));

  v.push_back({"calculation records swapped",
               [] {
                 std::vector<BJtype> b(3);
                 for (int i = 0; i < 3; ++i) b[static_cast<size_t>(i)].ssz = i + 1;
                 kit::WriteRecords<BJtype>(BERJutvonal(kHonap), b);
               },
               [](int ki, int) {
                 BERJfile.Assign(BERJutvonal(kHonap));
                 BERJnyitas();
                 // Workstation 0 swaps records 0 and 1, workstation 1 records 1 and 2, so both
                 // keep rewriting record 1. If one swapped from an old copy, 1, 2, 3 could turn
                 // into something like 1, 1, 3.
                 BERJcsere(ki, ki + 1);
                 BERJfile.Close();
                 return true;
               },
               [](int, int, int) {
                 std::vector<int32_t> k;
                 for (const auto& r : kit::ReadRecords<BJtype>(BERJutvonal(kHonap))) k.push_back(r.ssz);
                 // The final order depends on how the swaps interleaved, so only three records
                 // with different ssz are required.
                 return k.size() == 3 ? Egyediek(k, "a record") : std::string("records lost");
               }});
  return v;
}

class EgyideuIrasok : public kit::EgyideuFixture {};

}  // namespace

TEST_F(EgyideuIrasok, TwoWorkstationsAtOnceLoseNothingToldDone) {
  // SetUp runs once for the whole list, so each row's preparation has to reset the files it uses.
  // A failed row does not stop those after it, and its name appears in the failure through the
  // trace set in Futtat.
  for (const Sor& s : Sorok()) Futtat(s, 150);
}

