/*
 * Shows the relationships in force in a chosen month and opens the wage split of the selected one.
 * The list is built from fresh local copies of the data files, while opening an entry goes back to
 * the live files and loads JOGVISZrek and DOLGOZOKrek before the split window is shown. After that
 * window closes only the affected row is rebuilt; a change of month or a visit to the copy window
 * reloads the whole list.
 */
#include "masterdata/worknumbers/THaviMSZform.h"
#include "core/company/Kezelok.h"

#include "core/files/AdatUnit.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "masterdata/worknumbers/TMHSZreszlForm.h"
#include "masterdata/worknumbers/TMSZHokoziMasForm.h"
#include "ui/Messages.h"

std::vector<std::string> HonapLista(const std::string& elso) {
  // The prompt takes index 0, so the index of each month is its number and 0 means that none is
  // chosen.
  return {elso,     "Január",    "Február", "Március",  "Április",  "Május",   "Június",
          "Július", "Augusztus", "Szeptember", "Október", "November", "December"};
}

THaviMSZform::THaviMSZform() : TListaForm("THaviMSZform") {
  JogosAblak(*this, {kMunkaszamJog});
  ListaKotes(Lista, poz_);
  Caption = "Munkabérek munkaszámok szerinti havi megosztása";
  Width = 860;
  Height = 480;
  HonapCombo.Items.Assign(HonapLista("Válasszon hónapot!"));
  HonapCombo.DropDownCount = 13;
  Label1.Font.FixedPitch = true;
  Label1.Caption = kHaviFejlec;
  Lista.Font.FixedPitch = true;
  MegnyitasGomb.Default = true;
  BezarasGomb.Cancel = true;

  OnActivate = On(&THaviMSZform::FormActivate);
  HonapCombo.OnChange = On(&THaviMSZform::HonapComboChange);
  // The remembered row lets ListaFeltoltes restore the selection after a reload.
  Lista.OnClick = [this] { poz_ = Lista.ItemIndex; };
  Lista.OnDblClick = On(&THaviMSZform::MegnyitasGombClick);
  MegnyitasGomb.OnClick = On(&THaviMSZform::MegnyitasGombClick);
  MasolasGomb.OnClick = On(&THaviMSZform::MasolasGombClick);
  BezarasGomb.OnClick = On(&THaviMSZform::BezarasGombClick);

  auto& l = Layout();
  l.Fields().Field("Hónap", HonapCombo);
  l.Add(Label1).Add(Lista, 1);
  l.Buttons().Add(MegnyitasGomb).Add(MasolasGomb).Add(BezarasGomb);
}

void THaviMSZform::FormActivate() {
  int64_t ho = 1;
  ReadWholeNumber(MunkaDatum.substr(5, 2), 1, 12, ho);
  // Preselects the month before the work date: March gives 2, and January wraps round to 12.
  HonapCombo.ItemIndex = ho == 1 ? 12 : static_cast<int>(ho - 1);
  ListaFeltoltes();
  Lista.SetFocus();
}

void THaviMSZform::HonapComboChange() {
  ListaFeltoltes();
}

void THaviMSZform::ListaFeltoltes() {
  // Everything is emptied before the month is checked, so with no month chosen neither old rows
  // nor their serials remain to be opened.
  Lista.Items.Clear();
  Lista.ItemIndex = -1;
  tetelek_.clear();
  const int ho = Honap();
  if (ho == 0) return;
  MSZHfile.Assign(MSZHFajl(ho));
  MSZHnyitas();
  MSZHfile.Close();
  tetelek_ = HaviLista(ho, FrissHelyiMasolat(EvFajl("JOGVISZ.DTA")), FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")),
                                 FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")), FrissHelyiMasolat(MSZHFajl(ho)));
  std::vector<std::string> sorok;
  for (const auto& t : tetelek_) sorok.push_back(t.sor);
  Lista.Items.Assign(sorok);
  // The selection returns by row position, not by employee, and only if the new list is long
  // enough.
  if (poz_ >= 0 && poz_ < static_cast<int>(sorok.size())) Lista.ItemIndex = poz_;
}

void THaviMSZform::MegnyitasGombClick() {
  const int i = Lista.ItemIndex;
  if (i < 0 || i >= static_cast<int>(tetelek_.size()) || Honap() == 0) {
    ui::ShowMessage("Válasszon ki egy dolgozót!");
    return;
  }
  poz_ = i;
  // The list was read from a copy: the relationship is found again by its serials, so that a
  // file changed meanwhile on another workstation never opens somebody else's split.
  const int32_t ssz = tetelek_[static_cast<size_t>(i)].ssz;
  const int32_t jvssz = tetelek_[static_cast<size_t>(i)].jvssz;
  JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
  JOGVISZnyitas();
  int64_t n = -1;
  {
    OpenForBlock nyitva(JOGVISZfile);
    // `n` is where the relationship stands now, which may differ from the number in the list; the
    // record found goes into JOGVISZrek.
    n = KijeloltUjrakeres<JVtype>(
        JOGVISZfile, [&](const JVtype& j) { return j.ssz == ssz && j.jvssz == jvssz; }, JOGVISZrek);
    nyitva.Close();
  }
  if (n < 0) {
    KijeloltEltunt("A kijelölt jogviszony időközben törlődött a listából.");
    ListaFeltoltes();
    return;
  }
  bool van = false;
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  DOLGOZOKnyitas();
  {
    OpenForBlock nyitva(DOLGOZOKfile);
    // The scan stops at the first match, and DOLGOZOKrek is overwritten only then. Without a match
    // the split window is not opened.
    for (int64_t k = 0, db = DOLGOZOKfile.FileSize(); k < db && !van; ++k) {
      DOLGOZOKfile.Seek(k);
      DOLGOZOKtype d;
      DOLGOZOKfile.Read(d);
      if (d.ssz == JOGVISZrek.ssz) {
        DOLGOZOKrek = d;
        van = true;
      }
    }
    nyitva.Close();
  }
  if (!van) return;
  // Points the shared file object at the chosen month before the split window opens.
  MSZHfile.Assign(MSZHFajl(Honap()));
  ui::Ablak<TMHSZreszlForm>().ShowModal();
  const std::string ho = AdatEv + "." + HoSzoveg(Honap());
  const int db = MegosztasDarab(MSZHFajl(Honap()), JOGVISZrek.ssz, JOGVISZrek.jvssz);
  // The number of lines is counted again because the split window may have added or removed some;
  // replacing one row spares a full reload.
  Lista.Items.Set(i, HaviListaSor(JOGVISZrek, DOLGOZOKrek, MunkakorNev(ho + ".00"), db, n));
  Lista.ItemIndex = i;
  Lista.SetFocus();
}

void THaviMSZform::MasolasGombClick() {
  auto& m = ui::Ablak<TMSZHokoziMasForm>();
  const int ho = Honap();
  // Proposes copying the previous month into the one shown: with March selected, source 2 and
  // target 3. For January or no month the source stays at index 0.
  m.ForrasCombo.ItemIndex = ho <= 1 ? 0 : ho - 1;
  m.CelCombo.ItemIndex = ho;
  m.ShowModal();
  ListaFeltoltes();
  Lista.SetFocus();
}

void THaviMSZform::BezarasGombClick() { Close(); }
