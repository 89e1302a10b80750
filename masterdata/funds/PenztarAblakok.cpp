/*
 * Lists and edits the fund memberships of the employee held in DOLGOZOKrek, with the same two
 * forms for pension and health funds; the Penztar value given to the constructor selects texts,
 * fields, file and record buffer. The list puts defaults or the chosen record into the shared
 * buffer and opens the editor modally. The editor shows the buffer with Betoltes, and on OK runs
 * Ellenorzes, Mentes, the remaining checks and the write. Its valtozott flag then makes the list
 * reload.
 */
#include "masterdata/funds/PenztarAblakok.h"

#include "core/company/Kezelok.h"
#include "core/dialogs/TAdatlapForm.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "platform/Encoding.h"
#include "ui/FieldBinding.h"
#include "ui/Messages.h"
#include "core/dialogs/SearchList.h"

namespace {


// Labels are passed along with their fields so that a whole row is switched together.
void Eng(bool be, std::initializer_list<ui::Control*> vezerlok) {
  for (auto* c : vezerlok) c->Enabled = be;
}

}  // namespace

// --- Editor ---

TPenztarLapForm::TPenztarLapForm(std::string nev, Penztar p) : ui::Form(std::move(nev)), p_(p) {
  const bool nyp = p == Penztar::Nyugdij;
  Caption = nyp ? "Nyugdíj pénztári adatlap" : "Egészségpénztár adatok";
  KeyPreview = true;
  CBjelleg.Items.Assign({"Kötelező", "Önkéntes"});
  CBkod.Style = ui::ComboBox::Styles::DropDownList;
  CBkod.Width = 360;
  LDolgozoi.Caption = nyp ? "Dolgozói kieg." : "Dolgozói befizetés";
  LMunkaltatoi.Caption = nyp ? "Munkáltatói kieg." : "Munkáltatói befiz.";
  Enysz.MaxLength = 30;
  Enysz.Width = 240;
  for (auto* e : {&Ekezd, &Evege}) {
    e->EditMask = kDatumMaszk;
    e->Width = 100;
  }
  for (auto* e : {&Ejarsz, &Edjarsz, &Edjarft, &Emjarsz, &Emjarft}) e->Width = 90;
  // Health funds have no kind choice and no mandatory contribution.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LJelleg, &CBjelleg, &LJarsz, &Ejarsz, &LJarszSzaz})
    c->Visible = nyp;
  // Assigning Text may raise OnChange again; the comparison ends that, since ab1 becomes AB1 and
  // the second pass finds nothing to change.
  Enysz.OnChange = [this] {
    const std::string u = platform::UpperCase(Enysz.Text);
    if (u != Enysz.Text) Enysz.Text = u;
  };

  OnActivate = On(&TPenztarLapForm::FormActivate);
  OnKeyDown = On(&TPenztarLapForm::FormKeyDown);
  CBjelleg.OnChange = On(&TPenztarLapForm::CBjellegChange);
  RendbenGomb.OnClick = On(&TPenztarLapForm::RendbenGombClick);
  MegseGomb.OnClick = On(&TPenztarLapForm::MegseGombClick);
  MegseGomb.Irhat = ui::Control::Iras::Olvas;

  auto& g = Layout().Grid();
  g.Cell(0, 0, LJelleg).Cell(0, 1, CBjelleg, 1, 2);
  g.Cell(1, 0, LKod).Cell(1, 1, CBkod, 1, 4);
  g.Cell(2, 0, LNysz).Cell(2, 1, Enysz, 1, 4);
  g.Cell(3, 0, LKezd).Cell(3, 1, Ekezd).Cell(3, 2, LVege).Cell(3, 3, Evege);
  g.Cell(4, 0, LJarsz).Cell(4, 1, Ejarsz).Cell(4, 2, LJarszSzaz);
  g.Cell(5, 0, LDolgozoi).Cell(5, 1, Edjarsz).Cell(5, 2, LDjarszSzaz).Cell(5, 3, Edjarft).Cell(5, 4, LDjarftFt);
  g.Cell(6, 0, LMunkaltatoi).Cell(6, 1, Emjarsz).Cell(6, 2, LMjarszSzaz).Cell(6, 3, Emjarft).Cell(6, 4, LMjarftFt);
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
}

namespace {
// A field already accepted by TPenztarLapForm::Ellenorzes.
double PenztarErtek(const std::string& szoveg) {
  // The result of ReadDecimal can be ignored because Ellenorzes has run before. The wide limit
  // serves percentages too, as their own limit was applied there.
  double v = 0;
  ReadDecimal(szoveg, 0, kMaxOsszeg, v);
  return v;
}
}  // namespace

// Gives the shared record that the list filled before opening the editor. Mentes writes to the
// same place, so typed values are in it even when a later check refuses them.
PenztarTagsag& TPenztarLapForm::Puffer() const {
  if (p_ == Penztar::Nyugdij) return DOLGNYPrek;
  return DOLGEGPrek;
}

void TPenztarLapForm::FormActivate() {
  // Loaded again on each activation. Betoltes and Mentes both translate between fund code and list
  // row through valasztek_, so it must match the rows in CBkod.
  valasztek_ = PenztarValasztek(p_);
  CBkod.Items.Assign(valasztek_);
  CBkod.ItemIndex = 0;
  // eredeti is present only when modifying; its bytes become the starting state for the
  // write-back.
  if (eredeti) olvasott_.olvasott = olvasott_.varhato = eredeti->bajtok;
  Betoltes();
  // Has to follow Betoltes, because it reads the kind just shown and may zero amounts just filled
  // in.
  CBjellegChange();
  if (p_ == Penztar::Nyugdij) CBjelleg.SetFocus();
  else CBkod.SetFocus();
}

void TPenztarLapForm::Betoltes() {
  const PenztarTagsag& t = Puffer();
  CBjelleg.ItemIndex = ui::binding::ShownIndex(t.jelleg, CBjelleg.Items);
  CBkod.ItemIndex = PenztarIndex(valasztek_, t.kod);
  Enysz.Text = Levag(t.nysz);
  Ekezd.Text = ui::binding::MaskShown(t.kezd, Ekezd.EditMask);
  Evege.Text = ui::binding::MaskShown(t.vege, Evege.EditMask);
  Ejarsz.Text = AltalanosSzam(t.jarsz);
  Edjarsz.Text = AltalanosSzam(t.djarsz);
  Edjarft.Text = AltalanosSzam(t.djarft);
  Emjarsz.Text = AltalanosSzam(t.mjarsz);
  Emjarft.Text = AltalanosSzam(t.mjarft);
}

void TPenztarLapForm::Mentes() {
  PenztarTagsag& t = Puffer();
  // For a health fund these two fields are hidden, and the buffer keeps the values it had.
  if (p_ == Penztar::Nyugdij) {
    t.jelleg = CBjelleg.ItemIndex < 0 ? 0 : CBjelleg.ItemIndex;
    t.jarsz = PenztarErtek(Ejarsz.Text);
  }
  PenztarBeallitas(valasztek_, CBkod.ItemIndex, t);
  t.nysz = BalraIgazitVag(platform::UpperCase(Enysz.Text), 30);
  t.kezd = Ekezd.Text;
  t.vege = Evege.Text;
  t.djarsz = PenztarErtek(Edjarsz.Text);
  t.djarft = PenztarErtek(Edjarft.Text);
  t.mjarsz = PenztarErtek(Emjarsz.Text);
  t.mjarft = PenztarErtek(Emjarft.Text);
}

bool TPenztarLapForm::Ellenorzes() const {
  // The messages take their field names from the labels, so they follow the fund type: "Dolgozói
  // kieg. %" for pension, "Dolgozói befizetés %" for health.
  const std::string dolgozoi = Levag(LDolgozoi.Caption), munkaltatoi = Levag(LMunkaltatoi.Caption);
  return MezoEllenorzes()
      .Datum(Ekezd.Text, "Kezdete")
      .Datum(Evege.Text, "Vége")
      .Szam(Ejarsz.Text, "Kötelező ny.jár. %", 0, kMaxSzazalek)
      .Szam(Edjarsz.Text, dolgozoi + " %", 0, kMaxSzazalek)
      .Szam(Edjarft.Text, dolgozoi + " Ft", 0, kMaxOsszeg)
      .Szam(Emjarsz.Text, munkaltatoi + " %", 0, kMaxSzazalek)
      .Szam(Emjarft.Text, munkaltatoi + " Ft", 0, kMaxOsszeg)
      .Rendben();
}

void TPenztarLapForm::RendbenGombClick() {
  if (!Ellenorzes()) return;
  // Comes before the next check because TobbErtek examines the buffer, not the screen.
  Mentes();
  bool rendben = true;
  if (TobbErtek(Puffer())) {
    ui::ShowMessage("Csak egyféle értéket adhat meg, a másikat külön, új tételként kell rögzíteni!");
    rendben = false;
  }
  // Row 0 counts as no fund chosen, just like -1. Both messages can appear in one attempt, as
  // rendben is tested only after them.
  if (CBkod.ItemIndex <= 0) {
    ui::ShowMessage("A pénztárt mindenképpen ki kell választani!");
    rendben = false;
  }
  if (!rendben) return;
  PenztarTagsag& t = Puffer();
  // Only a new membership takes the employee's number; an existing one keeps its own.
  if (pozicio < 0) t.ssz = DOLGOZOKrek.ssz;
  valtozott = true;
  // Rewriting needs both a position and the original record; otherwise the membership is added as
  // new, and a period overlapping another one is refused with the editor left open.
  if (pozicio >= 0 && eredeti) {
    int64_t n = eredeti->n;
    if (!AdatlapVisszairas("A pénztártagság", olvasott_, [&] { return TagsagVisszairas(p_, t, n, olvasott_); }))
      return;
  } else if (TagsagRogzites(p_, t) == TagsagRogzitesEredmeny::Atfedes) {
    ui::ShowMessage(p_ == Penztar::Nyugdij
                        ? "Van már rögzítve MNYP kód a dolgozóhoz. Több nem vihető fel átfedő időszakra!"
                        : "Van már rögzítve MEGP kód a dolgozóhoz. Több nem vihető fel átfedő időszakra!");
    return;
  }
  ModalResult = ui::mrOk;
}

void TPenztarLapForm::MegseGombClick() { ModalResult = ui::mrCancel; }

// The mandatory rate is set to 0 and locked whichever kind is chosen. The four contribution fields
// are open only for kind 1, "Önkéntes"; any other choice zeroes them, so a 5 typed earlier is not
// restored by switching back.
void TPenztarLapForm::CBjellegChange() {
  if (p_ != Penztar::Nyugdij) return;
  Ejarsz.Text = "0";
  Eng(false, {&Ejarsz, &LJarsz, &LJarszSzaz});
  const bool onkentes = CBjelleg.ItemIndex == 1;
  if (!onkentes)
    for (auto* e : {&Edjarsz, &Edjarft, &Emjarsz, &Emjarft}) e->Text = "0";
  Eng(onkentes, {&Edjarsz, &Edjarft, &LDolgozoi, &LDjarszSzaz, &LDjarftFt});
  Eng(onkentes, {&Emjarsz, &Emjarft, &LMunkaltatoi, &LMjarszSzaz, &LMjarftFt});
}

void TPenztarLapForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    MegseGombClick();
  }
}

// --- List ---

TPenztarListaForm::TPenztarListaForm(std::string nev, Penztar p) : ui::Form(std::move(nev)), p_(p) {
  JogosAblak(*this, {kDolgozoJog});
  Width = 980;
  Height = 400;
  Label1.Caption = TagsagListaFejlec(p);
  Label1.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  BezarasGomb.Cancel = true;
  OnActivate = On(&TPenztarListaForm::FormActivate);
  Lista.OnDblClick = On(&TPenztarListaForm::ModositGombClick);
  HozzaadGomb.OnClick = On(&TPenztarListaForm::HozzaadGombClick);
  ModositGomb.OnClick = On(&TPenztarListaForm::ModositGombClick);
  TorlesGomb.OnClick = On(&TPenztarListaForm::TorlesGombClick);
  BezarasGomb.OnClick = On(&TPenztarListaForm::BezarasGombClick);
  auto& kozep = Layout().Row(1);
  kozep.Column(1).Add(Label1).Add(Lista, 1);
  auto& gombok = kozep.Column();
  for (auto* g : {&HozzaadGomb, &ModositGomb, &TorlesGomb}) gombok.Add(*g);
  gombok.Stretch();
  Layout().Buttons().Add(BezarasGomb);
}

void TPenztarListaForm::FormActivate() {
  Caption = std::string(p_ == Penztar::Nyugdij ? "Dolgozó nyugdíj pénztárak (" : "Dolgozó egészség pénztárak (") +
            std::to_string(DOLGOZOKrek.ssz) + ") " + DolgozoNev();
  ListaBetoltes();
  Lista.SetFocus();
}

void TPenztarListaForm::ListaBetoltes() {
  const std::string w = PenztarFajl(p_);
  FileHelyire(w);
  tetelek_ = Tagsagok(HelyiMasolat(w), DOLGOZOKrek.ssz);
  // Rows are built in the order of tetelek_, so a row index is also an index into it; Kijelolt
  // relies on this.
  std::vector<std::string> sorok;
  for (const auto& t : tetelek_) sorok.push_back(TagsagListaSor(p_, t.adat, t.n));
  Lista.Items.Assign(sorok);
  Lista.ItemIndex = sorok.empty() ? -1 : 0;
}

// Returns nullptr when nothing is selected. The pointer leads into tetelek_, so it must not be
// used after ListaBetoltes has replaced the contents.
const TagsagTetel* TPenztarListaForm::Kijelolt() const {
  const int i = Lista.ItemIndex;
  if (i < 0 || i >= static_cast<int>(tetelek_.size())) return nullptr;
  return &tetelek_[static_cast<size_t>(i)];
}

void TPenztarListaForm::HozzaadGombClick() {
  if (p_ == Penztar::Nyugdij) DOLGNYPalapertek();
  else DOLGEGPalapertek();
  PenztarTagsag& t = p_ == Penztar::Nyugdij ? static_cast<PenztarTagsag&>(DOLGNYPrek) : DOLGEGPrek;
  // The first membership is proposed as kind 0, "Kötelező", and further ones as 1, "Önkéntes".
  t.jelleg = Lista.Items.Count() > 0 ? 1 : 0;
  auto& lap = Lap();
  lap.pozicio = -1;
  // Without an original the editor takes the path that adds a record.
  lap.eredeti.reset();
  lap.ShowModal();
  if (lap.valtozott) ListaBetoltes();
  Lista.SetFocus();
}

void TPenztarListaForm::ModositGombClick() {
  const TagsagTetel* t = Kijelolt();
  if (!t) {
    ui::ShowMessage("Először jelölje ki a listában, melyiket!");
    return;
  }
  if (p_ == Penztar::Nyugdij) DOLGNYPrek.FromBytes(t->bajtok.data());
  else DOLGEGPrek.FromBytes(t->bajtok.data());
  auto& lap = Lap();
  lap.pozicio = LineRecordNumber(Lista.Items, Lista.ItemIndex);
  // A copy, so the editor does not depend on the list's own elements.
  lap.eredeti = *t;
  lap.ShowModal();
  if (lap.valtozott) ListaBetoltes();
  Lista.SetFocus();
}

void TPenztarListaForm::TorlesGombClick() {
  const TagsagTetel* t = Kijelolt();
  if (!t) {
    ui::ShowMessage("Elször válassza ki, melyik tételt!");
    return;
  }
  const std::string kerdes = p_ == Penztar::Nyugdij ? " nyp. törlése. Mehet?" : " EGP. törlése. Mehet?";
  if (!ui::YesNoDefaultNo("\"" + t->adat.kod + "\"" + kerdes)) return;
  // A reference into the list, so the message has to be built before ListaBetoltes replaces the
  // rows.
  const std::string& sor = Lista.Items[Lista.ItemIndex];
  if (!TagsagTorles(p_, *t))
    ui::ShowMessageAbout("A kijelölt tétel időközben megváltozott vagy törlődött a listából.",
                         sor.substr(0, RecordTailStart(sor)));
  // Reloads after a failed deletion too, so that the list shows the current state.
  ListaBetoltes();
  Lista.SetFocus();
}

void TPenztarListaForm::BezarasGombClick() { Close(); }
