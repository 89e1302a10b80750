#include "masterdata/otheremployers/TTFlapForm.h"

#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/otheremployers/TFelbukkano.h"
#include "masterdata/otheremployers/TobbesFoglalkoztatok.h"
#include "platform/Encoding.h"
#include "ui/Messages.h"

TTFlapForm::TTFlapForm() : TAdatlapForm("TTFlapForm") {
  Caption = "Többes foglalkoztató adatlapja";
  Enev.MaxLength = 40;
  Eadoazon.EditMask = "9999999999;1; ";
  Eadoszam.EditMask = "99999999-9-99;1; ";
  EIRSZ.MaxLength = 4;
  Evaros.MaxLength = 25;
  Eutca.MaxLength = 25;
  for (auto* e : {&Ehazsz, &Eepul, &ELH, &Eem, &Eajto}) e->MaxLength = 8;
  for (auto* e : {&EKezd, &EVege}) e->EditMask = kDatumMaszk;
  CBjell.Items.Assign(KozteruletJellegTabla());
  CBjell.Style = ui::ComboBox::Styles::DropDownList;
  RBszekhely.Checked = true;
  MegseGomb.Cancel = true;

  using T = TFtype;
  kotes_.Trimmed(Enev, &T::nev, 40)
      .MaskText(Eadoazon, &T::adoazon)
      .MaskText(Eadoszam, &T::adoszam)
      .Trimmed(Evaros, &T::varos, 40)
      .Trimmed(Eutca, &T::utca, 25)
      .Index(CBjell, &T::jell)
      .Trimmed(Ehazsz, &T::hazsz, 8)
      .Trimmed(Eepul, &T::epul, 8)
      .Trimmed(ELH, &T::lh, 8)
      .Trimmed(Eem, &T::em, 8)
      .Trimmed(Eajto, &T::ajto, 8)
      .CheckedText(EKezd, &T::kezd, DatumEllenorzo("Érvényesség kezdete"))
      .CheckedText(EVege, &T::vege, DatumEllenorzo("Érvényesség vége"));

  OnActivate = On(&TTFlapForm::FormActivate);
  Enev.OnKeyDown = On(&TTFlapForm::EnevKeyDown);
  RogzitesGomb.OnClick = On(&TTFlapForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TTFlapForm::MegseGombClick);

  Width = 720;
  for (auto* e : {&EKezd, &EVege, &Eadoszam, &Eadoazon}) e->Width = 130;
  auto& l = Layout();
  auto& g = l.Grid();
  g.Cell(0, 0, LNev).Cell(0, 1, Enev, 1, 5);
  g.Cell(1, 0, LAdoazon).Cell(1, 1, Eadoazon).Cell(1, 2, LAdoszam).Cell(1, 3, Eadoszam);
  g.Cell(2, 0, RBszekhely).Cell(2, 1, RBlakohely);
  g.Cell(3, 0, LIRSZ).Cell(3, 1, EIRSZ).Cell(3, 2, LVaros).Cell(3, 3, Evaros, 1, 3);
  g.Cell(4, 0, LUtca).Cell(4, 1, Eutca, 1, 3).Cell(4, 4, LJell).Cell(4, 5, CBjell);
  g.Cell(5, 0, LHazsz).Cell(5, 1, Ehazsz).Cell(5, 2, LEpul).Cell(5, 3, Eepul).Cell(5, 4, LLH).Cell(5, 5, ELH);
  g.Cell(6, 0, LEm).Cell(6, 1, Eem).Cell(6, 2, LAjto).Cell(6, 3, Eajto);
  g.Cell(7, 0, LKezd).Cell(7, 1, EKezd).Cell(7, 2, LVege).Cell(7, 3, EVege);
  l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

void TTFlapForm::FormActivate() {
  olvasott_.Olvasva(TOBBESFOGLrek);
  Betoltes();
  Enev.SetFocus();
}

void TTFlapForm::Betoltes() {
  const TFtype& r = TOBBESFOGLrek;
  kotes_.Show(r);
  EIRSZ.Text = Levag(r.irsz);
  RBlakohely.Checked = r.lakohely;
  RBszekhely.Checked = !r.lakohely;
}

bool TTFlapForm::Mentes() {
  TFtype& r = TOBBESFOGLrek;
  if (!kotes_.Store(r)) return false;
  r.irsz = platform::UpperCase(EIRSZ.Text).substr(0, 8);
  r.epul = platform::UpperCase(r.epul);
  r.lh = platform::UpperCase(r.lh);
  r.lakohely = RBlakohely.Checked;
  r.dolgozo = dolgozo;
  r.jogviszony = jogviszony;
  return true;
}

void TTFlapForm::RogzitesGombClick() {
  if (!Mentes()) return;
  TFtype uj = TOBBESFOGLrek;
  if (pozicio < 0)
    TobbesRogzites(uj, pozicio);
  else if (!AdatlapVisszairas("A többes foglalkoztató", olvasott_,
                              [&] { return TobbesVisszairas(uj, pozicio, olvasott_); }))
    return;
  TOBBESFOGLrek = uj;
  ModalResult = ui::mrOk;
}

void TTFlapForm::EnevKeyDown(int& key, ui::Shift) {
  if (key != ui::VK_F1 || dolgozo == 0) return;
  key = 0;
  // The chosen line's employer is the record it was made from, found again by its serial at the
  // act: a colleague may sort or delete the database while the chooser is open.
  const std::vector<TFtype> adatbazis = TobbesRekordok(0);
  std::vector<std::string> sorok;
  for (size_t n = 0; n < adatbazis.size(); ++n) sorok.push_back(TobbesListaSor(adatbazis[n], static_cast<int64_t>(n)));
  const auto valasz = FelbukkanoValasztas(kTobbesValasztoFejlec, sorok);
  if (!valasz) return;
  const int i = ui::Ablak<TFelbukkano>().hanyadik;
  if (i < 0 || i >= static_cast<int>(adatbazis.size())) return;
  TFtype r;
  if (TobbesUjrakeres(0, 0, adatbazis[static_cast<size_t>(i)].ssz, i, r) < 0) {
    ui::ShowMessageAbout("A kiválasztott foglalkoztatót időközben törölték az adatbázisból.", sorok[static_cast<size_t>(i)]);
    return;
  }
  // The edited record keeps its serial: it is found again by it when written back.
  if (pozicio >= 0) r.ssz = TOBBESFOGLrek.ssz;
  r.dolgozo = dolgozo;
  r.jogviszony = jogviszony;
  TOBBESFOGLrek = r;
  Betoltes();
}

void TTFlapForm::MegseGombClick() { ModalResult = ui::mrCancel; }
