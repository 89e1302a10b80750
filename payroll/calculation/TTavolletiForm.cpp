#include "payroll/calculation/TTavolletiForm.h"

#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/engine/KezeloKerdes.h"
#include "ui/Keys.h"
#include "ui/Layout.h"

namespace {

std::string Tagol(int tizedes, double v) { return SzamTagol(tizedes, '\'', v); }

template <class C, size_t N>
void Sorozat(ui::Form& f, std::array<std::unique_ptr<C>, N>& v, const std::string& elotag, int elso, int lepes = 1) {
  for (size_t i = 0; i < N; ++i)
    v[i] = std::make_unique<C>(f, elotag + std::to_string(elso + static_cast<int>(i) * lepes));
}

double TavolletErtek(const ui::Edit& e) { return SzamErtek(e.Text); }

}  // namespace

TTavolletiForm::TTavolletiForm() : ui::Form("TTavolletiForm") {
  Caption = "Távolléti díj megerősítése";
  KeyPreview = true;
  Sorozat(*this, Label, "Label", 1);
  Sorozat(*this, Edit, "Edit", 1);
  LOsszesen = std::make_unique<ui::Label>(*this, "LOsszesen", "Összesen");
  Edit13 = std::make_unique<ui::Edit>(*this, "Edit13");
  Edit14 = std::make_unique<ui::Edit>(*this, "Edit14");
  Sorozat(*this, MPO, "MPO", 1);
  Sorozat(*this, MPFT, "MPFT", 1);
  Sorozat(*this, MO, "MO", 1);
  Sorozat(*this, MPSZ, "MPSZ", 1);
  Sorozat(*this, MuszakBox, "CheckBox", 7);
  Jelol1Gomb = std::make_unique<ui::Button>(*this, "Jelol1Gomb", "Jelöl");
  Semmi1Gomb = std::make_unique<ui::Button>(*this, "Semmi1Gomb", "Egyik sem");
  Sorozat(*this, KO, "KO", 1);
  Sorozat(*this, KFT, "KFT", 1);
  Sorozat(*this, UgyeletBox, "CheckBox", 1);
  Jelol2gomb = std::make_unique<ui::Button>(*this, "Jelol2gomb", "Jelöl");
  Semmi2Gomb = std::make_unique<ui::Button>(*this, "Semmi2Gomb", "Egyik sem");
  const std::pair<std::unique_ptr<ui::Edit>*, const char*> eredmenyek[] = {
      {&Edit21, "Edit21"}, {&Edit22, "Edit22"}, {&Edit15, "Edit15"}, {&Edit18, "Edit18"}, {&Edit19, "Edit19"},
      {&Edit20, "Edit20"}, {&Edit23, "Edit23"}, {&Edit16, "Edit16"}, {&Edit17, "Edit17"}};
  for (const auto& [e, nev] : eredmenyek) *e = std::make_unique<ui::Edit>(*this, nev);
  RB201308 = std::make_unique<ui::RadioButton>(*this, "RB201308", "Általános szabályok szerint (havi óra)");
  RBtavalyi = std::make_unique<ui::RadioButton>(*this, "RBtavalyi", "2012-es szabályok (munkanap osztó)");
  UjraszamolGomb = std::make_unique<ui::Button>(*this, "UjraszamolGomb", "Távolléti díj újraszámítása");
  RendbenGomb = std::make_unique<ui::Button>(*this, "RendbenGomb", "&Rendben");
  MegseGomb = std::make_unique<ui::Button>(*this, "MegseGomb", "&Mégse");

  for (ui::Control* c : Controls())
    if (auto* e = dynamic_cast<ui::Edit*>(c); e && e != Edit17.get()) {
      e->ReadOnly = true;
      e->OnEnter = On(&TTavolletiForm::CsakOlvasoEnter);
    }
  for (auto& b : MuszakBox) b->OnClick = On(&TTavolletiForm::CheckBoxClick);
  for (auto& b : UgyeletBox) b->OnClick = On(&TTavolletiForm::CheckBoxClick);
  Jelol1Gomb->OnClick = On(&TTavolletiForm::Jelol1GombClick);
  Semmi1Gomb->OnClick = On(&TTavolletiForm::Semmi1GombClick);
  Jelol2gomb->OnClick = On(&TTavolletiForm::Jelol2gombClick);
  Semmi2Gomb->OnClick = On(&TTavolletiForm::Semmi2GombClick);
  RB201308->OnClick = On(&TTavolletiForm::UjraszamolGombClick);
  RBtavalyi->OnClick = On(&TTavolletiForm::UjraszamolGombClick);
  UjraszamolGomb->OnClick = On(&TTavolletiForm::UjraszamolGombClick);
  RendbenGomb->OnClick = On(&TTavolletiForm::RendbenGombClick);
  MegseGomb->OnClick = On(&TTavolletiForm::MegseGombClick);
  OnActivate = On(&TTavolletiForm::FormActivate);
  OnKeyDown = On(&TTavolletiForm::FormKeyDown);

  auto& l = Layout();
  auto& t = l.Grid();
  t.Cell(0, 1, "Teljesítmény pótlék").Cell(0, 2, "Össz. bérpótlék");
  for (int i = 0; i < 6; ++i) {
    const size_t s = static_cast<size_t>(i);
    t.Cell(i + 1, 0, *Label[s]).Cell(i + 1, 1, *Edit[2 * s]).Cell(i + 1, 2, *Edit[2 * s + 1]);
  }
  t.Cell(7, 0, *LOsszesen).Cell(7, 1, *Edit13).Cell(7, 2, *Edit14);
  auto& p = l.Grid();
  p.Cell(0, 0, "Bérpótlékok").Cell(0, 1, "Műszakpótlék", 1, 5).Cell(0, 6, "Ügyeleti díj", 1, 3);
  p.Cell(1, 1, "óra").Cell(1, 2, "forint").Cell(1, 3, "Össz óra / %", 1, 2).Cell(1, 6, "óra").Cell(1, 7, "forint");
  for (int i = 0; i < 6; ++i) {
    const size_t s = static_cast<size_t>(i);
    p.Cell(i + 2, 1, *MPO[s]).Cell(i + 2, 2, *MPFT[s]).Cell(i + 2, 3, *MO[s]).Cell(i + 2, 4, *MPSZ[s]);
    p.Cell(i + 2, 5, *MuszakBox[s]).Cell(i + 2, 6, *KO[s]).Cell(i + 2, 7, *KFT[s]).Cell(i + 2, 8, *UgyeletBox[s]);
  }
  p.Cell(8, 1, *Jelol1Gomb).Cell(8, 2, *Semmi1Gomb).Cell(8, 6, *Jelol2gomb).Cell(8, 7, *Semmi2Gomb);
  auto& e = l.Fields();
  e.Field("Figy.be vett óra", *Edit21).Field("Egy órára", *Edit22);
  e.Field("Aktuális alapbér szerinti havi távolléti díj", *Edit15).Field("Napi óraszám", *Edit18);
  e.Field("Osztószám", *Edit19).Field("Egy órára eső alap távolléti díj", *Edit20);
  e.Field("Napi alap távolléti díj", *Edit23).Field("Pótlékok alapján számolt napi táv. növ.", *Edit16);
  e.Field("Napi távolléti díj", *Edit17);
  l.Row().Add(*RB201308).Add(*RBtavalyi).Add(*UjraszamolGomb);
  l.Buttons().Add(*RendbenGomb).Add(*MegseGomb);
}

void TTavolletiForm::FormActivate() {
  for (auto* e : {&Edit21, &Edit22, &Edit15, &Edit18, &Edit19, &Edit20, &Edit23, &Edit16, &Edit17}) (*e)->Clear();
  if (!kornyezet) return;
  kornyezet->honap = melyikho;
  UjraszamolGomb->Visible = kornyezet->munka.bermod == 0;
  tabla_ = TablaFeltoltes(melyikho);
  TablaKiiras();
  RB201308->Checked = true;
  RBtavalyi->Checked = false;
  UjraszamolGombClick();
  TablaKiiras();
  // The fee shown always follows the boxes shown, also when they stood so from the last opening.
  TablaUjraSzamol();
  TavolletiDij = 0;
  Edit17->SetFocus();
}

void TTavolletiForm::TablaKiiras() {
  double telj = 0, ossz = 0;
  bool muszakValtozott = false;
  std::array<bool, 6> ugyeletValtozott{};
  for (size_t i = 0; i < 6; ++i) {
    const TavolletiHonap& h = tabla_[i];
    Label[i]->Caption = h.ev + ". " + HonapNev(h.honap);
    Edit[2 * i]->Text = Tagol(0, h.teljpotlek);
    Edit[2 * i + 1]->Text = Tagol(0, h.osszpotlek);
    MPO[i]->Text = Tagol(0, h.muszakora);
    MO[i]->Text = Tagol(0, h.ledolgora);
    MPSZ[i]->Text = h.ledolgora != 0 ? Tagol(0, h.muszakora / h.ledolgora * 100) + "%" : "";
    KO[i]->Text = Tagol(0, h.ugyeletora);
    const std::string muszak = Tagol(0, h.muszakft), ugyelet = Tagol(0, h.ugyeletft);
    // The boxes follow the rules when an amount shown changes, not on every showing, so the
    // operator's choice stands until the figures behind it change.
    muszakValtozott = muszakValtozott || muszak != muszakSzoveg_[i];
    ugyeletValtozott[i] = ugyelet != ugyeletSzoveg_[i];
    MPFT[i]->Text = muszakSzoveg_[i] = muszak;
    KFT[i]->Text = ugyeletSzoveg_[i] = ugyelet;
    telj += h.teljpotlek;
    ossz += h.osszpotlek;
  }
  Edit13->Text = Tagol(0, telj);
  bool dobozValtozott = false;
  if (muszakValtozott) {
    const bool elotte = MuszakBox[0]->Checked;
    MPFT1Change();
    dobozValtozott = elotte != MuszakBox[0]->Checked;
  }
  for (size_t i = 0; i < 6; ++i)
    if (ugyeletValtozott[i]) {
      const bool elotte = UgyeletBox[i]->Checked;
      KFT1Change(i);
      dobozValtozott = dobozValtozott || elotte != UgyeletBox[i]->Checked;
    }
  double kimarad = 0;
  for (size_t i = 0; i < 6; ++i) {
    if (!UgyeletBox[i]->Checked) kimarad += TavolletErtek(*KFT[i]);
    if (!MuszakBox[i]->Checked) kimarad += TavolletErtek(*MPFT[i]);
  }
  Edit14->Text = Tagol(0, Kerekit(0, ossz) - kimarad);
  if (dobozValtozott) TablaUjraSzamol();
}

void TTavolletiForm::TablaUjraSzamol() {
  if (!kornyezet) return;
  const double napiOra = kornyezet->munka.napiora;
  const double h = TavolletErtek(*Edit21);
  double s = TavolletErtek(*Edit13) + TavolletErtek(*Edit14);
  Edit22->Text = h != 0 ? Tagol(3, s / h) : "0";
  if (kombinalt_) {
    double telj = 0, ossz = 0, ledolg = 0, alapora = 0;
    for (const TavolletiHonap& m : tabla_) {
      telj += m.teljpotlek;
      ossz += m.osszpotlek;
      ledolg += m.ledolgora;
      alapora += m.alapora;
    }
    TavolletiDij = ledolg != 0 ? Kerekit(2, (telj + alapora * sor.erteke) / ledolg * napiOra) : 0;
    s = ossz;
    Edit22->Text = h != 0 ? Tagol(3, s / h) : "0";
    Edit16->Text = h != 0 ? Tagol(2, s / h * napiOra) : "0";
    Edit23->Text = Tagol(2, TavolletiDij - (h != 0 ? napiOra * s / h : 0));
  } else {
    Edit16->Text = h != 0 ? Tagol(2, s / h * napiOra) : "0";
    const double a = TavolletErtek(*Edit20);
    TavolletiDij = Kerekit(2, (a + (h != 0 ? s / h : 0)) * napiOra);
  }
  Edit17->Text = AltalanosSzam(TavolletiDij);
}

void TTavolletiForm::Eredmenyek(const TavolletiSzamitas& e) {
  tabla_ = e.tabla;
  kombinalt_ = e.kombinalt;
  const double napiOra = kornyezet->munka.napiora;
  Edit18->Text = AltalanosSzam(napiOra);
  Edit15->Text = Tagol(0, e.B);
  Edit19->Text = Tagol(3, e.D);
  Edit20->Text = Tagol(3, e.A);
  Edit23->Text = Tagol(2, e.napiAlap);
  Edit21->Text = Tagol(1, e.H);
  Edit22->Text = e.H != 0 ? Tagol(3, e.S / e.H) : "0";
  Edit16->Text = e.H != 0 ? Tagol(2, e.S / e.H * napiOra) : "0";
  TavolletiDij = e.TavolletiDij;
  Edit17->Text = AltalanosSzam(TavolletiDij);
}

void TTavolletiForm::Munkanapos(const MunkanapSzamitas& e) {
  kombinalt_ = false;
  Edit18->Text = AltalanosSzam(kornyezet->munka.napiora);
  Edit15->Text = Tagol(0, e.B);
  Edit19->Text = Tagol(3, e.oszto);
  Edit20->Text = e.A != 0 ? Tagol(3, e.A) : "";
  Edit21->Clear();
  Edit22->Clear();
  Edit16->Clear();
  Edit23->Text = Tagol(2, e.A * kornyezet->munka.napiora);
  TavolletiDij = e.TavolletiDij;
  Edit17->Text = AltalanosSzam(TavolletiDij);
  Edit17->SetFocus();
}

void TTavolletiForm::UjraszamolGombClick() {
  if (!kornyezet) return;
  if (!RB201308->Checked &&
      !kornyezet->kerdes->IgenNem("Egészen biztosan nem az általános szabályok szerint szeretné számoltatni?")) {
    RB201308->Checked = true;
    RBtavalyi->Checked = false;
    UjraszamolGombClick();
    return;
  }
  tabla_ = TablaFeltoltes(melyikho);
  if (RBtavalyi->Checked)
    Munkanapos(MunkanapSzerint(*kornyezet, sor));
  else
    Eredmenyek(TablaAdatFeltoltes(*kornyezet, sor, HaviOraszam(*kornyezet)));
}

void TTavolletiForm::MPFT1Change() {
  const bool szamit = MuszakpotlekSzamit(tabla_);
  for (auto& b : MuszakBox) b->Checked = szamit;
}

void TTavolletiForm::KFT1Change(size_t i) { UgyeletBox[i]->Checked = UgyeletSzamit(TavolletErtek(*KFT[i])); }

void TTavolletiForm::Jelol1GombClick() {
  MPFT1Change();
  CheckBoxClick();
}

void TTavolletiForm::Jelol2gombClick() {
  for (size_t i = 0; i < 6; ++i) KFT1Change(i);
  CheckBoxClick();
}

void TTavolletiForm::Semmi1GombClick() {
  for (auto& b : MuszakBox) b->Checked = false;
  CheckBoxClick();
}

void TTavolletiForm::Semmi2GombClick() {
  for (auto& b : UgyeletBox) b->Checked = false;
  CheckBoxClick();
}

void TTavolletiForm::CheckBoxClick() {
  TablaKiiras();
  TablaUjraSzamol();
}

void TTavolletiForm::CsakOlvasoEnter() { Edit17->SetFocus(); }

void TTavolletiForm::RendbenGombClick() {
  // A mistyped fee was taken as 0: the window stays open instead.
  double v = 0;
  if (!MezoEllenorzes().Szam(Edit17->Text, "Napi távolléti díj", 0, kMaxOsszeg, v, false).Rendben()) {
    Edit17->SetFocus();
    return;
  }
  TavolletiDij = v;
  ModalResult = ui::mrOk;
}

void TTavolletiForm::MegseGombClick() {
  TavolletiDij = 0;
  ModalResult = ui::mrCancel;
}

void TTavolletiForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    MegseGombClick();
  }
}

std::optional<double> TavolletiDijAblak(SzamfejtesKornyezet& k, const JRtype& sor) {
  auto& f = ui::Ablak<TTavolletiForm>();
  f.melyikho = k.honap;
  f.kornyezet = &k;
  f.sor = sor;
  const int eredmeny = f.ShowModal();
  f.kornyezet = nullptr;
  if (eredmeny != ui::mrOk) return std::nullopt;
  return f.TavolletiDij;
}

void TavolletiAblakBekotes(AblakosKerdes& kerdes) { kerdes.tavolletiDijAblak = TavolletiDijAblak; }
