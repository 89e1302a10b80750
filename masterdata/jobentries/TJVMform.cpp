#include "masterdata/jobentries/TJVMform.h"

#include "core/company/Kezelok.h"
#include "core/dialogs/SearchList.h"
#include "core/files/AdatUnit.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/jobentries/MunkaBejegyzesek.h"
#include "masterdata/jobentries/TJVMlapForm.h"
#include "ui/Messages.h"

std::function<void()> JogviszonyBertablaMegnyitas;

namespace {
constexpr const char* kElveszett = "A kijelölt tétel időközben törlődött a listából.";
}  // namespace

TJVMform::TJVMform() : ui::Form("TJVMform") {
  JogosAblak(*this, {kJogviszonyJog});
  BezarasGomb.Irhat = ui::Control::Iras::Olvas;
  Caption = "Jogviszony munkavégzésre vonatkozó adatai";
  Width = 1040;
  Height = 420;
  KeyPreview = true;
  Label1.Font.FixedPitch = true;
  Label1.Caption = kMunkaListaFejlec;
  Lista.Font.FixedPitch = true;

  OnActivate = On(&TJVMform::FormActivate);
  OnKeyDown = On(&TJVMform::FormKeyDown);
  Lista.OnClick = On(&TJVMform::ListaClick);
  Lista.OnDblClick = On(&TJVMform::ModositGombClick);
  Lista.OnKeyPress = On(&TJVMform::ListaKeyPress);
  HozzaadGomb.OnClick = On(&TJVMform::HozzaadGombClick);
  ModositGomb.OnClick = On(&TJVMform::ModositGombClick);
  TorlesGomb.OnClick = On(&TJVMform::TorlesGombClick);
  BertablaGomb.OnClick = On(&TJVMform::BertablaGombClick);
  BezarasGomb.OnClick = On(&TJVMform::BezarasGombClick);

  auto& l = Layout();
  auto& kozep = l.Row(1);
  kozep.Column(1).Add(Label1).Add(Lista, 1);
  auto& gombok = kozep.Column();
  gombok.Add(HozzaadGomb).Add(ModositGomb).Add(TorlesGomb).Add(BertablaGomb).Stretch();
  l.Buttons().Add(BezarasGomb);
  FormCreate();
}

void TJVMform::FormCreate() { lpoz = -1; }

void TJVMform::FormActivate() {
  Caption = DOLGOZOKrek.ssz != 0 ? "Jogviszony munkavégzésre vonatkozó adatai (" + DolgozoNev() + ") " +
                                       std::to_string(JOGVISZrek.jvssz) + ". jogv."
                                 : "Jogviszony munkavégzésre vonatkozó adatai";
  for (auto* g : {&HozzaadGomb, &ModositGomb, &TorlesGomb}) g->Visible = ok;
  BertablaGomb.Enabled = false;
  ListaBetoltes();
}

void TJVMform::ListaBetoltes() {
  Lista.Items.Clear();
  Lista.ItemIndex = -1;
  sorszamok_.clear();
  for (const auto& t : MunkaLista(EvFajl("JOGVMUNK.DTA"), JOGVISZrek.ssz, JOGVISZrek.jvssz)) {
    AddListLine(Lista.Items, t.sor);
    sorszamok_.push_back(t.JVMssz);
  }
  if (lpoz < 0 && !sorszamok_.empty()) lpoz = 0;
  if (lpoz >= 0 && lpoz < Lista.Items.Count()) Lista.ItemIndex = lpoz;
  Lista.SetFocus();
  if (Lista.ItemIndex >= 0) ListaClick();
}

int64_t TJVMform::KijeloltBetoltes() {
  const int i = Lista.ItemIndex;
  if (i < 0 || i >= static_cast<int>(sorszamok_.size())) return -1;
  const int32_t ssz = JOGVISZrek.ssz, jvssz = JOGVISZrek.jvssz, s = sorszamok_[static_cast<size_t>(i)];
  JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  JOGVMUNKnyitas();
  OpenForBlock z(JOGVMUNKfile);
  const int64_t n = RekordUjrakeres(JOGVMUNKfile, LineRecordNumber(Lista.Items, i), Kulcs<JVMtype>([=](const JVMtype& m) {
                                      return m.ssz == ssz && m.jvssz == jvssz && m.JVMssz == s;
                                    }));
  if (n >= 0) {
    JOGVMUNKfile.Seek(n);
    JOGVMUNKfile.Read(JOGVMUNKrek);
  }
  z.Close();
  if (n < 0) ui::ShowMessageAbout(kElveszett, Lista.Items[i]);
  return n;
}

void TJVMform::ListaClick() {
  lpoz = Lista.ItemIndex;
  const bool jog = JogEllenorzes(BelepesAllapot, PELTArek.cegkod, kJogviszonyJog);
  BertablaGomb.Enabled = JogviszonyBertablaMegnyitas && jog && JOGVISZrek.jelleg != 47 && JOGVISZrek.jelleg != 48;
}

void TJVMform::ListaKeyPress(char& key) {
  if (key != '\r') return;
  key = 0;
  ModositGombClick();
}

void TJVMform::HozzaadGombClick() {
  JOGVMUNKalapertek();
  JOGVMUNKrek.ssz = JOGVISZrek.ssz;
  JOGVMUNKrek.jvssz = JOGVISZrek.jvssz;
  JOGVMUNKrek.JVMssz = 1;
  JOGVMUNKrek.JVMkezd = JOGVISZrek.JVkezd;
  JOGVMUNKrek.JVMvege = JOGVISZrek.JVvege;
  UjMunkaBejegyzesSzerkesztes();
  ListaBetoltes();
}

void TJVMform::ModositGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage("Először válassza ki, melyiket!");
  } else if (const int64_t n = KijeloltBetoltes(); n >= 0) {
    auto& lap = ui::Ablak<TJVMlapForm>();
    lap.pozicio = n;
    lap.ShowModal();
  }
  ListaBetoltes();
}

void TJVMform::TorlesGombClick() {
  if (!KezeloJogaKeres(kJogviszonyJog)) return;
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage("Először jelölje ki, melyiket!");
    return;
  }
  if (!ui::ConfirmDelete("Biztosan töröljem?", Lista.Items[Lista.ItemIndex])) return;
  const int i = Lista.ItemIndex;
  const auto e = MunkaBejegyzesTorles(LineRecordNumber(Lista.Items, i), JOGVISZrek.ssz, JOGVISZrek.jvssz,
                                      sorszamok_[static_cast<size_t>(i)], JOGVISZrek.azon);
  if (e.allapot == MunkaTorlesEredmeny::Rogzitett) {
    ui::ShowMessage("Nem törölhető, mert van rá rögzítve adat!");
    return;
  }
  if (e.allapot == MunkaTorlesEredmeny::NemTalalhato) ui::ShowMessageAbout(kElveszett, Lista.Items[i]);
  ListaBetoltes();
}

void TJVMform::BertablaGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage("Először jelölje ki a listában, melyiket!");
    return;
  }
  const int64_t n = KijeloltBetoltes();
  if (n < 0) return;
  ui::Ablak<TJVMlapForm>().pozicio = n;
  if (JogviszonyBertablaMegnyitas) JogviszonyBertablaMegnyitas();
}

void TJVMform::BezarasGombClick() { Close(); }

void TJVMform::FormKeyDown(int& key, ui::Shift) {
  if (key != ui::VK_ESCAPE) return;
  key = 0;
  Close();
}
