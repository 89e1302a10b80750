#include "payout/weekly/THBform.h"

#include <tuple>
#include <vector>

#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/SearchList.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "masterdata/sorts/Rendezesek.h"
#include "masterdata/sorts/TRendezForm.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payout/AdatFajlok.h"
#include "payout/Penzszabalyok.h"
#include "payout/weekly/HetiBerTar.h"
#include "payroll/engine/HetiVisszavonas.h"
#include "payout/weekly/HetiElszamoloLap.h"
#include "payout/weekly/HetiNyilvantarto.h"
#include "payout/weekly/THBSZform.h"
#include "payout/weekly/THBTform.h"
#include "payout/weekly/THBlapForm.h"
#include "payout/weekly/TTolIgDatumForm.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace {

const char* kNincsKijelolve = "Először jelölje ki, melyiket!";

std::string Ft(double x) { return SzamFormaz(14, 0, x); }

// The employment kind's name without its insurance code in brackets.
std::string JellegNevKod(int jelleg) {
  std::string s = JellegSzoveg(jelleg);
  const auto z = s.find('(');
  return z == std::string::npos ? s : s.substr(0, z);
}

std::vector<JVMtype> Bejegyzesei(const std::vector<JVMtype>& mind, const RecordIndex<int32_t>& index, int32_t ssz) {
  std::vector<JVMtype> v;
  for (size_t i : index.All(ssz)) v.push_back(mind[i]);
  return v;
}

}  // namespace

int32_t HetiTetelSorszama(const std::string& sor) {
  // Serials above 999 push the line's columns right; the whole leading number is the serial.
  const std::string s = Levag(sor);
  const auto vege = s.find(' ');
  int64_t n = 0;
  return ReadWholeNumber(s.substr(0, vege), 0, INT32_MAX, n) ? static_cast<int32_t>(n) : -1;
}

THBform::THBform() : ui::Form("THBform") {
  // Printing and viewing store nothing: they stay open to one whose rights were taken meanwhile.
  for (ui::Button* b : {&KijeloltNyomtGomb, &NyomtatGomb}) b->Irhat = ui::Control::Iras::Olvas;
  Caption = "Heti bér(előleg)fizetés rögzítése";
  Width = 1100;
  Height = 720;
  CBHonap.Items.Assign(HonapLista("Válasszon hónapot!"));
  CBHonap.Hint = "Nyomjon ENTER-t vagy kattintson a JOGVISZONY LISTA BETÖLTÉSE gombra";
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label4, &JVlista, &Label6, &HBlista, &Ekivalasztva})
    c->Font.FixedPitch = true;
  Ekivalasztva.ReadOnly = true;
  JVlabel.Alignment = ui::Label::Align::Right;
  TajekLabel.Visible = false;
  Csik.Min = 0;
  Csik.Max = 100;
  BezarasGomb.Cancel = true;

  kereses_ = std::make_unique<SearchList>(JVlista, KeresoLabel, TajekLabel, kereso);
  kereses_->OnSelect = [this] { JVlistaClick(); };
  kereses_->OnClose = [this] { Close(); };
  kereses_->OnChoose = [this] {
    if (HBlista.Items.Empty()) return;
    HBlista.SetFocus();
    HBlista.ItemIndex = 0;
    HBlistaClick();
  };

  OnActivate = On(&THBform::FormActivate);
  OnClose = On(&THBform::FormClose);
  CBHonap.OnChange = On(&THBform::CBHonapChange);
  CBHonap.OnKeyDown = On(&THBform::CBHonapKeyDown);
  JVbetoltGomb.OnClick = On(&THBform::JVbetoltGombClick);
  NevsorbaRendezes.OnClick = On(&THBform::NevsorbaRendezesClick);
  SSzRendezes.OnClick = On(&THBform::SSzRendezesClick);
  JVlista.OnClick = On(&THBform::JVlistaClick);
  JVlista.OnClickCheck = On(&THBform::KijeloltNyomtGombBeallit);
  JVlista.OnKeyPress = On(&THBform::JVlistaKeyPress);
  JVlista.OnKeyDown = On(&THBform::JVlistaKeyDown);
  HBlista.OnClick = On(&THBform::HBlistaClick);
  HBlista.OnDblClick = On(&THBform::MegnyitasGombClick);
  MindetGomb.OnClick = On(&THBform::MindetGombClick);
  EgysemGomb.OnClick = On(&THBform::EgysemGombClick);
  ForditGomb.OnClick = On(&THBform::ForditGombClick);
  SzamfEllGomb.OnClick = On(&THBform::SzamfEllGombClick);
  KijeloltNyomtGomb.OnClick = On(&THBform::KijeloltNyomtGombClick);
  UjelolegGomb.OnClick = On(&THBform::UjelolegGombClick);
  UjTeljesSzamfejtes.OnClick = On(&THBform::UjTeljesSzamfejtesClick);
  MegnyitasGomb.OnClick = On(&THBform::MegnyitasGombClick);
  TorlesGomb.OnClick = On(&THBform::TorlesGombClick);
  NyomtatGomb.OnClick = On(&THBform::NyomtatGombClick);
  BezarasGomb.OnClick = [this] { Close(); };

  auto& l = Layout();
  auto& fent = l.Row();
  fent.Add(Label1).Add(CBHonap).Add(JVbetoltGomb).Add(NevsorbaRendezes).Add(SSzRendezes).Stretch();
  fent.Add(Label2).Add(Csik);
  l.Add(Label3).Add(Label4).Add(JVlista, 3);
  l.Row().Add(KeresoLabel).Add(TajekLabel).Stretch().Add(JVlabel);
  l.Row().Add(MindetGomb).Add(EgysemGomb).Add(ForditGomb).Add(SzamfEllGomb).Stretch().Add(KijeloltNyomtGomb);
  l.Add(Label5).Add(Ekivalasztva).Add(Label6).Add(HBlista, 2);
  l.Row().Add(UjelolegGomb).Add(UjTeljesSzamfejtes).Add(MegnyitasGomb).Add(TorlesGomb).Add(NyomtatGomb).Stretch().Add(
      BezarasGomb);
}

void THBform::Haladas(int szazalek) {
  Csik.Position = szazalek;
  Repaint();
}

void THBform::FormActivate() {
  CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
  CONFIGnyitas();
  // An open company file holds the company's shared lock: a window standing open across the
  // clerk's questions would keep a colleague's export waiting. Each act reads what it needs under
  // its own lock.
  CONFIGfile.Close();
  Ekivalasztva.Clear();
  CBHonap.ItemIndex = static_cast<int>(SzamErtek(MunkaDatum.substr(5, 2)));
  kereses_->Show();
  FileHelyire(EvFajl("HETIBER.DTA"));
  JVlista.ClearLines();
  HBlista.Items.Clear();
  for (ui::Button* b : {&UjelolegGomb, &UjTeljesSzamfejtes, &NyomtatGomb, &TorlesGomb, &KijeloltNyomtGomb,
                        &MegnyitasGomb, &MindetGomb, &EgysemGomb, &ForditGomb, &SzamfEllGomb})
    b->Enabled = false;
  CBHonap.SetFocus();
}

void THBform::FormClose() {
  kereso.clear();
  jvpozi = -1;
}

void THBform::CBHonapChange() {
  JVlista.ClearLines();
  HBlista.Items.Clear();
  Ekivalasztva.Clear();
  JVlabel.Caption.clear();
}

void THBform::CBHonapKeyDown(int& key, ui::Shift) {
  if (key != ui::VK_RETURN) return;
  key = 0;
  JVbetoltGombClick();
}

void THBform::JVbetoltGombClick() {
  if (Honap() < 1) return;
  const std::string ym = AdatEv + "." + HoSzoveg(Honap());
  jvk_ = ReadAllRecords<JVtype>(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA")));
  const auto& jvk = jvk_;
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")));
  const auto bejegyzesek = ReadAllRecords<JVMtype>(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  const RecordIndex<int32_t> dolgIndex(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  const RecordIndex<int32_t> jvmIndex(bejegyzesek, [](const JVMtype& m) { return m.ssz; });
  const JVtype elozo = JOGVISZrek;
  JVlista.ClearLines();
  for (size_t i = 0; i < jvk.size(); ++i) {
    const JVtype& jv = jvk[i];
    if (!jv.aktiv || jv.belep.substr(0, 7) > ym) continue;
    if (!DatumUres(jv.kilep) && jv.kilep.substr(0, 7) < ym) continue;
    const auto d = dolgIndex.First(jv.ssz);
    if (d) {
      DOLGOZOKrek = dolgozok[*d];
    } else {
      ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
      DOLGOZOKalapertek();
    }
    // The job held in the chosen month.
    JOGVISZrek = jv;
    JVMBetoltes(ym + ".01", Bejegyzesei(bejegyzesek, jvmIndex, jv.ssz));
    JVlista.Items.Add(JobbraIgazit(std::to_string(jv.ssz), 4) + " " + BalraIgazitVag(Levag(DolgozoNev()), 30) + " " +
                      BalraIgazitVag(JOGVMUNKrek.FEOR, 8) + " " + BalraIgazitVag(JOGVMUNKrek.munkakor, 20) + " " +
                      jv.belep + " " + jv.kilep + " " + BalraIgazitVag(JellegNevKod(jv.jelleg), 40) + " " +
                      ListLine("", static_cast<int64_t>(i)));
  }
  JOGVISZrek = elozo;
  JVlabel.Caption = "0/" + std::to_string(JVlista.Items.Count()) + " tétel";
  JVlista.SetFocus();
  for (ui::Button* b : {&MindetGomb, &EgysemGomb, &ForditGomb, &SzamfEllGomb}) b->Enabled = true;
  KijeloltNyomtGombBeallit();
  if (jvpozi >= 0 && jvpozi < JVlista.Items.Count()) {
    JVlista.ItemIndex = jvpozi;
    JVlistaClick();
  } else {
    HBlista.Items.Clear();
    Ekivalasztva.Clear();
  }
}

const JVtype* THBform::Jogviszony(int sor) const {
  if (sor < 0 || sor >= JVlista.Items.Count()) return nullptr;
  const int32_t n = LineRecordNumber(JVlista.Items, sor);
  return n >= 0 && static_cast<size_t>(n) < jvk_.size() ? &jvk_[static_cast<size_t>(n)] : nullptr;
}

void THBform::JVlistaClick() {
  const int i = JVlista.ItemIndex;
  if (i < 0 || i >= JVlista.Items.Count()) return;
  jvpozi = i;
  JVlabel.Caption = std::to_string(i + 1) + "/" + std::to_string(JVlista.Items.Count()) + " tétel";
  const JVtype* jv = Jogviszony(i);
  if (!jv) return;
  JOGVISZrek = *jv;
  UjelolegGomb.Enabled = UjTeljesSzamfejtes.Enabled = true;
  MegnyitasGomb.Enabled = NyomtatGomb.Enabled = TorlesGomb.Enabled = false;
  KijeloltNyomtGombBeallit();
  HBlistaBetoltes();
}

void THBform::JVlistaKeyPress(char& key) {
  if (key == '+') {
    key = 0;
    if (UjelolegGomb.Enabled) UjelolegGombClick();
    return;
  }
  kereses_->KeyPress(key);
}

void THBform::JVlistaKeyDown(int& key, ui::Shift) {
  // Moving along the list selects through the list's own click, which loads the items.
  kereses_->KeyDown(key);
}

void THBform::HBlistaBetoltes() {
  HBlista.Items.Clear();
  const auto tetelek = ReadAllRecords<HBtype>(FrissHelyiMasolat(EvFajl("HETIBER.DTA")));
  for (size_t i = 0; i < tetelek.size(); ++i) {
    const HBtype& t = tetelek[i];
    if (!HetiJogviszonye(t, JOGVISZrek.ssz, JOGVISZrek.jvssz) || !HetiHonapban(t, Honap())) continue;
    HBlista.Items.Add(JobbraIgazit(std::to_string(t.sorszam), 3) + " " + t.datum + " " + Ft(t.elszam) + " " +
                      Ft(t.adojarulek + t.levonas) + " " + Ft(t.utalva) + " " + Ft(HetiKeszpenz(t)) + " " +
                      Ft(t.visszavont) + " " + BalraIgazit(t.vvdatum, 10) + " " + t.megjegyz + "       " +
                      ListLine("", static_cast<int64_t>(i)));
    if (!tetelek.empty()) Haladas(static_cast<int>((i + 1) * 100 / tetelek.size()));
  }
  Haladas(0);
  DOLGOZOKalapertek();
  for (const auto& d : ReadAllRecords<DOLGOZOKtype>(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA"))))
    if (d.ssz == JOGVISZrek.ssz) {
      DOLGOZOKrek = d;
      break;
    }
  // The job held in the chosen month, as the relationship list shows it.
  std::vector<JVMtype> munkak;
  for (const auto& m : ReadAllRecords<JVMtype>(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA"))))
    if (m.ssz == JOGVISZrek.ssz) munkak.push_back(m);
  JVMBetoltes(AdatEv + "." + HoSzoveg(Honap()) + ".01", munkak);
  Ekivalasztva.Text =
      "(" + std::to_string(JOGVISZrek.ssz) + ") " + JobbLevag(DolgozoNev()) + ", " + JobbLevag(JOGVMUNKrek.munkakor);
}

bool THBform::KivalasztottTetel() {
  if (HBlista.ItemIndex < 0 || HBlista.ItemIndex >= HBlista.Items.Count()) return false;
  const int32_t sorszam = HetiTetelSorszama(HBlista.Items[HBlista.ItemIndex]);
  for (const HBtype& t : ReadAllRecords<HBtype>(FrissHelyiMasolat(EvFajl("HETIBER.DTA"))))
    if (HetiJogviszonye(t, JOGVISZrek.ssz, JOGVISZrek.jvssz) && t.sorszam == sorszam) {
      HETIBERrek = t;
      return true;
    }
  return false;
}

void THBform::HBlistaClick() {
  MegnyitasGomb.Enabled = NyomtatGomb.Enabled = TorlesGomb.Enabled = false;
  if (!KivalasztottTetel()) return;
  MegnyitasGomb.Enabled = NyomtatGomb.Enabled = true;
  TorlesGomb.Enabled = HETIBERrek.visszavont == 0;
}

void THBform::Szerkesztes() {
  // The item's kind, fixed when it was made, picks its editor.
  HetiTetelSzerkeszto& f = HETIBERrek.teljes ? static_cast<HetiTetelSzerkeszto&>(ui::Ablak<THBTform>())
                                             : ui::Ablak<THBlapForm>();
  f.honap = Honap();
  f.ShowModal();
  HBlistaBetoltes();
}

void THBform::UjTetel(bool teljes) {
  HETIBERalapertek();
  HETIBERrek.teljes = teljes;
  Szerkesztes();
  JVlista.SetFocus();
}

void THBform::UjelolegGombClick() { UjTetel(false); }
void THBform::UjTeljesSzamfejtesClick() { UjTetel(true); }

void THBform::MegnyitasGombClick() {
  if (HBlista.ItemIndex < 0) {
    ui::ShowMessage(kNincsKijelolve);
    return;
  }
  if (!KivalasztottTetel()) return;
  Szerkesztes();
  HBlista.SetFocus();
}

void THBform::TorlesGombClick() {
  if (HBlista.ItemIndex < 0) {
    ui::ShowMessage(kNincsKijelolve);
    return;
  }
  const int32_t sorszam = HetiTetelSorszama(HBlista.Items[HBlista.ItemIndex]);
  const std::string mi = HBlista.Items[HBlista.ItemIndex].substr(0, RecordTailStart(HBlista.Items[HBlista.ItemIndex]));
  // Money that went to the bank stays paid: the clerk is told before the item, and with it the
  // monthly payroll's claim on it, goes. A colleague's export may send it while the question
  // stands: the delete reads it again under its lock, and the clerk is asked again.
  bool elkuldve = HetiElkuldottTetelek().count({JOGVISZrek.ssz, JOGVISZrek.jvssz, sorszam}) != 0;
  HetiTorles t;
  for (;;) {
    const std::string kerdes = elkuldve ? "Ezt a tételt a heti bankexport már elküldte a bankba: a dolgozó megkapta, és "
                                          "törlés után a havi számfejtés nem vonja vissza. Egészen biztosan törölhetem?"
                                        : "Egészen biztosan törölhetem?";
    if (!ui::ConfirmDelete(kerdes, mi)) return;
    t = HetiTetelTorles(JOGVISZrek.ssz, JOGVISZrek.jvssz, sorszam, elkuldve);
    if (t != HetiTorles::Elkuldve) break;
    elkuldve = !elkuldve;
  }
  if (t == HetiTorles::Visszavont) ui::ShowMessage("Nem törölhető, mert már figyelembe lett véve egy számfejtésnél!");
  if (t == HetiTorles::Torolve) HNirasValtozasUtan(HetiTetelNaplo("törlése", JOGVISZrek.ssz, JOGVISZrek.jvssz, sorszam));
  HBlistaBetoltes();
  HBlista.SetFocus();
}

void THBform::NyomtatGombClick() {
  if (HBlista.ItemIndex < 0) {
    ui::ShowMessage(kNincsKijelolve);
    return;
  }
  if (!KivalasztottTetel()) return;
  HetiElszamoloLapNyomtatas();
}

void THBform::KijeloltNyomtGombClick() {
  std::string datum = MunkaDatum, irszam;
  if (!HetiBerLekerdezes(datum, irszam)) return;
  KijeloltekNyomtatasa(datum, irszam);
}

void THBform::KijeloltNyomtGombBeallit() {
  bool van = false;
  for (int i = 0; i < JVlista.Items.Count() && !van; ++i) van = JVlista.Checked(i);
  KijeloltNyomtGomb.Enabled = van;
}

void THBform::KijeloltekNyomtatasa(const std::string& datuma, const std::string& irszam) {
  std::vector<JVtype> jeloltek;
  for (int i = 0; i < JVlista.Items.Count(); ++i)
    if (const JVtype* jv = Jogviszony(i); jv && JVlista.Checked(i)) jeloltek.push_back(*jv);
  KijeloltekElszamoloLapjai(datuma, irszam, jeloltek, [this](int p) { Haladas(p); });
}

void THBform::MindetGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, true);
  KijeloltNyomtGombBeallit();
}

void THBform::EgysemGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, false);
  KijeloltNyomtGombBeallit();
}

void THBform::ForditGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, !JVlista.Checked(i));
  KijeloltNyomtGombBeallit();
}

void THBform::SzamfEllGombClick() {
  const int pozi = jvpozi;
  JVbetoltGombClick();
  const auto tetelek = ReadAllRecords<HBtype>(FrissHelyiMasolat(EvFajl("HETIBER.DTA")));
  std::vector<HBtype> honapban;
  for (const HBtype& t : tetelek)
    if (HetiHonapban(t, Honap())) honapban.push_back(t);
  const RecordIndex<std::tuple<int32_t, int32_t>> vanTetele(
      honapban, [](const HBtype& t) { return std::make_tuple(t.ssz, t.jvssz); });
  const int db = JVlista.Items.Count();
  for (int i = 0; i < db; ++i) {
    Haladas((i + 1) * 100 / db);
    const JVtype* jv = Jogviszony(i);
    if (jv && vanTetele.Contains({jv->ssz, jv->jvssz})) JVlista.SetChecked(i, true);
  }
  Haladas(0);
  if (pozi >= 0 && pozi < db) {
    JVlista.ItemIndex = pozi;
    JVlistaClick();
  }
  KijeloltNyomtGombBeallit();
}

void THBform::Rendezes(bool nevsor) {
  if (!ui::YesNo("Egészen biztosan rendezhetem?")) return;
  ui::Ablak<TRendezForm>().Show();
  if (nevsor)
    DolgozoNevsorRendezes();
  else
    DolgozoSorszamRendezes();
  ui::Ablak<TRendezForm>().Jogviszonyrendezes();
  JVbetoltGombClick();
}

void THBform::NevsorbaRendezesClick() { Rendezes(true); }
void THBform::SSzRendezesClick() { Rendezes(false); }

void THBform::ElszamoloTabla() {
  const auto& d = ui::Ablak<TTolIgDatumForm>();
  HetiElszamoloTabla(d.EKezd.Text, d.EVege.Text);
}
