#include "app/TFoform.h"

#include "app/AutoFrisForm.h"
#include "app/FoformUnit.h"
#include "app/Fomenu.h"
#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/runtime/Clock.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/runtime/HibaKezelo.h"
#include "ui/NyitottJogNelkul.h"
#include "core/runtime/Hozzaferes.h"
#include "core/company/Kezelok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "core/settings/TAlapBeallForm.h"
#include "core/settings/Telepites.h"
#include "core/dialogs/TDatumBeForm.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {
// The menu items whose work is this window's own, the basic settings and the manual refresh.
std::function<bool(Nincs&)> Foablakbol(void (TFoform::*kezelo)()) {
  return [kezelo](Nincs&) {
    (ui::Ablak<TFoform>().*kezelo)();
    return true;
  };
}

void FoablakCelokBekotese() {
  MenuCelBekotes(cel::TFoform_Msikkezelbejelentlezse1Click, Foablakbol(&TFoform::Msikkezelbejelentlezse1Click));
  MenuCelBekotes(cel::TFoform_Knyveltcgmveletek1Click, Foablakbol(&TFoform::Knyveltcgmveletek1Click));
  MenuCelBekotes(cel::TFoform_Nyomtatbelltsa1Click, Foablakbol(&TFoform::Nyomtatbelltsa1Click));
  MenuCelBekotes(cel::TFoform_Vge1Click, Foablakbol(&TFoform::Vge1Click));
  MenuCelBekotes(cel::TAlapBeallForm, [](Nincs&) {
    // Its files belong to the open company; without one there is nothing to edit.
    if (!CegMegnyitva) {
      ui::ShowMessage("Nincs megnyitott cég. Lépjen be egy cégbe a \"Könyvelt cég műveletek\" menüponttal!");
      return true;
    }
    ui::Ablak<TAlapBeallForm>().ShowModal();
    return true;
  });
  MenuCelBekotes(cel::Adattablakfrissitese, [](Nincs&) {
    AdattablakFrissitese();
    return true;
  });
}

std::vector<std::string> FoformNyomtatok() {
  return Kapcsolatok().nyomtatok ? Kapcsolatok().nyomtatok() : std::vector<std::string>{};
}
int FoformNyomtatoIndex() { return Kapcsolatok().aktualisNyomtato ? Kapcsolatok().aktualisNyomtato() : -1; }
std::string AktualisNyomtatoNeve() {
  auto lista = FoformNyomtatok();
  int i = FoformNyomtatoIndex();
  return i >= 0 && i < static_cast<int>(lista.size()) ? lista[static_cast<size_t>(i)] : std::string();
}
bool Hozzafer() { return JogEllenorzes(BelepesAllapot, PELTArek.cegkod, 0); }
}  // namespace

TFoform::TFoform() : ui::Form("TFoform") {
  // Its writing acts are its menu items, each asking its own item's rights at the click.
  IrasEngedely = ui::SajatJoguAblak;
  Width = 800;
  Height = 560;
  Menu = &MainMenu1;
  // While nobody is logged in, coming back to the window begins the start-up again.
  ActivateEachTime = true;
  OnActivate = On(&TFoform::FormActivate);
  OnCloseQuery = On(&TFoform::FormCloseQuery);
  NyomtGomb.OnClick = On(&TFoform::Nyomtatbelltsa1Click);
  FoablakCelokBekotese();
  Menupontok.Felepites(MainMenu1);

  UserNeve.Visible = false;
  LabelBej.Visible = false;
  // The operator's name comes at the login: the window's title and company stay where they were.
  UserNeve.KeepsPlace = LabelBej.KeepsPlace = true;
  UserNeve.Alignment = LabelBej.Alignment = ui::Label::Align::Right;
  UserNeve.Font.Bold = true;
  ProgramCimke.Alignment = ui::Label::Align::Center;
  ProgramCimke.Font = ui::Font{.Bold = true, .Size = 22};
  LokalisCimke.Alignment = ui::Label::Align::Center;
  LokalisCimke.Font = ui::Font{.Bold = true, .Size = 12, .Color = 0xFF0000};
  LokalisCimke.Visible = false;
  KonyveltCegNev.ReadOnly = true;
  KonyveltCegNev.TabStop = false;
  KonyveltCegNev.Width = 360;
  SajatLogo.Visible = false;
  NyomtGomb.TabStop = false;

  // The operator at the top right, the title high up, the company and year in the middle, the
  // working date and the printer at the bottom left, the own logo at the bottom right.
  auto& l = Layout();
  auto& fent = l.Row();
  fent.Stretch();
  auto& kezelo = fent.Column();
  kezelo.Add(UserNeve).Add(LabelBej);
  l.Stretch(1);
  l.Add(ProgramCimke);
  l.Stretch(3);
  l.Add(LokalisCimke);
  l.Stretch(3);
  auto& kozep = l.Row();
  kozep.Stretch();
  kozep.Add(GroupBox2);
  kozep.Stretch();
  GroupBox2.Layout().Fields().Field("Könyvelt cég:", KonyveltCegNev).Field("Könyvelt év:", Evvalaszto);
  l.Stretch(6);
  auto& lent = l.Row();
  lent.Add(Label11).Add(NyomtGomb).Stretch().Add(SajatLogo);
}

void TFoform::Elrendezes() {
  ProgramCimke.Caption = VerzioFelirat;
  Caption = VerzioFelirat;
  LokalisCimke.Visible = LokalisMod;
  Label11.Caption = MunkaDatum;
}

void TFoform::FormCreate() {
  PELTArek.ssz = 0;
  PELTArek.nev.clear();
  PELTArek.konyvt.clear();
  Evvalaszto.Items.Clear();
  Evvalaszto.Items.Add("2015");
  Kapcsolatok().autoFrisAutomatikus = AutoFrisAutomatikus;
  Kapcsolatok().autoFrisFelajanlas = AutoFrisFelajanlas;
  Kapcsolatok().evKivalasztas = [this](const std::string& ev) {
    Evvalaszto.ItemIndex = Evvalaszto.Items.IndexOf(ev);
  };
  MunkaDatum = MaiDatum();
  Label11.Caption = MunkaDatum;
  bool vegzett = false;
  MunkadirBeolvas(vegzett);
  if (!vegzett || !SzallitottFajlokBiztositasa()) return;
  RogzitettMunkaDatum();
  RendszerdatumBeolvasas();
  SajatLogo.Visible = false;
  const std::string logo = PFajl("SVXembl.bmp");
  if (FajlVan(logo)) {
    SajatLogo.FileName = logo;
    SajatLogo.Visible = true;
  }
  BelepesAllapot = 0;
  HibaKezeloTelepites();
  Elrendezes();
}

// An installation that works on the data year after it has passed (or a training room replaying
// March 2015) fixes the working date in "telepites.txt"; a date that does not exist is not taken.
void TFoform::RogzitettMunkaDatum() {
  const std::string datum = Levag(TelepitesiBeallitas("munkadatum"));
  if (datum.empty()) return;
  if (datum.size() == 10 && !DatumUres(datum) && DatumHelyes(datum)) {
    MunkaDatum = datum;
  } else {
    ui::ShowMessage("A \"telepites.txt\" munkadatum beállítása nem létező dátum: \"" + datum +
                    "\" (éééé.hh.nn). A program a mai dátummal dolgozik.");
  }
  Label11.Caption = MunkaDatum;
}

void TFoform::KezeloKiiras() {
  UserNeve.Caption = KezeloNev;
  UserNeve.Visible = true;
  LabelBej.Visible = true;
}

void TFoform::MentesEmlekeztetes() {
  if (FejlesztoGep()) return;
  if (Kapcsolatok().mentesEmlekeztetoKell && Kapcsolatok().mentesEmlekeztetoKell() && Kapcsolatok().mentesEmlekezteto)
    Kapcsolatok().mentesEmlekezteto();
}

void TFoform::FormActivate() {
  if (BelepesAllapot != 0 || ProgramVegeKerve) return;
  Elrendezes();
  NyomtGomb.Caption = "Nyomtató";
  if (!FutasJelzoEllenorzes()) return;

  const int kezelok = AktivKezelokSzama();
  if (FejlesztoGep() && ui::YesNo("Belépés rendszer operátorként?")) {
    BelepesAllapot = kRendszerOperator;
    KezeloNev = "Sys Op";
    MenupontokBeallitasa();
  } else if (kezelok > 0) {
    if (Kapcsolatok().bejelentkezes) Kapcsolatok().bejelentkezes();
  } else {
    BelepesAllapot = 1;
    KezeloNev = "Kezelő 1.";
    HNiras("Belépés (jelszó nélkül) - " + Caption);
    MenupontokBeallitasa();
  }
  KezeloKiiras();

  if (BelepesAllapot == 0) {
    Naplozva("Sikertelen belépési kísérlet - " + Caption);
    ProgramVege();
    return;
  }
  if (BelepesAllapot == kBiztonsagiBelepes) {
    if (Naplozva("Biztonsági jelszóval belépés - " + Caption) && Kapcsolatok().kezelokAblak)
      Kapcsolatok().kezelokAblak();
    ProgramVege();
    return;
  }
  if (!Naplozva("Belépés a rendszerbe - " + Caption)) {
    ProgramVege();
    return;
  }

  NyomtatoKiiras();
  if (Kapcsolatok().uzenoFal) Kapcsolatok().uzenoFal();
  // An update installed from the start-up check ends the program here.
  if (ProgramVegeKerve) return;
  if (Kapcsolatok().akcioAblak) Kapcsolatok().akcioAblak();

  if (!Kapcsolatok().cegValasztas || !Kapcsolatok().cegValasztas()) {
    ProgramVege();
    return;
  }
  CegKonyvtar = Levag(PELTArek.konyvt);
  KonyveltCegNev.Text = PELTArek.nev;
  if (!Hozzafer()) {
    // An operator switched off meanwhile is told so, not that the company is closed to him.
    if (KezeloAllKeres()) {
      Naplozva("Sikertelen hozzáférési kísérlet: " + Levag(PELTArek.nev));
      ui::ShowMessage("Sajnos Ön nem fér hozzá ehhez a céghez.");
    }
    ProgramVege();
    return;
  }
  // Rights follow the chosen company.
  MenupontokBeallitasa();
  if (FejlesztoGep()) {
    auto& d = ui::Ablak<TDatumBeForm>();
    d.Kiindulas = MunkaDatum;
    if (d.ShowModal() == ui::mrOk) MunkaDatum = d.EDatum.Text.substr(0, 10);
  }
  Label11.Caption = MunkaDatum;
  if (!CegMegnyitas()) {
    KonyveltCegNev.Text = kNincsMegnyitottCeg;
    return;
  }
  // Logged once the company is open: an opening refused (its lock held) chose no company.
  HNirasValtozasUtan("Cég kiválasztva: " + Levag(PELTArek.nev));
  MentesEmlekeztetes();
}

void TFoform::NyomtatoKiiras() {
  const auto lista = FoformNyomtatok();
  const int index = NyomtatoIndexOlvasas(static_cast<int>(lista.size()), FoformNyomtatoIndex());
  if (index >= 0 && index < static_cast<int>(lista.size()) && Kapcsolatok().nyomtatoValasztas)
    Kapcsolatok().nyomtatoValasztas(index);
  NyomtGomb.Caption = NyomtatoFelirat(index, lista);
}

// The printer button of the main window leads here as the menu item does.
void TFoform::Nyomtatbelltsa1Click() {
  if (!KezeloJogaKeres(kNyomtatoJog)) return;
  // The dialog's "Rendben" is a write of its own: the right is asked again as it stands then. A
  // cancelled or refused dialog changed nothing and logs nothing.
  const auto engedely = [] { return KezeloJogaKeres(kNyomtatoJog); };
  if (!Kapcsolatok().nyomtatoBeallitoDialogus || !Kapcsolatok().nyomtatoBeallitoDialogus(engedely)) return;
  const auto lista = FoformNyomtatok();
  const int index = FoformNyomtatoIndex();
  NyomtatoIndexIras(index, index);
  if (!lista.empty()) NyomtGomb.Caption = NyomtatoFelirat(index, lista);
  HNiras("Nyomtató átállítása: " + AktualisNyomtatoNeve());
}

// Another operator logs in with the company open: a mistyped name or password is asked again, a
// login given up after one or refused the company ends as at the start, and every decision is taken before its log line, which may fail: a login that cannot be logged
// ends as well, never leaving the new operator in the open company unchecked.
void TFoform::Msikkezelbejelentlezse1Click() {
  // A mistyped password is asked again, each attempt logged; "Mégse" after one ends as before.
  if (Kapcsolatok().ujraBejelentkezes)
    Kapcsolatok().ujraBejelentkezes([this] { Naplozva("Sikertelen belépési kísérlet - " + Caption); });
  else if (Kapcsolatok().bejelentkezes) Kapcsolatok().bejelentkezes();
  KezeloKiiras();
  const bool belepett = BelepesAllapot >= 1 && BelepesAllapot <= kRendszerOperator;
  // The service code opens the operators window alone, as at the start.
  if (BelepesAllapot == kBiztonsagiBelepes) {
    if (Naplozva("Biztonsági jelszóval belépés - " + Caption) && Kapcsolatok().kezelokAblak)
      Kapcsolatok().kezelokAblak();
    ProgramVege();
    return;
  }
  if (!belepett) {
    Naplozva("Sikertelen belépési kísérlet - " + Caption);
    ProgramVege();
    return;
  }
  if (!Hozzafer()) {
    ui::ShowMessage("Ön nem fér hozzá az aktuális céghez. Kérem, lépjen be újra a rendszerbe!");
    if (Naplozva("Belépés a rendszerbe - " + Caption))
      Naplozva("Sikertelen hozzáférési kísérlet: " + Levag(PELTArek.nev));
    ProgramVege();
    return;
  }
  if (!Naplozva("Belépés a rendszerbe - " + Caption)) ProgramVege();
}

// A log line of a login; false, with the error shown, when it could not be written.
bool TFoform::Naplozva(const std::string& szoveg) {
  try {
    HNiras(szoveg);
    return true;
  } catch (const IoError& e) {
    ui::ShowMessage("A belépést nem tudtam a használati naplóba írni, ezért a program kilép.\r" +
                    std::string(e.what()));
    return false;
  }
}

void TFoform::Knyveltcgmveletek1Click() {
  if (!KezeloJogaKeres(kCegMuveletJog)) return;
  const PELTAtype elozo = PELTArek;
  bool engedett = false;
  while (Kapcsolatok().cegValasztas && Kapcsolatok().cegValasztas()) {
    if (Hozzafer()) {
      engedett = true;
      break;
    }
    if (!KezeloAllKeres()) break;
    // Logged as at the start: a change of company is an access attempt too.
    HNiras("Sikertelen hozzáférési kísérlet: " + Levag(PELTArek.nev));
    ui::ShowMessage("Sajnos Ön nem fér hozzá ehhez a céghez.");
  }
  if (!engedett) PELTArek = elozo;
  CegKonyvtar = Levag(PELTArek.konyvt);
  KonyveltCegNev.Text = PELTArek.nev;
  if (!engedett) return;
  MenupontokBeallitasa();
  if (!CegMegnyitas()) {
    KonyveltCegNev.Text = kNincsMegnyitottCeg;
    return;
  }
  // Logged once the company is open: an opening refused (its lock held) chose no company.
  HNirasValtozasUtan("Cég kiválasztva: " + Levag(PELTArek.nev));
  MentesEmlekeztetes();
}

void TFoform::FormCloseQuery(bool& canClose) {
  // An ending already decided (failed start, update install) asks nothing more.
  if (ProgramVegeKerve || BelepesAllapot == 21) {
    canClose = true;
    return;
  }
  if (!ui::YesNo("Biztosan ki akar lépni?")) {
    canClose = false;
    return;
  }
  if (Kapcsolatok().automatikusMentes) Kapcsolatok().automatikusMentes();
  HNiras("Kilépés a programból - " + Caption);
  FutasJelzoTorles();
  canClose = true;
}

void TFoform::Vge1Click() {
  if (ui::YesNo("Biztosan ki akar lépni?")) ProgramVege();
}
