#include "masterdata/garnishments/TTKlapForm.h"

#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/garnishments/KedvezmenyezettMezok.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace {
constexpr const char* kMarVan = "Már van ilyen határozat szám! Adjon meg különbözőt!";
constexpr const char* kUres = "Egyedi határozat számot kell megadni!";
}  // namespace

TTKlapForm::TTKlapForm() : TAdatlapForm("TTKlapForm") {
  Caption = "Tartási kötelezettség nyilvántartó lapja";
  CBfajta.Items.Assign(TartozasFajtaTabla());
  Ehatsz.MaxLength = 20;
  EKelte.EditMask = kDatumMaszk;
  KedvezmenyezettMaszkok(*this);
  Emegj.MaxLength = 50;
  Megjegyzes.Font.Color = 0xCC0000;
  MegseGomb.Cancel = true;
  RogzitesGomb.Default = false;

  using T = TKtype;
  KedvezmenyezettKotes(kotes_, *this)
      .Padded(Emegj, &T::megj, 50)
      .CheckedText(EKelte, &T::kelte, DatumEllenorzo("Kelte"))
      .Decimal(Eossz, &T::ossz, AltalanosSzam, TizedesOlvaso("Teljes összeg", 0, kMaxOsszeg))
      .Decimal(Ehmin, &T::hmin, AltalanosSzam, TizedesOlvaso("Havi minimum", 0, kMaxOsszeg))
      .Decimal(Ehszaz, &T::hszaz, AltalanosSzam, TizedesOlvaso("Havi levonás %", 0, kMaxSzazalek))
      .Decimal(Ehatra, &T::hatra, AltalanosSzam, TizedesOlvaso("Még hátravan", 0, kMaxOsszeg))
      .Index(CBfajta, &T::fajta)
      .Check(CBaktiv, &T::aktiv, true);

  OnActivate = On(&TTKlapForm::FormActivate);
  Ehatsz.OnExit = On(&TTKlapForm::EhatszExit);
  // A number another garnishment has is refused, and the field emptied for a new one.
  Ehatsz.ExitCheck = [this](const std::string& text) {
    const std::string h = HatszIgazitas(text);
    if (pozicio != -1 || h.empty() || !HatszFoglalt(h)) return std::string();
    Ehatsz.Text.clear();
    return std::string(kMarVan);
  };
  EKelte.OnEnter = On(&TTKlapForm::EKelteEnter);
  RogzitesGomb.OnClick = On(&TTKlapForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TTKlapForm::MegseGombClick);

  auto& l = Layout();
  l.Add(Megjegyzes);
  l.Add(CBaktiv);
  auto& sor = l.Row();
  sor.Fields()
      .Field("Határozat száma", Ehatsz)
      .Field("Kelte", EKelte)
      .Field("Letiltás jelleg", CBfajta)
      .Field("Teljes összeg", Eossz)
      .Field("Havi minimum", Ehmin)
      .Field("Havi levonás %", Ehszaz)
      .Field("Még hátravan", Ehatra)
      .Field("Hat.kiadója/megjegyzés", Emegj);
  KedvezmenyezettSorok(sor.Fields(), *this);
  l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

void TTKlapForm::FormActivate() {
  TKrekFeltoltes();
  CBaktiv.SetFocus();
}

void TTKlapForm::TKrekFeltoltes() {
  const TKtype& r = TARTKOTrek;
  olvasott_.Olvasva(r);
  Ehatsz.Text = Levag(r.hatsz);
  kotes_.Show(r);
}

bool TTKlapForm::TKrekMentes() {
  TKtype& r = TARTKOTrek;
  if (!kotes_.Store(r)) return false;
  r.hatsz = HatszIgazitas(Ehatsz.Text);
  return true;
}

void TTKlapForm::EKelteEnter() {
  if (EKelte.Text == kUresDatum) EKelte.Text = MunkaDatum;
}

void TTKlapForm::EhatszExit() {
  Ehatsz.Text = HatszIgazitas(Ehatsz.Text);
  // A hint, not a refusal: the field may be filled later, and the storing asks for it again -
  // left for the storing button, the storing's own word is the one box.
  if (Ehatsz.Text.empty() && ActiveControl() != &RogzitesGomb) ui::ShowMessage(kUres);
}

void TTKlapForm::RogzitesGombClick() {
  if (!TKrekMentes()) return;
  TARTKOTrek.ssz = DOLGOZOKrek.ssz;
  const bool rogzitve = AdatlapVisszairas("A letiltás", olvasott_, [this] {
    switch (LetiltasRogzites(TARTKOTrek, pozicio, &olvasott_)) {
      case LetiltasRogzitesEredmeny::UresHatsz:
        ui::ShowMessage(kUres);
        Ehatsz.SetFocus();
        return VisszairasEredmeny::Elutasitva;
      case LetiltasRogzitesEredmeny::MarLetezik:
        ui::ShowMessage(kMarVan);
        Ehatsz.SetFocus();
        return VisszairasEredmeny::Elutasitva;
      case LetiltasRogzitesEredmeny::Hasznalt:
        ui::ShowMessage("A határozat száma nem módosítható, mert a letiltás megosztásai vagy levonásai a régi "
                        "számmal szerepelnek, és a módosítás után a levont összeg nem jutna el a kedvezményezetthez!");
        Ehatsz.SetFocus();
        return VisszairasEredmeny::Elutasitva;
      case LetiltasRogzitesEredmeny::NemTalalhato:
        return VisszairasEredmeny::Eltunt;
      case LetiltasRogzitesEredmeny::Valtozott:
        return VisszairasEredmeny::Valtozott;
      case LetiltasRogzitesEredmeny::Felveve:
      case LetiltasRogzitesEredmeny::Modositva:
        break;
    }
    return VisszairasEredmeny::Irva;
  });
  if (rogzitve) Close();
}

void TTKlapForm::MegseGombClick() { Close(); }
