#include "core/dialogs/THelpForm.h"

#include "core/files/FajlLetezes.h"
#include "core/settings/KeszitoAdatok.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"

namespace {
const char* const kAlapCim = "Segítség";
}

THelpForm::THelpForm() : ui::Form("THelpForm") {
  Caption = kAlapCim;
  Width = 640;
  Height = 460;
  Lista.ReadOnly = true;
  // Help texts are paragraphs, one line each: they are wrapped to the window.
  Lista.WordWrap = true;
  CBtorolheto.Visible = false;
  Label1.Visible = false;
  Label1.Font.Bold = true;
  BezarasGomb.Cancel = true;

  OnActivate = On(&THelpForm::FormActivate);
  BezarasGomb.OnClick = On(&THelpForm::BezarasGombClick);

  auto& l = Layout();
  l.Add(Lista, 1);
  l.Row().Add(Label1).Stretch().Add(CBtorolheto).Add(BezarasGomb);
}

bool THelpForm::Megjelenites(const std::string& fajl, const std::string& cim, bool torolheto) {
  helpfilenev = fajl;
  if (!cim.empty()) Caption = cim;
  CBtorolheto.Visible = torolheto;
  CBtorolheto.Checked = false;
  ShowModal();
  bool torolni = CBtorolheto.Visible && CBtorolheto.Checked;
  Caption = kAlapCim;
  CBtorolheto.Visible = false;
  return torolni;
}

void THelpForm::FormActivate() {
  Label1.Visible = CBtorolheto.Visible;
  SzovegBetoltes();
  BezarasGomb.SetFocus();
}

void THelpForm::SzovegBetoltes() {
  std::string utvonal = platform::os::Join(ProgramKonyvtar, helpfilenev);
  if (!helpfilenev.empty() && FajlVan(utvonal) && Lista.Lines.LoadFromFile(utvonal)) return;
  const KeszitoAdatokType& k = KeszitoAdatok();
  Lista.Lines.Assign({
      "Tisztelt Felhasználónk!",
      "",
      "Sajnos nem érhető el segítség ehhez a programfunkcióhoz.",
      "Kérjük, próbálja meg megkeresni a kézikönyvben, vagy hívja fel valamelyik ügyfélszolgálati "
      "számunkat munkaidőben.",
      "",
      "Elérhetőségeink:",
      "",
      k.segitsegTelefon,
      k.segitsegEmail,
      "",
      k.keszitoSor,
  });
}

void THelpForm::BezarasGombClick() { Close(); }
