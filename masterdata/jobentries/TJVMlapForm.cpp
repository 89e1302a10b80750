#include "masterdata/jobentries/TJVMlapForm.h"
#include "core/company/Kezelok.h"

#include <algorithm>
#include <cmath>

#include "core/dialogs/TAdatlapForm.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/jobentries/MunkaBejegyzesek.h"
#include "masterdata/jobentries/TFEORform.h"
#include "ui/Messages.h"

namespace {


bool Egyik(int ertek, std::initializer_list<int> ertekek) {
  return std::find(ertekek.begin(), ertekek.end(), ertek) != ertekek.end();
}

void Lista(ui::ComboBox& c, const Kodtabla& t) {
  c.Items.Assign(t);
  c.Style = ui::ComboBox::Styles::DropDownList;
}

void Eng(bool be, std::initializer_list<ui::Control*> vezerlok) {
  for (auto* c : vezerlok) c->Enabled = be;
}

bool EgeszOlvas(const std::string& s, int64_t min, int64_t max, int64_t& v) {
  return ReadWholeNumber(Levag(s), min, max, v);
}

// Simplified employment and property rental: no working time and no pay method of their own.
bool IdoNelkuli(int jelleg) { return Egyik(jelleg, {47, 48, 50, 51}); }

// Typed daily hours: empty reads 0; anything but a number of 0 to 24 is refused.
bool NapiOraOlvas(const std::string& szoveg, double& v) {
  const std::string s = Levag(szoveg);
  if (s.empty()) {
    v = 0;
    return true;
  }
  if (!SzamE(s)) return false;
  try {
    v = SzovegbolSzam(s);
  } catch (const ConversionError&) {
    return false;
  }
  return v >= 0 && v <= 24;
}

// Typed weekly hours: a whole number of 0 to 168; empty reads 0.
bool HetiOraOlvas(const std::string& szoveg, int64_t& v) {
  if (Levag(szoveg).empty()) {
    v = 0;
    return true;
  }
  return EgeszOlvas(szoveg, 0, 168, v);
}

}  // namespace

TJVMlapForm::TJVMlapForm() : ui::Form("TJVMlapForm") {
  JogosAblak(*this, {kJogviszonyJog}, [this] { valtozott = false; });
  Caption = "Jogviszony kiegészítő adatlapja";
  KeyPreview = true;
  Lista(CBvegzIgeny, VegzIgenyTabla());
  Lista(CBfmod, FmodTabla());
  Lista(CBmido, MidoTabla());
  Lista(CBbermod, BermodTabla());
  Lista(CBmkszam, MkszamTabla());
  Lista(CBkorkedv, KorkedvTabla());
  for (auto* e : {&EErvKezd, &EErvVege, &ETamKezd}) e->EditMask = kDatumMaszk;
  EFEOR.EditMask = "99999999;1; ";
  EFEOR.Hint = "F1 gombbal segítséget kérhet!";
  EMKor.MaxLength = 70;
  Ektsghely.MaxLength = 10;
  Emhirsz.EditMask = "9999;1; ";
  Emhnev.MaxLength = 30;
  EJVMssz.ReadOnly = true;
  EJVMssz.TabStop = false;
  MegseGomb.Cancel = true;

  using M = JVMtype;
  kotes_.CheckedText(EErvKezd, &M::JVMkezd, DatumEllenorzo("Érv.kezd"))
      .CheckedText(EErvVege, &M::JVMvege, DatumEllenorzo("Érv.vége"))
      .Index(CBvegzIgeny, &M::vegzIgeny)
      .Index(CBfmod, &M::fmod)
      .Padded(Emhnev, &M::mhnev, 30)
      .Index(CBmido, &M::mido)
      .Index(CBbermod, &M::bermod)
      .Number(Emkeret, &M::mkeret, "Munkaidő keret", ReadWholeNumber, 0, 9999)
      .Number(Emkido, &M::mkido, "hó", ReadWholeNumber, 0, 99)
      .Index(CBmkszam, &M::mkszam)
      .Number(Emkkezd, &M::mkkezd, "Keret melyik hónaptól indul", ReadWholeNumber, 0, 12)
      .Trimmed(Ektsghely, &M::ktsghely, 10);

  OnActivate = On(&TJVMlapForm::FormActivate);
  OnKeyDown = On(&TJVMlapForm::FormKeyDown);
  RogzitesGomb.OnClick = On(&TJVMlapForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TJVMlapForm::MegseGombClick);
  CBbermod.OnChange = On(&TJVMlapForm::CBbermodChange);
  CBfmod.OnExit = On(&TJVMlapForm::CBfmodExit);
  CBmido.OnChange = On(&TJVMlapForm::CBmidoChange);
  EFEOR.OnChange = On(&TJVMlapForm::EFEORChange);
  EFEOR.OnExit = On(&TJVMlapForm::EFEORExit);
  EFEOR.OnKeyDown = On(&TJVMlapForm::EFEORKeyUp);
  ENapiOra.OnChange = On(&TJVMlapForm::ENapiOraChange);
  ENapiOra.OnExit = On(&TJVMlapForm::ENapiOraExit);
  Elrendezes();
}

void TJVMlapForm::Elrendezes() {
  Width = 900;
  for (auto* e : {&EErvKezd, &EErvVege, &ETamKezd}) e->Width = 100;
  for (auto* e : {&EJVMssz, &Emhirsz, &ENapiOra, &EHora, &Emkeret, &Emkido, &Emkkezd}) e->Width = 70;
  EFEOR.Width = 100;
  auto& l = Layout();
  auto& g = l.Grid();
  g.Cell(0, 0, LErvKezd).Cell(0, 1, EErvKezd).Cell(0, 2, LErvVege).Cell(0, 3, EErvVege);
  g.Cell(0, 4, LSorszam).Cell(0, 5, EJVMssz);
  g.Cell(1, 0, FEORcimke).Cell(1, 1, EFEOR).Cell(1, 2, LMKor).Cell(1, 3, EMKor, 1, 3);
  g.Cell(2, 0, LFmod).Cell(2, 1, CBfmod).Cell(2, 2, LVegzIgeny).Cell(2, 3, CBvegzIgeny, 1, 3);
  g.Cell(3, 0, Lmhirsz).Cell(3, 1, Emhirsz).Cell(3, 2, Lmhnev).Cell(3, 3, Emhnev, 1, 3);
  g.Cell(4, 0, Lktsghely).Cell(4, 1, Ektsghely);
  auto& m = l.Grid();
  m.Cell(0, 0, LMido).Cell(0, 1, CBmido, 1, 3).Cell(0, 4, LBermod).Cell(0, 5, CBbermod);
  m.Cell(1, 0, LNapiOra).Cell(1, 1, ENapiOra).Cell(1, 2, LHora).Cell(1, 3, EHora);
  m.Cell(2, 0, Lmkeret).Cell(2, 1, Emkeret).Cell(2, 2, LmkeretOra).Cell(2, 3, Emkido).Cell(2, 4, LmkidoHo);
  m.Cell(3, 0, Lmkszam).Cell(3, 1, CBmkszam, 1, 3).Cell(3, 4, Lmkkezd).Cell(3, 5, Emkkezd);
  l.Fields().Field(LKorkedv, CBkorkedv);
  l.Row().Add(CBTamNFA).Add(LTamKezd).Add(ETamKezd).Stretch();
  l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

void TJVMlapForm::FormActivate() {
  Caption = JOGVISZrek.ssz != 0 ? "Jogviszony kiegészítő adatlapja (" + DolgozoNev() + ", " +
                                      std::to_string(JOGVISZrek.jvssz) + ". jogviszony)"
                                : "Jogviszony kiegészítő adatlapja";
  valtozott = false;
  olvasott_.Olvasva(JOGVMUNKrek);
  MezokBeallitasa();
  Betoltes();
  EErvKezd.SetFocus();
}

void TJVMlapForm::MezokBeallitasa() {
  const int k = JOGVISZrek.jelleg;
  const bool idoNelkul = IdoNelkuli(k);
  if (idoNelkul) {
    CBmido.ItemIndex = 0;
    CBbermod.ItemIndex = 0;
  }
  Eng(!idoNelkul, {&CBmido, &LMido, &CBbermod, &LBermod});
  const bool tamogatas = k == 55;
  if (!tamogatas) {
    CBTamNFA.Checked = false;
    ETamKezd.Text = UresDatum;
  }
  Eng(tamogatas, {&CBTamNFA, &ETamKezd, &LTamKezd});
  Eng(EgyeniVallalkozo() || TarsasVallalkozo() || k == 47 || k == 48, {&CBvegzIgeny, &LVegzIgeny});
  FEORcimke.Caption = Egyik(k, {7, 22, 23}) ? "TEÁOR" : "FEOR";
}

void TJVMlapForm::Betoltes() {
  auto& r = JOGVMUNKrek;
  EJVMssz.Text = pozicio < 0 ? "ÚJ!" : std::to_string(r.JVMssz);
  if (r.ktsghely == UresDatum) r.ktsghely.clear();
  kotes_.Show(r);
  EFEOR.Text = ui::binding::MaskShown(r.FEOR, EFEOR.EditMask);
  EFEORChange();
  EMKor.Text = Levag(r.munkakor);
  Emhirsz.Text = ui::binding::MaskShown(r.mhirsz, Emhirsz.EditMask);
  // A kind without working time or support keeps them cleared whatever an older entry holds.
  if (!CBmido.Enabled) {
    CBmido.ItemIndex = 0;
    CBbermod.ItemIndex = 0;
  }
  ENapiOra.Text = AltalanosSzam(Kerekit(2, r.napiora));
  EHora.Text = AltalanosSzam(Kerekit(2, r.hetiora));
  CBbermodChange();
  const int korkedv = static_cast<int>(std::lround(r.korkedv));
  CBkorkedv.ItemIndex = ui::binding::ShownIndex(korkedv, CBkorkedv.Items);
  if (Levag(Emhirsz.Text).empty()) Emhirsz.Text = ui::binding::MaskShown(PELTArek.irsz, Emhirsz.EditMask);
  if (Levag(Emhnev.Text).empty()) Emhnev.Text = Levag(PELTArek.nev);
  if (CBTamNFA.Enabled) {
    CBTamNFA.Checked = r.TamNFA != 0;
    ETamKezd.Text = ui::binding::MaskShown(r.TamKezd, ETamKezd.EditMask);
  }
}

bool TJVMlapForm::Mentes() {
  double napi = 0;
  if (!NapiOraOlvas(ENapiOra.Text, napi)) {
    ui::ShowMessage("A(z) \"Napi óra\" mezőbe 0 és 24 közötti számot írjon!");
    ENapiOra.SetFocus();
    return false;
  }
  int64_t heti = 0;
  if (!HetiOraOlvas(EHora.Text, heti)) {
    ui::ShowMessage("A(z) \"Heti óra\" mezőbe 0 és 168 közötti egész számot írjon!");
    EHora.SetFocus();
    return false;
  }
  // A code cut short is no occupation: the returns would carry it as it stands.
  const std::string feor = Levag(EFEOR.Text);
  if (!MezoEllenorzes()
           .Feltetel(feor.empty() || (feor.size() >= 4 && feor.find_first_not_of("0123456789") == std::string::npos),
                     "Hibás a " + FEORcimke.Caption + " kód: \"" + feor + "\"! Legalább 4 számjegyet írjon!")
           .Datum(CBTamNFA.Enabled ? ETamKezd.Text : std::string(), "Kezdete")
           .Rendben())
    return false;
  auto& r = JOGVMUNKrek;
  if (!kotes_.Store(r)) return false;
  r.FEOR = ui::binding::Padded(Levag(EFEOR.Text), 8);
  r.munkakor = BalraIgazit(EMKor.Text, 30).substr(0, 80);
  r.mhirsz = ui::binding::Padded(Emhirsz.Text, 4);
  r.napiora = napi;
  r.hetiora = static_cast<double>(heti);
  r.korkedv = CBkorkedv.ItemIndex < 0 ? 0 : CBkorkedv.ItemIndex;
  r.TamNFA = CBTamNFA.Checked ? 1 : 0;
  r.TamKezd = ETamKezd.Text;
  return true;
}

bool TJVMlapForm::AdatokRendben() {
  auto hiba = [](ui::Control& c, const char* uzenet) {
    ui::ShowMessage(uzenet);
    c.SetFocus();
    return false;
  };
  const int k = JOGVISZrek.jelleg;
  if (CBfmod.ItemIndex < 0) return hiba(CBfmod, "A beosztást mindenképpen ki kell választania!");
  if (CBmido.ItemIndex <= 0 && !IdoNelkuli(k))
    return hiba(CBmido, "A munkaidő típust mindenképpen ki kell választania!");
  if (CBbermod.ItemIndex < 0) return hiba(CBbermod, "Az elszámolás módját mindenképpen ki kell választania!");
  if (Egyik(k, {1, 3, 4, 6, 7, 8, 16, 22, 23, 24, 25, 26, 27, 28, 29, 30, 47, 48, 50, 51})) return true;
  const double heti = SzamErtek(EHora.Text);
  const bool gyanus = (CBmido.ItemIndex == 1 && heti < 36) || (CBmido.ItemIndex == 2 && heti > 35);
  if (gyanus &&
      ui::YesNo("A heti óraszám és a teljes/részmunkaidős beállítás biztosan jó lesz így? Szeretné javítani?"))
    return false;
  return true;
}

void TJVMlapForm::RogzitesGombClick() {
  if (!KezeloJogaKeres(kJogviszonyJog)) return;
  if (!AdatokRendben() || !Mentes()) return;
  JVMtype uj = JOGVMUNKrek;
  if (pozicio < 0)
    MunkaBejegyzesFelvetel(uj, pozicio);
  else if (!AdatlapVisszairas("A jogviszony kiegészítő adatlapja", olvasott_,
                              [&] { return MunkaBejegyzesVisszairas(uj, pozicio, olvasott_); }))
    return;
  JOGVMUNKrek = uj;
  valtozott = true;
  ModalResult = ui::mrOk;
}

void TJVMlapForm::MegseGombClick() { ModalResult = ui::mrCancel; }

void TJVMlapForm::CBbermodChange() {
  const bool keret = CBbermod.ItemIndex == 3;
  Eng(keret, {&Emkido, &LmkidoHo, &Emkeret, &Lmkeret, &LmkeretOra, &CBmkszam, &Lmkszam, &Emkkezd, &Lmkkezd});
  if (!keret) {
    Emkeret.Text = "0";
    Emkido.Text = "0";
  }
}

void TJVMlapForm::CBfmodExit() {
  if (EgyeniVallalkozo()) return;
  const auto f = FmodFeorbol(EFEOR.Text);
  if (!f) return;
  if (*f == 1 && CBfmod.ItemIndex == 0 && ui::YesNo("A FEOR alapján szellemi dolgozó, javítsam?"))
    CBfmod.ItemIndex = 1;
  else if (*f == 0 && CBfmod.ItemIndex == 1 && ui::YesNo("A FEOR alapján fizikai dolgozó, javítsam?"))
    CBfmod.ItemIndex = 0;
}

void TJVMlapForm::CBmidoChange() {
  const int m = CBmido.ItemIndex;
  if (m == 1 && CBbermod.ItemIndex <= 2) {
    ENapiOra.Text = "08,00";
    ENapiOraChange();
  }
  if (m == 3) {
    for (auto* e : {&ENapiOra, &EHora, &Emkeret, &Emkido}) e->Text = "0";
  }
  if (JOGVISZrek.jelleg == 4 && m <= 0) {
    CBmido.ItemIndex = 3;
    ui::ShowMessage(
        "A munkaidőnél eseti mmukavégzést állítottam, így nem lesz M08 lap átadás. Amennyiben kell, állítsa be a "
        "munkaidőt ennek megfelelően.");
  }
}

void TJVMlapForm::EFEORChange() {
  if (EgyeniVallalkozo()) return;
  if (const auto f = FmodFeorbol(EFEOR.Text)) CBfmod.ItemIndex = *f;
}

void TJVMlapForm::EFEORExit() { EFEOR.Text = ui::binding::Padded(Levag(EFEOR.Text), 8); }

void TJVMlapForm::EFEORKeyUp(int& key, ui::Shift) {
  if (key != ui::VK_F1) return;
  key = 0;
  const std::string e = FeorValasztas();
  if (e.empty()) return;
  EFEOR.Text = e.substr(0, 8);
  if (e.size() > 9) EMKor.Text = JobbLevag(e.substr(9, 40));
  EFEORChange();
}

void TJVMlapForm::ENapiOraChange() {
  if (const auto h = HetiOraNapibol(ENapiOra.Text)) EHora.Text = *h;
}

void TJVMlapForm::ENapiOraExit() {
  if (SzamErtek(ENapiOra.Text) == 0)
    ui::ShowMessage("Amennyiben ezt a mezőt 0 értéken hagyja, a 08M-09 lapra nem kerül átadásra adat!");
}

void TJVMlapForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    MegseGombClick();
  }
}

void UjMunkaBejegyzesSzerkesztes() {
  auto& lap = ui::Ablak<TJVMlapForm>();
  lap.pozicio = -1;
  lap.ShowModal();
}
