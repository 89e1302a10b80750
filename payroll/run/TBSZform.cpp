/*
 * Runs the payroll window: the upper list shows the relationships and job entries in force in a
 * month, the lower one the calculations recorded for the chosen line. JogviszonyLista fills the
 * upper list; JVlistaClick reads the chosen records into jogviszony_ and munka_, and
 * BJlistaBetoltes lists their calculations from these. Lines carry record numbers, while
 * listazottJogviszonyok_ and listazottSzamfejtesek_ keep what stood there at listing time, so that
 * a moved or changed record can be noticed. Opening, deleting and printing start from the chosen
 * calculation or from the checked lines, and what changes a calculation reloads the lower list.
 */
#include "payroll/run/TBSZform.h"

#include "payroll/engine/SzamfejtesAlapja.h"
#include "core/company/Kezelok.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "core/dialogs/THelpForm.h"
#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/files/DolgozoRekordHelyek.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RecordFile.h"
#include "core/files/RekordMuveletek.h"
#include "core/print/NyomtUnit.h"
#include "core/settings/AlapBeallitasok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "masterdata/sorts/Rendezesek.h"
#include "masterdata/sorts/TRendezForm.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payroll/AdatFajlok.h"
#include "payroll/NyersRekordok.h"
#include "payroll/calculation/SzamfejtesTorlesMenete.h"
#include "payroll/calculation/TNormSZform.h"
#include "payroll/payslips/Berlap.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/run/TIRSZbekForm.h"
#include "payroll/simplified/EgyszerusitettFajtak.h"
#include "payroll/simplified/TEgyszForm.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

// While this is empty, BJlistaClick keeps EgyszKilepoGomb disabled. It receives only the month, so
// the records it works on must be in the shared globals first, where EgyszKilepoGombClick puts
// them.
std::function<void(int honap)> EgyszerusitettNyomtatasok;

namespace {

// The check boxes stand before the lines; the heading starts where the lines' text does.
const std::string kJelolonyi(3, ' ');

// The headings are aligned by hand with the widths in JVlistaSor and BJlistaSor; a column changed
// there has to be changed here.
const char* const kJVfejlec =
    "SSz. JV JVM Dolgozó név                    FEOR     Munkakör             Érvényes kezdete-vége Jelleg";
const char* const kBJfejlec =
    "Ssz.   Jövedelem Dolgozói NYJ Dolgozói EBJ Dolgozói MPJ  SZJA előleg Egyéb levon.  Kifizetendő Munk.fizetendő "
    "Egysz.fogl.";
const char* const kHonapSugo =
    "Válasszon hónapot, majd Nyomjon ENTER-t vagy kattintson a JOGVISZONY LISTA BETÖLTÉSE gombra!";
const char* const kJVsugo =
    "Új számfejtéshez válassza ki a dolgozót, majd nyomja meg a \"+\" gombot a billentyűzeten,\rvagy kattintson az "
    "\"Új számfejtés\" gombra a bal alsó sarokban!\r\rA már rögzített számfejtésekre (alsó lista) az ENTER gombbal "
    "ugorhat.";
const char* const kBJsugo = "ENTER megnyitja a kiválasztott számfejtést, ESC visszalép a felső jogviszony listára";
const char* const kNincsDolgozo = "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

std::string Szam(int64_t v) { return std::to_string(v); }
std::string J(int64_t v, int szel) { return JobbraIgazit(std::to_string(v), szel); }
// Year and month of a date, which compare in time order as text. A shorter or empty value comes
// back as it is instead of failing in substr.
std::string Ho7(const std::string& d) { return d.substr(0, std::min<size_t>(7, d.size())); }
bool VanDatum(const std::string& d) { return !Levag(d).empty() && !DatumUres(d); }

// The kind's name without the insurance code in brackets.
std::string Zarojel(const std::string& s) {
  // "Alkalmi (12) munka" gives "Alkalmi munka": the part before the bracket and the part after it
  // are trimmed and joined by one space. With no closing bracket everything from the opening one
  // is dropped.
  const size_t i = s.find('(');
  if (i == std::string::npos) return Levag(s);
  const size_t j = s.find(')', i);
  return Levag(Levag(s.substr(0, i)) + (j == std::string::npos ? std::string() : " " + Levag(s.substr(j + 1))));
}

// The first employee record of the code in the file at `ut`, the only one decoded: the window
// needs one employee, and a large office's employees decoded whole cost many times their reading.
std::optional<DOLGOZOKtype> Dolgozo(const std::string& ut, int32_t ssz) {
  static const size_t hely = EgeszMezoHelye<DOLGOZOKtype>("ssz");
  std::optional<DOLGOZOKtype> d;
  ForEachRecord(ut, DOLGOZOKtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    // The walk goes on to the end of the file, but once `d` is filled no later record with the
    // same code can replace it.
    if (!d && rec::GetI32(p + hely) == ssz) d.emplace().FromBytes(p);
  });
  return d;
}

// Record `n` of a file, as a list line names it; nothing when the file has no such record.
template <class R>
std::optional<R> Rekord(const std::string& ut, int64_t n) {
  RecordFile f(R::kSize);
  f.Assign(ut);
  // A line without a record number gives a negative `n`, which is turned away before the file is
  // touched.
  if (n < 0 || !OpenExisting(f)) return std::nullopt;
  OpenForBlock z(f);
  if (n >= f.FileSize()) return std::nullopt;
  R r;
  f.Seek(n);
  f.Read(r);
  return r;
}

std::string Nev(const DOLGOZOKtype& d) { return DolgozoNev(d); }

// Whether the month file still holds the calculation a line showed, byte for byte, at its place
// or wherever a colleague's sort has moved it.
bool SzamfejtesMegvan(const std::string& ut, int64_t n, const BJtype& r) {
  RecordFile f(BJtype::kSize);
  f.Assign(ut);
  if (!OpenExisting(f)) return false;
  OpenForBlock z(f);
  // The listed place is where the search starts, and a negative answer means that no record with
  // these bytes was found.
  return RekordUjrakeres(f, n, AzonosBajtok(r)) >= 0;
}

}  // namespace

std::string JVlistaSor(const DOLGOZOKtype& d, const JVtype& jv, const JVMtype& m, const std::string& vege) {
  return JVlistaSor(d.ssz, Nev(d), jv, m, vege);
}

// `vege` comes separately because the line shows the end that counts, which JogviszonyLista may
// have cut to the relationship's leaving date; `m.JVMvege` is not shown.
std::string JVlistaSor(int32_t ssz, const std::string& nev, const JVtype& jv, const JVMtype& m,
                       const std::string& vege) {
  return J(ssz, 5) + " " + J(jv.jvssz, 2) + " " + J(m.JVMssz, 3) + " " + BalraIgazitVag(nev, 30) + " " +
         BalraIgazit(m.FEOR, 8) + " " + BalraIgazitVag(m.munkakor, 20) + " " + m.JVMkezd + " " + vege + " " +
         BalraIgazitVag(Zarojel(JellegMegnevezes(jv.jelleg)), 40);
}

// Gives two layouts under one heading. A simplified engagement has no separate contributions, so
// its kind and days take the place of four columns: four times 12 characters and the three spaces
// between them make 51.
std::string BJlistaSor(const BJtype& r, int honap) {
  const std::string ho = HoSzoveg(honap);
  if (EgyszerusitettFoglalkoztatas(r)) {
    const auto& fajtak = EgyszerusitettFajtak();
    // The stored kind is an index into the list of kinds; one outside it leaves the name empty and
    // the line is still built.
    const std::string fajta = r.efjell >= 0 && static_cast<size_t>(r.efjell) < fajtak.size()
                                  ? Zarojel(fajtak[static_cast<size_t>(r.efjell)])
                                  : std::string();
    // Both values are days of the month and both count: from "03" to "07" is 7 - 3 + 1 = 5 days.
    const int napok = static_cast<int>(SzamErtek(r.efvege) - SzamErtek(r.efkezd)) + 1;
    return J(r.hanyadik, 3) + " " + SzamFormaz(12, 0, r.kifizj) + " " +
           BalraIgazit(fajta + " (" + Szam(napok) + " nap)", 51) + " " + SzamFormaz(12, 0, r.egyeble) + " " +
           SzamFormaz(12, 0, r.kifizj - r.egyeble) + " " + SzamFormaz(12, 0, r.kozteher) + " " + ho + "." + r.efkezd +
           "-" + ho + "." + r.efvege + "       ";
  }
  const double munkaltatoi = MunkaltatoiTeher(r);
  return J(r.hanyadik, 3) + " " + SzamFormaz(12, 0, BJbrutto(r)) + " " +
         SzamFormaz(12, 0, NyugdCsaladiUtan(r)) + " " + SzamFormaz(12, 0, EgbiztCsaladiUtan(r)) + " " + SzamFormaz(12, 0, r.MEPJD) + " " +
         SzamFormaz(12, 0, LevontSzja(r)) + " " + SzamFormaz(12, 0, r.egyeble + r.LevontEHO) +
         " " + SzamFormaz(12, 0, NettoKifizetendo(r)) + " " + SzamFormaz(14, 0, munkaltatoi) +
         std::string(20, ' ') + "   ";
}

TBSZform::TBSZform() : ui::Form("TBSZform") {
  // Printing and viewing store nothing: they stay open to one whose rights were taken meanwhile.
  NyomtatGomb.Irhat = ui::Control::Iras::Olvas;
  JogosAblak(*this, {kBerszamfejtesJog});
  for (ui::Button* b : {&BezarasGomb, &SegitsegGomb}) b->Irhat = ui::Control::Iras::Olvas;
  Caption = "Bérszámfejtés";
  Width = 1150;
  Height = 720;
  KeyPreview = true;
  OnActivate = On(&TBSZform::FormActivate);
  OnClose = On(&TBSZform::FormClose);
  OnKeyDown = On(&TBSZform::FormKeyDown);
  // The prompt takes index 0, so the months stand at their own numbers and a value below 1 means
  // that none has been chosen.
  CBHonap.Items.Assign(HonapLista("Válasszon hónapot!"));
  CBHonap.DropDownCount = 13;
  CBHonap.OnChange = On(&TBSZform::CBHonapChange);
  CBsugas.OnClick = On(&TBSZform::CBsugasClick);
  JVbetoltGomb.OnClick = On(&TBSZform::JVbetoltGombClick);
  JVfejlec.Caption = kJelolonyi + kJVfejlec;
  BJfejlec.Caption = kBJfejlec;
  // The lines are columns made with spaces, which line up with the headings only in a fixed-pitch
  // font.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&JVfejlec, &JVlista, &BJfejlec, &BJlista})
    c->Font.FixedPitch = true;
  JVlista.OnClick = On(&TBSZform::JVlistaClick);
  JVlista.OnClickCheck = On(&TBSZform::KijeloltNyomtGombBeallit);
  JVlista.OnKeyPress = On(&TBSZform::JVlistaKeyPress);
  JVlista.OnKeyDown = On(&TBSZform::JVlistaKeyDown);
  JVlabel.Alignment = ui::Label::Align::Right;
  BJlista.ShowMarks = true;
  BJlista.OnClick = On(&TBSZform::BJlistaClick);
  BJlista.OnDblClick = On(&TBSZform::MegnyitasGombClick);
  BJlista.OnKeyDown = On(&TBSZform::BJlistaKeyDown);
  Ekivalasztva.ReadOnly = true;
  Ekivalasztva.TabStop = false;
  UjszamfGomb.OnClick = On(&TBSZform::UjszamfGombClick);
  EgyszGomb.OnClick = On(&TBSZform::EgyszGombClick);
  EgyszKilepoGomb.OnClick = On(&TBSZform::EgyszKilepoGombClick);
  MegnyitasGomb.OnClick = On(&TBSZform::MegnyitasGombClick);
  NyomtatGomb.OnClick = On(&TBSZform::NyomtatGombClick);
  TorlesGomb.OnClick = On(&TBSZform::TorlesGombClick);
  SzamfEllGomb.OnClick = On(&TBSZform::SzamfEllGombClick);
  KijeloltNyomtGomb.OnClick = On(&TBSZform::KijeloltNyomtGombClick);
  NemetNyomtGomb.OnClick = On(&TBSZform::NemetNyomtGombClick);
  MindetGomb.OnClick = On(&TBSZform::MindetGombClick);
  EgysemGomb.OnClick = On(&TBSZform::EgysemGombClick);
  ForditGomb.OnClick = On(&TBSZform::ForditGombClick);
  NevsorbaRendezes.OnClick = On(&TBSZform::NevsorbaRendezesClick);
  SSzRendezes.OnClick = On(&TBSZform::SSzRendezesClick);
  SegitsegGomb.OnClick = On(&TBSZform::SegitsegGombClick);
  // Esc closes the window unless a list takes it first (the calculations' list goes back to the
  // relationships, a search typed in the relationships' list is cleared).
  BezarasGomb.Cancel = true;
  BezarasGomb.OnClick = On(&TBSZform::BezarasGombClick);
  Csik.Visible = true;

  search_ = std::make_unique<SearchList>(JVlista, KeresoLabel, TajekLabel, kereso);
  // A line reached by typing has to act like a clicked one, so its records and calculations are
  // loaded as well.
  search_->OnSelect = [this] {
    jvpozi = JVlista.ItemIndex;
    JVlistaClick();
  };
  // Moves on to the first calculation of the chosen relationship. With none recorded the focus
  // stays in the upper list.
  search_->OnChoose = [this] {
    if (BJlista.Items.Empty()) return;
    BJlista.SetFocus();
    BJlista.ItemIndex = 0;
    BJlistaClick();
  };
  search_->OnClose = [this] { Close(); };

  auto& l = Layout();
  l.Row().Add(HonapLabel).Add(CBHonap).Add(JVbetoltGomb).Stretch().Add(CBsugas);
  l.Add(JVcim);
  l.Add(JVfejlec);
  auto& felso = l.Row(3);
  felso.Add(JVlista, 1);
  felso.Column()
      .Add(MindetGomb)
      .Add(EgysemGomb)
      .Add(ForditGomb)
      .Add(SzamfEllGomb)
      .Add(KijeloltNyomtGomb)
      .Add(NemetNyomtGomb)
      .Add(NevsorbaRendezes)
      .Add(SSzRendezes)
      .Stretch();
  l.Row().Add(KeresoLabel).Add(TajekLabel).Stretch().Add(JVlabel);
  l.Add(Ekivalasztva);
  l.Add(BJcim);
  l.Add(BJfejlec);
  l.Add(BJlista, 2);
  l.Row()
      .Add(UjszamfGomb)
      .Add(EgyszGomb)
      .Add(MegnyitasGomb)
      .Add(NyomtatGomb)
      .Add(TorlesGomb)
      .Add(EgyszKilepoGomb)
      .Stretch()
      .Add(Csik)
      .Add(SegitsegGomb)
      .Add(BezarasGomb);
}

// An empty hint switches the help off, so this has to run after every change of CBsugas.
void TBSZform::Sugok() {
  CBHonap.Hint = CBsugas.Checked ? kHonapSugo : "";
  JVlista.Hint = CBsugas.Checked ? kJVsugo : "";
  BJlista.Hint = CBsugas.Checked ? kBJsugo : "";
}

void TBSZform::FormActivate() {
  // The settings are read again at each activation, so the box shows what the file holds and not
  // what this window last saw.
  CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
  CONFIGnyitas();
  CONFIGfile.Seek(0);
  CONFIGfile.Read(CONFIGrek);
  CONFIGfile.Close();
  CBsugas.Checked = CONFIGrek.sugas;
  const int ho = static_cast<int>(SzamErtek(MunkaDatum.substr(std::min<size_t>(5, MunkaDatum.size()), 2)));
  // Offers the month before the working date, as index and month number agree: a date in May gives
  // 4. January would give 0, the prompt, so it is raised to 1.
  CBHonap.ItemIndex = std::clamp(ho - 1, 1, 12);
  CBHonap.Text = CBHonap.Items[CBHonap.ItemIndex];
  search_->Show();
  JVlista.ClearLines();
  BJlista.Items.Clear();
  BJlista.ItemIndex = -1;
  Ekivalasztva.Text.clear();
  JVlabel.Caption.clear();
  // All of these need a line in one of the lists, and both lists are empty at this point.
  for (ui::Button* b : {&UjszamfGomb, &EgyszGomb, &MegnyitasGomb, &NyomtatGomb, &TorlesGomb, &EgyszKilepoGomb,
                        &SzamfEllGomb, &KijeloltNyomtGomb, &NemetNyomtGomb, &MindetGomb, &EgysemGomb, &ForditGomb})
    b->Enabled = false;
  Sugok();
  CBHonap.SetFocus();
}

// The search text is dropped on closing, so the next opening does not begin with an old search.
void TBSZform::FormClose() { kereso.clear(); }

// Enter in the month box only moves to the load button; the list is read when that button is
// pressed.
void TBSZform::FormKeyDown(int& key, ui::Shift) {
  if (key == ui::VK_RETURN && CBHonap.Focused()) {
    key = 0;
    JVbetoltGomb.SetFocus();
  }
}

// The handlers ask Honap() each time they run, so lines left from the earlier month would be
// paired with the files of the new one.
void TBSZform::CBHonapChange() {
  JVlista.ClearLines();
  BJlista.Items.Clear();
  BJlista.ItemIndex = -1;
}

void TBSZform::CBsugasClick() {
  CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
  const bool be = CBsugas.Checked;
  // The setting is changed through a function that sets this one field and leaves the rest of the
  // record it is given alone.
  BeallitasValtoztatas([be](CONFIGtype& c) { c.sugas = be; });
  Sugok();
}

// Writes one line for each job entry of each active relationship that touches the month. With
// `belepesSzerint` the relationship's period is its entry and leaving dates, and lines with a
// calculation are checked; without it the period is JVkezd to JVvege and nothing is checked.
void TBSZform::JogviszonyLista(bool belepesSzerint) {
  JVlista.ClearLines();
  listazottJogviszonyok_.clear();
  BJlista.Items.Clear();
  BJlista.ItemIndex = -1;
  const int honap = Honap();
  const std::string M = AdatEv + "." + HoSzoveg(honap);
  // A large office lists thousands of relationships: employees, job entries and calculations are
  // looked up by employee instead of searched from the start for each. The relationships are taken
  // as they are read, of an employee only the name (the first record of a code names it), and the
  // job entries are kept as their bytes, a job entry decoded only for a relationship in the month.
  static const size_t kDolgozoSsz = EgeszMezoHelye<DOLGOZOKtype>("ssz");
  std::vector<std::pair<int32_t, std::string>> nevek;
  ForEachRecord(
      Utvonal(kDOLGOZOKfajl), DOLGOZOKtype::kSize, [&](int64_t n) { nevek.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) { nevek.emplace_back(rec::GetI32(p + kDolgozoSsz), DolgozoNev(DolgozoNevMezoi(p))); });
  // The sort must be stable: records with the same code stay in file order, and lower_bound then
  // finds the first of them.
  std::stable_sort(nevek.begin(), nevek.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // The job entries are read a piece at a time as the relationships come, from where each
  // employee's lie: the file of a large office held whole would be most of the list's memory.
  DolgozoRekordHelyek munkak(Utvonal(kJOGVMUNKfajl), JVMtype::kSize, DolgozoRekordHelyek::Mod::Futas);
  static const size_t kMunkaJvssz = EgeszMezoHelye<JVMtype>("jvssz");
  // Relationships with at least one calculation in the month. It is filled only for the checking
  // list and stays empty otherwise, so `kesz` is false there.
  std::set<std::pair<int32_t, int32_t>> szamfejtett;
  if (belepesSzerint) {
    static const size_t kBjSsz = EgeszMezoHelye<BJtype>("ssz"), kBjJvssz = EgeszMezoHelye<BJtype>("jvssz");
    ForEachRecord(BERJutvonal(honap), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      szamfejtett.emplace(rec::GetI32(p + kBjSsz), rec::GetI32(p + kBjJvssz));
    });
  }
  size_t i = 0;
  ForEachRecord(Utvonal(kJOGVISZfajl), JVtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    // Counted before any record is skipped, because this is the record number in the file that the
    // line will carry, not the number of lines listed.
    const size_t sorszam = i++;
    JVtype jv;
    jv.FromBytes(p);
    if (!jv.aktiv) return;
    const std::string& kezd = belepesSzerint ? jv.belep : jv.JVkezd;
    const std::string& vege = belepesSzerint ? jv.kilep : jv.JVvege;
    // Only year and month are compared, so a relationship that begins on the last day of the month
    // or ends on its first is still listed. An empty end date never excludes it.
    if (Ho7(kezd) > M) return;
    if (VanDatum(vege) && Ho7(vege) < M) return;
    // The names are sorted by code, so this is a binary search; it may stop at the next higher
    // code, hence the test for equality after it.
    const auto di = std::lower_bound(nevek.begin(), nevek.end(), jv.ssz,
                                     [](const auto& e, int32_t k) { return e.first < k; });
    if (di == nevek.end() || di->first != jv.ssz) {
      ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait(Kód: " + Szam(jv.ssz) + " jogv: " +
                      Szam(jv.jvssz) + ")! Hívja az ügyfélszolgálatot!");
      return;
    }
    const bool kesz = szamfejtett.count({jv.ssz, jv.jvssz}) != 0;
    munkak.SzamozottRekordjai(jv.ssz, [&](int64_t j, const uint8_t* p) {
      // A job entry without a relationship serial belongs to every relationship of the employee.
      const int32_t mjvssz = rec::GetI32(p + kMunkaJvssz);
      if (mjvssz != jv.jvssz && mjvssz != 0) return;
      JVMtype m;
      m.FromBytes(p);
      std::string mvege = m.JVMvege;
      // The job entry cannot outlast the relationship: an open end, or one later than the leaving
      // date, is replaced by that date. An entry open-ended in the file but left on the 15th is
      // shown, and tested against the month, as ending on the 15th.
      if (VanDatum(jv.kilep) && (!VanDatum(mvege) || mvege > jv.kilep)) mvege = jv.kilep;
      if (Ho7(m.JVMkezd) > M) return;
      if (VanDatum(mvege) && Ho7(mvege) < M) return;
      // The braces hold the job entry's record number and the brackets the relationship's.
      // LineJobEntryNumber and LineRecordNumber read them back from the text, so the marks must
      // stay in the line.
      const int n = AddListLine(JVlista.Items, JVlistaSor(di->first, di->second, jv, m, mvege) + " {" + Szam(j) +
                                                   "}" + " [" + Szam(static_cast<int64_t>(sorszam)) + "]");
      // The keys found at these two places are kept beside the line. JVlistaClick compares them
      // with what it reads there later, and the printing looks calculations up by them.
      listazottJogviszonyok_[{static_cast<int64_t>(sorszam), j}] = {jv.ssz, jv.jvssz, m.ssz, m.JVMssz};
      // `kesz` belongs to the relationship, not the job entry: if one of two job entries has a
      // calculation, the lines of both are checked.
      JVlista.SetChecked(n, belepesSzerint && kesz);
    });
  });
  JVlabel.Caption = "0/" + Szam(JVlista.Items.Count()) + " tétel";
  for (ui::Button* b : {&MindetGomb, &EgysemGomb, &ForditGomb, &SzamfEllGomb}) b->Enabled = true;
}

void TBSZform::JVbetoltGombClick() { Ujralistazas(false); }

// The line chosen before comes back chosen with its recorded calculations below it, whichever
// way the list was built again: a chosen line over an empty list would say it has none.
void TBSZform::Ujralistazas(bool belepesSzerint) {
  // The prompt of the month box is chosen, so there is no month to list.
  if (Honap() < 1) return;
  JogviszonyLista(belepesSzerint);
  // The choice is remembered as a position in the list. If the new list is shorter, no line is
  // chosen and the lower list stays empty.
  if (jvpozi >= 0 && jvpozi < JVlista.Items.Count()) {
    JVlista.ItemIndex = jvpozi;
    JVlistaClick();
  }
  KijeloltNyomtGombBeallit();
  JVlista.SetFocus();
}

// Reads both records of the line again from the files, so the work starts from their present
// content. When the places no longer hold the keys noted at listing, the lower list and its
// buttons are emptied and the clerk is told to reload.
void TBSZform::JVlistaClick() {
  const int i = JVlista.ItemIndex;
  if (i < 0 || i >= JVlista.Items.Count()) return;
  jvpozi = i;
  JVlabel.Caption = Szam(i + 1) + "/" + Szam(JVlista.Items.Count()) + " tétel";
  // The two record numbers together are also the key of the map, since one relationship may stand
  // in several lines with different job entries.
  const int64_t jvHely = LineRecordNumber(JVlista.Items, i), mHely = LineJobEntryNumber(JVlista.Items, i);
  const auto kulcs = listazottJogviszonyok_.find({jvHely, mHely});
  const auto jv = Rekord<JVtype>(EvFajl("JOGVISZ.DTA"), jvHely);
  const auto m = Rekord<JVMtype>(EvFajl("JOGVMUNK.DTA"), mHely);
  // A colleague's sort or deletion since the listing puts other records at the line's places.
  if (!jv || !m || kulcs == listazottJogviszonyok_.end() || jv->ssz != kulcs->second.ssz ||
      jv->jvssz != kulcs->second.jvssz || m->ssz != kulcs->second.munkaSsz || m->JVMssz != kulcs->second.JVMssz) {
    BJlista.Items.Clear();
    BJlista.ItemIndex = -1;
    listazottSzamfejtesek_.clear();
    Ekivalasztva.Text.clear();
    for (ui::Button* b : {&UjszamfGomb, &EgyszGomb, &EgyszKilepoGomb, &TorlesGomb, &NyomtatGomb, &MegnyitasGomb})
      b->Enabled = false;
    ui::ShowMessage("A jogviszony adatai közben megváltoztak, töltse be újra a listát!");
    return;
  }
  // The members serve this window and the globals the code that works from the current record, so
  // both are set together.
  jogviszony_ = JOGVISZrek = *jv;
  munka_ = JOGVMUNKrek = *m;
  // The list shows the relationship's serial; a job entry of every relationship carries 0.
  munka_.jvssz = jogviszony_.jvssz;
  // These two kinds are recorded in the simplified window and the others in the normal one, so
  // just one of the two buttons for new work is enabled.
  const bool egyszerusitett = jogviszony_.jelleg == 47 || jogviszony_.jelleg == 48;
  EgyszGomb.Enabled = egyszerusitett;
  UjszamfGomb.Enabled = !egyszerusitett;
  // These act on a calculation and are opened by BJlistaClick once one is chosen.
  for (ui::Button* b : {&EgyszKilepoGomb, &TorlesGomb, &NyomtatGomb, &MegnyitasGomb}) b->Enabled = false;
  KijeloltNyomtGombBeallit();
  BJlistaBetoltes();
}

void TBSZform::JVlistaKeyPress(char& key) {
  // The plus sign starts a new calculation with whichever of the two buttons is enabled. It is
  // swallowed even when neither is, so it never reaches the search text.
  if (key == '+') {
    key = 0;
    if (UjszamfGomb.IsEnabled())
      UjszamfGombClick();
    else if (EgyszGomb.IsEnabled())
      EgyszGombClick();
    return;
  }
  search_->KeyPress(key);
}

void TBSZform::JVlistaKeyDown(int& key, ui::Shift) { search_->KeyDown(key); }

// Lists the calculations whose three keys match the chosen relationship and job entry, and keeps
// each record under its number in the file. Later actions start from these copies, that is, from
// the figures the clerk saw.
void TBSZform::BJlistaBetoltes() {
  BJlista.Items.Clear();
  BJlista.ItemIndex = -1;
  listazottSzamfejtesek_.clear();
  const int honap = Honap();
  for (ui::Button* b : {&MegnyitasGomb, &NyomtatGomb, &TorlesGomb, &EgyszKilepoGomb}) b->Enabled = false;
  // Only the results of the chosen job entry are decoded: the month of a large office is
  // tens of thousands of them.
  static const size_t bSsz = EgeszMezoHelye<BJtype>("ssz"), bJvssz = EgeszMezoHelye<BJtype>("jvssz"),
                      bJvmssz = EgeszMezoHelye<BJtype>("JVMssz");
  int64_t i = 0;
  BJtype r;
  ForEachRecord(FrissHelyiMasolat(BERJutvonal(honap)), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    // Every record counts here, matching or not, so that `n` is the place in the file.
    const int64_t n = i++;
    if (rec::GetI32(p + bSsz) != jogviszony_.ssz || rec::GetI32(p + bJvssz) != jogviszony_.jvssz ||
        rec::GetI32(p + bJvmssz) != munka_.JVMssz)
      return;
    r.FromBytes(p);
    AddListLine(BJlista.Items, BJlistaSor(r, honap) + "[" + Szam(n) + "]", Lezart(r) ? 1 : 0);
    listazottSzamfejtesek_[n] = r;
  });
  if (const auto d = Dolgozo(EvFajl("DOLGOZOK.DTA"), jogviszony_.ssz))
    Ekivalasztva.Text = "(" + Szam(d->ssz) + ") " + Nev(*d) + ", " + Levag(munka_.munkakor);
  else
    Ekivalasztva.Text.clear();
}

// Returns the record number of the chosen line and puts the record as it was listed into `r`,
// without reading the file. With no valid choice it returns -1 and leaves `r` alone, so callers
// must test the result before they use `r`.
int64_t TBSZform::ValasztottSzamfejtes(BJtype& r) const {
  const int i = BJlista.ItemIndex;
  if (i < 0 || i >= BJlista.Items.Count()) return -1;
  const int32_t n = LineRecordNumber(BJlista.Items, i);
  const auto b = listazottSzamfejtesek_.find(n);
  if (b == listazottSzamfejtesek_.end()) return -1;
  r = b->second;
  return n;
}

void TBSZform::BJlistaClick() {
  BJtype r;
  const bool van = ValasztottSzamfejtes(r) >= 0;
  if (van) BERJrek = r;
  NyomtatGomb.Enabled = MegnyitasGomb.Enabled = van;
  EgyszKilepoGomb.Enabled = van && static_cast<bool>(EgyszerusitettNyomtatasok);
  // A closed calculation cannot be deleted from here. `van` is tested first because `r` holds
  // nothing useful without a choice.
  TorlesGomb.Enabled = van && !Lezart(r);
}

void TBSZform::EgyszKilepoGombClick() {
  BJtype r;
  if (ValasztottSzamfejtes(r) < 0) {
    ui::ShowMessage("Először jelöljön ki egy sort az alsó listában!");
    return;
  }
  const int honap = Honap();
  // The returned paths are not used; the calls are made for refreshing the local copies before the
  // papers are printed.
  FrissHelyiMasolat(EvFajl("DOLGNYP.DTA"));
  FrissHelyiMasolat(BERJutvonal(honap));
  const auto d = Dolgozo(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")), r.ssz);
  if (!d) {
    ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait (sorszám: " + Szam(r.ssz) +
                    ")! Hívja az ügyfélszolgálatot!");
    return;
  }
  // The printing hook takes its data from these globals, so all four must be set before it is
  // called.
  BERJrek = r;
  DOLGOZOKrek = *d;
  // The papers take the engagement for the relationship's whole period.
  const std::string ho = AdatEv + "." + (honap < 10 ? "0" : "") + Szam(honap) + ".";
  JOGVISZrek = jogviszony_;
  JOGVISZrek.belep = ho + r.efkezd;
  JOGVISZrek.kilep = ho + r.efvege;
  JOGVMUNKrek = munka_;
  if (EgyszerusitettNyomtatasok) EgyszerusitettNyomtatasok(honap);
}

void TBSZform::BJlistaKeyDown(int& key, ui::Shift) {
  if (key == ui::VK_RETURN) {
    key = 0;
    MegnyitasGombClick();
  } else if (key == ui::VK_ESCAPE) {
    // Swallowed so that Esc leads back to the upper list and does not also press the cancel
    // button, which would close the window.
    key = 0;
    BJlista.ItemIndex = -1;
    JVlista.SetFocus();
  }
}

void TBSZform::UjszamfGombClick() {
  if (JVlista.ItemIndex < 0) return;
  ValasztottJogviszony v;
  // When the employee record is missing, `v.dolgozo` keeps its default content and the window is
  // opened all the same.
  if (const auto d = Dolgozo(EvFajl("DOLGOZOK.DTA"), jogviszony_.ssz)) v.dolgozo = *d;
  v.jogviszony = jogviszony_;
  v.munka = munka_;
  // The window has to be filled with the relationship and the month before it is shown.
  UjSzamfejtesMegnyitas(v, Honap());
  auto& f = ui::Ablak<TNormSZform>();
  f.ShowModal();
  if (f.valtozott) BJlistaBetoltes();
  JVlista.SetFocus();
}

// A simplified engagement opens in its own window, any other calculation in the normal one. Both
// report whether something was changed, and only then is the lower list read again.
void TBSZform::MegnyitasGombClick() {
  BJtype r;
  const int64_t n = ValasztottSzamfejtes(r);
  if (n < 0) return;
  bool valtozott = false;
  if (EgyszerusitettFoglalkoztatas(r)) {
    valtozott = EgyszerusitettMegnyitas(Honap(), jogviszony_, munka_, n, &r);
  } else {
    RogzitettMegnyitas(Honap(), r);
    auto& f = ui::Ablak<TNormSZform>();
    f.ShowModal();
    valtozott = f.valtozott;
  }
  if (valtozott) BJlistaBetoltes();
  // The calculation may have been the only one and be gone by now, and an empty list is no use to
  // the keyboard.
  if (BJlista.Items.Empty()) JVlista.SetFocus();
}

namespace {
// Payslips of calculations whose inputs moved since their recording would hand out figures no
// state gives: they are named and the clerk decides. `kell` picks the calculations printed.
bool ElavultBerlapokJovahagyasa(int honap, const std::function<bool(const BJtype&)>& kell) {
  std::vector<ElavultSzamfejtes> v = ElavultSzamfejtesek(honap);
  std::erase_if(v, [&](const ElavultSzamfejtes& e) { return !kell(e.eredmeny); });
  const std::vector<std::string> sorok = ElavultSzamfejtesSorok(honap, v);
  if (sorok.empty()) return true;
  return ui::YesNoDefaultNo("Az alábbi számfejtések alapadatai a rögzítésük óta megváltoztak, újraszámolva más "
                            "összegeket adnak:\r" + ui::Felsorolas(sorok, 20, "\r", "számfejtés") +
                            "\rA bérlapjuk a rögzített, már nem érvényes összegeket mutatná. Mégis kinyomtassam?");
}
}  // namespace

// The recorded calculation must still be in the file and its inputs unchanged, or the clerk must
// agree, before the print file is started; turning back at either point leaves no print begun.
void TBSZform::NyomtatGombClick() {
  BJtype r;
  const int64_t n = ValasztottSzamfejtes(r);
  if (n < 0) {
    ui::ShowMessage("Először jelöljön ki az alsó listában egy számfejtést!");
    return;
  }
  // A payslip of a calculation deleted or worked again since the listing would be paper for pay
  // that is no longer the one recorded.
  if (!SzamfejtesMegvan(BERJutvonal(Honap()), n, r)) {
    ui::ShowMessage("A(z) \"" + Levag(BJlista.Items[BJlista.ItemIndex]) +
                    "\" számfejtés időközben törlődött vagy megváltozott, ezért nem nyomtattam ki.");
    BJlistaBetoltes();
    return;
  }
  if (!ElavultBerlapokJovahagyasa(Honap(), [&](const BJtype& e) {
        return e.ssz == r.ssz && e.jvssz == r.jvssz && e.hanyadik == r.hanyadik;
      }))
    return;
  // This only warns; the payslip is printed after the message.
  if (!Dolgozo(EvFajl("DOLGOZOK.DTA"), r.ssz)) ui::ShowMessage(kNincsDolgozo);
  NyomtatasKezdes();
  // The last argument is the language number, the same 1 that KijeloltNyomtGombClick passes.
  BerszamfejtoLap(RogzitettBerlap(Honap(), r), 1);
  NyomtatasVege();
  NyomtatasMutatas();
}

void TBSZform::KijeloltNyomtatas(int nyelv) {
  auto& f = ui::Ablak<TIRSZbekForm>();
  // The order of the payslips is the order of the list, so the window's sorting choices are
  // switched off for this use. They are switched on again before the answer is looked at, so a
  // cancelled window is restored too.
  f.RBnincs.Enabled = f.RBnev.Enabled = f.RBssz.Enabled = f.Sorrend.Enabled = false;
  const int eredmeny = f.ShowModal();
  f.RBnincs.Enabled = f.RBnev.Enabled = f.RBssz.Enabled = f.Sorrend.Enabled = true;
  if (eredmeny != ui::mrOk) return;
  const int peldany = static_cast<int>(std::lround(SzamErtek(f.Eosszpeld.Text)));
  // A box without a choice has index -1, which is taken as 0, every kind of payslip.
  KijeloltekNyomtatasa(Levag(f.EIRSZ.Text), peldany, std::max(f.CBlapfajta.ItemIndex, 0), nyelv);
}

void TBSZform::KijeloltNyomtGombClick() { KijeloltNyomtatas(1); }
void TBSZform::NemetNyomtGombClick() { KijeloltNyomtatas(2); }

// Prints the payslips of the checked lines in list order. `irsz` keeps only job entries whose
// address begins with it, `fajta` picks all (0), those with `modszer` 0 (1) or the others (2), and
// each payslip is printed `peldany` times. The keys are collected first, then the way of reading
// is chosen, the clerk is asked about outdated calculations, and only then does the printing
// start.
void TBSZform::KijeloltekNyomtatasa(const std::string& irsz, int peldany, int fajta, int nyelv) {
  const int honap = Honap();
  using Kulcs = std::tuple<int32_t, int32_t, int32_t>;
  // Each line's relationship and job entry as the list stored them beside it when it was shown.
  auto sorKulcs = [&](int i) -> const JvSorKulcs* {
    const auto k = listazottJogviszonyok_.find({LineRecordNumber(JVlista.Items, i), LineJobEntryNumber(JVlista.Items, i)});
    return k == listazottJogviszonyok_.end() ? nullptr : &k->second;
  };
  auto kulcs = [&](int i) {
    const JvSorKulcs* k = sorKulcs(i);
    // Stands for a line without a stored key, so that it still has a value to sort and search by.
    return k ? Kulcs{k->ssz, k->jvssz, k->JVMssz} : Kulcs{-1, -1, -1};
  };
  const int db = JVlista.Items.Count();
  std::vector<Kulcs> kijeloltek;
  auto dolgozok = std::make_shared<std::vector<int32_t>>();
  for (int i = 0; i < db; ++i) {
    if (!JVlista.Checked(i)) continue;
    kijeloltek.push_back(kulcs(i));
    dolgozok->push_back(std::get<0>(kijeloltek.back()));
  }
  // Sorted for the binary searches below. The printing loop walks the list itself, so this does
  // not alter the order of the payslips.
  std::sort(kijeloltek.begin(), kijeloltek.end());
  std::sort(dolgozok->begin(), dolgozok->end());
  dolgozok->erase(std::unique(dolgozok->begin(), dolgozok->end()), dolgozok->end());
  // A few lines checked of a large office keep only their own records; most or all of them (the
  // month's payslips) read the files a piece at a time as the lines come.
  const bool nehany = kijeloltek.size() * 2 < static_cast<size_t>(db);
  // Every checked line's calculations, in file order, found by their keys, a result decoded only
  // when its payslip is printed: a large office's month held or decoded at once is several times
  // what the payslips need. The whole month's results lie in the order the list gives them.
  const size_t bSsz = EgeszMezoHelye<BJtype>("ssz"), bJvssz = EgeszMezoHelye<BJtype>("jvssz"),
               bJvmssz = EgeszMezoHelye<BJtype>("JVMssz");
  auto bjKulcs = [&](const uint8_t* p) {
    return Kulcs{rec::GetI32(p + bSsz), rec::GetI32(p + bJvssz), rec::GetI32(p + bJvmssz)};
  };
  // Holds only the checked lines' results, and stays empty when the month is read in pieces;
  // `helyek` is then empty too and honapEredmenyei does the work.
  const NyersRekordok<BJtype> szamfejtesek =
      nehany ? NyersRekordok<BJtype>(BERJutvonal(honap),
                                     [&](const uint8_t* p) {
                                       return std::binary_search(kijeloltek.begin(), kijeloltek.end(), bjKulcs(p));
                                     })
             : NyersRekordok<BJtype>();
  const RendezettHelyek<Kulcs> helyek(szamfejtesek.size(), [&](size_t i) { return bjKulcs(szamfejtesek.Bajtok(i)); });
  std::optional<DolgozoRekordHelyek> honapEredmenyei;
  if (!nehany) honapEredmenyei.emplace(BERJutvonal(honap), BJtype::kSize, DolgozoRekordHelyek::Mod::Futas);
  std::vector<BJtype> sajat;
  // Gives the results of one key from whichever source was set up. The reference is to a single
  // shared buffer that the next call clears, so a caller must finish with one line's results
  // before asking for another's.
  auto eredmenyei = [&](const Kulcs& k) -> const std::vector<BJtype>& {
    sajat.clear();
    if (honapEredmenyei) {
      honapEredmenyei->Rekordjai(std::get<0>(k), [&](const uint8_t* p) {
        // The reader returns everything the employee has in the month, so the relationship and job
        // entry are compared here.
        if (bjKulcs(p) == k) sajat.emplace_back().FromBytes(p);
      });
    } else {
      for (auto [it, vege] = helyek.Mind(k); it != vege; ++it) sajat.push_back(szamfejtesek[it->second]);
    }
    return sajat;
  };
  // Only a post code to print for looks at the job entries.
  const NyersRekordok<JVMtype> munkak =
      irsz.empty() ? NyersRekordok<JVMtype>() : NyersRekordok<JVMtype>(Utvonal(kJOGVMUNKfajl));
  // Asked about every checked line, including those that the post code or the kind will leave out
  // later.
  if (!ElavultBerlapokJovahagyasa(honap, [&](const BJtype& e) {
        return std::binary_search(kijeloltek.begin(), kijeloltek.end(), Kulcs{e.ssz, e.jvssz, e.JVMssz});
      }))
    return;
  // The list of employees is moved away here and must not be used below. It is given only for a
  // few checked lines.
  const HaviBerlapok berlapok(honap, nehany ? BerlapDolgozok(std::move(dolgozok)) : nullptr);
  NyomtatasKezdes();
  for (int i = 0; i < db; ++i) {
    if (!JVlista.Checked(i)) continue;
    Csik.Position = static_cast<int>(std::lround(100.0 * i / db));
    Repaint();
    const auto [ssz, jvssz, jvmssz] = kulcs(i);
    // The job entry the line showed, by its key: a colleague's deletion of an earlier entry puts
    // another one at its listed place.
    std::optional<JVMtype> munka;
    if (const JvSorKulcs* k = sorKulcs(i); k && !irsz.empty()) {
      const auto sajatja = [k](const JVMtype& m) { return m.ssz == k->munkaSsz && m.JVMssz == k->JVMssz; };
      const int32_t mn = LineJobEntryNumber(JVlista.Items, i);
      // The listed place is tried first because it is nearly free; the loop below goes through the
      // file only if another entry stands there.
      if (mn >= 0 && static_cast<size_t>(mn) < munkak.size() && sajatja(munkak[static_cast<size_t>(mn)]))
        munka = munkak[static_cast<size_t>(mn)];
      for (size_t j = 0; !munka && j < munkak.size(); ++j)
        if (JVMtype m = munkak[j]; sajatja(m)) munka = m;
    }
    for (const BJtype& r : eredmenyei({ssz, jvssz, jvmssz})) {
      // rfind with position 0 tests the beginning: "11" keeps every address starting with 11. When
      // a post code is given and the job entry is not found, its payslips are left out.
      if (!irsz.empty() && (!munka || munka->mhirsz.rfind(irsz, 0) != 0)) continue;
      if ((fajta == 1 && r.modszer != 0) || (fajta == 2 && r.modszer == 0)) continue;
      BerlapAdatok a = berlapok.Adatok(r);
      // A payslip without its employee record is reported but still printed.
      if (a.dolgozo.ssz != r.ssz) ui::ShowMessage(kNincsDolgozo);
      // The payslip of a simplified engagement carries no wage items and no movements, so both are
      // emptied before printing.
      if (EgyszerusitettFoglalkoztatas(r)) {
        a.tetelek.clear();
        a.mozgasok.clear();
      } else if (r.modszer == 0 && a.munkaido.ssz == 0) {
        ui::ShowMessage("Nem találom a munkaidő adatfájlt! Futtassa le a hibaellenőrzést!");
        a.munkaido = HMIDtype{};
      }
      // The copies of one payslip follow each other directly; a count of 0 prints none.
      for (int p = 0; p < peldany; ++p) BerszamfejtoLap(a, nyelv);
    }
  }
  NyomtatasVege();
  Csik.Position = 0;
  NyomtatasMutatas();
}

void TBSZform::EgyszGombClick() {
  if (JVlista.ItemIndex < 0) return;
  // The call without a record number starts a new engagement, while MegnyitasGombClick passes the
  // number and the record of an existing one.
  if (EgyszerusitettMegnyitas(Honap(), jogviszony_, munka_)) BJlistaBetoltes();
  JVlista.SetFocus();
}

// Builds the list by entry and leaving dates, with the relationships that already have a
// calculation checked, so the unchecked lines show what is still to be done.
void TBSZform::SzamfEllGombClick() { Ujralistazas(true); }

void TBSZform::TorlesGombClick() {
  const int i = BJlista.ItemIndex;
  BJtype r;
  const int64_t n = ValasztottSzamfejtes(r);
  // Also called without a choice, with -1 and an empty line. A false answer leaves the lists and
  // the focus as they are.
  if (!SzamfejtesTorlesMenete(Honap(), n, r, jogviszony_, n >= 0 ? BJlista.Items[i] : std::string())) return;
  BJlistaBetoltes();
  if (!BJlista.Items.Empty())
    BJlista.SetFocus();
  else
    JVlista.SetFocus();
}

void TBSZform::MindetGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, true);
  KijeloltNyomtGombBeallit();
}

void TBSZform::EgysemGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, false);
  KijeloltNyomtGombBeallit();
}

void TBSZform::ForditGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, !JVlista.Checked(i));
  KijeloltNyomtGombBeallit();
}

// One checked line is enough, so the search stops at the first. It has to run after every change
// of the boxes made from code.
void TBSZform::KijeloltNyomtGombBeallit() {
  bool van = false;
  for (int i = 0; i < JVlista.Items.Count() && !van; ++i) van = JVlista.Checked(i);
  KijeloltNyomtGomb.Enabled = NemetNyomtGomb.Enabled = van;
}

// Reorders the stored employees and then the relationships. Record numbers in the lines no longer
// fit after that, so the list is loaded again, with no line checked.
void TBSZform::Rendezes(bool nevsor) {
  if (!ui::YesNo("Egészen biztosan rendezhetem?")) return;
  auto& r = ui::Ablak<TRendezForm>();
  r.Show();
  if (nevsor)
    DolgozoNevsorRendezes();
  else
    DolgozoSorszamRendezes();
  r.Jogviszonyrendezes();
  // The window may already be closed by the time the sorts end, so it is closed only if it still
  // shows.
  if (r.Showing()) r.Close();
  JVbetoltGombClick();
}

void TBSZform::NevsorbaRendezesClick() { Rendezes(true); }
void TBSZform::SSzRendezesClick() { Rendezes(false); }

void TBSZform::SegitsegGombClick() {
  ui::Ablak<THelpForm>().Megjelenites("svx_bszhlp.txt");
  CBHonap.SetFocus();
}

void TBSZform::BezarasGombClick() { Close(); }
