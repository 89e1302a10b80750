/*
 * Edits one month's transferred amount and revision on a transfer line that is already loaded in
 * UTALrek. Activation snapshots that record and fills the boxes; typing a revision proposes a new
 * transferred amount, which can still be overwritten. Storing checks both numbers, works on a copy
 * and writes it back through the snapshot, so UTALrek and pozicio change only once the write has
 * succeeded. The month comes from THaviTenyUtalasForm, which must therefore have it selected
 * beforehand.
 */
#include "payout/transfers/THTUlapForm.h"

#include "core/dialogs/TAdatlapForm.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payout/AdatFajlok.h"
#include "payout/Penzszabalyok.h"
#include "payout/transfers/THaviTenyUtalasForm.h"
#include "payout/transfers/UtalasTabla.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace {

// Months count from 1 and the array from 0, so month 3 gives ertek[2]; a month below 1 falls back
// to the first element.
std::array<double, UTALtype::kErtekek>& Honapja(UTALtype& r) {
  const int ho = ui::Ablak<THaviTenyUtalasForm>().Honap();
  return r.ertek[static_cast<size_t>(ho < 1 ? 0 : ho - 1)];
}

}  // namespace

THTUlapForm::THTUlapForm() : ui::Form("THTUlapForm") {
  Caption = "Havi utalás adatok";
  KeyPreview = true;
  for (ui::Edit* e : {&Ekod, &Enev, &Ebank}) {
    e->ReadOnly = true;
    e->TabStop = false;
  }
  Ebank.Font.Color = 0xC00000;
  Eutalt.AutoSelect = true;
  RogzitesGomb.Default = true;
  BezarasGomb.Cancel = true;
  OnActivate = On(&THTUlapForm::FormActivate);
  OnKeyDown = On(&THTUlapForm::FormKeyDown);
  // Enter and Escape are dealt with as key-down events, so their characters are dropped here.
  OnKeyPress = [](char& key) {
    if (key == ui::VK_RETURN || key == ui::VK_ESCAPE) key = 0;
  };
  Eonrev.OnChange = On(&THTUlapForm::EonrevChange);
  RogzitesGomb.OnClick = On(&THTUlapForm::RogzitesGombClick);
  BezarasGomb.OnClick = [this] { Close(); };

  auto& g = Layout().Grid();
  g.Cell(0, 0, "Kód").Cell(0, 1, Ekod);
  g.Cell(1, 0, "Név").Cell(1, 1, Enev, 1, 2);
  g.Cell(2, 0, "Bankszámla").Cell(2, 1, Ebank, 1, 2);
  g.Cell(3, 0, "Utalt összeg").Cell(3, 1, Eutalt).Cell(3, 2, Label1);
  g.Cell(4, 0, "Revízó/Önrevízió").Cell(4, 1, Eonrev).Cell(4, 2, Label2);
  Layout().Buttons().Add(RogzitesGomb).Add(BezarasGomb);
}

void THTUlapForm::FormActivate() {
  // Must precede any edit: the write-back compares against this state to tell which values were
  // changed here.
  olvasott_.Olvasva(UTALrek);
  Label2.Caption = Label1.Caption;
  Ekod.Text = UTALrek.kod;
  Enev.Text = UTALrek.nev;
  Ebank.Text = UTALrek.szamla;
  const auto& e = Honapja(UTALrek);
  Eutalt.Text = AltalanosSzam(Kerekit(2, e[utal::Utalt]));
  Eonrev.Text = AltalanosSzam(Kerekit(2, e[utal::Revizio]));
  Eutalt.SetFocus();
}

void THTUlapForm::EonrevChange() {
  // Half-typed or mistyped text ("-", "12a") proposes nothing; storing refuses it.
  double rev = 0;
  if (Levag(Eonrev.Text).empty() || !ReadDecimal(Eonrev.Text, -kMaxOsszeg, kMaxOsszeg, rev, false)) return;
  const auto& e = Honapja(UTALrek);
  // A revision equal to the stored one proposes nothing, so the stored transferred amount stays in
  // its box.
  if (rev == e[utal::Revizio]) return;
  // EVsor lines add the revision to Havi and round to whole units, the others add it to Utalando
  // and keep two decimals: 1000.40 with a revision of -200 proposes 800.40.
  Eutalt.Text = EVsor(UtalasSorSzama(UTALrek)) ? AltalanosSzam(Kerekit(0, rev + e[utal::Havi]))
                                               : AltalanosSzam(Kerekit(2, rev + e[utal::Utalando]));
}

void THTUlapForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    Close();
  }
}

void THTUlapForm::RogzitesGombClick() {
  double revizio = 0, utalt = 0;
  // A refund or a correction downwards is negative.
  if (!MezoEllenorzes()
           .Szam(Eutalt.Text, "Utalt összeg", -kMaxOsszeg, kMaxOsszeg, utalt)
           .Szam(Eonrev.Text, "Revízó/Önrevízió", -kMaxOsszeg, kMaxOsszeg, revizio)
           .Rendben())
    return;
  UTALtype r = UTALrek;
  auto& e = Honapja(r);
  e[utal::Revizio] = revizio;
  e[utal::Utalt] = utalt;
  const int ho = ui::Ablak<THaviTenyUtalasForm>().Honap();
  // Computed last, since it needs the new transferred amount and is handed r with the new revision
  // already in it.
  e[utal::Arany] = UtalasiArany(e[utal::Utalt], EsedekesOsszeg(r, ho < 1 ? 0 : ho - 1));
  // The line is found again by its code: a rebuild on another workstation may have moved it. A
  // colleague's save of another month (or of this one) meanwhile is not wiped: only the values
  // changed here go onto the fresh line.
  const std::string kod = UTALrek.kod;
  // Starts as the last known position; the local copy keeps pozicio intact if the write-back
  // fails.
  int64_t hol = pozicio;
  if (!AdatlapVisszairas("Az utalási sor", olvasott_, [&] {
        UTALnyitas();
        OpenForBlock nyitva(UTALfile);
        const VisszairasEredmeny v = RekordVisszairas(
            UTALfile, hol, r, Kulcs<UTALtype>([&](const UTALtype& x) { return x.kod == kod; }), olvasott_);
        nyitva.Close();
        return v;
      }))
    return;
  pozicio = hol;
  UTALrek = r;
  Close();
}
