// The list windows act on the record a line was made from, wherever a colleague's sort or deletion
// has moved it between the clerk's choice and the act; when it is gone they refuse, naming the line
// the clerk chose. The names hold brackets a clerk may type, so a line read for its first "[" would
// name another record.
//
// Every window that acts on a chosen line, as a search of the code for the line's record number
// and key (LineRecordNumber, Rekordszam, KijeloltUjrakeres, Items.Data, KijeloltTorlese) finds them;
// a new list window belongs here or in one of the tables named below:
//   in this table  TTFform, TTFlapForm (F1), TJRform, TDRform, TTKform, TTKBform, TJVform, TJVvalForm,
//                  TJVMform, TDolgBankForm, TEGPform (PenztarAblakok), TMunkaSZform, THaviMSZform,
//                  TTKbeallForm, TTablaDefForm, TAdatbeForm, THJRform, TBJlistaForm, TTKBAform, TTKDBform;
//   elsewhere      THibaEllForm (HibaEllenorzesTest), TBSZform (SzamfejtesAblakTest), THBform and
//                  THBlForm (HetiBerAblakTest), TJelNyForm (JelenletiIvTest), TFoglNaptForm
//                  (FoglalkoztatasiNaptarTest), TTobbJVvalForm (TTobbJVvalFormTest), the T1041/T1042
//                  notices (BejelentoLapokTest) and the 1508's list (Bevallas1508Test);
//   TMHSZreszlForm keeps each line's whole record and deletes only an equal one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/AdatFajlok.h"
#include "core/runtime/Hozzaferes.h"
#include "core/settings/Telepites.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/bankaccounts/TDolgBankForm.h"
#include "masterdata/datasheets/TTablaDefForm.h"
#include "masterdata/datasheets/TTablaValForm.h"
#include "masterdata/employees/TDRform.h"
#include "masterdata/employees/TDRlapForm.h"
#include "masterdata/funds/PenztarAblakok.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "masterdata/garnishments/TTKBform.h"
#include "masterdata/garnishments/TTKBlapForm.h"
#include "masterdata/garnishments/TTKform.h"
#include "masterdata/garnishments/TTKlapForm.h"
#include "masterdata/otheremployers/TFelbukkano.h"
#include "masterdata/otheremployers/TTFform.h"
#include "masterdata/otheremployers/TTFlapForm.h"
#include "masterdata/relationships/TJVform.h"
#include "masterdata/relationships/TJVlapForm.h"
#include "masterdata/relationships/TJVvalForm.h"
#include "masterdata/jobentries/TJVMform.h"
#include "masterdata/jobentries/TJVMlapForm.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "masterdata/worknumbers/TMHSZreszlForm.h"
#include "masterdata/datasheets/TAdatbeForm.h"
#include "masterdata/datasheets/TAdatbeLapForm.h"
#include "maintenance/closing/TBJlistaForm.h"
#include "maintenance/garnishmentlist/TartasMozgasLista.h"
#include "maintenance/garnishmentlistform/TTKBAform.h"
#include "maintenance/garnishmentlistform/TTKDBform.h"
#include "payroll/calculation/TBJreszlForm.h"
#include "platform/Os.h"
#include "tests/maintenance/KarbantartasKit.h"
#include "masterdata/worknumbers/TMUSZlapForm.h"
#include "masterdata/worknumbers/TMunkaSZform.h"
#include "masterdata/wageitems/Jogcimek.h"
#include "masterdata/wageitems/TJRform.h"
#include "masterdata/wageitems/TJRlapForm.h"
#include "payout/Rekordok.h"
#include "payroll/AdatFajlok.h"
#include "payout/posting/KontirSzabalyok.h"
#include "payout/posting/TTKbeallForm.h"
#include "payroll/results/THJRform.h"
#include "ui/Headless.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

// A line's place in this list is also its place in the window, and the test chooses places 1 and
// 2, so each chosen line has a neighbour on both sides. Sorting backwards swaps just these two:
// place 1 then holds "[Dr] Kovács" and place 2 "Kovács [1]". A window that went by place alone
// would therefore act on the other Kovács and be caught. The names must stay distinct, since the
// checks tell records apart by them.
const std::vector<std::string> kNevek = {"Prémium [2]", "Kovács [1]", "[Dr] Kovács", "Alfa [X] Kft."};

// What a colleague does on another workstation between the clerk's choice and the act.
enum class Kollega { Rendez, ElotteTorol, ATorol };

// Wording for the failure trace only; no window sees it. The switch has no default, and the return
// after it is reached only by a value outside the three enumerators.
const char* KollegaNev(Kollega k) {
  switch (k) {
    case Kollega::Rendez: return "sorted by a colleague";
    case Kollega::ElotteTorol: return "the line above deleted by a colleague";
    case Kollega::ATorol: return "the chosen line deleted by a colleague";
  }
  return "";
}

// The file as the colleague leaves it: sorted backwards, or one record taken out.
template <class R>
std::vector<R> Utana(std::vector<R> v, Kollega k, int valasztott) {
  // Works on its own copy of the vector, so the caller's records stay as first written.
  // `valasztott` counts from 0 and must be at least 1 for ElotteTorol and below the size for
  // ATorol. With 2 chosen, ElotteTorol erases place 1 and the chosen record slides from 2 to 1,
  // while ATorol leaves place 2 to the record that stood at 3.
  switch (k) {
    case Kollega::Rendez: std::reverse(v.begin(), v.end()); break;
    case Kollega::ElotteTorol: v.erase(v.begin() + valasztott - 1); break;
    case Kollega::ATorol: v.erase(v.begin() + valasztott); break;
  }
  return v;
}

// The name whose record a deletion took, "" when none went.
template <class R>
std::string Torolt(const std::vector<R>& elotte, const std::vector<R>& utana) {
  // Callers pass the colleague's version of the file as `elotte` and the file read back after the
  // act as `utana`, so a record the colleague took out is not counted as the window's deletion.
  // Names are compared through Levag on both sides. The answer is the first missing name only, and
  // a record renamed in the file would count as missing too.
  for (const R& r : elotte)
    if (std::none_of(utana.begin(), utana.end(), [&](const R& u) { return Levag(u.nev) == Levag(r.nev); }))
      return Levag(r.nev);
  return "";
}

// What a deletion took of the file as the colleague left it: the name of the record of `utana`
// (matched by `kulcs`) the file no longer holds, "" when none went.
template <class R, class K, class N>
std::string FajlbolTorolt(const std::string& fajl, const std::vector<R>& utana, K kulcs, N nev) {
  // For records whose matching field is not what their line shows: `kulcs` finds the record and
  // `nev` gives the text to compare with the expected name. The key of a record read back is
  // compared as it is with the key of the one in memory, so a key field has to come through the
  // write and the read unchanged. The first missing record ends the search.
  const auto maradt = kit::ReadRecords<R>(fajl);
  for (const R& r : utana)
    if (std::none_of(maradt.begin(), maradt.end(), [&](const R& m) { return kulcs(m) == kulcs(r); }))
      return std::string(nev(r));
  return "";
}

// Four records of a kind, each named by one of kNevek, with codes 1101, 1111, ...
template <class R>
std::vector<R> Negy(const std::function<R(const std::string& kod, const std::string& nev)>& rekord) {
  // The codes are 1101, 1111, 1121 and 1131, in the order of kNevek. Callers have to name the
  // record type, as in Negy<KONTtype>(Kontirszabaly), because it can't be deduced from a plain
  // function passed for a std::function.
  std::vector<R> v;
  for (size_t i = 0; i < kNevek.size(); ++i) v.push_back(rekord(std::to_string(1101 + i * 10), kNevek[i]));
  return v;
}

TABLADEFtype TablaSor(const std::string& kod, const std::string& nev) {
  TABLADEFtype r;
  r.kod = kod;
  r.nev = nev;
  r.XLSlap.fill(1);
  return r;
}

// The record is copied from the global MSZAMOKrek right after MSZAMOKalapertek(), and the code and
// name are set on the copy alone. Dropping the call would let whatever an earlier window left in
// the global into the test's records.
MSZAMOKtype Munkaszam(const std::string& kod, const std::string& nev) {
  MSZAMOKalapertek();
  MSZAMOKtype m = MSZAMOKrek;
  m.kod = kod;
  m.nev = BalraIgazit(nev, 40);
  return m;
}

// The code is filled with spaces to 8 characters, "1101" getting four. It must not be longer than
// 8: the subtraction is unsigned, so a ninth character would ask for an enormous string and throw.
// All the rules carry the same two accounts, which leaves the code and the name to tell them
// apart.
KONTtype Kontirszabaly(const std::string& kod, const std::string& nev) {
  KONTtype r;
  r.kod = kod + std::string(8 - kod.size(), ' ');
  r.nev = BalraIgazit(nev, 50);
  r.tartozik = "5411";
  r.kovetel = "471";
  return r;
}

// The number is appended to seven digits, so `ssz` has to be a single digit for the usual eight: 1
// gives "12345671-2-41". The four employers thus differ in number, name and tax number alike.
TFtype Foglalkoztato(int32_t ssz, const std::string& nev) {
  TOBBESFOGLalapertek();
  TFtype r = TOBBESFOGLrek;
  r.ssz = ssz;
  r.nev = nev;
  r.adoszam = "1234567" + std::to_string(ssz) + "-2-41";
  r.adoazon = std::string(10, ' ');
  return r;
}

// Starts from the global JRrek just after JRalapertek(), then fills the code with spaces to 8
// characters; a longer code would throw, as in Kontirszabaly.
JRtype Jogcim(const std::string& kod, const std::string& nev) {
  JRalapertek();
  JRtype r = JRrek;
  r.kod = kod + std::string(8 - kod.size(), ' ');
  r.nev = nev;
  return r;
}

// A wage item as a month's result file holds it: the item of Jogcim with an owner and amounts
// added. The amounts agree with each other, 10000 times a multiplier of 1 giving 10000, and are
// the same for each item, so only `ssz`, the code and the name differ.
JRtype TaroltTetel(int32_t ssz, const std::string& kod, const std::string& nev) {
  JRtype r = Jogcim(kod, nev);
  r.ssz = ssz;
  r.jvssz = 1;
  r.JVMssz = 1;
  r.hanyadik = 1;
  r.sz_alap = r.erteke = r.sz_ert = 10000;
  r.szorzo = 1;
  return r;
}

// The splits of employee 17's garnishment "PK-1" between four beneficiaries named by kNevek.
std::vector<TKBtype> Bontasok() {
  // The four shares are 25 each and come to 100 together. Employee, decision number and
  // description are the same in all four, so `bssz` and the beneficiary's name are all that tells
  // one split from another; a window that matched on employee and decision alone would find the
  // first split each time.
  std::vector<TKBtype> v;
  for (size_t i = 0; i < kNevek.size(); ++i) {
    TKBalapertek();
    TKBtype b = TKBrek;
    b.ssz = 17;
    b.bssz = static_cast<int32_t>(i + 1);
    b.hatsz = HatszIgazitas("PK-1");
    b.megn = "Tartás";
    b.kedvn = kNevek[i];
    b.szaz = 25;
    v.push_back(b);
  }
  return v;
}

// Employee 17's four relationships, told apart on their lines by their identifiers.
std::vector<JVtype> Jogviszonyok() {
  // The loop number is pasted in as the last digit of the date and of the identifier, so it works
  // for single digits only: 2 gives 2015.01.02 and "0-20-150102-001". Both end dates are
  // UresDatum. `jvssz` is the key by which a deletion is looked up later, while the identifier is
  // what the line shows.
  std::vector<JVtype> v;
  for (int32_t i = 1; i <= 4; ++i) {
    JVtype j;
    j.ssz = 17;
    j.jvssz = i;
    j.aktiv = true;
    j.belep = "2015.01.0" + std::to_string(i);
    j.kilep = UresDatum;
    j.JVkezd = j.belep;
    j.JVvege = UresDatum;
    j.azon = "0-20-15010" + std::to_string(i) + "-001";
    v.push_back(j);
  }
  return v;
}

// The expected texts go through the same FoglKodKijelzes as the texts the relationship windows'
// entries answer with, so the two can be compared exactly. The order is that of Jogviszonyok,
// which makes the line number an index here too.
std::vector<std::string> JogviszonyAzonositok() {
  std::vector<std::string> v;
  for (const JVtype& j : Jogviszonyok()) v.push_back(FoglKodKijelzes(j.azon));
  return v;
}

// Four employees named by kNevek (codes 1..4), each with relationship 1 in force all year.
std::vector<DOLGOZOKtype> NevesDolgozok() {
  std::vector<DOLGOZOKtype> v;
  for (size_t i = 0; i < kNevek.size(); ++i) v.push_back(karb::Dolgozo(static_cast<int32_t>(i + 1), kNevek[i]));
  return v;
}
// Each is a copy of the first relationship of Jogviszonyok, with the start 2015.01.01 and no end,
// given to another employee. As `jvssz` is 1 in all of them, only the employee's code tells them
// apart: a window that looked for the relationship number alone would open employee 1's.
std::vector<JVtype> NevesJogviszonyok() {
  std::vector<JVtype> v;
  for (int32_t i = 1; i <= static_cast<int32_t>(kNevek.size()); ++i) {
    JVtype j = Jogviszonyok()[0];
    j.ssz = i;
    j.jvssz = 1;
    j.azon = "0-20-150101-00" + std::to_string(i);
    v.push_back(j);
  }
  return v;
}
// The family name of employee `ssz` among NevesDolgozok.
std::string NevesNev(int32_t ssz) {
  // Turns the code of the record a window opened back into the name the test expects, 2 giving
  // "Kovács [1]". A code that belongs to none of the four gives "", which the test takes for
  // nothing having been acted on.
  for (const DOLGOZOKtype& d : NevesDolgozok())
    if (d.ssz == ssz) return Levag(d.vez_nev1);
  return "";
}

// The garnishment whose splits the split window lists.
void BontottLetiltas() {
  // Sets the current garnishment in the global TARTKOTrek to the employee and decision number that
  // Bontasok writes. The number goes through HatszIgazitas in both places, so the two forms agree.
  // It has to run before the split window is shown.
  TARTKOTalapertek();
  TARTKOTrek.ssz = 17;
  TARTKOTrek.hatsz = HatszIgazitas("PK-1");
}

// The fixture behind the table of windows. The table's functions stand outside the class and get
// the fixture by reference, so the paths and sample records they need are public here.
class ListaSorKulcs : public kit::TestEnv {
 public:
  // Runs once for the whole test, not once for each window: all the entries share one company
  // folder and the same global records. An entry must therefore write its own files and set the
  // globals it relies on, and may not count on what SetUp left. Employee 17 is the owner in
  // Bontasok and Jogviszonyok as well.
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    BelepesAllapot = 101;
    DOLGOZOKalapertek();
    DOLGOZOKrek.ssz = 17;
    DOLGOZOKrek.vez_nev1 = "Nagy";
    DOLGOZOKrek.ker_nev1 = "Anna";
  }

  // One window's act: writes its file from kNevek, chooses line `valasztott`, lets the colleague
  // act, then acts; answers the name of the record acted on, "" when nothing was acted on.
  struct Ablak {
    // The source file and the button are used in the failure trace only; they play no part in
    // finding or driving the window.
    const char* forras;
    const char* muvelet;
    // Takes the fixture, the chosen line counted from 0, and the colleague's act. The answer has
    // to be what was really opened, stored or removed, not what was clicked, as the test compares
    // it with the line's name.
    std::function<std::string(ListaSorKulcs&, int, Kollega)> fut;
    // Indexed by the same line number as `fut` gets, so the order must be that in which the entry
    // writes its records. An entry leaves it out when its lines show the names of kNevek.
    std::vector<std::string> nevek = kNevek;  // what names each record on its line and in a refusal
  };

  std::string Munkamappa() const { return W; }
  // A development installation, where the garnishment lists show their delete button.
  void Fejleszto() {
    // The settings are loaded again after the file is written, since the file alone would not
    // change those already in memory. The call has to come before the window is shown. Nothing
    // here undoes it, so the setting stays for the entries that run later in the same test.
    kit::WriteText(P + "/telepites.txt", "fejleszto_munkakonyvtar=" + platform::os::BaseName(W) + "\n");
    TelepitesiBeallitasokBetoltese();
  }
  std::string Db() { return EvFajl("TOBBESFOGL.DTA"); }
  std::vector<TFtype> Foglalkoztatok() {
    std::vector<TFtype> v;
    for (size_t i = 0; i < kNevek.size(); ++i) v.push_back(Foglalkoztato(static_cast<int32_t>(i + 1), kNevek[i]));
    return v;
  }
  std::string Jogcimfajl() { return WFajl("JOGC" + AdatEv + ".DTA"); }
  std::vector<JRtype> Jogcimek() {
    std::vector<JRtype> v;
    for (size_t i = 0; i < kNevek.size(); ++i) v.push_back(Jogcim(std::to_string(1101 + i * 10), kNevek[i]));
    return v;
  }
};

// The entries share one shape: write the file, show the window, choose a line, rewrite the file
// behind the window's back, press the button, close. Where the button opens an editor, the entry
// answers with what the editor showed; where it deletes, with the name of the record now missing
// from the file. If the window refuses, the editor never opens or nothing is missing, and the
// answer stays "". A new entry has to keep to that, or the test can't tell a refusal from an act.
std::vector<ListaSorKulcs::Ablak> Ablakok() {
  using A = ListaSorKulcs::Ablak;
  return {
      A{"masterdata/otheremployers/TTFform.cpp", "Módosít",
        [](ListaSorKulcs& t, int v, Kollega k) {
          kit::WriteRecords<TFtype>(t.Db(), t.Foglalkoztatok());
          ui::Ablak<TTFform>().dolgozo = ui::Ablak<TTFform>().jogviszony = 0;
          std::string mutatott;
          kit::Drive<TTFform>([&](TTFform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<TFtype>(t.Db(), Utana(t.Foglalkoztatok(), k, v));
            // Set up before the click, because the editor opens and closes within it. The handler
            // notes the name and cancels, so the entry checks which record was opened and stores
            // nothing. If the window refuses, the handler doesn't run and `mutatott` stays empty.
            h::OnEveryShow<TTFlapForm>([&](TTFlapForm& lap) {
              mutatott = lap.Enev.Text;
              h::Click(lap.MegseGomb);
            });
            h::Click(f.ModositGomb);
            h::Click(f.BezarasGomb);
          });
          return mutatott;
        }},
      A{"masterdata/otheremployers/TTFform.cpp", "Töröl",
        [](ListaSorKulcs& t, int v, Kollega k) {
          kit::WriteRecords<TFtype>(t.Db(), t.Foglalkoztatok());
          ui::Ablak<TTFform>().dolgozo = ui::Ablak<TTFform>().jogviszony = 0;
          const auto utana = Utana(t.Foglalkoztatok(), k, v);
          kit::Drive<TTFform>([&](TTFform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<TFtype>(t.Db(), utana);
            h::Click(f.TorlesGomb);
            h::Click(f.BezarasGomb);
          });
          return Torolt(utana, kit::ReadRecords<TFtype>(t.Db()));
        }},
      A{"masterdata/otheremployers/TTFlapForm.cpp", "F1: a foglalkoztató átvétele",
        [](ListaSorKulcs& t, int v, Kollega k) {
          kit::WriteRecords<TFtype>(t.Db(), t.Foglalkoztatok());
          TOBBESFOGLalapertek();
          auto& lap = ui::Ablak<TTFlapForm>();
          lap.pozicio = -1;
          lap.dolgozo = 17;
          lap.jogviszony = 1;
          std::string atvett;
          kit::Drive<TTFlapForm>([&](TTFlapForm& l) {
            // The picker opens while F1 is being handled, so what to do in it has to be laid down
            // before the key is pressed. Here it is the picker's list that goes stale: the
            // colleague's write falls between the choice in it and its own button.
            h::OnShow<TFelbukkano>([&](TFelbukkano& c) {
              h::Select(c.ListBox1, v);
              kit::WriteRecords<TFtype>(t.Db(), Utana(t.Foglalkoztatok(), k, v));
              h::Click(c.KivalasztGomb);
            });
            h::Press(l.Enev, ui::VK_F1);
            // Read after the picker has closed and before the editor is cancelled. When the picker
            // refuses, the field must still be empty for the test to see a refusal, which is why
            // the editor is opened on a fresh record and not on an existing employer.
            atvett = l.Enev.Text;
            h::Click(l.MegseGomb);
          });
          return atvett;
        }},
      A{"masterdata/wageitems/TJRform.cpp", "Módosít",
        [](ListaSorKulcs& t, int v, Kollega k) {
          kit::WriteRecords<JRtype>(t.Jogcimfajl(), t.Jogcimek());
          auto& l = ui::Ablak<TJRform>();
          l.melyiket = 0;
          l.ok = true;
          std::string mutatott;
          kit::Drive<TJRform>([&](TJRform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<JRtype>(t.Jogcimfajl(), Utana(t.Jogcimek(), k, v));
            h::OnEveryShow<TJRlapForm>([&](TJRlapForm& lap) {
              // No editor is cancelled through this branch of the file alone: the text is read as
              // the editor shows it and compared exactly with the name, so any filling of the
              // field would make the entry fail.
              mutatott = lap.ENev.Text;
              h::Click(lap.MegseGomb);
            });
            h::Click(f.ModositGomb);
            h::Click(f.MegseGomb);
          });
          return mutatott;
        }},
      A{"masterdata/wageitems/TJRform.cpp", "Töröl",
        [](ListaSorKulcs& t, int v, Kollega k) {
          kit::WriteRecords<JRtype>(t.Jogcimfajl(), t.Jogcimek());
          auto& l = ui::Ablak<TJRform>();
          l.melyiket = 0;
          l.ok = true;
          const auto utana = Utana(t.Jogcimek(), k, v);
          kit::Drive<TJRform>([&](TJRform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<JRtype>(t.Jogcimfajl(), utana);
            h::Click(f.TorlesGomb);
            h::Click(f.MegseGomb);
          });
          return Torolt(utana, kit::ReadRecords<JRtype>(t.Jogcimfajl()));
        }},
      A{"masterdata/employees/TDRform.cpp", "Módosít",
        [](ListaSorKulcs&, int v, Kollega k) {
          std::vector<DOLGOZOKtype> elotte;
          for (size_t i = 0; i < kNevek.size(); ++i) {
            // Uses the same global DOLGOZOKrek that SetUp gave to employee 17. Entries further
            // down that list one employee's records therefore set its `ssz` to 17 again before
            // showing their window.
            DOLGOZOKalapertek();
            DOLGOZOKtype d = DOLGOZOKrek;
            d.ssz = static_cast<int32_t>(i + 1);
            d.vez_nev1 = BalraIgazit(kNevek[i], 40);
            d.ker_nev1 = BalraIgazit("Anna", 40);
            d.szulido = UresDatum;
            d.allamp = "HU";
            elotte.push_back(d);
          }
          kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), elotte);
          std::string mutatott;
          kit::Drive<TDRform>([&](TDRform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), Utana(elotte, k, v));
            h::OnEveryShow<TDRlapForm>([&](TDRlapForm& lap) {
              mutatott = lap.Evez_nev1.Text;
              h::Click(lap.MegseGomb);
            });
            h::Click(f.ModositGomb);
          });
          return mutatott;
        }},
      A{"masterdata/garnishments/TTKform.cpp", "Módosít",
        [](ListaSorKulcs&, int v, Kollega k) {
          DOLGOZOKrek.ssz = 17;  // the employee whose garnishments the window lists
          std::vector<TKtype> elotte;
          for (size_t i = 0; i < kNevek.size(); ++i) {
            TARTKOTalapertek();
            TKtype t = TARTKOTrek;
            t.ssz = 17;
            // The decision numbers run from PK-1 to PK-4, so each garnishment of employee 17 has
            // its own, while the name to be checked is the beneficiary's.
            t.hatsz = HatszIgazitas("PK-" + std::to_string(i + 1));
            t.kelte = "2015.01.10";
            t.kedvn = kNevek[i];
            elotte.push_back(t);
          }
          const std::string fajl = CegFajl("TARTASIKOT.DTA");
          kit::WriteRecords<TKtype>(fajl, elotte);
          std::string mutatott;
          kit::Drive<TTKform>([&](TTKform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<TKtype>(fajl, Utana(elotte, k, v));
            h::OnEveryShow<TTKlapForm>([&](TTKlapForm& lap) {
              mutatott = lap.Ekedvn.Text;
              h::Click(lap.MegseGomb);
            });
            h::Click(f.ModositGomb);
            h::Click(f.BezarasGomb);
          });
          return mutatott;
        }},
      A{"masterdata/garnishments/TTKBform.cpp", "Módosít",
        [](ListaSorKulcs&, int v, Kollega k) {
          BontottLetiltas();
          const std::string fajl = CegFajl("TARTKOTBONTAS.DTA");
          kit::WriteRecords<TKBtype>(fajl, Bontasok());
          std::string mutatott;
          kit::Drive<TTKBform>([&](TTKBform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<TKBtype>(fajl, Utana(Bontasok(), k, v));
            h::OnEveryShow<TTKBlapForm>([&](TTKBlapForm& lap) {
              mutatott = lap.Ekedvn.Text;
              h::Click(lap.MegseGomb);
            });
            h::Click(f.ModositGomb);
            h::Click(f.BezarasGomb);
          });
          return mutatott;
        }},
      A{"masterdata/garnishments/TTKBform.cpp", "Töröl",
        [](ListaSorKulcs&, int v, Kollega k) {
          BontottLetiltas();
          const std::string fajl = CegFajl("TARTKOTBONTAS.DTA");
          kit::WriteRecords<TKBtype>(fajl, Bontasok());
          const auto utana = Utana(Bontasok(), k, v);
          kit::Drive<TTKBform>([&](TTKBform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<TKBtype>(fajl, utana);
            h::Click(f.TorlesGomb);
            h::Click(f.BezarasGomb);
          });
          // The beneficiary's name serves as both key and answer, the four names being distinct.
          // The key is compared as stored, and only the answer goes through Levag to match the
          // expected name.
          return FajlbolTorolt(fajl, utana, [](const TKBtype& x) { return x.kedvn; },
                               [](const TKBtype& x) { return Levag(x.kedvn); });
        }},
      A{"masterdata/relationships/TJVform.cpp", "Módosít",
        [](ListaSorKulcs&, int v, Kollega k) {
          DOLGOZOKrek.ssz = 17;  // the employee whose relationships the window lists
          const std::string fajl = EvFajl("JOGVISZ.DTA");
          kit::WriteRecords<JVtype>(fajl, Jogviszonyok());
          std::string mutatott;
          kit::Drive<TJVform>([&](TJVform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<JVtype>(fajl, Utana(Jogviszonyok(), k, v));
            h::OnEveryShow<TJVlapForm>([&](TJVlapForm& lap) {
              // Taken from the global JOGVISZrek while the editor is open, not from a field of the
              // editor: the record loaded for editing is what counts. It must be read inside the
              // handler, since the global may hold anything when no editor opens.
              mutatott = FoglKodKijelzes(JOGVISZrek.azon);
              h::Click(lap.MegseGomb);
            });
            h::Click(f.ModositGomb);
            h::Click(f.BezarasGomb);
          });
          return mutatott;
        },
        // A relationship's line shows its identifier.
        JogviszonyAzonositok()},
      A{"masterdata/relationships/TJVform.cpp", "Töröl",
        [](ListaSorKulcs&, int v, Kollega k) {
          DOLGOZOKrek.ssz = 17;
          const std::string fajl = EvFajl("JOGVISZ.DTA");
          kit::WriteRecords<JVtype>(fajl, Jogviszonyok());
          const auto utana = Utana(Jogviszonyok(), k, v);
          kit::Drive<TJVform>([&](TJVform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<JVtype>(fajl, utana);
            h::Click(f.TorlesGomb);
            h::Click(f.BezarasGomb);
          });
          // Matched by relationship number but answered with the displayed identifier, because
          // that is what the line and a refusal are expected to show.
          return FajlbolTorolt(fajl, utana, [](const JVtype& x) { return x.jvssz; },
                               [](const JVtype& x) { return FoglKodKijelzes(x.azon); });
        },
        JogviszonyAzonositok()},
      A{"masterdata/bankaccounts/TDolgBankForm.cpp", "Töröl",
        [](ListaSorKulcs&, int v, Kollega k) {
          DOLGOZOKrek.ssz = 17;  // the employee whose accounts the window lists
          std::vector<DBtype> elotte;
          for (size_t i = 0; i < kNevek.size(); ++i) {
            DOLGBANKalapertek();
            DBtype r = DOLGBANKrek;
            r.ssz = 17;
            r.szla = "1111111" + std::to_string(i + 1) + "-00000000-00000000";
            r.szaz = 25;
            r.vege = UresDatum;
            r.bnev = kNevek[i];
            elotte.push_back(r);
          }
          const std::string fajl = EvFajl("DOLGBANK.DTA");
          kit::WriteRecords<DBtype>(fajl, elotte);
          const auto utana = Utana(elotte, k, v);
          kit::Drive<TDolgBankForm>([&](TDolgBankForm& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<DBtype>(fajl, utana);
            h::Click(f.TorlesGomb);
          });
          return FajlbolTorolt(fajl, utana, [](const DBtype& x) { return x.szla; },
                               [](const DBtype& x) { return x.szla; });
        },
        // An account's line shows its number, not its bank's name.
        {"11111111-00000000-00000000", "11111112-00000000-00000000", "11111113-00000000-00000000",
         "11111114-00000000-00000000"}},
      A{"masterdata/funds/PenztarAblakok.cpp", "Töröl",
        [](ListaSorKulcs&, int v, Kollega k) {
          DOLGOZOKrek.ssz = 17;  // the employee whose memberships the window lists
          std::vector<EGPtype> elotte;
          for (size_t i = 0; i < kNevek.size(); ++i) {
            DOLGEGPalapertek();
            EGPtype r = DOLGEGPrek;
            r.ssz = 17;
            // Gives the codes E100 to E103, one for each membership, so employee 17 never has two
            // under the same code.
            r.kod = "E10" + std::to_string(i);
            r.nev = kNevek[i];
            r.kezd = "2015.01.01";
            r.vege = UresDatum;
            elotte.push_back(r);
          }
          const std::string fajl = EvFajl("DOLGEGP.DTA");
          kit::WriteRecords<EGPtype>(fajl, elotte);
          const auto utana = Utana(elotte, k, v);
          kit::Drive<TEGPform>([&](TEGPform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<EGPtype>(fajl, utana);
            h::Click(f.TorlesGomb);
            h::Click(f.BezarasGomb);
          });
          return Torolt(utana, kit::ReadRecords<EGPtype>(fajl));
        }},
      A{"masterdata/worknumbers/TMunkaSZform.cpp", "Módosít",
        [](ListaSorKulcs&, int v, Kollega k) {
          const std::string fajl = EvFajl("MSZAMOK.DTA");
          const auto elotte = Negy<MSZAMOKtype>(Munkaszam);
          kit::WriteRecords<MSZAMOKtype>(fajl, elotte);
          std::string mutatott;
          kit::Drive<TMunkaSZform>([&](TMunkaSZform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<MSZAMOKtype>(fajl, Utana(elotte, k, v));
            h::OnEveryShow<TMUSZlapForm>([&](TMUSZlapForm& lap) {
              mutatott = lap.Enev.Text;
              h::Click(lap.MegseGomb);
            });
            h::Click(f.ModositGomb);
            h::Click(f.BezarasGomb);
          });
          return mutatott;
        }},
      A{"masterdata/worknumbers/TMunkaSZform.cpp", "Töröl",
        [](ListaSorKulcs&, int v, Kollega k) {
          const std::string fajl = EvFajl("MSZAMOK.DTA");
          const auto utana = Utana(Negy<MSZAMOKtype>(Munkaszam), k, v);
          kit::WriteRecords<MSZAMOKtype>(fajl, Negy<MSZAMOKtype>(Munkaszam));
          kit::Drive<TMunkaSZform>([&](TMunkaSZform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<MSZAMOKtype>(fajl, utana);
            h::Click(f.TorlesGomb);
            h::Click(f.BezarasGomb);
          });
          return Torolt(utana, kit::ReadRecords<MSZAMOKtype>(fajl));
        }},
      A{"payout/posting/TTKbeallForm.cpp", "Módosít",
        [](ListaSorKulcs&, int v, Kollega k) {
          const auto elotte = Negy<KONTtype>(Kontirszabaly);
          kit::WriteRecords<KONTtype>(KontFajl(), elotte);
          std::string mutatott;
          kit::Drive<TTKbeallForm>([&](TTKbeallForm& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<KONTtype>(KontFajl(), Utana(elotte, k, v));
            h::OnEveryShow<TKontRekForm>([&](TKontRekForm& lap) {
              mutatott = lap.ENev.Text;
              h::Click(lap.MegseGomb);
            });
            h::Click(f.ModositGomb);
            h::Click(f.BezarasGomb);
          });
          return mutatott;
        }},
      A{"payout/posting/TTKbeallForm.cpp", "Töröl",
        [](ListaSorKulcs&, int v, Kollega k) {
          const auto utana = Utana(Negy<KONTtype>(Kontirszabaly), k, v);
          kit::WriteRecords<KONTtype>(KontFajl(), Negy<KONTtype>(Kontirszabaly));
          kit::Drive<TTKbeallForm>([&](TTKbeallForm& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<KONTtype>(KontFajl(), utana);
            h::Click(f.TorlesGomb);
            h::Click(f.BezarasGomb);
          });
          return Torolt(utana, kit::ReadRecords<KONTtype>(KontFajl()));
        }},
      A{"masterdata/datasheets/TTablaDefForm.cpp", "Törlés",
        [](ListaSorKulcs& t, int v, Kollega k) {
          const std::string fajl = t.Munkamappa() + "/ADATLAP2015.DEF";
          const auto elotte = Negy<TABLADEFtype>(TablaSor);
          const auto utana = Utana(elotte, k, v);
          kit::WriteRecords<TABLADEFtype>(fajl, elotte);
          // This window is opened from another one, so its handler is laid down first and the
          // outer window is driven after it. The whole act, from choice to deletion, happens
          // inside the handler, while the outer window is still waiting for this one to close.
          h::OnShow<TTablaDefForm>([&](TTablaDefForm& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<TABLADEFtype>(fajl, utana);
            h::Click(f.TorlesGomb);
            f.Close();
          });
          kit::Drive<TTablaValForm>([](TTablaValForm& f) {
            f.Fire([&f] { f.MegnyitGombClick(); });
            f.Close();
          });
          return Torolt(utana, kit::ReadRecords<TABLADEFtype>(fajl));
        }},
      A{"payroll/results/THJRform.cpp", "a tétel megnyitása",
        [](ListaSorKulcs&, int v, Kollega k) {
          std::vector<JRtype> tetelek;
          // Each item belongs to another employee, 12 to 15, and has another code, 1101 to 1131,
          // so the opened item can be told by either. None of the four shares its owner with a
          // neighbour.
          for (size_t i = 0; i < kNevek.size(); ++i)
            tetelek.push_back(TaroltTetel(static_cast<int32_t>(12 + i), std::to_string(1101 + i * 10), kNevek[i]));
          kit::WriteRecords<JRtype>(EvFajl("BERD03.DTA"), tetelek);
          std::string mutatott;
          kit::Drive<THJRform>([&](THJRform& f) {
            // The month comes before the line, as the items were written to the file of month 3
            // and the line is to be chosen from that month's list.
            h::Select(f.CBhonap, 3);
            h::Select(f.Lista, v);
            kit::WriteRecords<JRtype>(EvFajl("BERD03.DTA"), Utana(tetelek, k, v));
            h::OnEveryShow<TJRlapForm>([&](TJRlapForm& lap) {
              mutatott = lap.ENev.Text;
              h::Click(lap.MegseGomb);
            });
            h::DblClick(f.Lista);
            h::Click(f.BezarasGomb);
          });
          return mutatott;
        }},
      A{"masterdata/relationships/TJVvalForm.cpp", "Kiválaszt",
        [](ListaSorKulcs&, int v, Kollega k) {
          kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), NevesDolgozok());
          kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), NevesJogviszonyok());
          // The window is shown by JogviszonyValasztasa itself and not by the test kit, so the
          // handler has to be in place before that call, which returns only when the window has
          // closed.
          h::OnShow<TJVvalForm>([&](TJVvalForm& f) {
            h::Select(f.JVlista, v);
            kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), Utana(NevesJogviszonyok(), k, v));
            h::Click(f.RendbenGomb);
            // After a refusal the window can still be open, and it would keep JogviszonyValasztasa
            // from returning. Cancelling it ends the call with no choice, which the entry turns
            // into "".
            if (f.Showing()) h::Click(f.MegseGomb);
          });
          const auto valasztott = JogviszonyValasztasa(0);
          return valasztott ? NevesNev(valasztott->jogviszony.ssz) : std::string();
        }},
      A{"masterdata/worknumbers/THaviMSZform.cpp", "Megnyitás",
        [](ListaSorKulcs&, int v, Kollega k) {
          kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), NevesDolgozok());
          kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), NevesJogviszonyok());
          // The relationships written above start on 2015.01.01 and have no end, so they are in
          // force on this working date.
          MunkaDatum = "2015.04.10";
          std::string megnyitott;
          kit::Drive<THaviMSZform>([&](THaviMSZform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), Utana(NevesJogviszonyok(), k, v));
            h::OnEveryShow<TMHSZreszlForm>([&](TMHSZreszlForm& r) {
              // The detail window is opened for the relationship in the global JOGVISZrek, so its
              // employee code tells which line was really opened. NevesNev turns the code into the
              // name on the line.
              megnyitott = NevesNev(JOGVISZrek.ssz);
              r.Close();
            });
            h::Click(f.MegnyitasGomb);
            h::Click(f.BezarasGomb);
          });
          return megnyitott;
        }},
      A{"masterdata/jobentries/TJVMform.cpp", "Módosít",
        [](ListaSorKulcs&, int v, Kollega k) {
          // The window lists the job entries of the current relationship, so the global is set
          // first and the four entries are derived from it by ElsoMunkaBejegyzes. They belong to
          // the same relationship and differ only in their number, 1 to 4, and their job title,
          // which holds the name to be checked.
          JOGVISZrek = Jogviszonyok()[0];
          JOGVISZrek.jelleg = 20;
          std::vector<JVMtype> elotte;
          for (size_t i = 0; i < kNevek.size(); ++i) {
            JVMtype m = ElsoMunkaBejegyzes(JOGVISZrek);
            m.JVMssz = static_cast<int32_t>(i + 1);
            m.munkakor = kNevek[i];
            elotte.push_back(m);
          }
          kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), elotte);
          ui::Ablak<TJVMform>().ok = true;
          std::string mutatott;
          kit::Drive<TJVMform>([&](TJVMform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), Utana(elotte, k, v));
            h::OnEveryShow<TJVMlapForm>([&](TJVMlapForm& lap) {
              mutatott = Levag(lap.EMKor.Text);
              lap.Close();
            });
            h::Click(f.ModositGomb);
            h::Click(f.BezarasGomb);
          });
          return mutatott;
        }},
      A{"maintenance/garnishmentlistform/TTKBAform.cpp", "Törlés",
        [](ListaSorKulcs& t, int v, Kollega k) {
          t.Fejleszto();
          const std::string fajl = Utvonal(kTKBAfajl);
          std::vector<TKBtype> elotte = Bontasok();
          // Bontasok leaves the month unset, so it is given here, the same for all four; the
          // beneficiary is still what tells them apart.
          for (TKBtype& b : elotte) b.ho = 3;
          kit::WriteRecords<TKBtype>(fajl, elotte);
          const auto utana = Utana(elotte, k, v);
          kit::Drive<TTKBAform>([&](TTKBAform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<TKBtype>(fajl, utana);
            h::Click(f.TorlesGomb);
            h::Click(f.BezarasGomb);
          });
          return FajlbolTorolt(fajl, utana, [](const TKBtype& x) { return x.kedvn; },
                               [](const TKBtype& x) { return Levag(x.kedvn); });
        }},
      A{"maintenance/garnishmentlistform/TTKDBform.cpp", "Törlés",
        [](ListaSorKulcs& t, int v, Kollega k) {
          t.Fejleszto();
          const std::string fajl = Utvonal(kTARTKOTMOZGfajl);
          std::vector<TKMtype> elotte;
          for (size_t i = 0; i < kNevek.size(); ++i) {
            TKMtype m;
            m.ssz = 17;
            m.jvssz = 1;
            m.hanyadik = 1;
            m.ev = 2015;
            m.ho = 3;
            m.hatsz = kNevek[i];  // a decision's number as the clerk typed it
            m.osszeg = 1000;
            elotte.push_back(m);
          }
          kit::WriteRecords<TKMtype>(fajl, elotte);
          const auto utana = Utana(elotte, k, v);
          kit::Drive<TTKDBform>([&](TTKDBform& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<TKMtype>(fajl, utana);
            h::Click(f.TorlesGomb);
            h::Click(f.BezarasGomb);
          });
          return FajlbolTorolt(fajl, utana, [](const TKMtype& x) { return x.hatsz; },
                               [](const TKMtype& x) { return Levag(x.hatsz); });
        }},
      A{"maintenance/closing/TBJlistaForm.cpp", "a számfejtés megnyitása",
        [](ListaSorKulcs&, int v, Kollega k) {
          kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), NevesDolgozok());
          std::vector<BJtype> elotte;
          // One result for each of the employees 1 to 4, with the same figures in all, so a
          // wrongly opened result shows itself only by its employee code. The file is that of
          // month 3, which is why month 3 is chosen in the window below.
          for (int32_t i = 1; i <= static_cast<int32_t>(kNevek.size()); ++i) elotte.push_back(karb::Eredmeny(i, 1, 1, 1));
          const std::string fajl = EvFajl("BERJ03.DTA");
          kit::WriteRecords<BJtype>(fajl, elotte);
          std::string mutatott;
          kit::Drive<TBJlistaForm>([&](TBJlistaForm& f) {
            h::Select(f.CBhonap, 3);
            h::Select(f.Lista, v);
            kit::WriteRecords<BJtype>(fajl, Utana(elotte, k, v));
            h::OnEveryShow<TBJreszlForm>([&](TBJreszlForm& r) {
              mutatott = NevesNev(r.berj.ssz);
              r.Close();
            });
            h::DblClick(f.Lista);
            h::Click(f.BezarasGomb);
          });
          return mutatott;
        }},
      A{"masterdata/datasheets/TAdatbeForm.cpp", "a sor megnyitása és rögzítése",
        [](ListaSorKulcs& t, int v, Kollega k) {
          // The sheet's rows come from the definitions; the colleague rewrites the shared sheet
          // storing another relationship's opening data.
          std::vector<TABLADEFtype> sorok;
          // Opening data of relationship 1 of employee 3, while the window is opened for
          // relationship 2 of employee 7. The colleague's sort or deletion thus moves only rows
          // that are not the clerk's, and the value 5 keeps them apart from the 1234 the clerk
          // enters.
          std::vector<ADATLAPtype> masik;
          for (size_t i = 0; i < kNevek.size(); ++i) {
            TABLADEFtype d;
            // One digit and seven spaces, 8 characters in all. The digit is the place in kNevek
            // plus one, and the search at the end of this entry relies on that to get from the
            // stored row back to its name.
            d.kod = std::to_string(i + 1) + std::string(7, ' ');
            d.nev = kNevek[i];
            d.enged.fill(true);
            sorok.push_back(d);
            ADATLAPtype r;
            r.ssz = 3;
            r.jvssz = 1;
            r.kod = d.kod;
            r.nev = d.nev;
            r.ertek[0] = 5;
            masik.push_back(r);
          }
          kit::WriteRecords<TABLADEFtype>(t.Munkamappa() + "/ADATLAP2015.DEF", sorok);
          const std::string fajl = EvFajl("ADATLAP2015.DTA");
          kit::WriteRecords<ADATLAPtype>(fajl, masik);
          JOGVISZrek = JVtype{};
          JOGVISZrek.ssz = 7;
          JOGVISZrek.jvssz = 2;
          ui::Ablak<TAdatbeForm>().fnev = "ADATLAP2015";
          kit::Drive<TAdatbeForm>([&](TAdatbeForm& f) {
            h::Select(f.Lista, v);
            kit::WriteRecords<ADATLAPtype>(fajl, Utana(masik, k, v));
            // Here the editor is saved and not cancelled, because the entry checks where the value
            // lands in the file and not only which row was opened.
            h::OnShow<TAdatbeLapForm>([](TAdatbeLapForm& l) {
              h::Fill(*l.Edit[0], "1234");
              h::Click(*l.RogzitesGomb);
            });
            h::DblClick(f.Lista);
            h::Click(f.RogzitesGomb);
            // If the save was refused the window is still open and has unsaved data, so closing it
            // may bring up a question. The answer is queued only in this case: queued without
            // need, it would be left over and the test's last check would fail.
            if (f.Showing()) {
              h::QueueYes();
              h::Click(f.BezarasGomb);
            }
          });
          // Finds the row stored for employee 7 with the entered value, wherever it stands in the
          // file. std::stoi stops at the spaces, so the code "2" with its filling gives 2, and
          // place 1 is "Kovács [1]". A number outside 1 to 4 makes `at` throw instead of naming a
          // wrong row.
          for (const ADATLAPtype& r : kit::ReadRecords<ADATLAPtype>(fajl))
            if (r.ssz == 7 && r.ertek[0] == 1234) return kNevek.at(static_cast<size_t>(std::stoi(r.kod) - 1));
          return std::string();
        }},
  };
}

}  // namespace

// Each window, each colleague's act, and the clerk's line "Kovács [1]" or "[Dr] Kovács": the act
// lands on the chosen record, or is refused with the chosen line named; never on another record.
TEST_F(ListaSorKulcs, EachListWindowActsOnTheChosenRecordOrRefusesNamingIt) {
  for (const Ablak& a : Ablakok()) {
    for (Kollega k : {Kollega::Rendez, Kollega::ElotteTorol, Kollega::ATorol}) {
      for (int v : {1, 2}) {
        const std::string& nev = a.nevek[static_cast<size_t>(v)];
        SCOPED_TRACE(std::string(a.forras) + " " + a.muvelet + ", " + KollegaNev(k) + ", line " + nev);
        // Must come before the answer below is set and the window is run, so that messages,
        // handlers and queued answers of the previous round can't count for this one.
        h::Reset();
        // A deletion's question, where one is asked before the act, is answered "Igen".
        h::OnQuestion([](const std::string&) { return true; });
        const std::string tett = a.fut(*this, v, k);
        // Taken once the window has closed, so it holds the messages of the whole act. A refusal
        // counts as naming the line only if one message contains the expected text in full,
        // brackets included.
        const auto uzenetek = h::Messages();
        const bool megnevezte = std::any_of(uzenetek.begin(), uzenetek.end(), [&](const std::string& m) {
          return m.find(nev) != std::string::npos;
        });
        // A record still there is acted on, whatever its name holds: a refusal for a moved one
        // would lock it out. A record gone may still open in an editor as listed (its save then
        // refuses it), or is refused naming the line.
        if (k != Kollega::ATorol) {
          // Both a wrong record and a refusal fail here: the first gives another name and the
          // second "". The messages are printed with the failure so that the cause of a refusal
          // can be read.
          EXPECT_EQ(tett, nev) << testing::PrintToString(uzenetek);
        } else {
          EXPECT_TRUE(tett == nev || tett.empty()) << tett;
          if (tett.empty()) {
            EXPECT_TRUE(megnevezte) << testing::PrintToString(uzenetek);
          }
        }
        // Checked in each round, since the reset at the start of the next one would wipe out an
        // answer that no window had asked for.
        EXPECT_TRUE(kit::AllAnswered());
      }
    }
  }
}
