/*
 * Proposes the figures of the job-seeker certificate in a modal window and hands the operator's
 * corrected texts to the printing. AllaskeresesiNyomt drives it: activation fills the fields from
 * the global records JOGVISZrek, JOGVMUNKrek and DOLGOZOKrek, which must therefore be loaded
 * beforehand. The operator edits the texts, and the Rendben button checks them before setting ok.
 * After the window has closed, Mezok collects the texts for the print call.
 */
#include "certificates/jobseekerform/TMNL2010Form.h"

#include "certificates/common/KilepoAdatok.h"
#include "certificates/jobseeker/Alapber.h"
#include "certificates/jobseeker/AllaskeresoJavaslat.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "ui/Messages.h"

TMNL2010Form::TMNL2010Form() : ui::Form("TMNL2010Form") {
  Caption = "Igazolólap álláskeresési járadékhoz";
  Sizeable = false;
  KeyPreview = true;
  E6honap.MaxLength = 40;
  E6FEOR.MaxLength = 4;
  for (ui::Edit* e : {&EKezdonap, &MaskEdit1, &MaskEdit2, &MaskEdit3, &MaskEdit4, &MaskEdit5, &MaskEdit6}) {
    e->EditMask = kDatumMaszk;
    e->MaxLength = 10;
    e->Text = kUresDatum;
  }
  OnActivate = On(&TMNL2010Form::FormActivate);
  OnKeyDown = On(&TMNL2010Form::FormKeyDown);
  EKezdonap.OnExit = On(&TMNL2010Form::EKezdonapExit);
  RendbenGomb.OnClick = On(&TMNL2010Form::RendbenGombClick);
  MegseGomb.OnClick = On(&TMNL2010Form::MegseGombClick);

  ui::Layout& g = Layout().Grid();
  int sor = 0;
  g.Cell(sor, 0, "Az utolsó, legalább 6 hónapig betöltött munkakör megnevezése és FEOR száma:", 1, 3);
  ++sor;
  g.Cell(sor, 0, E6honap, 1, 2).Cell(sor, 2, E6FEOR);
  ++sor;
  g.Cell(sor, 0, "A mv. megszűnését megelőző 4 napt.negyedév kezdőnapja:", 1, 2).Cell(sor, 2, EKezdonap);
  ++sor;
  g.Cell(sor, 0, "Járulékalap összege", 1, 2).Cell(sor, 2, EJarAlap);
  ++sor;
  g.Cell(sor, 0, "Biztosított hónapok száma", 1, 2).Cell(sor, 2, Ehonapszam);
  ++sor;
  g.Cell(sor, 0, "A munkaviszonymegszűnésekor irányadó, szerződésben megállapított alapbér,", 1, 3);
  ++sor;
  g.Cell(sor, 0, "illetmény, díjazás összege (Ft)", 1, 2).Cell(sor, 2, Ealapber);
  ++sor;
  g.Cell(sor, 0, "A munkaviszony alatt 30 napot meghaladó fiz.nélküli szabadság időtartama:", 1, 3);
  // Each pair takes two rows, start above end, so the three periods fill grid rows 8 to 13 under
  // the label in row 7.
  for (auto [tol, ig] : {std::pair{&MaskEdit1, &MaskEdit2}, {&MaskEdit3, &MaskEdit4}, {&MaskEdit5, &MaskEdit6}}) {
    ++sor;
    g.Cell(sor, 0, "Kezdete").Cell(sor, 1, *tol);
    ++sor;
    g.Cell(sor, 0, "vége").Cell(sor, 1, *ig);
  }
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
}

// The order matters: KezdonapKereses must fill EKezdonap before JarulekalapotKeres reads it.
// Clearing ok first keeps an acceptance from an earlier showing from counting when this one is
// cancelled.
void TMNL2010Form::FormActivate() {
  ok = false;
  E6honap.Text = Levag(JOGVMUNKrek.munkakor);
  E6FEOR.Text = JOGVMUNKrek.FEOR;
  for (ui::Edit* e : {&MaskEdit1, &MaskEdit2, &MaskEdit3, &MaskEdit4, &MaskEdit5, &MaskEdit6}) e->Text = kUresDatum;
  KezdonapKereses();
  SzabadsagotKeres();
  JarulekalapotKeres();
  AlapbertKeres();
  E6honap.SetFocus();
}

void TMNL2010Form::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    MegseGombClick();
  }
}

void TMNL2010Form::KezdonapKereses() { EKezdonap.Text = NegyedevKezdet(JOGVISZrek.kilep); }

// Works from the start date as it now stands in EKezdonap and overwrites both the contribution
// base and the month count, so figures typed there earlier are replaced.
void TMNL2010Form::JarulekalapotKeres() {
  const JarulekalapJavaslat j =
      JarulekalapKereses(DOLGOZOKrek, JOGVISZrek, EgybeJVtagsag(JOGVISZrek), EKezdonap.Text);
  for (const std::string& u : j.uzenetek) ui::ShowMessage(u);
  EJarAlap.Text = AltalanosSzam(j.alap);
  Ehonapszam.Text = SzamFormaz(4, 2, j.honapok);
}

void TMNL2010Form::AlapbertKeres() {
  const SzerzodesesBer b = AlapberKereses(JOGVISZrek, JOGVMUNKrek);
  Ealapber.Text = AltalanosSzam(b.ber);
  if (b.ellenorizendo) ui::ShowMessage(kAlapberEllenorzes);
}

// A changed start date matters when the entry precedes the data year. The dates compare as text
// because year, month and day stand in that order: with AdatEv 2010, an entry of 2009.11.15 is
// recalculated and one of 2010.03.01 keeps its figures.
void TMNL2010Form::EKezdonapExit() {
  if (JOGVISZrek.belep < AdatEv + ".01.01") JarulekalapotKeres();
}

// The window closes through ModalResult, so both early returns leave it open with ok false. A zero
// wage is not an error: the operator is asked, and declining the correction accepts it.
void TMNL2010Form::RendbenGombClick() {
  // Every figure and date is printed as typed: what is none is refused before anything prints.
  MezoEllenorzes e;
  e.Datum(EKezdonap.Text, "A mv. megszűnését megelőző 4 napt.negyedév kezdőnapja");
  e.Szam(EJarAlap.Text, "Járulékalap összege", 0, kMaxOsszeg);
  e.Szam(Ehonapszam.Text, "Biztosított hónapok száma", 0, 999);
  e.Szam(Ealapber.Text, "Alapbér, illetmény, díjazás összege", 0, kMaxOsszeg);
  for (auto [tol, ig] : {std::pair{&MaskEdit1, &MaskEdit2}, {&MaskEdit3, &MaskEdit4}, {&MaskEdit5, &MaskEdit6}}) {
    e.Datum(tol->Text, "Fizetés nélküli szabadság kezdete");
    e.Datum(ig->Text, "Fizetés nélküli szabadság vége");
  }
  if (!e.Rendben()) return;
  ok = true;
  if (SzamErtek(SzamTisztit(Ealapber.Text)) == 0 && ui::YesNo("Nem adott meg szerződés szerinti alapbért! Javítsuk?")) {
    ok = false;
    Ealapber.SetFocus();
    return;
  }
  ModalResult = ui::mrOk;
}

// Needs no change to ok, because the path that leaves it true also closes the window.
void TMNL2010Form::MegseGombClick() { ModalResult = ui::mrCancel; }

// Amounts go over as texts, exactly as typed; blank dates are the exception and become kUresDatum.
AllaskeresoMezok TMNL2010Form::Mezok() const {
  AllaskeresoMezok m;
  m.kezdonap = DatumMezoUres(EKezdonap.Text) ? kUresDatum : EKezdonap.Text;
  m.jarAlap = EJarAlap.Text;
  m.honapszam = Ehonapszam.Text;
  m.munkakor6 = E6honap.Text;
  m.feor6 = E6FEOR.Text;
  const ui::Edit* d[6] = {&MaskEdit1, &MaskEdit2, &MaskEdit3, &MaskEdit4, &MaskEdit5, &MaskEdit6};
  // A field emptied after a refusal holds the mask's blanks: it prints as no date.
  for (size_t i = 0; i < 6; ++i) m.szabadsag[i] = DatumMezoUres(d[i]->Text) ? kUresDatum : d[i]->Text;
  m.alapber = Ealapber.Text;
  return m;
}

// The ok flag, not the modal result, decides whether to print; false tells the caller that nothing
// was written.
bool AllaskeresesiNyomt(const KilepoAdatok& a, int peldany) {
  TMNL2010Form& f = ui::Ablak<TMNL2010Form>();
  f.ShowModal();
  if (!f.ok) return false;
  AllaskeresesiIgNyomt(a, f.Mezok(), peldany);
  return true;
}
