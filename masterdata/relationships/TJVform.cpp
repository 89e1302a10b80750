#include "masterdata/relationships/TJVform.h"

#include "core/company/Kezelok.h"
#include "core/dialogs/SearchList.h"
#include "core/dialogs/THelpForm.h"
#include "core/files/AdatUnit.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/jobentries/MunkaBejegyzesek.h"
#include "masterdata/jobentries/TJVMform.h"
#include "masterdata/jobentries/TJVMlapForm.h"
#include "masterdata/otheremployers/TTFform.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "masterdata/relationships/TJVfoglForm.h"
#include "masterdata/relationships/TJVlapForm.h"
#include "ui/Messages.h"

std::function<void()> JogviszonyMunkaSzerkesztes = UjMunkaBejegyzesSzerkesztes;

namespace {
constexpr int kJogviszonyJog = 16;
constexpr int kHMIDmeret = 1824;
constexpr const char* kJelolje = "Először jelölje ki a listában, melyiket!";
constexpr const char* kNincsMunka =
    "Figyelem! A jogviszonyhoz nincs munkaviszony bejegyzés rögzítve, így nem számfejthető. A \"Jogviszony "
    "kiegészítő adatok és bértábla\" gombbal pótolhatja.";
constexpr const char* kElveszett = "A kijelölt jogviszony időközben törlődött a listából.";
}  // namespace

TJVform::TJVform() : ui::Form("TJVform") {
  Caption = "Jogviszonyok kezelése";
  Width = 1200;
  Height = 480;
  Label1.Font.FixedPitch = true;
  Label1.Caption = kJogviszonyListaFejlec;
  Lista.Font.FixedPitch = true;
  TobbesListaGomb.Enabled = false;
  BezarasGomb.Cancel = true;

  OnActivate = On(&TJVform::FormActivate);
  Lista.OnClick = On(&TJVform::ListaClick);
  Lista.OnDblClick = On(&TJVform::ModositGombClick);
  Lista.OnKeyPress = On(&TJVform::ListaKeyPress);
  HozzaadGomb.OnClick = On(&TJVform::HozzaadGombClick);
  ModositGomb.OnClick = On(&TJVform::ModositGombClick);
  JVmasolasGomb.OnClick = On(&TJVform::JVmasolasGombClick);
  TorlesGomb.OnClick = On(&TJVform::TorlesGombClick);
  FoglGomb.OnClick = On(&TJVform::FoglGombClick);
  KiegAdatGomb.OnClick = On(&TJVform::KiegAdatGombClick);
  TobbesListaGomb.OnClick = On(&TJVform::TobbesListaGombClick);
  SegitsegGomb.OnClick = On(&TJVform::SegitsegGombClick);
  BezarasGomb.OnClick = On(&TJVform::BezarasGombClick);

  auto& l = Layout();
  auto& kozep = l.Row(1);
  auto& bal = kozep.Column(1);
  bal.Add(Label1).Add(Lista, 1);
  auto& gombok = kozep.Column();
  for (auto* g : {&HozzaadGomb, &ModositGomb, &JVmasolasGomb, &TorlesGomb, &FoglGomb, &KiegAdatGomb,
                  &TobbesListaGomb})
    gombok.Add(*g);
  gombok.Stretch();
  l.Buttons().Add(SegitsegGomb).Add(BezarasGomb);
}

void TJVform::FormActivate() {
  Caption = DOLGOZOKrek.ssz != 0 ? "Jogviszonyok kezelése (" + DolgozoNev() + ")" : "Jogviszonyok kezelése";
  // Copying writes a relationship as adding does, so it needs the same right.
  const bool modosit = JogEllenorzes(BelepesAllapot, PELTArek.cegkod, kJogviszonyJog);
  for (auto* g : {&HozzaadGomb, &ModositGomb, &TorlesGomb, &JVmasolasGomb}) g->Enabled = modosit;
  ListaBetoltes();
  Lista.SetFocus();
}

void TJVform::ListaBetoltes() {
  Lista.Items.Clear();
  Lista.ItemIndex = -1;
  jvsszek_.clear();
  const std::string w = EvFajl("JOGVISZ.DTA");
  bool ok = false;
  FileHelyire(w, ok, false);
  const auto tetelek = JogviszonyLista(HelyiMasolat(w), DOLGOZOKrek.ssz);
  for (const auto& t : tetelek) {
    Lista.SetMarked(AddListLine(Lista.Items, t.sor), t.jeloles);
    jvsszek_.push_back(WholeNumber32(Levag(t.sor.substr(0, 3))));
  }
  if (!tetelek.empty()) Lista.ItemIndex = 0;
  betoltes_ = true;
  ListaClick();
  betoltes_ = false;
}

int64_t TJVform::KijeloltBetoltes() {
  const int i = Lista.ItemIndex;
  if (i < 0 || i >= static_cast<int>(jvsszek_.size())) return -1;
  const int32_t ssz = DOLGOZOKrek.ssz;
  const int32_t jvssz = jvsszek_[static_cast<size_t>(i)];
  JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
  JOGVISZnyitas();
  int64_t n = RekordUjrakeres(JOGVISZfile, LineRecordNumber(Lista.Items, i),
                              Kulcs<JVtype>([ssz, jvssz](const JVtype& j) { return j.ssz == ssz && j.jvssz == jvssz; }));
  if (n >= 0) {
    JOGVISZfile.Seek(n);
    JOGVISZfile.Read(JOGVISZrek);
  }
  JOGVISZfile.Close();
  if (n < 0) {
    ui::ShowMessage(kElveszett);
    // A list read while the copy lagged behind is not read again from inside its own reading.
    if (!betoltes_) ListaBetoltes();
  }
  return n;
}

void TJVform::ListaClick() {
  TobbesListaGomb.Enabled = false;
  if (Lista.ItemIndex < 0) return;
  ui::Ablak<TJVlapForm>().pozicio = KijeloltBetoltes();
  TobbesListaGomb.Enabled = Lista.ItemIndex >= 0 && JOGVISZrek.tobbesJV == 1;
}

void TJVform::ListaKeyPress(char& key) {
  if (key != '\r') return;
  key = 0;
  ModositGombClick();
}

void TJVform::HozzaadGombClick() {
  JOGVISZalapertek();
  JOGVISZrek.ssz = DOLGOZOKrek.ssz;
  auto& lap = ui::Ablak<TJVlapForm>();
  lap.pozicio = -1;
  lap.ShowModal();
  if (lap.valtozott) {
    JOGVMUNKrek = ElsoMunkaBejegyzes(JOGVISZrek);
    if (JOGVISZrek.jelleg == 47 || JOGVISZrek.jelleg == 48) MunkaBejegyzesHozzafuzes(JOGVMUNKrek);
    else if (JogviszonyMunkaSzerkesztes) {
      JogviszonyMunkaSzerkesztes();
      // A relationship without a job entry is calculated for nobody: the clerk has to know.
      if (MunkaLista(EvFajl("JOGVMUNK.DTA"), JOGVISZrek.ssz, JOGVISZrek.jvssz).empty())
        ui::ShowMessage(kNincsMunka);
    }
  }
  ListaBetoltes();
  Lista.SetFocus();
}

void TJVform::ModositGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage(kJelolje);
  } else if (const int64_t n = KijeloltBetoltes(); n >= 0) {
    auto& lap = ui::Ablak<TJVlapForm>();
    lap.pozicio = n;
    lap.ShowModal();
    if (lap.valtozott) ListaBetoltes();
  }
  Lista.SetFocus();
}

void TJVform::JVmasolasGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage(kJelolje);
  } else if (KijeloltBetoltes() >= 0) {
    JOGVISZrek.ssz = DOLGOZOKrek.ssz;
    JOGVISZrek.azon.clear();
    auto& lap = ui::Ablak<TJVlapForm>();
    lap.pozicio = -1;
    lap.ShowModal();
    if (lap.valtozott) ListaBetoltes();
  }
  Lista.SetFocus();
}

void TJVform::TorlesGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage("Először jelölje ki, melyiket!");
    return;
  }
  if (!ui::YesNo("Biztosan töröljem?")) return;
  const int i = Lista.ItemIndex;
  const auto e = JogviszonyTorles(LineRecordNumber(Lista.Items, i), DOLGOZOKrek.ssz, jvsszek_[static_cast<size_t>(i)]);
  switch (e.allapot) {
    case JogviszonyTorlesEredmeny::Rogzitett:
      ui::ShowMessage("Ehhez a jogviszonyhoz van rögzített számfejtés vagy havi munkaidő adat (" +
                      std::to_string(e.honap) + " hónapban), így nem törölhető!");
      break;
    case JogviszonyTorlesEredmeny::NemTalalhato:
      ui::ShowMessage(kElveszett);
      ListaBetoltes();
      break;
    case JogviszonyTorlesEredmeny::Torolve:
      ListaBetoltes();
      break;
  }
  Lista.SetFocus();
}

void TJVform::FoglGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage(kJelolje);
    return;
  }
  if (KijeloltBetoltes() < 0) return;
  for (int ho = 1; ho <= 12; ++ho) {
    RecordFile f(kHMIDmeret);
    f.Assign(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"));
    OpenOrCreate(f);
    f.Close();
    bool ok = false;
    FileHelyire(f.Path(), ok, false);
  }
  ui::Ablak<TJVfoglForm>().ShowModal();
  Lista.SetFocus();
}

void TJVform::KiegAdatGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage("Először válassza ki a megfelelő jogviszonyt!");
  } else if (KijeloltBetoltes() >= 0) {
    auto& f = ui::Ablak<TJVMform>();
    f.ok = true;
    f.ShowModal();
  }
  Lista.SetFocus();
}

void TJVform::TobbesListaGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage("Először válassza ki a megfelelő jogviszonyt!");
  } else if (KijeloltBetoltes() >= 0) {
    auto& f = ui::Ablak<TTFform>();
    f.dolgozo = JOGVISZrek.ssz;
    f.jogviszony = JOGVISZrek.jvssz;
    f.ShowModal();
  }
  Lista.SetFocus();
}

void TJVform::SegitsegGombClick() {
  ui::Ablak<THelpForm>().Megjelenites("svx_jvlaphlp.txt");
  Lista.SetFocus();
}

void TJVform::BezarasGombClick() { Close(); }
