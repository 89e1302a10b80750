#include "payout/weekly/HetiTetelSzerkeszto.h"

#include <algorithm>

#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/TAdatlapForm.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payout/AdatFajlok.h"
#include "payout/weekly/HetiBerTar.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

HetiTetelSzerkeszto::HetiTetelSzerkeszto(const std::string& nev) : ui::Form(nev) {}

void HetiTetelSzerkeszto::Kozos() {
  KeyPreview = true;
  EDatum.EditMask = kDatumMaszk;
  EDatum.MaxLength = 10;
  EMegjegyz.MaxLength = 30;
  Ekifizetendo.ReadOnly = true;
  for (ui::Edit* e : {&EElszam, &ELevonas, &Eutalva}) e->AutoSelect = true;
  MegseGomb.Cancel = true;
  OnActivate = On(&HetiTetelSzerkeszto::Betoltes);
  OnKeyDown = On(&HetiTetelSzerkeszto::FormKeyDown);
  OnKeyPress = [](char& key) {
    if (key == ui::VK_RETURN || key == ui::VK_ESCAPE) key = 0;
  };
  EDatum.OnExit = On(&HetiTetelSzerkeszto::EDatumExit);
  for (ui::Edit* e : {&EElszam, &ELevonas, &Eutalva, &EMegjegyz}) e->OnChange = [this] { KifizetendoSzamol(); };
  // A read-only field hands the focus on.
  Ekifizetendo.OnEnter = [this] { EMegjegyz.SetFocus(); };
  RogzitesGomb.OnClick = On(&HetiTetelSzerkeszto::RogzitesGombClick);
  MegseGomb.OnClick = [this] { Close(); };
}

std::string HetiTetelSzerkeszto::Tagolt(double x) { return SzamTagol(0, ' ', x); }

bool HetiTetelSzerkeszto::JoHonap() const { return JoHonap(EDatum.Text); }

bool HetiTetelSzerkeszto::JoHonap(const std::string& datum) const {
  return datum.size() >= 7 && datum.compare(5, 2, HoSzoveg(honap)) == 0;
}

std::string HetiTetelSzerkeszto::JavasoltDatum() const {
  const std::string d = AlapDatum();
  if (honap < 1 || honap > 12 || (JoHonap(d) && d.compare(0, 4, AdatEv) == 0)) return d;
  const int ev = static_cast<int>(SzamErtek(AdatEv));
  const int nap = d.size() >= 10 ? static_cast<int>(SzamErtek(d.substr(8, 2))) : 1;
  return AdatEv + "." + HoSzoveg(honap) + "." + HoSzoveg(std::clamp(nap, 1, HoNapszam(ev, honap)));
}

bool HetiTetelSzerkeszto::VanMegjegyzes() const { return !Levag(EMegjegyz.Text).empty(); }

void HetiTetelSzerkeszto::Betoltes() {
  olvasott.Olvasva(HETIBERrek);
  EDatum.Text = DatumUres(HETIBERrek.datum) ? JavasoltDatum() : HETIBERrek.datum;
  EElszam.Text = Tagolt(HETIBERrek.elszam);
  ELevonas.Text = Tagolt(HETIBERrek.levonas);
  Eutalva.Text = Tagolt(HETIBERrek.utalva);
  EMegjegyz.Text = Levag(HETIBERrek.megjegyz);
  KifizetendoSzamol();
  EDatum.SetFocus();
}

void HetiTetelSzerkeszto::EDatumExit() {
  if (!JoHonap()) ui::ShowMessage("Hibás dátum! Csak a kiválasztott hónap szerinti számfejthető!");
  KifizetendoSzamol();
}

void HetiTetelSzerkeszto::Mentes() {
  HETIBERrek.datum = EDatum.Text.substr(0, 10);
  // Read by the checked reader: RogzitesGombClick has refused anything else.
  ReadDecimal(EElszam.Text, 0, kMaxOsszeg, HETIBERrek.elszam);
  ReadDecimal(ELevonas.Text, 0, kMaxOsszeg, HETIBERrek.levonas);
  ReadDecimal(Eutalva.Text, 0, kMaxOsszeg, HETIBERrek.utalva);
  HETIBERrek.megjegyz = BalraIgazitVag(EMegjegyz.Text, 30);
}

void HetiTetelSzerkeszto::RogzitesGombClick() {
  // The button follows the fields, but a click may come before the last change was seen.
  KifizetendoSzamol();
  // An item dated in another year would be paid in this year's month of the same number.
  if (!MezoEllenorzes()
           .Datum(EDatum.Text, "Dátum", {false, true})
           .Szam(EElszam.Text, "Elszámolt összeg", 0, kMaxOsszeg)
           .Szam(ELevonas.Text, "Levonás", 0, kMaxOsszeg)
           .Szam(Eutalva.Text, "Bankszámlára utalva", 0, kMaxOsszeg)
           .Rendben())
    return;
  if (!RogzitesGomb.Enabled) return;
  Mentes();
  bool uj = false;
  if (!AdatlapVisszairas("A heti tétel", olvasott, [&] {
        std::string akadaly;
        switch (HetiTetelTarolas(HETIBERrek, JOGVISZrek.ssz, JOGVISZrek.jvssz, olvasott, &akadaly)) {
          case HetiTarolas::Honap:
            ui::ShowMessage(akadaly + "\rA beírt adatok az ablakban maradtak, a „Mégse” elveti őket.");
            return VisszairasEredmeny::Elutasitva;
          case HetiTarolas::Valtozott: return VisszairasEredmeny::Valtozott;
          case HetiTarolas::NemTalalhato: return VisszairasEredmeny::Eltunt;
          case HetiTarolas::Felveve: uj = true; return VisszairasEredmeny::Irva;
          default: return VisszairasEredmeny::Irva;
        }
      }))
    return;
  HNirasValtozasUtan(HetiTetelNaplo(uj ? "felvitele" : "módosítása", JOGVISZrek.ssz, JOGVISZrek.jvssz,
                                    HETIBERrek.sorszam));
  Close();
}

void HetiTetelSzerkeszto::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    Close();
  }
}
