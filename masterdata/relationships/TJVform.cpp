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
constexpr int kHMIDmeret = 1824;
constexpr const char* kJelolje = "Először jelölje ki a listában, melyiket!";
constexpr const char* kNincsMunka =
    "Figyelem! A jogviszonyhoz nincs munkaviszony bejegyzés rögzítve, így nem számfejthető. A \"Jogviszony "
    "kiegészítő adatok és bértábla\" gombbal pótolhatja.";
constexpr const char* kElveszett = "A kijelölt jogviszony időközben törlődött a listából.";
}  // namespace

TJVform::TJVform() : TListaForm("TJVform") {
  JogosAblak(*this, {kJogviszonyJog});
  SegitsegGomb.Irhat = ui::Control::Iras::Olvas;
  ListaKotes(Lista, poz_);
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
  jvsszek_.clear();
  const std::string w = EvFajl("JOGVISZ.DTA");
  const auto tetelek = JogviszonyLista(FrissHelyiMasolat(w), DOLGOZOKrek.ssz);
  std::vector<std::string> sorok;
  for (const auto& t : tetelek) {
    sorok.push_back(t.sor);
    jvsszek_.push_back(t.jvssz);
  }
  poz_ = 0;
  ListaKitoltes(sorok, true);
  for (size_t i = 0; i < tetelek.size(); ++i) Lista.SetMarked(static_cast<int>(i), tetelek[i].jeloles);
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
  const int64_t n = KijeloltUjrakeres<JVtype>(
      JOGVISZfile, [ssz, jvssz](const JVtype& j) { return j.ssz == ssz && j.jvssz == jvssz; }, JOGVISZrek);
  JOGVISZfile.Close();
  if (n < 0) {
    KijeloltEltunt(kElveszett);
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
  ListaBillentyu(key, [this] { ModositGombClick(); });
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
  if (const int64_t n = VanKijelolt(kJelolje) ? KijeloltBetoltes() : -1; n >= 0) {
    auto& lap = ui::Ablak<TJVlapForm>();
    lap.pozicio = n;
    lap.ShowModal();
    if (lap.valtozott) ListaBetoltes();
  }
  Lista.SetFocus();
}

void TJVform::JVmasolasGombClick() {
  if (VanKijelolt(kJelolje) && KijeloltBetoltes() >= 0) {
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
  if (!KezeloJogaKeres(kJogviszonyJog)) return;
  bool rogzitett = false;
  if (!KijeloltTorlese("Először jelölje ki, melyiket!", "Biztosan töröljem?",
                       [&](int i) {
                         const auto e = JogviszonyTorles(Rekordszam(i), DOLGOZOKrek.ssz, jvsszek_[static_cast<size_t>(i)]);
                         // A relationship with stored data stays, and so does the list.
                         if (e.allapot == JogviszonyTorlesEredmeny::Rogzitett) {
                           rogzitett = true;
                           ui::ShowMessage("Ehhez a jogviszonyhoz van rögzített számfejtés vagy havi munkaidő adat (" +
                                           std::to_string(e.honap) + " hónapban), így nem törölhető!");
                         }
                         return e.allapot != JogviszonyTorlesEredmeny::NemTalalhato;
                       },
                       kElveszett))
    return;
  if (!rogzitett) ListaBetoltes();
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
    FileHelyire(f.Path());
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
