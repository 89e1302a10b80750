#include "masterdata/leave/TSZABform.h"

#include "core/company/Kezelok.h"
#include "core/dialogs/TAdatlapForm.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "masterdata/leave/TSzabAranyForm.h"
#include "ui/Messages.h"

namespace {

constexpr int kFekete = 0x000000;
constexpr int kPiros = 0xFF0000;

const char* const kNevek[] = {"EGYnv1", "EGynv2", "EGynv3", "EGynv4", "EGYnv5",
                              "EGYnv6", "EGYnv7", "EGYnv8", "Egynv9", "Egynv10"};

std::string Nev(const char* elotag, int i) { return elotag + std::to_string(i); }

// Typed days and hours: cleaned like every typed number, then read as a whole number, so a
// decimal comma is refused with a message instead of ending the storing in an error.
// A day count: blanks around it are dropped, and a field left empty counts 0. Text that is no
// whole number ("12a") is refused, never read as 0.
bool EgeszOlvasas(const std::string& t, int64_t min, int64_t max, int64_t& v) {
  const std::string s = Levag(t);
  if (s.empty() && min <= 0 && max >= 0) {
    v = 0;
    return true;
  }
  return ReadWholeNumber(s, min, max, v);
}

// The base leave has to be given: an empty field is refused like any other non-number.
bool KotelezoEgesz(const std::string& t, int64_t min, int64_t max, int64_t& v) {
  return ReadWholeNumber(Levag(t), min, max, v);
}

}  // namespace

TSZABform::GyermekSor::GyermekSor(ui::Form& f, int i)
    : nev(f, kNevek[i - 1]),
      szul(f, Nev("Egyns", i)),
      jogosult(f, Nev("CheckBox", i), "Jogosult"),
      mert(f, Nev("Emert", i)),
      adoazon(f, Nev("Eadoazon", i)),
      kezd(f, Nev("MaskEdit", 2 * i - 1)),
      vege(f, Nev("MaskEdit", 2 * i)) {
  nev.MaxLength = 20;
  adoazon.MaxLength = 10;
  for (auto* e : {&szul, &kezd, &vege}) {
    e->EditMask = kDatumMaszk;
    e->Width = 90;
  }
  nev.Width = 180;
  mert.Width = 90;
  adoazon.Width = 100;
}

std::vector<std::unique_ptr<TSZABform::GyermekSor>> TSZABform::Sorok(ui::Form& f) {
  std::vector<std::unique_ptr<GyermekSor>> v;
  for (int i = 1; i <= 10; ++i) v.push_back(std::make_unique<GyermekSor>(f, i));
  return v;
}

TSZABform::TSZABform() : ui::Form("TSZABform") {
  JogosAblak(*this, {kDolgozoJog});
  Caption = "Szabadság és családi adatok megadása";
  KeyPreview = true;
  CBmegoszt.Items.Assign({"Válasszon!", "Nincs megosztva", "Megosztott"});
  CBmegoszt.Style = ui::ComboBox::Styles::DropDownList;
  EosszKedv.ReadOnly = true;
  EosszKedv.TabStop = false;
  EGYkieg.Hint = "Ha ez a mező piros, értéke eltér a számított értéktől";
  Ekieg.Hint = "Figyelem! Ezt nem arányosítjuk a későbbiekben! F1 gomb: arányosítás számító tábla!";
  BezarasGomb.Cancel = false;
  BezarasGomb.Irhat = ui::Control::Iras::Olvas;

  using S = DOLGSZABtype;
  const ui::NumberReader r = EgeszOlvasas;
  kotes_.Number(Enyito, &S::nyito, "Nyitó áthozat", r, -999, 999)
      .Number(Ealapszab, &S::alapszab, "Alap szabadság", KotelezoEgesz, 0, 999)
      .Number(EalapOra, &S::alapOra, "Alap szabadság óra", r, 0, 99999)
      .Number(EGYkieg, &S::GYkieg, "Gyermek kieg.sz.", r, 0, 999)
      .Number(Ekieg, &S::kieg, "Egyéb kieg.szab", r, 0, 999)
      .Number(EKiegOra, &S::kiegOra, "Kieg.össz.", r, 0, 99999)
      .Number(Emegvaltott, &S::megvaltott, "Kifizetéssel megváltott szab.nap", r, 0, 999)
      .Number(EhozBetsz, &S::hozBetsz, "már kivett betegszabadság", r, 0, 999)
      .Number(Ekivettszab, &S::kivettszab, "már kivett szabadság", r, 0, 999)
      .Number(EkivettOra, &S::kivettOra, "már kivett szabadság óra", r, 0, 99999)
      .Index(CBmegoszt, &S::megoszt);

  OnActivate = On(&TSZABform::FormActivate);
  OnKeyDown = On(&TSZABform::FormKeyDown);
  RogzitesGomb.OnClick = On(&TSZABform::RogzitesGombClick);
  BezarasGomb.OnClick = On(&TSZABform::BezarasGombClick);
  // The children's extra leave follows every row: a name typed after the birth date counts too.
  gyermekek[0]->nev.OnExit = [this] {
    Kedvszamol();
    Egyns1Exit();
  };
  for (size_t i = 1; i < gyermekek.size(); ++i) gyermekek[i]->nev.OnExit = On(&TSZABform::Egyns1Exit);
  for (auto& s : gyermekek) {
    s->jogosult.OnClick = [this] {
      Kedvszamol();
      Egyns1Exit();
    };
    s->szul.OnExit = On(&TSZABform::Egyns1Exit);
    s->mert.OnChange = On(&TSZABform::Emert1Change);
  }
  Ealapszab.OnChange = On(&TSZABform::EalapszabChange);
  EGYkieg.OnChange = On(&TSZABform::EGYkiegChange);
  Ekieg.OnChange = On(&TSZABform::EkiegChange);
  Ekieg.OnKeyDown = On(&TSZABform::EkiegKeyUp);
  Elrendezes();
}

void TSZABform::Elrendezes() {
  for (auto* e : {&EosszKedv, &Enyito, &Ealapszab, &EalapOra, &EGYkieg, &Ekieg, &EKiegOra, &Emegvaltott, &EhozBetsz,
                  &Ekivettszab, &EkivettOra})
    e->Width = 80;
  EosszKedv.Width = 110;
  auto& l = Layout();
  auto& g = l.Grid();
  g.Cell(0, 0, LNev).Cell(0, 1, LSzul).Cell(0, 2, LJogosult).Cell(0, 3, LMert).Cell(0, 4, LAdoazon);
  g.Cell(0, 5, LIgeny, 1, 2);
  for (size_t i = 0; i < gyermekek.size(); ++i) {
    const int sor = static_cast<int>(i) + 1;
    auto& s = *gyermekek[i];
    g.Cell(sor, 0, s.nev).Cell(sor, 1, s.szul).Cell(sor, 2, s.jogosult).Cell(sor, 3, s.mert);
    g.Cell(sor, 4, s.adoazon).Cell(sor, 5, s.kezd).Cell(sor, 6, s.vege);
  }
  auto& also = l.Row();
  auto& bal = also.Fields();
  bal.Field(LMegoszt, CBmegoszt).Field(LOsszKedv, EosszKedv);
  auto& szab = also.Grid();
  szab.Cell(0, 0, LNyito).Cell(0, 1, Enyito);
  szab.Cell(1, 0, LAlapszab).Cell(1, 1, Ealapszab).Cell(1, 2, LAlapOra).Cell(1, 3, EalapOra);
  szab.Cell(2, 0, LGYkieg).Cell(2, 1, EGYkieg);
  szab.Cell(3, 0, LKieg).Cell(3, 1, Ekieg).Cell(3, 2, LKiegOra).Cell(3, 3, EKiegOra);
  auto& hozott = also.Grid();
  hozott.Cell(0, 0, LHozott);
  hozott.Cell(1, 0, LMegvaltott).Cell(1, 1, Emegvaltott);
  hozott.Cell(2, 0, LHozBetsz).Cell(2, 1, EhozBetsz);
  hozott.Cell(3, 0, LKivettszab).Cell(3, 1, Ekivettszab).Cell(3, 2, LKivettOra).Cell(3, 3, EkivettOra);
  also.Stretch();
  l.Buttons().Add(RogzitesGomb).Add(BezarasGomb);
}

void TSZABform::FormActivate() {
  EosszKedv.Text.clear();
  elutasitott_ = -1;
  SzabadsagJogviszony(DOLGOZOKrek.ssz);
  napiora_ = JOGVMUNKrek.napiora;
  menthet = false;
  Caption = "Szabadság és családi adatok megadása (" + std::to_string(DOLGOZOKrek.ssz) + ") " + DolgozoNev();
  const bool van = SzabadsagOlvasas(DOLGOZOKrek.ssz, DOLGSZABrek);
  if (!van) {
    DOLGSZABalapertek();
    DOLGSZABrek.ssz = DOLGOZOKrek.ssz;
    DOLGSZABrek.alapszab = EletkorSzabadsag();
    Caption += " * NINCS TÁROLVA! *";
  }
  olvasott_.Olvasva(DOLGSZABrek);
  tarolt_ = van;
  Betoltes();
  if (!van) ui::ShowMessage("Figyelem! A dolgozóhoz még nincs tárolt szabadság adat!");
  Emert1Change();
  if (!Levag(gyermekek[0]->nev.Text).empty()) gyermekek[0]->mert.SetFocus();
  else gyermekek[0]->nev.SetFocus();
}

void TSZABform::GyermekekMutatasa() {
  const auto& r = DOLGSZABrek;
  for (size_t i = 0; i < gyermekek.size(); ++i) {
    auto& s = *gyermekek[i];
    s.nev.Text = Levag(r.gynv[i]);
    s.szul.Text = r.gyns[i];
    s.jogosult.Checked = r.jogosult[i];
    s.mert.Text = AltalanosSzam(r.mert[i]);
    s.adoazon.Text = Levag(r.gyadoazon[i]);
    s.kezd.Text = r.igkezd[i];
    s.vege.Text = r.igvege[i];
  }
  Emert1Change();
}

void TSZABform::Betoltes() {
  GyermekekMutatasa();
  kotes_.Show(DOLGSZABrek);
  EGYkiegChange();
  if (DOLGSZABrek.alapszab == 0 && ui::YesNo("Nincs megadva az alap szabdság értéke. Beálíthatom?")) {
    Ealapszab.Text = std::to_string(EletkorSzabadsag());
    EalapszabChange();
  }
  menthet = true;
}

bool TSZABform::Mentes() {
  if (!menthet) return true;
  MezoEllenorzes e;
  for (size_t i = 0; i < gyermekek.size(); ++i) {
    const auto& s = *gyermekek[i];
    const std::string hanyadik = " (" + std::to_string(i + 1) + ". gyermek)";
    e.Datum(s.szul.Text, LSzul.Caption + hanyadik)
        .Szam(s.mert.Text, LMert.Caption + hanyadik, 0, kMaxOsszeg)
        .Datum(s.kezd.Text, "Igénybe vehető kezdete" + hanyadik)
        .Datum(s.vege.Text, "Igénybe vehető vége" + hanyadik);
  }
  if (!kotes_.Check() || !e.Rendben()) return false;
  auto& r = DOLGSZABrek;
  kotes_.Store(r);
  r.ssz = DOLGOZOKrek.ssz;
  for (size_t i = 0; i < gyermekek.size(); ++i) {
    const auto& s = *gyermekek[i];
    r.gynv[i] = Levag(s.nev.Text);
    r.gyns[i] = s.szul.Text;
    r.jogosult[i] = s.jogosult.Checked;
    ReadDecimal(s.mert.Text, 0, kMaxOsszeg, r.mert[i]);
    r.gyadoazon[i] = Levag(s.adoazon.Text);
    r.igkezd[i] = s.kezd.Text;
    r.igvege[i] = s.vege.Text;
  }
  return true;
}

void TSZABform::RogzitesGombClick() {
  if (!Mentes()) return;
  Egyns1Exit();
  if (MegosztasHianyzik(DOLGSZABrek)) {
    ui::ShowMessage(
        "Megadott családi kedvezményt, de nem állította be, hogy egyedül vagy megosztva került-e beállításra az "
        "összeg! Kérem javítsa (bal alsó sarokban)!");
    CBmegoszt.SetFocus();
    return;
  }
  if (!AdatlapVisszairas("A dolgozó szabadság és családi adatai", olvasott_,
                         [this] { return SzabadsagVisszairas(DOLGSZABrek, olvasott_, tarolt_); }))
    return;
  ModalResult = ui::mrOk;
}

void TSZABform::BezarasGombClick() { ModalResult = ui::mrCancel; }

void TSZABform::Kedvszamol() {
  if (!menthet || !Mentes()) return;
  KedvezmenyJavaslat(DOLGSZABrek);
  // Only the rows change: the rest of the window keeps what was typed.
  GyermekekMutatasa();
}

void TSZABform::Egyns1Exit() {
  if (!menthet || !Mentes()) return;
  const int szamitott = GyermekPotszabadsag();
  if (SzamErtek(EGYkieg.Text) == szamitott) return;
  // Asked once for each figure: a "no" stands until the children give another one.
  if (szamitott == elutasitott_) return;
  if (!ui::YesNo("Állíthatom a gyermekek után járó szabadságot?")) {
    elutasitott_ = szamitott;
    return;
  }
  EGYkieg.Text = std::to_string(szamitott);
  EGYkiegChange();
  Mentes();
}

void TSZABform::Emert1Change() {
  double s = 0;
  for (const auto& g : gyermekek) s += SzamErtek(g->mert.Text);
  EosszKedv.Text = SzamTagol(0, '\'', s);
}

void TSZABform::EalapszabChange() {
  EalapOra.Text = std::to_string(SzabadsagOrak(SzamErtek(Ealapszab.Text), napiora_));
}

void TSZABform::EGYkiegChange() {
  const bool elter = SzamErtek(EGYkieg.Text) != GyermekPotszabadsag();
  EGYkieg.Font.Color = elter ? kPiros : kFekete;
  EGYkieg.Font.Bold = elter;
  EkiegChange();
}

void TSZABform::EkiegChange() {
  EKiegOra.Text = std::to_string(SzabadsagOrak(SzamErtek(EGYkieg.Text) + SzamErtek(Ekieg.Text), napiora_));
}

void TSZABform::EkiegKeyUp(int& key, ui::Shift) {
  if (key != ui::VK_F1) return;
  key = 0;
  auto& a = ui::Ablak<TSzabAranyForm>();
  a.ShowModal();
  if (!a.ok) return;
  Ekieg.Text = std::to_string(IdoaranyosNapok(a.EIdoaranyos.Text));
  EkiegChange();
}

void TSZABform::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    BezarasGombClick();
  }
}

int TSZABform::KivettSzabadsag(int honap, double& kivettora) {
  return ::KivettSzabadsag(JOGVISZrek.ssz, JOGVISZrek.jvssz, honap, kivettora);
}
