#include "masterdata/wageitems/TJRform.h"

#include "core/dialogs/SearchList.h"
#include "core/dialogs/THelpForm.h"
#include "core/files/FajlLetezes.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/wageitems/JogcimRendezes.h"
#include "masterdata/wageitems/Jogcimek.h"
#include "masterdata/wageitems/TJRlapForm.h"
#include "ui/Messages.h"

namespace {
constexpr const char* kValasszon = "Először jelölje ki a listában, melyiket!";
// Over the columns of the list lines: code, name (40), value (10), unit (6), effect.
const std::string kFejsor = "Kód      " + BalraIgazit("Megnevezés", 50) + " " + JobbraIgazit("Érték", 10) + " " +
                            BalraIgazit("egység", 6) + " Hatása";
constexpr int32_t kPiros = 0xFF0000;

void Feltoltes(TExtListBox& l, const std::vector<JogcimSor>& sorok, int poz) {
  l.Items.Clear();
  // The record numbers the lines find their items by stay out of sight.
  for (const JogcimSor& s : sorok) AddListLine(l.Items, s.szoveg, s.jelolt ? 1 : 0);
  l.ItemIndex = poz >= 0 && poz < l.Items.Count() ? poz : -1;
}

std::vector<JogcimSor> Sorai(const TExtListBox& l) {
  std::vector<JogcimSor> v;
  for (int i = 0; i < l.Items.Count(); ++i) v.push_back({l.Items.Full(i), l.Items.Data(i) != 0});
  return v;
}
}  // namespace

TJRform::TJRform() : ui::Form("TJRform") {
  // Printing and viewing store nothing: they stay open to one whose rights were taken meanwhile.
  NyomtatGomb.Irhat = ui::Control::Iras::Olvas;
  Caption = "Jogcímek listája";
  Width = 1000;
  Height = 620;
  KeyPreview = false;
  for (ui::Control* c : {static_cast<ui::Control*>(&Fejsor), static_cast<ui::Control*>(&Lista),
                         static_cast<ui::Control*>(&Lista2), static_cast<ui::Control*>(&Lista3)})
    c->Font.FixedPitch = true;
  Fejsor.Caption = kFejsor;
  for (TExtListBox* l : {&Lista, &Lista2, &Lista3}) {
    ui::Font f = l->Font;
    f.Color = kPiros;
    l->SetFontItem(f);
  }
  Lista2.Hint = "Betekintő lista: a jogviszony típusához tartozó bértábla tételei";
  TetelLabel.Alignment = ui::Label::Align::Right;
  TajekLabel.Visible = false;
  // Esc on the list ends a search first; anywhere else it closes the window.
  MegseGomb.Cancel = true;

  OnActivate = On(&TJRform::FormActivate);
  OnClose = On(&TJRform::FormClose);
  Lista.OnClick = On(&TJRform::ListaClick);
  Lista.OnEnter = On(&TJRform::ListaGombBeallit);
  Lista.OnDblClick = On(&TJRform::ListaDblClick);
  Lista.OnKeyPress = On(&TJRform::ListaKeyPress);
  Lista.OnKeyDown = On(&TJRform::ListaKeyDown);
  Lista2.OnClick = On(&TJRform::Lista2Click);
  Lista2.OnEnter = On(&TJRform::ListaGombBeallit);
  Lista3.OnClick = On(&TJRform::Lista3Click);
  Lista3.OnEnter = On(&TJRform::ListaGombBeallit);
  HozzaadGomb.OnClick = On(&TJRform::HozzaadGombClick);
  ModositGomb.OnClick = On(&TJRform::ModositGombClick);
  TorlesGomb.OnClick = On(&TJRform::TorlesGombClick);
  KivalasztGomb.OnClick = On(&TJRform::KivalasztGombClick);
  RendezesGomb.OnClick = On(&TJRform::RendezesGombClick);
  NyomtatGomb.OnClick = On(&TJRform::NyomtatGombClick);
  TiltoListara.OnClick = On(&TJRform::TiltoListaraClick);
  TiltoListarol.OnClick = On(&TJRform::TiltoListarolClick);
  SegitsegGomb.OnClick = On(&TJRform::SegitsegGombClick);
  MegseGomb.OnClick = On(&TJRform::MegseGombClick);
  search_.OnSelect = [this] { ListaClick(); };
  search_.OnChoose = [this] { ListaDblClick(); };
  search_.OnClose = [this] { MegseGombClick(); };

  auto& l = Layout();
  l.Add(Fejsor);
  l.Add(Lista, 1);
  l.Row().Add(HozzaadGomb).Add(ModositGomb).Add(TorlesGomb).Add(KivalasztGomb).Add(RendezesGomb).Add(NyomtatGomb)
      .Add(SegitsegGomb).Stretch().Add(TetelLabel);
  l.Add(Lista2Label);
  l.Add(Lista2, 2);
  l.Row().Add(Lista3Label).Stretch().Add(TiltoListara).Add(TiltoListarol);
  l.Add(Lista3, 1);
  l.Row().Add(KeresoLabel).Add(TajekLabel).Stretch();
  l.Buttons().Add(MegseGomb);
  FormCreate();
}

void TJRform::FormCreate() {
  Listapoz = Lista2poz = Lista3poz = -1;
  kereso.clear();
}

void TJRform::FormClose() {
  search_.End();
  FormCreate();
}

void TJRform::FormActivate() {
  search_.Show();
  ListaGombBeallit();
  KivalasztGomb.Enabled = !ok;
  if (std::string cim = JogcimAblakCim(melyiket); !cim.empty()) Caption = cim;
  const bool t = Tetelsor();
  for (ui::Control* c : {static_cast<ui::Control*>(&Lista2Label), static_cast<ui::Control*>(&Lista2),
                         static_cast<ui::Control*>(&Lista3Label), static_cast<ui::Control*>(&Lista3),
                         static_cast<ui::Control*>(&TiltoListara), static_cast<ui::Control*>(&TiltoListarol),
                         static_cast<ui::Control*>(&SegitsegGomb)})
    c->Visible = t;
  Lista2.Items.Clear();
  Lista3.Items.Clear();
  if (t) Lista2Betoltes();
  FileNevBeallBertablaMokolo();
  Lista3Betoltes();
  ListaBetoltes();
  Lista.SetFocus();
}

void TJRform::FileNevBeallBertablaMokolo() {
  fajl_ = JogcimFajl(melyiket);
  JOGCfile.Assign(fajl_);
}

void TJRform::Lista2Betoltes() {
  const std::string tabla = ReferenciaBertabla(JOGVISZrek);
  // A shipped table is shown as it is and never made here: an empty one made in the working
  // folder would stand newer than the program's and keep the refresh from copying it.
  const bool van = !tabla.empty() && FajlLetezik(tabla);
  Feltoltes(Lista2, van ? JogcimSorok(tabla) : std::vector<JogcimSor>{}, Lista2poz);
  JOGCfile.Assign(fajl_);
}

void TJRform::Lista3Betoltes() {
  if (!Tetelsor()) return;
  Feltoltes(Lista3, JogcimSorok(EvFajl("BERTILTO.DTA"), AktualisTulajdonos()), Lista3poz);
}

void TJRform::ListaBetoltes() {
  std::optional<JogcimTulajdonos> t;
  if (Tetelsor()) t = AktualisTulajdonos();
  Feltoltes(Lista, JogcimSorok(fajl_, t), Listapoz);
  if (Tetelsor()) {
    const int poz = Lista2.ItemIndex;
    Feltoltes(Lista2, ReferenciaSzures(Sorai(Lista2), Sorai(Lista), Sorai(Lista3)), poz);
  }
  TetelSzam();
}

// The position is one of the main list's lines, so it is counted among them: the reference list
// below is a list of its own.
void TJRform::TetelSzam() {
  TetelLabel.Caption = std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(Lista.Items.Count()) + " tétel";
}

void TJRform::ListaClick() {
  Listapoz = Lista.ItemIndex;
  TetelSzam();
  ListaGombBeallit();
}

void TJRform::Lista2Click() {
  Lista2poz = Lista2.ItemIndex;
  ListaGombBeallit();
}

void TJRform::Lista3Click() {
  Lista3poz = Lista3.ItemIndex;
  ListaGombBeallit();
}

void TJRform::ListaGombBeallit() {
  TiltoListara.Enabled = Lista2.Focused();
  TiltoListarol.Enabled = Lista3.Focused();
  if (!Lista.Focused()) search_.End();
}

void TJRform::ListaDblClick() {
  if (KivalasztGomb.Enabled) KivalasztGombClick();
  else ModositGombClick();
}

void TJRform::ListaKeyPress(char& key) { search_.KeyPress(key); }

void TJRform::ListaKeyDown(int& key, ui::Shift) { search_.KeyDown(key); }

int64_t TJRform::KijeloltOlvasas() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage(kValasszon);
    return -1;
  }
  const std::string sor = Lista.Items.Full(Lista.ItemIndex);
  JRtype r;
  const int64_t n = JogcimUjrakeres(fajl_, LineRecordNumber(sor), sor, r);
  if (n < 0) {
    ui::ShowMessageAbout("A kijelölt tétel időközben megváltozott vagy törlődött a listából.", Lista.Items[Lista.ItemIndex]);
    ListaBetoltes();
    return -1;
  }
  JRrek = r;
  return n;
}

void TJRform::EditorMegnyitas(int64_t pozicio) {
  auto& lap = ui::Ablak<TJRlapForm>();
  lap.pozicio = pozicio;
  lap.melyiket = melyiket;
  lap.fajl = fajl_;
  lap.ShowModal();
  JOGCfile.Assign(fajl_);
  if (!lap.valtozott) return;
  Lista3Betoltes();
  ListaBetoltes();
  if (pozicio >= 0) return;
  // A new item moves from the reference list into the main one, so the total stays; the counter
  // shows the change by the new line being the selected one.
  const std::string kod = Levag(JRrek.kod);
  for (int i = 0; i < Lista.Items.Count(); ++i)
    if (Levag(Lista.Items[i].substr(0, 8)) == kod) {
      Lista.ItemIndex = Listapoz = i;
      break;
    }
  TetelSzam();
}

void TJRform::HozzaadGombClick() {
  JRalapertek();
  if (Lista.ItemIndex >= 0) {
    if (KijeloltOlvasas() < 0) return;
    if (!ui::YesNo("Megtartsam a jogcím beállításait az újhoz?")) JRalapertek();
  }
  EditorMegnyitas(-1);
}

void TJRform::ModositGombClick() {
  const int64_t n = KijeloltOlvasas();
  if (n >= 0) EditorMegnyitas(n);
}

void TJRform::KivalasztGombClick() {
  if (KijeloltOlvasas() < 0) return;
  ok = true;
  ModalResult = ui::mrOk;
  Close();
}

void TJRform::TorlesGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage("Először válassza ki, melyik tételt!");
    return;
  }
  if (!ui::ConfirmDelete("Biztosan töröljem a jogcímet?", Lista.Items[Lista.ItemIndex])) return;
  const std::string sor = Lista.Items.Full(Lista.ItemIndex);
  JRtype r;
  // Only the item the line shows goes, wherever another workstation has moved it.
  const int64_t n = JogcimUjrakeres(fajl_, LineRecordNumber(sor), sor, r);
  if (n < 0 || !JogcimTorles(fajl_, n, r))
    ui::ShowMessageAbout("A kijelölt tétel időközben megváltozott vagy törlődött a listából.", Lista.Items[Lista.ItemIndex]);
  ListaBetoltes();
}

void TJRform::RendezesGombClick() {
  if (ui::YesNo("Biztosan rendezhetem?")) {
    JOGCfile.Assign(fajl_);
    JRlistaRendezes(JOGCfile);
  }
  ListaBetoltes();
}

void TJRform::NyomtatGombClick() {
  std::optional<JogcimTulajdonos> t;
  if (Tetelsor()) t = AktualisTulajdonos();
  JogcimListaNyomtatas(Caption, fajl_, t);
  NyomtatasMutatas();
}

void TJRform::TiltoListaraClick() {
  if (Lista2.ItemIndex < 0) return;
  JogcimTiltas(Lista2.Items[Lista2.ItemIndex].substr(0, 8), AktualisTulajdonos());
  Lista3Betoltes();
  ListaBetoltes();
}

void TJRform::TiltoListarolClick() {
  if (Lista3.ItemIndex < 0) return;
  JogcimTiltasFeloldas(Lista3.Items[Lista3.ItemIndex].substr(0, 8), AktualisTulajdonos());
  Lista2Betoltes();
  Lista3Betoltes();
  ListaBetoltes();
}

void TJRform::SegitsegGombClick() { ui::Ablak<THelpForm>().Megjelenites("svx_jrhlp.txt"); }

void TJRform::MegseGombClick() { Close(); }

void JogviszonyBertablaAblak() {
  auto& f = ui::Ablak<TJRform>();
  f.melyiket = 2;
  f.ok = true;
  f.ShowModal();
}
