#include "payout/transfers/THaviTenyUtalasForm.h"
#include "core/company/Kezelok.h"

#include "core/files/OpenForBlock.h"
#include "core/print/NyomtUnit.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payout/AdatFajlok.h"
#include "payout/transfers/THTUlapForm.h"
#include "payout/transfers/UtalasNyomtatas.h"
#include "payout/transfers/UtalasTabla.h"
#include "platform/Encoding.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

std::string UtalasListaSor(const UTALtype& r, int honap) {
  const auto& e = r.ertek[static_cast<size_t>(honap - 1)];
  const double utalt = EVsor(UtalasSorSzama(r)) ? e[utal::Utalt] / 1000 : e[utal::Utalt];
  return BalraIgazit(r.kod, 8).substr(0, 8) + " " + BalraIgazit(r.nev.substr(0, 42), 42) + " " +
         SzamFormaz(8, 0, e[utal::Kerekitett]) + " " + SzamFormaz(5, 0, e[utal::Korrekcio]) + " " +
         SzamFormaz(7, 0, e[utal::Revizio]) + " " + SzamFormaz(9, 0, utalt) + " " + SzamFormaz(6, 2, e[utal::Arany]);
}

THaviTenyUtalasForm::THaviTenyUtalasForm() : ui::Form("THaviTenyUtalasForm") {
  // Printing and viewing store nothing: they stay open to one whose rights were taken meanwhile.
  NyomtatGomb.Irhat = ui::Control::Iras::Olvas;
  JogosAblak(*this, {kUtalasJog});
  Caption = "Havi tényleges utalások rögzítése";
  Width = 900;
  Height = 560;
  HonapCombo.Items.Assign(HonapLista("Válassz hónapot!"));
  HonapCombo.DropDownCount = 13;
  HonapCombo.ItemIndex = 0;
  StaticText1.Font.FixedPitch = true;
  StaticText1.Caption =
      "Kód      Megnevezés                                 Havi eFt Kerek Revizio Utalt eFt Arány%";
  Lista.Font.FixedPitch = true;
  BezarasGomb.Cancel = true;

  OnActivate = On(&THaviTenyUtalasForm::FormActivate);
  OnClose = On(&THaviTenyUtalasForm::FormClose);
  HonapCombo.OnChange = On(&THaviTenyUtalasForm::HonapComboChange);
  Lista.OnDblClick = On(&THaviTenyUtalasForm::ModositasGombClick);
  Lista.OnKeyPress = On(&THaviTenyUtalasForm::ListaKeyPress);
  FeltoltesGomb.OnClick = On(&THaviTenyUtalasForm::FeltoltesGombClick);
  ModositasGomb.OnClick = On(&THaviTenyUtalasForm::ModositasGombClick);
  Button1.OnClick = On(&THaviTenyUtalasForm::Button1Click);
  NyomtatGomb.OnClick = On(&THaviTenyUtalasForm::NyomtatGombClick);
  AlapraGomb.OnClick = On(&THaviTenyUtalasForm::AlapraGombClick);
  BezarasGomb.OnClick = [this] { Close(); };

  auto& l = Layout();
  l.Fields().Field("Hónap", HonapCombo);
  l.Add(StaticText1).Add(Lista, 1);
  l.Fields().Field("Állapot", Csik);
  l.Buttons().Add(FeltoltesGomb).Add(ModositasGomb).Add(Button1).Add(NyomtatGomb).Add(AlapraGomb).Add(BezarasGomb);
}

void THaviTenyUtalasForm::Engedelyezes() {
  const bool van = Honap() != 0;
  for (ui::Button* b : {&FeltoltesGomb, &Button1, &ModositasGomb, &NyomtatGomb, &AlapraGomb}) b->Enabled = van;
}

void THaviTenyUtalasForm::FormActivate() {
  Lista.Items.Clear();
  Lista.ItemIndex = -1;
  Engedelyezes();
  HonapCombo.SetFocus();
}

void THaviTenyUtalasForm::FormClose() { HonapCombo.ItemIndex = 0; }

void THaviTenyUtalasForm::HonapComboChange() {
  Engedelyezes();
  if (Honap() != 0) {
    ListaBetoltes();
  } else {
    Lista.Items.Clear();
  }
  Lista.ItemIndex = Lista.Items.Count() > 0 ? 0 : -1;
}

void THaviTenyUtalasForm::ListaBetoltes() {
  const int ho = Honap();
  if (ho == 0) return;
  if (UtalasSorok().empty()) {
    FeltoltesGombClick();
    return;
  }
  const int volt = Lista.ItemIndex;
  std::vector<std::string> sorok;
  for (const UTALtype& r : UtalasSorok()) sorok.push_back(UtalasListaSor(r, ho));
  Lista.Items.Assign(sorok);
  Lista.ItemIndex = volt >= 0 && volt < static_cast<int>(sorok.size()) ? volt : (sorok.empty() ? -1 : 0);
}

void THaviTenyUtalasForm::ListaKeyPress(char& key) {
  if (key == ui::VK_ESCAPE) {
    key = 0;
    Close();
  } else if (key == ui::VK_RETURN && Lista.ItemIndex >= 0) {
    key = 0;
    ModositasGombClick();
  }
}

bool THaviTenyUtalasForm::TablaFeltoltes(int honap, const std::string& iranyitoszam, const std::string& munkaszam,
                                         bool alapra) {
  UtalasFeltoltes o;
  o.honap = honap;
  o.iranyitoszam = iranyitoszam;
  o.munkaszam = munkaszam;
  o.alapra = alapra;
  o.csik = [this](int p) {
    Csik.Position = p;
    if (Showing()) Repaint();
  };
  const bool ok = ::TablaFeltoltes(o);
  Csik.Position = 0;
  return ok;
}

void THaviTenyUtalasForm::FeltoltesGombClick() {
  if (Honap() == 0) return;
  if (!TablaFeltoltes(Honap(), "", "", false)) return;
  ListaBetoltes();
}

void THaviTenyUtalasForm::ModositasGombClick() {
  const int i = Lista.ItemIndex;
  if (i < 0 || Honap() == 0) {
    ui::ShowMessage("Válassza ki a sort!");
    return;
  }
  const auto sorok = UtalasSorok();
  if (i >= static_cast<int>(sorok.size())) return;
  UTALrek = sorok[static_cast<size_t>(i)];
  auto& lap = ui::Ablak<THTUlapForm>();
  lap.pozicio = i;
  lap.Label1.Caption = EVsor(UtalasSorSzama(UTALrek)) ? "Ft" : "eFt";
  lap.ShowModal();
  const auto ujra = UtalasSorok();
  if (i < static_cast<int>(ujra.size())) Lista.Items.Set(i, UtalasListaSor(ujra[static_cast<size_t>(i)], Honap()));
  Lista.ItemIndex = i;
}

void THaviTenyUtalasForm::AlapraGombClick() {
  std::string valasz = "Nem";
  if (!ui::InputQuery("Megerősítés",
                      "Törlöm a tárolt utalásokat és alapról \répítem újra. Ha biztosan mehet, írja be: Igen", valasz))
    return;
  if (platform::UpperCase(valasz) != "IGEN") return;
  if (!TablaFeltoltes(Honap(), "", "", true)) return;
  ui::ShowMessage("A feltöltés megtörtént");
  ListaBetoltes();
}

void THaviTenyUtalasForm::NyomtatGombClick() {
  const auto sorok = UtalasSorok();
  NyomtatasKezdes();
  UtalasGyujtoTabla(sorok);
  NyomtatasVege();
  NyomtatasMutatas();
}

void THaviTenyUtalasForm::Button1Click() {
  if (Honap() == 0) return;
  const auto sorok = UtalasSorok();
  NyomtatasKezdes();
  UtalasLista(sorok, Honap());
  NyomtatasVege();
  NyomtatasMutatas();
}
