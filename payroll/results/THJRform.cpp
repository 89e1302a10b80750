/*
 * Lists the stored wage-item lines of a month or a year and runs the yearly check that prints the
 * lines whose background records fail. ListaBetoltes reads the month files, applies the three
 * filters and fills Lista and listazott_ side by side, so a list index finds its record in
 * ListaDblClick. The check builds one TaroltTetelAdatok for the year, gives it each month's
 * calculation keys through Honap, and only then passes that month's lines to
 * TaroltTetelEllenorzes. EllenorzesGombClick borrows the same list to show progress, then shows
 * the print and reloads the list.
 */
#include "payroll/results/THJRform.h"

#include <algorithm>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "masterdata/relationships/TJVvalForm.h"
#include "masterdata/wageitems/TJRlapForm.h"
#include "payroll/NyersRekordok.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/Keys.h"
#include "ui/Messages.h"
#include "core/dialogs/SearchList.h"

namespace {

std::string J(int32_t v, int szel) { return JobbraIgazit(std::to_string(v), szel); }

// As wide as what Datum returns, so a line without the record keeps its later columns in place.
const std::string kNincsDatum(10, ' ');
// Padded first and cut afterwards: an empty field still fills its column and a longer one does not
// push the rest of the line.
std::string Datum(const std::string& d) { return BalraIgazit(d, 10).substr(0, 10); }

// The stored unit is an index into the unit box of the item window, so the order of that box's
// lines gives the meaning of the number. An index outside the box gives an empty name.
std::string EgysegNev(int32_t egyseg) {
  const auto& lista = ui::Ablak<TJRlapForm>().CBegyseg.Items;
  return egyseg >= 0 && egyseg < lista.Count() ? lista[egyseg] : std::string();
}

}  // namespace

// The widths here have to match the heading set in StaticText1 by the constructor; a column
// widened in one place must be widened in the other.
std::string TaroltTetelSor(const JRtype& r, const std::string& egyseg) {
  return J(r.ssz, 4) + " " + J(r.jvssz, 2) + " " + J(r.JVMssz, 3) + " " + J(r.hanyadik, 2) + " " +
         BalraIgazitVag(r.kod, 8) + " " + (r.jovtip == 0 ? "I" : "N") + " " + BalraIgazitVag(r.nev, 30) + " " +
         (r.foglalk ? "M" : "D") + " " + SzamFormaz(12, 0, r.sz_alap) + " " + SzamFormaz(12, 2, r.erteke) + " " +
         BalraIgazit(egyseg, 2) + " " + SzamFormaz(7, 2, r.szorzo) + " " + SzamFormaz(12, 0, r.sz_ert);
}

// The indexes are built from the member vectors, not from the parameters, which have been moved
// out by then. This works because the class declares the vectors before the indexes, and members
// are initialised in the order of declaration.
TaroltTetelAdatok::TaroltTetelAdatok(std::vector<DOLGOZOKtype> d, std::vector<JVtype> j, std::vector<JVMtype> m)
    : dolgozok(std::move(d)), jogviszonyok(std::move(j)), munkak(std::move(m)),
      dolgozoIndex(dolgozok, [](const DOLGOZOKtype& x) { return x.ssz; }),
      jogviszonyIndex(jogviszonyok, [](const JVtype& x) { return std::tuple{x.ssz, x.jvssz}; }),
      munkaIndex(munkak, [](const JVMtype& x) { return std::tuple{x.ssz, x.jvssz, x.JVMssz}; }) {}

// Replaces both month indexes whole, so nothing of the previous month remains. It must run before
// the first line of a month is checked; the three master indexes stay as built.
void TaroltTetelAdatok::Honap(const std::vector<Kulcs4>& eredmenyek, const std::vector<Kulcs4>& munkaidok) {
  eredmenyIndex = RecordIndex<Kulcs4>(eredmenyek, [](const Kulcs4& x) { return x; });
  munkaidoIndex = RecordIndex<Kulcs4>(munkaidok, [](const Kulcs4& x) { return x; });
}

namespace {

// The calculation keys of a month file's records (the first four whole numbers of a result and of
// a working-time record), without decoding the records.
std::vector<TaroltTetelAdatok::Kulcs4> SzamfejtesKulcsok(const std::string& ut, int meret) {
  std::vector<TaroltTetelAdatok::Kulcs4> v;
  ForEachRecord(
      ut, meret, [&](int64_t n) { v.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) { v.emplace_back(rec::GetI32(p), rec::GetI32(p + 4), rec::GetI32(p + 8), rec::GetI32(p + 12)); });
  return v;
}

}  // namespace

// Finds the first failed check as an index into the tags and appends the tags from there to the
// end. A line with a result but no working time gets index 1, so its tags are "HMI DR JV JVM DÁTUM
// "; a line that passes keeps index 6 and gets none. The returned pointers lead into the vectors
// of `a` and live only as long as it does.
TetelHiba TaroltTetelEllenorzes(const JRtype& r, int honap, const TaroltTetelAdatok& a) {
  TetelHiba h;
  const TaroltTetelAdatok::Kulcs4 kulcs{r.ssz, r.jvssz, r.JVMssz, r.hanyadik};
  // The bounds are year-first text with zero-filled parts, so comparing them as strings orders
  // them as dates. Month 2 runs from ".02.01" to ".02.28", or to ".02.29" in a leap year.
  const std::string ho = AdatEv + "." + HoSzoveg(honap) + ".";
  const std::string eleje = ho + "01";
  const std::string vege = ho + NullaFeltolt(std::to_string(HoNapszam(std::stoi(AdatEv), honap)), 2);
  // Looked up before the chain of checks, because the caller prints their dates even when an
  // earlier check has failed.
  if (auto i = a.jogviszonyIndex.First({r.ssz, r.jvssz})) h.jogviszony = &a.jogviszonyok[*i];
  if (auto i = a.munkaIndex.First({r.ssz, r.jvssz, r.JVMssz})) h.munka = &a.munkak[*i];
  // Each check is made only when the one before passed; from the first failure on every check
  // is tagged.
  int hibatol = 6;
  // The numbers are positions in kCimkek, so the order of these branches and of the tags must
  // change together.
  if (!a.eredmenyIndex.Contains(kulcs)) hibatol = 0;
  else if (!a.munkaidoIndex.Contains(kulcs)) hibatol = 1;
  else if (!a.dolgozoIndex.Contains(r.ssz)) hibatol = 2;
  else if (!h.jogviszony) hibatol = 3;
  else if (!h.munka) hibatol = 4;
  else {
    // An open end is the blank date, or an empty field, which older records hold for it.
    const JVMtype& m = *h.munka;
    const JVtype& j = *h.jogviszony;
    // Both periods must overlap the month: begun by its last day and not ended before its first. A
    // job entry that ends on the first day of the month still passes.
    const bool rendben = m.JVMkezd <= vege && (DatumUres(m.JVMvege) || m.JVMvege >= eleje) && j.belep <= vege &&
                         (DatumUres(j.kilep) || j.kilep >= eleje);
    if (!rendben) hibatol = 5;
  }
  static const char* const kCimkek[] = {"BJ ", "HMI ", "DR ", "JV ", "JVM ", "DÁTUM "};
  for (int i = hibatol; i < 6; ++i) h.cimkek += kCimkek[i];
  return h;
}

// Reads the master files once and then goes month by month: the keys of the results and working
// times first, then the wage-item lines one by one against them. Only lines with a tag are
// printed.
void TaroltTetelekEllenorzese(const std::function<void(int)>& honapKezdet) {
  TaroltTetelAdatok a(ReadAllRecords<DOLGOZOKtype>(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA"))),
                      ReadAllRecords<JVtype>(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA"))),
                      ReadAllRecords<JVMtype>(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA"))));
  NyomtatasKezdes();
  const std::string vonal(132, '\x1b');
  // The page length is given in normal lines, and smaller print fits more of them: 60 lines at
  // size 12 make 90 at size 8. A small size of 0 would divide by zero, so the plain line count is
  // used then.
  const double keret = NYCONFrek.kisMeret ? static_cast<double>(NYCONFrek.Maxsor) * NYCONFrek.normalMeret / NYCONFrek.kisMeret
                                          : NYCONFrek.Maxsor;
  Paginator lap(
      keret, 2,
      [&](int) {
        NyomtatFile.WriteLn(NyomtKod3 +
                            "Hónap      Dkód Jv. JVM Ssz Dolgozó neve         Belépés    Kilépés    JVM kezd.  JVM vége   "
                            "Jogcím   Hiba");
        NyomtatFile.WriteLn(vonal);
      },
      [&] { NyomtatFile.WriteLn(vonal + NyomtKod4); });
  lap.Open();
  bool csakFej = true;  // the open page holds its head alone
  for (int ho = 1; ho <= 12; ++ho) {
    if (honapKezdet) honapKezdet(ho);
    // The month's lines are checked one at a time as they are read: a large office's month
    // decoded at once does not fit in memory.
    const std::string berd = FrissHelyiMasolat(BERDutvonal(ho));
    // The month's keys have to be in place before ForEachRecord below starts checking lines
    // against them.
    a.Honap(SzamfejtesKulcsok(FrissHelyiMasolat(BERJutvonal(ho)), BJtype::kSize),
            SzamfejtesKulcsok(FrissHelyiMasolat(HMIDutvonal(ho)), HMIDtype::kSize));
    int64_t db = 0, i = 0;
    // A line is checked and printed by its keys and code: nothing else of it is decoded.
    static const size_t kSsz = EgeszMezoHelye<JRtype>("ssz"), kJvssz = EgeszMezoHelye<JRtype>("jvssz"),
                        kJVMssz = EgeszMezoHelye<JRtype>("JVMssz"), kHanyadik = EgeszMezoHelye<JRtype>("hanyadik");
    static const rec::FieldInfo& kKod = rec::Field<JRtype>("kod", rec::Kind::Text);
    ForEachRecord(berd, JRtype::kSize, [&](int64_t n) { db = n; }, [&](const uint8_t* p) {
      // Only the four keys and the code are filled. TaroltTetelEllenorzes reads just the keys; a
      // check that needs another field must have it taken from the bytes here too.
      JRtype r;
      r.ssz = rec::GetI32(p + kSsz);
      r.jvssz = rec::GetI32(p + kJvssz);
      r.JVMssz = rec::GetI32(p + kJVMssz);
      r.hanyadik = rec::GetI32(p + kHanyadik);
      r.kod = rec::GetText(p + kKod.offset, kKod.capacity);
      const TetelHiba h = TaroltTetelEllenorzes(r, ho, a);
      if (!h.cimkek.empty()) {
        // A missing employee leaves the name column blank; the line is still printed.
        const auto d = a.dolgozoIndex.First(r.ssz);
        const std::string nev = d ? DolgozoNev(a.dolgozok[*d]) : std::string();
        if (!lap.PageOpen()) csakFej = true;
        lap.Line(BalraIgazitVag(HonapNev(ho), 10) + " " + J(r.ssz, 4) + " " + J(r.jvssz, 3) + " " + J(r.JVMssz, 3) +
                 " " + J(r.hanyadik, 3) + " " + BalraIgazitVag(nev, 20) + " " +
                 (h.jogviszony ? Datum(h.jogviszony->belep) : kNincsDatum) + " " +
                 (h.jogviszony ? Datum(h.jogviszony->kilep) : kNincsDatum) + " " +
                 (h.munka ? Datum(h.munka->JVMkezd) : kNincsDatum) + " " +
                 (h.munka ? Datum(h.munka->JVMvege) : kNincsDatum) + " " + BalraIgazitVag(r.kod, 8) + " " + h.cimkek);
        csakFej = false;
      }
      lap.BreakIfFull();
      // A month that ends on a page holding nothing but its head closes that page.
      if (++i == db && lap.PageOpen() && csakFej) lap.Finish();
    });
  }
  NyomtatasVege();
}

THJRform::THJRform() : ui::Form("THJRform") {
  Caption = "Havi tárolt részletező adatok";
  Width = 1060;
  Height = 600;
  // The whole year stands first, at index 0, so the index of a month's line is the number of the
  // month, which Honap() relies on.
  CBhonap.Items.Assign(HonapLista("Egész év"));
  CBhonap.DropDownCount = 13;
  Ejogcim.MaxLength = 8;
  ESSZ.Width = EJV.Width = Ejogcim.Width = 90;
  StaticText1.Caption =
      "SSz. JV JVM HH Jogcím   R Megnevezés                    Ki    Alapja Ft       Értéke ME  Szorzó      Számolt";
  StaticText1.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  TetelLabel.Alignment = ui::Label::Align::Right;
  BezarasGomb.Cancel = true;
  EllenorzesGomb.Irhat = ui::Control::Iras::Olvas;   // reads the stored items and prints what it found
  CBhonap.OnChange = On(&THJRform::CBhonapChange);
  for (ui::Edit* e : {&ESSZ, &EJV, &Ejogcim}) e->OnKeyPress = On(&THJRform::SzuroKeyPress);
  ESSZ.OnKeyDown = EJV.OnKeyDown = On(&THJRform::SzuroKeyUp);
  Ejogcim.OnChange = On(&THJRform::EjogcimChange);
  Lista.OnClick = On(&THJRform::ListaClick);
  Lista.OnDblClick = On(&THJRform::ListaDblClick);
  EllenorzesGomb.OnClick = On(&THJRform::EllenorzesGombClick);
  BezarasGomb.OnClick = On(&THJRform::BezarasGombClick);
  OnActivate = On(&THJRform::FormActivate);

  auto& l = Layout();
  auto& szurok = l.Row();
  szurok.Add(CBhonap).Fields().Field("Dolgozó", ESSZ);
  szurok.Fields().Field("Jogviszony", EJV);
  szurok.Fields().Field("Jogcím", Ejogcim);
  szurok.Stretch();
  l.Add(StaticText1);
  l.Add(Lista, 1);
  l.Add(TetelLabel);
  l.Buttons().Add(EllenorzesGomb).Add(BezarasGomb);
}

void THJRform::FormActivate() {
  ESSZ.Clear();
  EJV.Clear();
  Ejogcim.Clear();
  int64_t ho = 0;
  // The month is read from the sixth and seventh characters of the working date. A short or
  // unreadable date leaves the box as it was.
  if (MunkaDatum.size() >= 7 && ReadWholeNumber(MunkaDatum.substr(5, 2), 1, 12, ho)) {
    CBhonap.ItemIndex = static_cast<int>(ho);
    CBhonap.Text = CBhonap.Items[CBhonap.ItemIndex];
  }
  TetelLabel.Caption.clear();
  Lista.Items.Clear();
  Lista.ItemIndex = -1;
  CBhonap.SetFocus();
}

// A single month is listed at once. The whole year means reading twelve files, so choosing it only
// empties the list, and the reading waits for Enter in a filter field.
void THJRform::CBhonapChange() {
  if (Honap() >= 1 && Honap() <= 12) {
    ListaBetoltes();
    return;
  }
  Lista.Items.Clear();
  Lista.ItemIndex = -1;
  TetelLabel.Caption.clear();
}

void THJRform::SzuroKeyPress(char& key) {
  if (key != '\r') return;
  key = 0;
  ListaBetoltes();
}

// F1 fills both filter fields from the relationship picked, but the list is not read again until
// Enter. Leaving the picker without a choice changes nothing.
void THJRform::SzuroKeyUp(int& key, ui::Shift) {
  if (key != ui::VK_F1) return;
  key = 0;
  if (auto v = JogviszonyValasztasa(0)) {
    EJV.Text = std::to_string(v->jogviszony.jvssz);
    ESSZ.Text = std::to_string(v->jogviszony.ssz);
  }
}

void THJRform::EjogcimChange() {
  std::string s = Ejogcim.Text;
  // The cast matters: toupper is undefined for a negative char, which an accented letter's byte
  // can be.
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Written back only when something changed, so a change event caused by this assignment finds
  // nothing more to do.
  if (s != Ejogcim.Text) Ejogcim.Text = s;
}

// Every line added to Lista has its record pushed to listazott_ in the same step, which keeps the
// two at equal indexes. An empty filter field lets every line through.
void THJRform::ListaBetoltes() {
  Lista.Items.Clear();
  Lista.ItemIndex = -1;
  listazott_.clear();
  std::vector<JRtype> tetelek;
  if (Honap() >= 1 && Honap() <= 12) {
    tetelek = ReadAllRecords<JRtype>(FrissHelyiMasolat(BERDutvonal(Honap())));
  } else {
    // The whole year: the months one after the other, each line numbered by its place in them.
    for (int ho = 1; ho <= 12; ++ho)
      for (const JRtype& r : ReadAllRecords<JRtype>(FrissHelyiMasolat(BERDutvonal(ho)))) tetelek.push_back(r);
  }
  const std::string ssz = Levag(ESSZ.Text), jv = Levag(EJV.Text), kod = Ejogcim.Text;
  const double sszSzam = SzamErtek(ssz), jvSzam = SzamErtek(jv);
  for (size_t i = 0; i < tetelek.size(); ++i) {
    const JRtype& r = tetelek[i];
    if (!ssz.empty() && sszSzam != r.ssz) continue;
    if (!jv.empty() && jvSzam != r.jvssz) continue;
    // The code filter is a prefix: "12" keeps "12" and "1234" but not "312".
    if (!kod.empty() && r.kod.compare(0, kod.size(), kod) != 0) continue;
    // The number in brackets is the place among all lines read, before filtering. For a single
    // month that is the record number in the file, which ListaDblClick tries first.
    Lista.Items.Add(TaroltTetelSor(r, EgysegNev(r.egyseg)) + "    [" + std::to_string(i) + "]");
    listazott_.push_back(r);
  }
  ListaClick();
}

void THJRform::ListaClick() {
  TetelLabel.Caption = std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(Lista.Items.Count());
}

void THJRform::ListaDblClick() {
  // With the whole year listed, the bracketed number counts across the months and names no record
  // of one file, so the item is not opened.
  if (Honap() < 1 || Honap() > 12 || Lista.ItemIndex < 0) return;
  const auto sor = static_cast<size_t>(Lista.ItemIndex);
  if (sor >= listazott_.size()) return;
  // The line shows the item as it was listed; a colleague's recording or deletion may have moved
  // it in the month's file since, or taken it away: it is found again whole, never by its place.
  const auto mutatott = listazott_[sor].ToBytes();
  const auto tetelek = ReadAllRecords<JRtype>(FrissHelyiMasolat(BERDutvonal(Honap())));
  int64_t pozicio = LineRecordNumber(Lista.Items, Lista.ItemIndex);
  // The negative case is tested before the casts, which would turn it into a huge index. The
  // listed place is accepted only if its bytes equal those shown; otherwise the whole month is
  // searched.
  if (pozicio < 0 || static_cast<size_t>(pozicio) >= tetelek.size() || tetelek[static_cast<size_t>(pozicio)].ToBytes() != mutatott) {
    const auto it = std::find_if(tetelek.begin(), tetelek.end(), [&](const JRtype& r) { return r.ToBytes() == mutatott; });
    pozicio = it == tetelek.end() ? -1 : it - tetelek.begin();
  }
  if (pozicio < 0) {
    // A reference into the list, so the message has to come before ListaBetoltes clears the lines.
    const std::string& latszo = Lista.Items[Lista.ItemIndex];
    ui::ShowMessageAbout("A kijelölt tétel időközben megváltozott vagy törlődött a listából.",
                         latszo.substr(0, RecordTailStart(latszo)));
    ListaBetoltes();
    return;
  }
  // The item goes to the window through the shared JRrek and its record number through `pozicio`.
  JRrek = tetelek[static_cast<size_t>(pozicio)];
  auto& lap = ui::Ablak<TJRlapForm>();
  lap.pozicio = pozicio;
  // The item is opened here for reading only. The window object is shared with its other users, so
  // the button is enabled again once it closes.
  lap.RogzitesGomb.Enabled = false;
  lap.ShowModal();
  lap.RogzitesGomb.Enabled = true;
}

void THJRform::EllenorzesGombClick() {
  Lista.Items.Clear();
  Lista.ItemIndex = -1;
  TaroltTetelekEllenorzese([this](int ho) {
    // The list serves as a progress display while the check runs; the repaint shows each month's
    // line before the long reading begins.
    Lista.Items.Add(HonapNev(ho) + " hónap ellenőrzése");
    Repaint();
  });
  NyomtatasMutatas();
  // Replaces the progress lines with the chosen month's items, or with an empty list when the
  // whole year is chosen.
  CBhonapChange();
  Lista.SetFocus();
}

void THJRform::BezarasGombClick() { ModalResult = ui::mrCancel; }
