#include "maintenance/updateform/TSajatFTPform.h"

#include "core/company/Kezelok.h"
#include "core/files/IoError.h"
#include "core/files/SzovegFajl.h"
#include "core/runtime/RunState.h"
#include "core/settings/AdatVerzio.h"
#include "platform/ProgramCsere.h"
#include "ui/Messages.h"

namespace {
constexpr int32_t kPiros = 0xFF0000;
constexpr int32_t kZold = 0x008000;
constexpr int32_t kFekete = 0x000000;
}  // namespace

TSajatFTPform::TSajatFTPform() : ui::Form("TSajatFTPform") {
  Caption = "Program frissítés";
  Width = 520;
  // The download and the install are the update right's, however the window is opened (the menu
  // item, the start-up check), no company being entered at the start.
  IrasEngedely = [] { return KezeloJogaCegNelkulKeres(kFrissitesJog); };
  EFajlnev.ReadOnly = true;
  Eszoveg.ReadOnly = true;
  Csik.Visible = false;
  Csik.KeepsPlace = true;   // shown while a file travels
  for (ui::Image* i : {&Image1, &Image2, &Image3}) i->Stretch = true;
  LabelNet.Font.Bold = true;
  LabelLocal.Font.Bold = true;
  OnActivate = On(&TSajatFTPform::FormActivate);
  OnCloseQuery = On(&TSajatFTPform::FormCloseQuery);
  LetoltesGomb.OnClick = On(&TSajatFTPform::LetoltesGombClick);
  MegseGomb.OnClick = On(&TSajatFTPform::MegseGombClick);
  auto& l = Layout();
  auto& sorok = l.Grid();
  sorok.Cell(0, 0, Image1).Cell(0, 1, Label2).Cell(0, 2, LabelNet);
  sorok.Cell(1, 0, Image2).Cell(1, 1, Label3).Cell(1, 2, LabelLocal);
  auto& mezok = l.Fields();
  mezok.Field(Label1, EFajlnev).Field(StaticText2, Eszoveg);
  l.Add(Csik);
  l.Add(Image3);
  l.Buttons().Add(LetoltesGomb).Add(MegseGomb);
}

ProgramFrissitesKijelzo TSajatFTPform::Kijelzo() {
  ProgramFrissitesKijelzo k;
  k.fajlnev = [this](const std::string& s) {
    EFajlnev.Text = s;
    Repaint();
  };
  k.allapot = [this](const std::string& s) {
    Eszoveg.Text = s;
    Repaint();
  };
  return k;
}

void TSajatFTPform::ListaBetoltesHTTP() {
  ProgramFrissitesKijelzo k = Kijelzo();
  ::ListaBetoltesHTTP(k);
  friss_lista_ = true;
}

void TSajatFTPform::FormActivate() {
  Csik.Visible = false;
  Csik.Position = 0;
  volt_letoltes = false;
  EFajlnev.Clear();
  Eszoveg.Clear();
  LabelLocal.Caption = VerzioSzoveg() + " verzió telepítve";
  Image1.FileName = PFajl("im1.bmp");
  Image2.FileName = PFajl("im2.bmp");
  Image3.FileName = PFajl("im3.bmp");
  VerzioKiemeles();
}

void TSajatFTPform::VerzioKiemeles() {
  if (LabelNet.Caption != "Ismeretlen" && VerzioUjabb(LabelNet.Caption, LabelLocal.Caption)) {
    LabelNet.Font.Color = kPiros;
    LabelLocal.Font.Color = kPiros;
    LabelNet.Caption += " letölthető!";
  } else {
    LabelNet.Font.Color = kFekete;
    LabelLocal.Font.Color = kZold;
  }
}

void TSajatFTPform::LetoltesGombClick() {
  LetoltesGomb.Enabled = false;
  sikeres_letoltes = false;
  ProgramFrissitesKijelzo k = Kijelzo();
  // A press after another asks the server again: the list of the last try may be missing (the
  // server was down) or out of date.
  if (!friss_lista_) {
    ::ListaBetoltesHTTP(k);
    // The list asked for again may name another version than the one shown at the opening.
    std::string verzio;
    const std::string ut = PFajl("svx5ver.txt");
    if (const int e = ElsoSorOlvasas(ut, verzio); e != 0 && e != 2) throw IoError(e, ut);
    LabelNet.Caption = verzio.empty() ? "Ismeretlen" : verzio + " verzió";
    VerzioKiemeles();
  }
  friss_lista_ = false;
  const LetoltesEredmeny e = LetoltesHTTP(k);
  // A run that brought no new program may be tried again at once (the server was down, say).
  LetoltesGomb.Enabled = !e.programFajl;
  if (e.programFajl) {
    sikeres_letoltes = true;
    volt_letoltes = true;
    MegseGomb.Caption = "&Telepítés";
    if (MegseGomb.IsEnabled()) MegseGomb.SetFocus();
  }
}

void TSajatFTPform::MegseGombClick() { Close(); }

void TSajatFTPform::FormCloseQuery(bool& canClose) {
  canClose = true;
  if (!sikeres_letoltes) return;
  sikeres_letoltes = false;
  MegseGomb.Caption = "&Mégse";
  // The install writes the program as the download did: under the same permission, asked now,
  // however the window is closed. Refused, the new file waits in the program folder.
  if (!ui::IrasEngedelyMost()) return;
  const std::string hiba = UjProgramTelepitese();
  if (!hiba.empty()) {
    // The old program stays; the new file waits in the program folder for the next attempt.
    ui::ShowMessage(hiba);
    return;
  }
  const bool ujra = ui::YesNo("Az új program a helyére került. Elindítsam most az új programot?");
  if (FrissitesiKapcsolatok().programVege) FrissitesiKapcsolatok().programVege();
  const std::string program = FrissitesiKapcsolatok().programFajl;
  if (ujra && !platform::LevalasztottInditas(program, ProgramKonyvtar))
    ui::ShowMessage("Az új program nem indult el. Indítsa el kézzel: " + program);
}

FeltoltesKijelzo TSajatFTPform::FeltoltoKijelzo() {
  FeltoltesKijelzo k;
  k.fajlnev = [this](const std::string& s) { EFajlnev.Text = s; };
  k.allapot = [this](const std::string& s) {
    Eszoveg.Text = s;
    Repaint();
  };
  k.csikLathato = [this](bool b) {
    Csik.Max = 100;
    Csik.Visible = b;
  };
  k.csik = [this](int p) { Csik.Position = p; };
  return k;
}

bool TSajatFTPform::UzenetIndul(const TamogatasBeallitas& b) {
  tamogatas_ = b;
  return TamogatasKapcsolodas(b);
}

void TSajatFTPform::Feltoltes(const std::string& FTPutvonalFel, const std::string& FTPfajlNev,
                              const std::string& FajlNev, const std::string& KiirtNev, bool& ok) {
  Repaint();
  FeltoltesKijelzo k = FeltoltoKijelzo();
  ok = TamogatasFajlKuldes(tamogatas_, FTPutvonalFel, FTPfajlNev, FajlNev, KiirtNev, k);
}

void TSajatFTPform::Bontas() { TamogatasBontas(); }
