#include "taxexport/exportwindow/TMasolasForm.h"

#include "core/company/CegRegiszter.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

std::function<int(const std::string& konyvt)> KontirSzabalyMasolas;

std::string PerjelVeggel(const std::string& utvonal) {
  if (!utvonal.empty() && (utvonal.back() == '/' || utvonal.back() == '\\')) return utvonal;
  return utvonal + (WindowsMappa(utvonal) ? "\\" : "/");
}

bool ExportUtvonalTarolas(const std::string& konyvt, const std::string& utvonal) {
  const std::string mappa = ProgramKonyvtar + "/" + konyvt;
  if (!KonyvtarNevRendben(konyvt) || !MappaLetezik(mappa)) return false;
  try {
    ReplaceTextFile(mappa + "/ABEVUTV.TXT", [&](TextFile& f) { f.WriteLn(PerjelVeggel(utvonal)); });
  } catch (const IoError&) {
    return false;
  }
  return true;
}

TMasolasForm::TMasolasForm() : ui::Form("TMasolasForm") {
  Caption = "Másolás másik cégbe";
  Width = 560;
  Height = 460;
  Fejsor.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  BezarasGomb.Cancel = true;
  OnActivate = On(&TMasolasForm::FormActivate);
  MasolasGomb.OnClick = On(&TMasolasForm::MasolasGombClick);
  MindenGomb.OnClick = On(&TMasolasForm::MindenGombClick);
  EgySemGomb.OnClick = On(&TMasolasForm::EgySemGombClick);
  BezarasGomb.OnClick = On(&TMasolasForm::BezarasGombClick);
  auto& l = Layout();
  l.Add(Fejsor).Add(Lista, 1);
  l.Row().Add(MindenGomb).Add(EgySemGomb).Stretch();
  l.Buttons().Add(MasolasGomb).Add(BezarasGomb);
}

void TMasolasForm::FormActivate() {
  Lista.ClearLines();
  // Only companies the operator may enter: a copy must not reach into one he is kept out of.
  cegek_ = HozzaferhetoCegek();
  for (const PELTAtype& c : cegek_) Lista.Items.Add(BalraIgazit(c.konyvt.substr(0, 8), 8) + " " + c.nev);
  Lista.SetFocus();
}

void TMasolasForm::MindenGombClick() {
  for (int i = 0; i < Lista.Items.Count(); ++i) Lista.SetChecked(i, true);
}

void TMasolasForm::EgySemGombClick() {
  for (int i = 0; i < Lista.Items.Count(); ++i) Lista.SetChecked(i, false);
}

void TMasolasForm::BezarasGombClick() { Close(); }

void TMasolasForm::MasolasGombClick() {
  if (!ui::YesNoDefaultNo("Egészen biztosan másolhatom?")) return;
  std::vector<const PELTAtype*> celok;
  for (int i = 0; i < Lista.Items.Count() && i < static_cast<int>(cegek_.size()); ++i)
    if (Lista.Checked(i) && cegek_[static_cast<size_t>(i)].konyvt != PELTArek.konyvt)
      celok.push_back(&cegek_[static_cast<size_t>(i)]);

  if (mit == 2) {
    int db = 0;
    std::string kihagyott;
    for (const PELTAtype* c : celok) {
      const std::string konyvt = Levag(c->konyvt);
      // Read again at the write, and named when left out, as the posting rules' copy does.
      if (!CegbeBelephet(konyvt)) {
        kihagyott += "\r" + BalraIgazit(konyvt, 8) + " " + Levag(c->nev) + ": kihagyva, nem fér hozzá";
        continue;
      }
      if (!ExportUtvonalTarolas(konyvt, exportUtvonal)) continue;
      ++db;
      HNirasValtozasUtan("ÁNYK útvonal másolva ide: " + konyvt);
    }
    ui::ShowMessage(kihagyott.empty() ? "A másolás " + std::to_string(db) + " cégbe megtörtént."
                                      : "A másolás nem minden cégbe történt meg." + kihagyott + "\rA másolás " +
                                            std::to_string(db) + " cégbe megtörtént.");
    return;
  }
  if (mit != 1 || !KontirSzabalyMasolas) return;
  // Each company gets its line, so a company left out is never hidden behind a plain "done".
  std::string jelentes;
  bool mind = true;
  for (const PELTAtype* c : celok) {
    const std::string konyvt = Levag(c->konyvt);
    std::string sor = BalraIgazit(konyvt, 8) + " " + Levag(c->nev) + ": ";
    // The rights are read again at the write: they may have changed since the list was shown.
    if (!CegbeBelephet(konyvt)) {
      mind = false;
      jelentes += "\r" + sor + "kihagyva, nem fér hozzá";
      continue;
    }
    const int db = KonyvtarNevRendben(konyvt) ? KontirSzabalyMasolas(konyvt) : -1;
    if (db >= 0) HNirasValtozasUtan("Kontírozási szabályok másolva ide: " + konyvt);
    if (db < 0) {
      mind = false;
      sor += "kihagyva, nincs évkönyvtára";
    } else {
      sor += std::to_string(db) + " szabály";
    }
    jelentes += "\r" + sor;
  }
  ui::ShowMessage((mind ? std::string("A másolás megtörtént.") : std::string("A másolás nem minden cégbe történt meg.")) +
                  jelentes);
}
