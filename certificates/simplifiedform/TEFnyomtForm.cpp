/*
 * Runs the window that prints the papers of one selected payment.
 * EgyszerusitettNyomtatasokMegnyitasa is the way in: it writes the chosen relationship into a file
 * of its own, passes the exit date to TKilepoForm, sets the month and shows the window. Each
 * button then builds its data from the global records DOLGOZOKrek, JOGVISZrek, JOGVMUNKrek and,
 * for a payment, BERJrek, and sends one job through Nyomtatas. Those records must therefore stay
 * on the chosen payment while the window is open.
 */
#include "certificates/simplifiedform/TEFnyomtForm.h"

#include "certificates/common/KilepoAdatok.h"
#include "certificates/leavers/Adatlap.h"
#include "certificates/leavers/MunkaltatoiIgazolas.h"
#include "certificates/leavers/TKilepoForm.h"
#include "certificates/leavers/TartasiAdatlap.h"
#include "certificates/simplified/EgyszOsszesito.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"

namespace {

// One complete print job with its preview.
template <class F>
void Nyomtatas(F papir) {
  // Set for each job, so an orientation left over from an earlier one does not carry over.
  elforgatas = false;
  NyomtatasKezdes();
  papir();
  NyomtatasVege();
  NyomtatasMutatas();
}

}  // namespace

TEFnyomtForm::TEFnyomtForm() : ui::Form("TEFnyomtForm") {
  // Printing and viewing store nothing: they stay open to one whose rights were taken meanwhile.
  for (ui::Button* b : {&EsetiGomb, &SzerzGomb}) b->Irhat = ui::Control::Iras::Olvas;
  Caption = "Egyszerűsített foglalkoztatás nyomtatások";
  Sizeable = false;
  EDatum.EditMask = kDatumMaszk;
  EDatum.MaxLength = 10;
  EsetiGomb.OnClick = On(&TEFnyomtForm::EsetiGombClick);
  SzerzGomb.OnClick = On(&TEFnyomtForm::SzerzGombClick);
  OsszevontGomb.OnClick = On(&TEFnyomtForm::OsszevontGombClick);
  BitBtn1.OnClick = On(&TEFnyomtForm::BitBtn1Click);
  BitBtn2.OnClick = On(&TEFnyomtForm::BitBtn2Click);
  EvesOsszGomb.OnClick = On(&TEFnyomtForm::EvesOsszGombClick);
  OnActivate = On(&TEFnyomtForm::FormActivate);

  ui::Layout& g = Layout().Grid();
  int sor = 0;
  for (ui::Button* b : {&EsetiGomb, &SzerzGomb, &OsszevontGomb, &BitBtn1, &BitBtn2, &EvesOsszGomb})
    g.Cell(sor++, 0, *b, 1, 2);
  g.Cell(sor, 0, "Igazolások kelte:").Cell(sor, 1, EDatum);
}

// Each activation puts the work date back, replacing a date typed before.
void TEFnyomtForm::FormActivate() { EDatum.Text = MunkaDatum; }

EgyszerusitettKifizetes TEFnyomtForm::Kifizetes() const {
  return EgyszerusitettKifizetes{SzemelyErtek(DOLGOZOKrek, JOGVISZrek, JOGVMUNKrek), BERJrek, honap};
}

bool TEFnyomtForm::DatumRendben() const {
  return MezoEllenorzes().Datum(EDatum.Text, "Igazolások kelte", {.uresLehet = false}).Rendben();
}

void TEFnyomtForm::EsetiGombClick() {
  if (!DatumRendben()) return;
  // Copied before the files are prepared, so the steps below work from this value and not from the
  // shared buffer.
  const JVtype jv = JOGVISZrek;
  HaviFajlokLetrehozasa();
  KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(DOLGOZOKrek, jv, JOGVMUNKrek), EgybeJVtagsag(jv));
  a.egyEredmeny = BERJrek;
  const TKilepoForm& kilepo = ui::Ablak<TKilepoForm>();
  // The papers are dated on the day of the engagement; without one, on this window's date.
  a.kelte = NaptariDatum(kilepo.Ekelt.Text) ? kilepo.Ekelt.Text : EDatum.Text;
  AdatlapDefinicioKell(a);
  Nyomtatas([&] {
    AdatlapNyomt(a, 1);
    // For jelleg 3 the data sheet is the whole job; otherwise two more papers follow in the same
    // one.
    if (jv.jelleg != 3) {
      MunkaltatoiNyomt(a, 1);
      TartasiKotNyomt(a, 1, kilepo.CBcsakGyerektartas.Checked);
    }
  });
}

void TEFnyomtForm::SzerzGombClick() {
  if (!DatumRendben()) return;
  const EgyszerusitettKifizetes k = Kifizetes();
  Nyomtatas([&] { EgyszMunkaszerzodes(k, EDatum.Text); });
}

// This paper is not given the issue date, so the date is not checked here.
void TEFnyomtForm::OsszevontGombClick() {
  const EgyszerusitettKifizetes k = Kifizetes();
  Nyomtatas([&] { EgyszIgazolas(k); });
}

void TEFnyomtForm::BitBtn1Click() {
  const EgyszerusitettKifizetes k = Kifizetes();
  // Read before the job starts, so no file is read while the paper is being written.
  const std::vector<EgyszerusitettLevonas> levonasok = EgyszerusitettLevonasok(k.eredmeny, k.honap);
  Nyomtatas([&] { EgyszKifizetesiJegyzek(k, levonasok); });
}

// Prints the summary for the months `melyikho` to `maxho`; the monthly button passes the same
// month twice. The person's job entries are gathered from the yearly file, and a missing file
// gives an empty list.
void TEFnyomtForm::Osszesito(int melyikho, int maxho) {
  if (!DatumRendben()) return;
  std::vector<JVMtype> munkak;
  const std::string munka = FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA"));
  if (FajlLetezik(munka))
    for (JVMtype& m : ReadAllRecords<JVMtype>(munka))
      if (m.ssz == JOGVISZrek.ssz) munkak.push_back(std::move(m));
  const Szemely sz = SzemelyErtek(DOLGOZOKrek, JOGVISZrek, JOGVMUNKrek);
  EgyszOldal o;
  Nyomtatas([&] { EFOnyomtatas(sz, munkak, melyikho, maxho, EDatum.Text, o); });
}

void TEFnyomtForm::BitBtn2Click() { Osszesito(honap, honap); }

void TEFnyomtForm::EvesOsszGombClick() {
  // The typed date is needed to work out the last month, so it is checked here before Osszesito
  // checks it again.
  if (DatumRendben()) Osszesito(1, EvesUtolsoHonap(AdatEv, MunkaDatum, EDatum.Text));
}

void EgyszerusitettNyomtatasokMegnyitasa(int honap) {
  // The engagement is certified alone, whatever else the employee had.
  RecordFile egybe(JVtype::kSize);
  egybe.Assign(EgybeJVutvonal());
  // Drops what the file held, so the relationship written below is its only record.
  egybe.Rewrite();
  OpenForBlock nyitva(egybe);
  JVtype jv = JOGVISZrek;
  egybe.Write(jv);
  nyitva.Close();
  // EsetiGombClick prefers this date to the one in its own window whenever it is a calendar day.
  ui::Ablak<TKilepoForm>().Ekelt.Text = JOGVISZrek.kilep;
  TEFnyomtForm& f = ui::Ablak<TEFnyomtForm>();
  f.honap = honap;
  f.ShowModal();
}
