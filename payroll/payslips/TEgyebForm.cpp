#include "payroll/payslips/TEgyebForm.h"

#include <vector>

#include "core/company/HasznalatiNaplo.h"
#include "payroll/payslips/Zaradek.h"
#include "ui/Messages.h"

TEgyebForm::TEgyebForm() : ui::Form("TEgyebForm") {
  Caption = "Állandó egyéb adatok beállítása";
  Width = 835;
  Height = 420;
  StaticText1.Font.FixedPitch = true;
  ListBox1.Font.FixedPitch = true;
  ListBox1.WordWrap = false;
  Label1.Alignment = ui::Label::Align::Center;
  BezarGomb.Cancel = true;

  OnActivate = On(&TEgyebForm::FormActivate);
  RogzitesGomb.OnClick = On(&TEgyebForm::RogzitesGombClick);
  BezarGomb.OnClick = On(&TEgyebForm::BezarGombClick);

  auto& l = Layout();
  l.Add(StaticText1);
  l.Add(ListBox1, 1);
  l.Add(Label1);
  l.Buttons().Add(RogzitesGomb).Add(BezarGomb);
}

void TEgyebForm::FormActivate() {
  std::vector<std::string> sorok;
  betoltve_ = CegSzovegBetoltes(filenev, sorok);
  ListBox1.Lines.Assign(sorok);
  if (!betoltve_) ui::ShowMessage("Nem tudom beolvasni a(z) " + filenev + " fájlt! A szövege megmaradt, de itt most nem látható.");
  BezarGomb.SetFocus();
}

void TEgyebForm::RogzitesGombClick() {
  std::vector<std::string> sorok;
  for (int i = 0; i < ListBox1.Lines.Count(); ++i) sorok.push_back(ListBox1.Lines[i]);
  if (!CegSzovegMentes(filenev, sorok, betoltve_)) {
    ui::ShowMessage("A(z) " + filenev + " fájlt nem tudtam beolvasni, ezért üres szöveggel nem törlöm.");
    return;
  }
  // Written through a window, logged as a sheet's recording is.
  HNirasValtozasUtan("Szöveg módosítása: " + filenev);
  Close();
}

void TEgyebForm::BezarGombClick() { Close(); }
