#include "masterdata/wageitems/TJRlapForm.h"

#include "core/dialogs/TAdatlapForm.h"
#include "core/dialogs/TValasztoForm.h"
#include "core/runtime/RunState.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/wageitems/Jogcimek.h"
#include "platform/Encoding.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace {

constexpr const char* kLetezik = "Már létezik ez a jogcímkód a listában!";

bool Kezdete(const std::string& kod, const char* eleje) { return kod.rfind(eleje, 0) == 0; }

std::string Kod(const ui::Edit& e) { return BalraIgazit(Levag(platform::UpperCase(e.Text)), 8).substr(0, 8); }

void Lista(ui::ComboBox& c, std::initializer_list<const char*> tetelek) {
  c.Items.Clear();
  for (const char* t : tetelek) c.Items.Add(t);
  c.Style = ui::ComboBox::Styles::DropDownList;
}

void Lista(ui::ComboBox& c, const Kodtabla& t) {
  c.Items.Assign(t);
  c.Style = ui::ComboBox::Styles::DropDownList;
}

void Mutat(ui::ComboBox& c, int i) {
  c.ItemIndex = i >= 0 && i < c.Items.Count() ? i : 0;
  c.Text = c.Current();
}

int Index(const ui::ComboBox& c) { return c.ItemIndex < 0 ? 0 : c.ItemIndex; }

// A field already accepted by TJRlapForm::Ellenorzes.
double JRlapErtek(const ui::Edit& e) {
  double v = 0;
  ReadDecimal(e.Text, -kMaxOsszeg, kMaxOsszeg, v);
  return v;
}

// A percentage wage item may double or treble its base (overtime supplements).
constexpr double kMaxJogcimSzazalek = 1000;

}  // namespace

TJRlapForm::TJRlapForm() : ui::Form("TJRlapForm") {
  Caption = "Jogcím részletes adatai";
  KeyPreview = true;
  Ekod.MaxLength = 8;
  Ekod.Hint = "F1 - kiválasztás listából";
  ENev.MaxLength = 50;
  EAjogc.MaxLength = 8;
  EIdegen.MaxLength = 64;
  Lista(CBfoglalk, {"foglalkoztató", "dolgozó"});
  Lista(CBegyseg, {"Ft", "%"});
  Lista(CBhatasa, {"növel", "csökkent"});
  Lista(CBjovtip, {"rendszeres", "nem rendszeres"});
  Lista(CBmibol, MibolTabla());
  Lista(CBszamol, SzamolTabla());
  Lista(CBktsgtip, KtsgtipTabla());
  Lista(CBktsg_alapokbol_is, {"nem vonandó le más alapokból",
                              "levonása a szochó, dolg.egbizt és dolg.nyugd.bizt alapból"});
  CBalapjc.Font.Color = 0xFF0000;
  MegseGomb.Cancel = true;

  OnActivate = On(&TJRlapForm::FormActivate);
  OnKeyDown = On(&TJRlapForm::FormKeyDown);
  Ekod.OnExit = On(&TJRlapForm::EkodExit);
  Ekod.OnKeyDown = On(&TJRlapForm::EkodKeyUp);
  CBszamol.OnChange = On(&TJRlapForm::CBszamolChange);
  CBhatasa.OnChange = On(&TJRlapForm::CBhatasaChange);
  CBfoglalk.OnChange = On(&TJRlapForm::CBhatasaChange);
  CBktsgtip.OnExit = On(&TJRlapForm::CBktsgtipExit);
  RogzitesGomb.OnClick = On(&TJRlapForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TJRlapForm::MegseGombClick);

  Width = 900;
  auto& g = Layout().Grid();
  g.Cell(0, 0, LKod).Cell(0, 1, Ekod).Cell(0, 2, CBalapjc);
  g.Cell(1, 0, LNev).Cell(1, 1, ENev, 1, 3);
  g.Cell(2, 0, LFoglalk).Cell(2, 1, CBfoglalk).Cell(2, 2, LHatasa).Cell(2, 3, CBhatasa);
  g.Cell(3, 0, LErteke).Cell(3, 1, Eerteke).Cell(3, 2, LEgyseg).Cell(3, 3, CBegyseg);
  g.Cell(4, 0, LJovtip).Cell(4, 1, CBjovtip).Cell(4, 2, CBszkeres, 1, 2);
  g.Cell(5, 0, LMibol).Cell(5, 1, CBmibol, 1, 3);
  g.Cell(6, 0, CBbetsbol).Cell(6, 1, CBtappbol);
  g.Cell(7, 0, LSzamol).Cell(7, 1, CBszamol, 1, 3);
  g.Cell(8, 0, LHaJogcimbol).Cell(8, 1, LAjogc).Cell(8, 2, EAjogc);
  g.Cell(9, 1, LAjszaz).Cell(9, 2, Eajszaz);
  g.Cell(10, 0, LHmin).Cell(10, 1, Ehmin).Cell(10, 2, LHmax).Cell(10, 3, Ehmax);
  g.Cell(11, 0, LEmax).Cell(11, 1, EEmax);
  g.Cell(12, 0, LKtsgtip).Cell(12, 1, CBktsgtip, 1, 3);
  g.Cell(13, 0, LKtsgSz).Cell(13, 1, Ektsg_sz).Cell(13, 2, LKtsgFt).Cell(13, 3, Ektsg_ft);
  g.Cell(14, 0, LKtsgAlap).Cell(14, 1, CBktsg_alapokbol_is, 1, 3);
  g.Cell(15, 0, LTBalap).Cell(15, 1, ETBalap).Cell(15, 2, LKoralap).Cell(15, 3, Ekoralap);
  g.Cell(16, 0, LNYJalap).Cell(16, 1, ENYJalap).Cell(16, 2, LEGBalap).Cell(16, 3, EEGBalap);
  g.Cell(17, 0, LSZJAalp).Cell(17, 1, ESZJAalp);
  g.Cell(18, 0, LIdegen).Cell(18, 1, EIdegen, 1, 3);
  Layout().Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

bool TJRlapForm::Koltseges() const { return Kezdete(Levag(platform::UpperCase(Ekod.Text)), "125"); }

void TJRlapForm::FormActivate() {
  valtozott = false;
  eredeti_.Olvasva(JRrek);
  LIdegen.Visible = EIdegen.Visible = melyiket == 1;
  Betoltes();
  if (Ekod.Enabled) Ekod.SetFocus();
  else ENev.SetFocus();
}

void TJRlapForm::Betoltes() {
  JRtype& r = JRrek;
  if (r.ktsgtip == 4 || r.ktsgtip == 5) {
    r.ktsgtip = r.ktsgtip == 4 ? 1 : 3;
    ui::ShowMessage("A költségelszámolás beállítása nem felel meg az idei évi lehetőségeknek. Korrigáltam. "
                    "Kérem ellenőrizze, majd rögzítse a változást.");
  }
  Ekod.Enabled = LKod.Enabled = pozicio == -1;
  Ekod.Text = Levag(r.kod);
  ENev.Text = Levag(r.nev);
  Mutat(CBfoglalk, r.foglalk ? 0 : 1);
  Eerteke.Text = AltalanosSzam(r.erteke);
  Mutat(CBegyseg, r.egyseg);
  Mutat(CBhatasa, r.noveli ? 0 : 1);
  Mutat(CBjovtip, r.jovtip);
  Mutat(CBmibol, r.mibol);
  CBbetsbol.Checked = r.betsbol;
  CBtappbol.Checked = r.tappbol;
  Mutat(CBszamol, r.szamol);
  EAjogc.Text = Levag(r.ajogc);
  Eajszaz.Text = AltalanosSzam(r.ajszaz);
  CBszkeres.Checked = r.szkeres;
  Ehmin.Text = AltalanosSzam(r.hmin);
  Ehmax.Text = AltalanosSzam(r.hmax);
  EEmax.Text = AltalanosSzam(r.emax);
  Mutat(CBktsgtip, r.ktsgtip);
  Ektsg_sz.Text = AltalanosSzam(r.ktsg_sz);
  Ektsg_ft.Text = AltalanosSzam(r.ktsg_ft);
  Mutat(CBktsg_alapokbol_is, r.ktsg_alapokbol_is);
  ETBalap.Text = AltalanosSzam(r.TBalap);
  Ekoralap.Text = AltalanosSzam(r.Koralap);
  ENYJalap.Text = AltalanosSzam(r.NYJalap);
  EEGBalap.Text = AltalanosSzam(r.EGBalap);
  ESZJAalp.Text = AltalanosSzam(r.SZJAalp);
  EIdegen.Text = r.idegennev;
  CBalapjc.Checked = r.alapjc;
  CBalapjc.Enabled = melyiket == 0;
  CBszamolChange();
  CBhatasaChange();
}

void TJRlapForm::Mentes() {
  JRtype& r = JRrek;
  r.ssz = JOGVISZrek.ssz;
  r.jvssz = JOGVISZrek.jvssz;
  r.JVMssz = JOGVMUNKrek.JVMssz;
  r.kod = Kod(Ekod);
  r.nev = BalraIgazit(ENev.Text, 50).substr(0, 50);
  r.foglalk = Index(CBfoglalk) == 0;
  r.erteke = JRlapErtek(Eerteke);
  r.egyseg = Index(CBegyseg);
  r.noveli = Index(CBhatasa) == 0;
  r.jovtip = Index(CBjovtip);
  r.mibol = Index(CBmibol);
  r.betsbol = CBbetsbol.Checked;
  r.tappbol = CBtappbol.Checked;
  r.szamol = Index(CBszamol);
  r.ajogc = Kod(EAjogc);
  r.ajszaz = JRlapErtek(Eajszaz);
  r.szkeres = CBszkeres.Checked;
  r.hmin = JRlapErtek(Ehmin);
  r.hmax = JRlapErtek(Ehmax);
  r.emax = JRlapErtek(EEmax);
  r.ktsgtip = Index(CBktsgtip);
  r.ktsg_sz = JRlapErtek(Ektsg_sz);
  r.ktsg_ft = JRlapErtek(Ektsg_ft);
  r.ktsg_alapokbol_is = static_cast<uint8_t>(Index(CBktsg_alapokbol_is));
  r.TBalap = JRlapErtek(ETBalap);
  r.Koralap = JRlapErtek(Ekoralap);
  r.NYJalap = JRlapErtek(ENYJalap);
  r.EGBalap = JRlapErtek(EEGBalap);
  r.SZJAalp = JRlapErtek(ESZJAalp);
  r.idegennev = Levag(EIdegen.Text).substr(0, 64);
  r.alapjc = CBalapjc.Checked;
}

void TJRlapForm::CBszamolChange() {
  const bool jogcimbol = Index(CBszamol) == 3;
  for (ui::Control* c : {static_cast<ui::Control*>(&EAjogc), static_cast<ui::Control*>(&Eajszaz),
                         static_cast<ui::Control*>(&LAjogc), static_cast<ui::Control*>(&LAjszaz),
                         static_cast<ui::Control*>(&LHaJogcimbol)})
    c->Enabled = jogcimbol;
}

void TJRlapForm::CBhatasaChange() {
  const bool csokkent = Index(CBhatasa) == 1;
  CBbetsbol.Enabled = CBtappbol.Enabled = csokkent;
  if (!csokkent) CBbetsbol.Checked = CBtappbol.Checked = false;
  CBjovtip.Enabled = LJovtip.Enabled = !csokkent && Index(CBfoglalk) == 1;
}

void TJRlapForm::EkodExit() {
  if (pozicio != -1) return;
  // What was typed so far stays in the controls (even a number that will be refused on storing):
  // only the code and, for a known code, the template replace it.
  JRrek.kod = Kod(Ekod);
  JRrek.ssz = JOGVISZrek.ssz;
  JRrek.jvssz = JOGVISZrek.jvssz;
  JRrek.JVMssz = JOGVMUNKrek.JVMssz;
  if (Levag(JRrek.kod).empty() || melyiket == 0) return;
  const bool letezik = melyiket == 1 ? JogcimLetezik(JogcimFajl(1), JRrek.kod)
                                     : JogcimLetezik(fajl, JRrek.kod, Tulajdonosa(JRrek));
  if (letezik) {
    ui::ShowMessage(kLetezik);
    JRrek.kod = std::string(8, ' ');
    Ekod.Text.clear();
  } else if (JogcimMinta(melyiket, JRrek.kod, JRrek)) {
    Betoltes();
  }
}

void TJRlapForm::EkodKeyUp(int& key, ui::Shift) {
  if (key != ui::VK_F1 || melyiket < 2 || pozicio != -1) return;
  key = 0;
  const JRtype felre = JRrek;
  auto& v = ui::Ablak<TValasztoForm>();
  v.Lista.Items.Clear();
  for (const JogcimSor& s : JogcimValasztoSorok(CegesKatalogusValasztashoz())) v.Lista.Items.Add(s.szoveg, s.jelolt ? 1 : 0);
  if (v.Valasztas() && JogcimMinta(2, v.valasz.substr(0, 8), JRrek)) {
    Betoltes();
    return;
  }
  // The controls still hold what was typed.
  JRrek = felre;
}

void TJRlapForm::CBktsgtipExit() {
  if (!Koltseges()) return;
  const int k = Index(CBktsgtip);
  if (k == 3) {
    Ektsg_sz.Text = "0";
    ui::ShowMessage("Csak százalékos esetben lehet megadva érték!");
  }
  if (k == 1) Ektsg_sz.Text = "10";
  if (k != 3) {
    if (JRlapErtek(Ektsg_ft) != 0) ui::ShowMessage("Csak tételes esetben lehet megadva összeg!");
    Ektsg_ft.Text = "0";
  }
}

bool TJRlapForm::Ellenorzes() const {
  const double ertekMax = Index(CBegyseg) == 1 ? kMaxJogcimSzazalek : kMaxOsszeg;
  const std::string kedvezmenyHiba = SzochoKedvezmenyKodHibaja(Kod(Ekod), ENev.Text);
  return MezoEllenorzes()
      // An item without a code cannot be told from the others, and a catalogue holding one is refused
      // as damaged at every opening.
      .Feltetel(!Levag(Ekod.Text).empty(), "Adja meg a jogcímkódot!")
      .Feltetel(kedvezmenyHiba.empty(), kedvezmenyHiba)
      .Szam(Eerteke.Text, "Érték", 0, ertekMax)
      .Szam(Eajszaz.Text, "Alap jogcím hány %-a képezi az alapját", 0, kMaxJogcimSzazalek)
      .Szam(Ehmin.Text, "Havi minimum Ft", 0, kMaxOsszeg)
      .Szam(Ehmax.Text, "Havi maximum Ft", 0, kMaxOsszeg)
      .Szam(EEmax.Text, "Éves maximum Ft", 0, kMaxOsszeg)
      .Szam(Ektsg_sz.Text, "Elsz.ktsg %", 0, kMaxSzazalek)
      .Szam(Ektsg_ft.Text, "Elsz.ktsg. Ft", 0, kMaxOsszeg)
      .Szam(ETBalap.Text, "Szocho alap", 0, kMaxSzazalek)
      .Szam(Ekoralap.Text, "Korkedv. jár. alaphoz", 0, kMaxSzazalek)
      .Szam(ENYJalap.Text, "Nyugdíjjár. alaphoz", 0, kMaxSzazalek)
      .Szam(EEGBalap.Text, "Egbizt. alaphoz", 0, kMaxSzazalek)
      .Szam(ESZJAalp.Text, "Összevont adóalaphoz", 0, kMaxSzazalek)
      .Rendben();
}

void TJRlapForm::RogzitesGombClick() {
  if (!Ellenorzes()) return;
  // A standing item or a wage-table line is one of the company catalogue's items, which gives it
  // its settings: a code the catalogue does not hold would start from a blank sheet and be
  // calculated by no rule, and the monthly check and the returns would not know it. Asked as the
  // catalogue stands now; what was typed stays.
  if (pozicio == -1 && melyiket >= 2 && !JogcimLetezik(JogcimFajl(1), Kod(Ekod))) {
    ui::ShowMessage("A(z) " + Levag(Kod(Ekod)) +
                    " jogcímkód nincs a cég jogcímlistájában, ezért nem vehető fel. Válasszon a listából (F1), "
                    "vagy előbb vegye fel a \"Céghez tartozó alap jogcímek\" közé!");
    Ekod.SetFocus();
    return;
  }
  if (EAjogc.Enabled && Levag(EAjogc.Text).empty() &&
      !ui::YesNo("Jogcímből számításra van állítva, de nincs alap jogcím megadva! Ennek ellenére így rögzítsem?"))
    return;
  if (Koltseges() && Index(CBktsgtip) == 3 && JRlapErtek(Ektsg_sz) != 0) {
    ui::ShowMessage("Hibás a beállítás. Vagy költséghányad, vagy fix összeg lehet beállítva.");
    CBktsgtip.SetFocus();
    return;
  }
  Mentes();
  const std::string kod = Levag(JRrek.kod);
  if ((Kezdete(kod, "1156") || Kezdete(kod, "190")) && JRrek.EGBalap != 100) {
    ui::ShowMessage("Ennél a jogcímnél a dolgozói egbizt alap 100%! Módosítottam.");
    JRrek.EGBalap = 100;
    EEGBalap.Text = "100";
  }
  int64_t hova = pozicio;
  if (pozicio >= 0) {
    if (!AdatlapVisszairas("A jogcím", eredeti_, [&] { return JogcimVisszairas(fajl, JRrek, hova, eredeti_); }))
      return;
  } else if (JogcimRogzites(fajl, JRrek, hova) == JogcimRogzitesEredmeny::Letezik) {
    // Nothing is stored, and the operator keeps what was typed to change the code.
    ui::ShowMessage(kLetezik);
    return;
  }
  valtozott = true;
  Close();
}

void TJRlapForm::MegseGombClick() { Close(); }

void TJRlapForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    MegseGombClick();
  }
}
