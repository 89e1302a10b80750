#include "core/company/TKezeloForm.h"

#include <string>
#include <vector>

#include "core/company/CegRegiszter.h"
#include "core/company/Kezelok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/company/TKezeloValForm.h"
#include "platform/Jelszo.h"
#include "core/runtime/RunState.h"
#include "ui/Messages.h"

namespace {

constexpr const char* kUjJelszoJel = "  (új jelszó kell)";

std::string CegSor(const PELTAtype& c) {
  return JobbraIgazit(std::to_string(c.cegkod), 4) + " " + BalraIgazit(c.nev.substr(0, 20), 20) + " " + c.adosz;
}

void Visszaallit(ui::ListBox& l, int poz) { l.ItemIndex = poz >= 0 && poz < l.Items.Count() ? poz : -1; }

}  // namespace

TKezeloForm::TKezeloForm() : ui::Form("TKezeloForm") {
  JogosAblak(*this, {kKezelokJog});
  Caption = "Kezelők beállítása";
  Width = 900;
  Height = 480;
  for (ui::Label* l : {&KFejlec, &CFejlec, &FFejlec}) l->Font.FixedPitch = true;
  for (ui::ListBox* l : {&KLista, &CLista, &FLista}) l->Font.FixedPitch = true;
  BezarasGomb.Cancel = true;
  // Only a tick stores (the operator's active flag, the company access, the right): a click on a
  // line chooses what the panes show, and must not write back a tick shown before another
  // workstation changed it. A click on a line is asked for as a tick is: the press on a box
  // makes its line current before the release ticks it, one act with one refusal.
  for (ui::ListBox* l : {&KLista, &CLista, &FLista}) l->Irhat = ui::Control::Iras::Ir;

  OnActivate = On(&TKezeloForm::FormActivate);
  OnClose = On(&TKezeloForm::FormClose);
  KLista.OnClick = On(&TKezeloForm::KListaClick);
  CLista.OnClick = On(&TKezeloForm::CListaClick);
  FLista.OnClick = On(&TKezeloForm::FListaClick);
  KLista.OnClickCheck = On(&TKezeloForm::KListaClickCheck);
  CLista.OnClickCheck = On(&TKezeloForm::CListaClickCheck);
  FLista.OnClickCheck = On(&TKezeloForm::FListaClickCheck);
  UjKezeloGomb.OnClick = On(&TKezeloForm::UjKezeloGombClick);
  ModositGomb.OnClick = On(&TKezeloForm::ModositGombClick);
  BezarasGomb.OnClick = On(&TKezeloForm::BezarasGombClick);

  auto& sor = Layout().Row(1);
  sor.Column(1).Add(KFejlec).Add(KLista, 1);
  sor.Column(1).Add(CFejlec).Add(CLista, 1);
  sor.Column(1).Add(FFejlec).Add(FLista, 1);
  Layout().Buttons().Add(UjKezeloGomb).Add(ModositGomb).Add(BezarasGomb);
}

int32_t TKezeloForm::Kezelo() const { return kezelo_; }

void TKezeloForm::FormActivate() {
  KListaBetoltes();
  CLista.ClearLines();
  FLista.ClearLines();
  // The operator line left highlighted from the last showing shows his companies and rights at
  // once: a click on it again changes no line, and the panes would stay empty.
  if (KLista.ItemIndex >= 0) {
    CListaBetoltes();
    FListaMutatas();
  }
}

// Rights changed here take effect in the menu as the window closes, however it is closed.
void TKezeloForm::FormClose() { ui::Ablak<TKezeloValForm>().MenupontokBeallitasa(); }

void TKezeloForm::KListaBetoltes() {
  KLista.ClearLines();
  auto kezelok = KezelokBeolvasasa();
  for (size_t i = 0; i < kezelok.size(); ++i) {
    // A password stored as question marks (set from characters the code page cannot hold) is
    // asked anew at the operator's next login; the list says whose it is.
    const bool kerdojeles = KerdojelesKivonat(kezelok[i].jelszo);
    int sor = KLista.Items.Add(JobbraIgazit(std::to_string(kezelok[i].kezeloSzam), 3) + " " + KezeloNeve(kezelok[i]) +
                               (kerdojeles ? kUjJelszoJel : ""));
    KLista.SetChecked(sor, kezelok[i].aktiv);
  }
  Visszaallit(KLista, klpoz);
  // The companies and rights shown are always those of the highlighted line's operator.
  if (KLista.ItemIndex >= 0) kezelo_ = kezelok[static_cast<size_t>(KLista.ItemIndex)].kezeloSzam;
}

// Whether operator `kezelo` may lose what lets him administer the operators (his line's tick,
// or his right 1): never when no other active operator keeps it, and only on a question when he
// is the one logged in here.
bool TKezeloForm::KezelokJogaElveheto(int32_t kezelo, const std::string& kerdes) {
  if (!MasKezelokJogaMarad(kezelo)) {
    ui::ShowMessage("Nem lehet: ő az egyetlen aktív kezelő, aki a kezelők jogait beállíthatja (\"" +
                    JogNev(kKezelokJog) + "\").");
    return false;
  }
  return kezelo != BelepesAllapot || ui::YesNoDefaultNo(kerdes);
}

void TKezeloForm::KListaClickCheck() {
  const int i = KLista.ItemIndex;
  if (i < 0) return;
  if (!KLista.Checked(i)) {
    const auto kezelok = KezelokBeolvasasa();
    if (static_cast<size_t>(i) < kezelok.size() &&
        !KezelokJogaElveheto(kezelok[static_cast<size_t>(i)].kezeloSzam,
                             "Saját magát tiltja le: ezután nem léphet be a programba. Biztosan letiltja?")) {
      KLista.SetChecked(i, true);
      return;
    }
  }
  KezeloAktivAllitas(i, KLista.Checked(i));
}

void TKezeloForm::KListaClick() {
  int i = KLista.ItemIndex;
  if (i < 0) return;
  klpoz = i;
  const auto kezelok = KezelokBeolvasasa();
  if (static_cast<size_t>(i) < kezelok.size()) {
    // Another operator's rights start at the top of their list, none highlighted: a right kept
    // highlighted from the last one would keep the list scrolled, and a click land on another.
    if (kezelok[static_cast<size_t>(i)].kezeloSzam != kezelo_) flpoz = -1;
    kezelo_ = kezelok[static_cast<size_t>(i)].kezeloSzam;
  }
  CListaBetoltes();
  // The company line left highlighted shows its rights at once: a click on it again changes no
  // line, and the pane would stay empty as if the operator had no rights.
  FListaMutatas();
}

void TKezeloForm::CListaBetoltes() {
  CLista.ClearLines();
  const JogTabla jogok(JogokBeolvasasa());
  const bool mind = JogEllenorzes(jogok, Kezelo(), 0, 0);
  CLista.Items.Add("     Minden céghez hozzáférhet", 0);
  CLista.SetChecked(0, mind);
  for (const auto& c : MindenCeg()) {
    int sor = CLista.Items.Add(CegSor(c), c.cegkod);
    CLista.SetChecked(sor, mind || JogEllenorzes(jogok, Kezelo(), c.cegkod, 0));
    CLista.SetItemEnabled(sor, !mind);
  }
  Visszaallit(CLista, clpoz);
  // A greyed company is nobody's subject: with access to every company the pane shows, and
  // edits, the general rights, and the highlight says so.
  if (CLista.ItemIndex > 0 && !CLista.ItemEnabled(CLista.ItemIndex)) CLista.ItemIndex = 0;
}

void TKezeloForm::CListaClick() {
  int i = CLista.ItemIndex;
  if (i < 0 || klpoz < 0) return;
  if (!CLista.ItemEnabled(i)) {
    // A greyed line changes nothing; the pane stays on the general rights it stands under.
    CLista.ItemIndex = 0;
    FListaMutatas();
    return;
  }
  clpoz = i;
  FListaMutatas();
}

void TKezeloForm::CListaClickCheck() {
  const int i = CLista.ItemIndex;
  if (i < 0 || klpoz < 0 || !CLista.ItemEnabled(i)) return;
  JogTarolas(Kezelo(), static_cast<int32_t>(CLista.Items.Data(i)), 0, CLista.Checked(i));
  clpoz = i;
  if (i == 0) CListaBetoltes();
}

void TKezeloForm::FListaMutatas() {
  const int i = CLista.ItemIndex;
  FFejlec.Caption = "Funkció leírása";
  if (i < 0) {
    FLista.ClearLines();
    return;
  }
  if (CLista.Checked(i)) {
    // The pane names the record a tick in it stores: the general one or the company's.
    const auto ceg = static_cast<int32_t>(CLista.Items.Data(i));
    // Short enough for the column: a wider header would push the company list narrower.
    FFejlec.Caption = ceg == 0 ? std::string("Általános jogok (minden cég)") : Levag(CLista.Items[i].substr(0, 25)) + " jogai";
    FListaBetoltes(ceg);
    return;
  }
  FLista.ClearLines();
  FLista.Items.Add("Nincs hozzáférési jog");
  FLista.SetItemEnabled(0, false);
}

void TKezeloForm::FListaBetoltes(int32_t ceg) {
  fceg_ = ceg;
  FLista.ClearLines();
  const JogTabla jogok(JogokBeolvasasa());
  for (int r = 0; r < kJogokSzama; ++r) {
    FLista.Items.Add(JogNev(r));
    FLista.SetChecked(r, JogEllenorzes(jogok, Kezelo(), ceg, r));
  }
  FLista.SetItemEnabled(0, false);
  Visszaallit(FLista, flpoz);
}

void TKezeloForm::FListaClick() {
  if (FLista.ItemIndex > 0) flpoz = FLista.ItemIndex;
}

void TKezeloForm::FListaClickCheck() {
  int i = FLista.ItemIndex;
  // The access line is set in the company list; the "no access" line is no right at all.
  if (i <= 0 || FLista.Items.Count() != kJogokSzama || klpoz < 0) return;
  flpoz = i;
  if (i == kKezelokJog && !FLista.Checked(i) &&
      !KezelokJogaElveheto(Kezelo(), "Saját magától veszi el a \"" + JogNev(kKezelokJog) +
                                         "\" jogot: ezután ezt az ablakot nem nyithatja meg. Biztosan elveszi?")) {
    FLista.SetChecked(i, true);
    return;
  }
  // General rights count only beside a general access record; the pane shows them under the
  // ticked "every company" line, so that line is stored as the record it stands for.
  if (fceg_ == 0) JogTarolas(Kezelo(), 0, 0, true);
  JogTarolas(Kezelo(), fceg_, i, FLista.Checked(i));
  // The tick shows what counts now: a general refusal no company record lifts stays unticked.
  FLista.SetChecked(i, JogEllenorzes(Kezelo(), fceg_, i));
}

void TKezeloForm::UjKezeloGombClick() {
  auto& v = ui::Ablak<TKezeloValForm>();
  v.mit = 2;
  v.ShowModal();
  KListaBetoltes();
}

void TKezeloForm::ModositGombClick() {
  if (klpoz < 0 || klpoz >= KLista.Items.Count()) return;
  KezeloBetoltes(klpoz);
  auto& v = ui::Ablak<TKezeloValForm>();
  v.mit = 4;
  v.ShowModal();
  KListaBetoltes();
}

void TKezeloForm::BezarasGombClick() { Close(); }
