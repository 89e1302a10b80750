#include "app/AutoFrisForm.h"

#include "app/Fomenu.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/settings/AdatVerzio.h"
#include "core/settings/AdatbazisFrissites.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"
#include "ui/Messages.h"

TAutoFrisForm::TAutoFrisForm() : ui::Form("TAutoFrisForm") {
  Caption = "Adatbázisok frissítése";
  Sizeable = false;
  // The refresh is the menu item's work, whether the item, the company's opening or a restore
  // opens the window.
  IrasEngedely = [] { return FomenuPontJoga("Adattblkfrisstse1Click"); };
  OnActivate = On(&TAutoFrisForm::FormActivate);
  OnClose = On(&TAutoFrisForm::FormClose);
  CBjogcimFriss.OnClick = On(&TAutoFrisForm::CBjogcimFrissClick);
  CBujlista.OnClick = On(&TAutoFrisForm::CBujlistaClick);
  RendbenGomb.OnClick = On(&TAutoFrisForm::RendbenGombClick);
  MegseGomb.OnClick = On(&TAutoFrisForm::MegseGombClick);
  RendbenGomb.Default = true;
  MegseGomb.Cancel = true;
  VerzioKiiras.Alignment = ui::Label::Align::Center;
  VerzioKiiras.Font.Bold = true;
  EfileNev.ReadOnly = true;
  EfileNev.TabStop = false;
  EfileNev.Width = 420;
  // The file name is for reading only: entering it hands the focus on.
  EfileNev.OnEnter = [this] { RendbenGomb.SetFocus(); };
  RBfriss.Checked = true;

  auto& l = Layout();
  l.Add(VerzioKiiras);
  l.Fields().Field("Frissítés alatt", EfileNev).Field("Folyamatban", Csik);
  auto& sor = l.Row();
  sor.Add(GBmod).Add(GBbertablak).Add(GBalaplista);
  GBmod.Layout().Add(RBfriss).Add(RBmindet);
  GBbertablak.Layout().Add(CBjogcimFriss);
  GBalaplista.Layout().Add(CBujlista);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TAutoFrisForm::FormActivate() {
  VerzioKiiras.Caption = AutoFrisFejlec;
  EfileNev.Text.clear();
  EfileNev.Font.Bold = false;
  EfileNev.Font.Color = EfileNev.Color = -1;
  RBfriss.Checked = true;
  RBmindet.Checked = false;
  CBjogcimFriss.Checked = false;
  CBujlista.Checked = false;
  if (RendbenGomb.Enabled) RendbenGomb.SetFocus();
}

void TAutoFrisForm::FormClose() {
  EfileNev.Text.clear();
  EfileNev.Font.Bold = false;
  EfileNev.Font.Color = EfileNev.Color = -1;
  RendbenGomb.Enabled = true;
  MegseGomb.Caption = "Mégse";
  Csik.Position = 0;
}

void TAutoFrisForm::CBjogcimFrissClick() {
  if (CBjogcimFriss.Checked) CBjogcimFriss.Checked = ui::YesNoDefaultNo("Valóban szeretné a bértáblák frissítését?");
}

void TAutoFrisForm::CBujlistaClick() {
  if (CBujlista.Checked)
    CBujlista.Checked =
        ui::YesNoDefaultNo("Ezzel az opcióval törölheti és újraépítheti a céges alap jogcímlistát. Ezt szeretné?");
}

void TAutoFrisForm::RendbenGombClick() {
  // Rebuilding the company's wage-item list is the work of its own menu item as well, wherever
  // the window was opened from: its rights are asked as they stand now, before anything is written.
  if (CBujlista.Checked && !FomenuPontJoga("Cgeslistajratlts1Click")) return;
  FrissitesKijelzes().fajlNev = [this](const std::string& s) {
    EfileNev.Text = s;
    Repaint();
  };
  FrissitesKijelzes().csik = [this](int v) {
    Csik.Position = v;
    Repaint();
  };
  // The copies of the refresh move this window's bar too.
  struct Leval {
    CopyProgress elozo = CopyProgressDisplay();
    ~Leval() {
      FrissitesKijelzes() = {};
      CopyProgressDisplay() = elozo;
    }
  } leval;
  CopyProgressDisplay().csik = FrissitesKijelzes().csik;
  CegesAlaplistaEllenorzes(CBujlista.Checked, CBjogcimFriss.Checked);
  RendbenGomb.Enabled = false;
  AdatFileFrissites(RBmindet.Checked);
  MegseGomb.Caption = "Bezárás";
  Csik.Position = 0;
  EfileNev.Text = "A frissítés befejeződött";
  EfileNev.Font.Bold = true;
  EfileNev.Font.Color = 0xFFFFFF;
  EfileNev.Color = 0x008000;
  if (Showing()) MegseGomb.SetFocus();
}

void TAutoFrisForm::MegseGombClick() { Close(); }

void AutoFrisAutomatikus() {
  auto& f = ui::Ablak<TAutoFrisForm>();
  AutoFrisFejlec = "Telepítés utáni hálózatra másolás";
  f.Show();
  f.RBfriss.Checked = false;
  f.RBmindet.Checked = true;
  f.VerzioKiiras.Caption = AutoFrisFejlec;
  f.Repaint();
  // Unattended, the refresh is still the window's act, asked as a press of its button would be.
  if (ui::IrasEngedelyMost()) f.Fire([&f] { f.RendbenGombClick(); });
}

void AutoFrisFelajanlas() { ui::Ablak<TAutoFrisForm>().ShowModal(); }

void AdattablakFrissitese() {
  if (ProgramKonyvtar != MunkaKonyvtar) platform::os::RemoveFile(WFajl("DVER" + AdatEv + ".DTA"));
  AutoFrisFejlec = "Kézi indítás";
  ui::Ablak<TAutoFrisForm>().ShowModal();
}
