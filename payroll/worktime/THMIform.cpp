#include "payroll/worktime/THMIform.h"

#include "core/company/Kezelok.h"
#include "core/dialogs/TAdatlapForm.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AlapNaptar.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/engine/SzamfejtesKornyezet.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/engine/KesobbiBetegszabadsag.h"
#include "payroll/worktime/Munkaido.h"
#include "payroll/worktime/NapKepek.h"
#include "payroll/worktime/TNapiOraForm.h"
#include "payroll/worktime/TTPform.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace sz = szamlalo;

namespace {

// The other absence kinds of the list, kind = item index + 12.
const char* const kEgyebKiesok[] = {
    "Baleseti táppénz",
    "Csecsemőgondozási díj",
    "Igazolatlan távollét",
    "Előzetes letartóztatás",
    "Szabadságvesztés",
    "Munkavégzési kötelezettség alóli mentesség",
    "Sorkatonai (polgári) szolgálat",
    "Katonai szolgálatot teljesítő tartalékos katona",
    "Fiz.nélküli szab. gyermekápolás, gondozás",
    "GYED",
    "GYES",
    "GYET",
    "Ápolási díj",
    "Pénzbeli ellátás nélküli keresőképtelenség",
};
constexpr int32_t kElsoEgyeb = 12;

const char* const kNapNevek[7] = {"Hétfő", "Kedd", "Szerda", "Csütörtök", "Péntek", "Szombat", "Vasárnap"};

std::string HmiSzam(int32_t v) { return std::to_string(v); }

}  // namespace

THMIform::THMIform() : ui::Form("THMIform") {
  Caption = "Havi munkaidő adatok";
  for (size_t i = 0; i < NapLabel.size(); ++i) {
    NapLabel[i] = std::make_unique<ui::Label>(*this, "Label" + std::to_string(i + 1), kNapNevek[i]);
    NapLabel[i]->Alignment = ui::Label::Align::Center;
  }
  for (size_t i = 0; i < BitBtn.size(); ++i) {
    BitBtn[i] = std::make_unique<ui::Button>(*this, "BitBtn" + std::to_string(i + 1));
    BitBtn[i]->Width = 64;
    BitBtn[i]->Height = 36;
    const int melyik = static_cast<int>(i) + 1;
    BitBtn[i]->OnClick = [this, melyik] { HMIallitas(melyik); };
    BitBtn[i]->PopupMenu = {{"Napi óraszám megadása", [this] { Napiraszmmegadsa1Click(); }}};
  }
  for (size_t i = 0; i < TipusKep.size(); ++i)
    TipusKep[i] = std::make_unique<ui::Image>(*this, "TipusKep" + std::to_string(i + 1));
  for (const char* k : kEgyebKiesok) CBspeci.Items.Add(k);
  CBspeci.DropDownCount = 14;
  for (ui::RadioButton* rb : {&RBleptetett, &RBledolg, &RBfizszab, &RBfnszab, &RBfiztavollet, &RBfntavollet,
                              &RBbetegszab, &RBtappenz, &RBfizunnep, &RBmunkasz, &RBspeci})
    rb->OnClick = On(&THMIform::RBspeciClick);
  CBspeci.OnChange = On(&THMIform::RBspeciClick);

  for (ui::Edit* e : {&ENaptariNap, &EPihenoNap, &ELedolgNap, &EfizetettSzab, &EFizetetlenSzab, &EBetegSzab,
                      &ETappenz, &EFizetettUnnep, &EFizTavollet, &EFizNelkTavollet, &EEKieso, &ELedolgOra,
                      &ESzabOra}) {
    e->ReadOnly = true;
    e->Color = 0xE0E0E0;
    e->Width = 80;
    e->OnEnter = On(&THMIform::OsszesenEnter);
  }
  EMunkanap.Width = 80;
  EMunkanap.MaxLength = 2;
  EMunkanap.OnChange = On(&THMIform::EMunkanapChange);
  TarolvaLabel.Alignment = ui::Label::Align::Center;
  TarolvaLabel.Font.Bold = true;
  RogzitesGomb.Default = true;
  BezarasGomb.Cancel = true;

  TappenzGomb.OnClick = On(&THMIform::TappenzGombClick);
  BetegSzabGomb.OnClick = On(&THMIform::BetegSzabGombClick);
  KiesoToligGomb.OnClick = On(&THMIform::KiesoToligGombClick);
  NapiOrakGomb.OnClick = On(&THMIform::NapiOrakGombClick);
  AlapraGomb.OnClick = On(&THMIform::AlapraGombClick);
  TorlesGomb.OnClick = On(&THMIform::TorlesGombClick);
  RogzitesGomb.OnClick = On(&THMIform::RogzitesGombClick);
  BezarasGomb.OnClick = On(&THMIform::BezarasGombClick);
  OnActivate = On(&THMIform::FormActivate);
  OnClose = On(&THMIform::FormClose);

  auto& l = Layout();
  auto& felso = l.Row(1);
  auto& racs = felso.Grid();
  for (int o = 0; o < 7; ++o) racs.Cell(0, o, *NapLabel[static_cast<size_t>(o)]);
  for (int k = 0; k < 42; ++k) racs.Cell(1 + k / 7, k % 7, *BitBtn[static_cast<size_t>(k)]);
  racs.Cell(7, 0, TarolvaLabel, 1, 7);

  auto& tipusok = felso.Grid();
  tipusok.Cell(0, 1, RBleptetett);
  ui::RadioButton* const valasztok[] = {&RBledolg,  &RBfizszab, &RBfnszab,   &RBfiztavollet, &RBfntavollet,
                                        &RBbetegszab, &RBtappenz, &RBfizunnep, &RBmunkasz,     &RBspeci};
  for (int i = 0; i < 10; ++i)
    tipusok.Cell(1 + i, 0, *TipusKep[static_cast<size_t>(i)]).Cell(1 + i, 1, *valasztok[i]);
  tipusok.Cell(11, 1, CBspeci);

  auto& osszesen = felso.Fields();
  osszesen.Field("Naptári nap", ENaptariNap)
      .Field("Osztószám", EMunkanap)
      .Field("Pihenőnap", EPihenoNap)
      .Field("Ledolgozott", ELedolgNap)
      .Field("Fizetett szab.", EfizetettSzab)
      .Field("Fiz.nélk.szab", EFizetetlenSzab)
      .Field("Betegszab.", EBetegSzab)
      .Field("Táppénz", ETappenz)
      .Field("Fizetett ünnep", EFizetettUnnep)
      .Field("Fizetett távollét", EFizTavollet)
      .Field("FN. ig.távollét", EFizNelkTavollet)
      .Field("Egyéb kieső", EEKieso)
      .Field("Ledolgozott óra", ELedolgOra)
      .Field("Fizett szab.óra", ESzabOra);

  auto& also = l.Row();
  also.Add(TappenzGomb).Add(BetegSzabGomb).Add(KiesoToligGomb).Add(NapiOrakGomb).Add(AlapraGomb);
  also.Stretch();
  also.Add(TorlesGomb).Add(RogzitesGomb).Add(BezarasGomb);
}

// --- Opening and loading ---

void THMIform::FormActivate() {
  TarolvaLabel.Caption.clear();
  RBleptetett.Checked = true;
  for (ui::RadioButton* rb : {&RBledolg, &RBfizszab, &RBfnszab, &RBfiztavollet, &RBfntavollet, &RBbetegszab,
                              &RBtappenz, &RBfizunnep, &RBmunkasz, &RBspeci})
    rb->Checked = false;
  NapKepekElokeszitese();
  for (size_t i = 0; i < TipusKep.size(); ++i)
    TipusKep[i]->FileName = NapKepFajl(i < 9 ? static_cast<int32_t>(i) + 1 : kElsoEgyeb);
  const std::string bsz = NapKepFajl(naptipus::BetegSzabadsag), tapp = NapKepFajl(naptipus::Tappenz);
  BetegSzabGomb.Glyph = FajlVan(bsz) ? bsz : "";
  TappenzGomb.Glyph = FajlVan(tapp) ? tapp : "";
  // The leaving date ends the employment whatever the job entry says; in memory only.
  if (!DatumUres(jogviszony.kilep)) munka.JVMvege = jogviszony.kilep;
  FrissHelyiMasolat(HMIDutvonal(honap));
  HMIbeolvasas();
  RBleptetett.SetFocus();
}

void THMIform::FormClose() { Caption = "Havi munkaidő adatok"; }

void THMIform::HMIbeolvasas() {
  TarolvaLabel.Caption.clear();
  TorlesGomb.Enabled = false;
  const std::vector<HMIDtype> rekordok = ReadAllRecords<HMIDtype>(HelyiMasolat(HMIDutvonal(honap)));
  const int64_t i = MunkaidoValasztas(rekordok, berj.ssz, berj.jvssz, berj.JVMssz, berj.hanyadik);
  const bool talalt = i >= 0;
  if (talalt) hmi = rekordok[static_cast<size_t>(i)];
  volt = talalt;
  if (talalt) {
    TarolvaLabel.Caption = "A munkaidő adatok rögzítve!";
    TorlesGomb.Enabled = berj.hanyadik == 0;
  } else {
    HMIalapraAll();
  }
  olvasott.Olvasva(hmi);
  NapTipusSzamlalas(hmi);
  // A recorded calculation keeps its working time as it was recorded, whether or not its
  // record or its result is still found.
  RogzitesGomb.Enabled = berj.hanyadik == 0;
  for (const BJtype& b : ReadAllRecords<BJtype>(FrissHelyiMasolat(BERJutvonal(honap))))
    if (b.ssz == hmi.ssz && b.jvssz == hmi.jvssz && b.hanyadik == hmi.hanyadik) {
      RogzitesGomb.Enabled = false;
      TarolvaLabel.Caption = "A munkaidő adatok és bérszámfejtés rögzítve van!";
      break;
    }
  AlapraGomb.Enabled = BetegSzabGomb.Enabled = TappenzGomb.Enabled = RogzitesGomb.Enabled;
  if (berj.hanyadik != 0) TorlesGomb.Enabled = false;
  KiesoToligGomb.Enabled = RBspeci.Checked && CBspeci.ItemIndex >= 0;
  GombEngBeallitas();
  HMIfeliratok();
}

void THMIform::HMIalapraAll() {
  HMIDrek = hmi;
  AlapNaptarToltes(honap);
  hmi = HMIDrek;
  hmi.ssz = hmi.jvssz = hmi.JVMssz = hmi.hanyadik = 0;
  for (size_t k = 0; k < hmi.ora.size(); ++k)
    hmi.ora[k] = hmi.nap[k] != 0 && hmi.tipus[k] == naptipus::Ledolgozott ? munka.napiora : 0;
}

// --- Showing the record ---

void THMIform::GombEngBeallitas() {
  for (size_t k = 0; k < BitBtn.size(); ++k) BitBtn[k]->Enabled = hmi.tipus[k] != naptipus::Kivul;
}

void THMIform::HMIfeliratok() {
  if (dolgozo.ssz != 0) {
    const std::string ho = AdatEv + "." + HoSzoveg(honap) + ".";
    const std::string elso = ho + "01", utolso = ho + "31";
    const bool nyitott = DatumUres(munka.JVMvege);
    if (!(elso >= munka.JVMkezd && (nyitott || utolso <= munka.JVMvege))) {
      auto jeloles = [&](auto kivul) {
        for (size_t k = 0; k < hmi.nap.size(); ++k) {
          if (hmi.nap[k] == 0 || hmi.tipus[k] <= 0) continue;
          const std::string datum = ho + NullaFeltolt(HmiSzam(hmi.nap[k]), 2);
          if (!kivul(datum)) continue;
          hmi.tipus[k] = naptipus::NemJogviszony;
          hmi.ora[k] = 0;
        }
      };
      if (elso < munka.JVMkezd) jeloles([&](const std::string& d) { return d < munka.JVMkezd; });
      if (!nyitott && utolso >= munka.JVMvege) jeloles([&](const std::string& d) { return d > munka.JVMvege; });
    }
  }
  for (size_t k = 0; k < BitBtn.size(); ++k) {
    auto& b = *BitBtn[k];
    b.Caption = hmi.nap[k] != 0 ? HmiSzam(hmi.nap[k]) : "";
    b.Glyph = hmi.nap[k] != 0 ? NapKepFajl(hmi.tipus[k]) : "";
    b.Hint = hmi.nap[k] != 0 ? TavolletNev(hmi.tipus[k]) + " napi óra: " + SzamFormaz(6, 2, hmi.ora[k]) : "";
  }
  NapTipusSzamlalas(hmi);
  const auto& c = hmi.napszamlalo;
  ENaptariNap.Text = HmiSzam(c[sz::NaptariNap]);
  EMunkanap.Text = HmiSzam(hmi.munkanap);
  EPihenoNap.Text = HmiSzam(c[sz::PihenoNap]);
  ELedolgNap.Text = HmiSzam(c[sz::LedolgNap]);
  EfizetettSzab.Text = HmiSzam(c[sz::FizSzabNap]);
  EFizetetlenSzab.Text = HmiSzam(c[sz::FizNelkSzabNap]);
  EBetegSzab.Text = HmiSzam(c[sz::BetegSzabNap]);
  ETappenz.Text = HmiSzam(c[sz::TappenzNap]);
  EFizetettUnnep.Text = HmiSzam(c[sz::FizUnnepNap]);
  EFizTavollet.Text = HmiSzam(c[sz::FizTavolletNap]);
  EFizNelkTavollet.Text = HmiSzam(c[sz::FizNelkTavolletNap]);
  EEKieso.Text = HmiSzam(c[sz::KiesoNap] - c[sz::FizNelkSzabNap] - c[sz::TappenzNap]);
  ELedolgOra.Text = SzamTagol(2, '\'', LedolgozottOrak(hmi));
  ESzabOra.Text = SzamTagol(2, '\'', FizSzabOrak(hmi, munka.napiora));
}

// --- Changing days ---

int32_t THMIform::ValasztottTipus() const {
  const ui::RadioButton* const sorrend[] = {&RBledolg,    &RBfizszab, &RBfnszab,   &RBfiztavollet, &RBfntavollet,
                                            &RBbetegszab, &RBtappenz, &RBfizunnep, &RBmunkasz};
  for (int i = 0; i < 9; ++i)
    if (sorrend[i]->Checked) return i + 1;
  return CBspeci.ItemIndex >= 0 ? CBspeci.ItemIndex + kElsoEgyeb : naptipus::EgyebKieso;
}

void THMIform::HMIallitas(int melyik) {
  if (melyik < 1 || melyik > 42) return;
  const auto k = static_cast<size_t>(melyik - 1);
  int32_t& tipus = hmi.tipus[k];
  // Who may overrule the employment dates is a right of its own, refused until granted.
  if (tipus == naptipus::NemJogviszony && !JogEllenorzes(BelepesAllapot, PELTArek.cegkod, kNemAlkalmazottNapJog)) {
    ui::ShowMessage("A dolgozó ekkor nem állt alkalmazásban!");
  } else if (RBleptetett.Checked) {
    tipus = tipus + 1 > naptipus::Pihenonap || tipus < 0 ? naptipus::Ledolgozott : tipus + 1;
  } else {
    tipus = ValasztottTipus();
  }
  hmi.ora[k] = tipus == naptipus::Ledolgozott ? munka.napiora : 0;
  HMIfeliratok();
  Valtozas();
}

void THMIform::RBspeciClick() { KiesoToligGomb.Enabled = RBspeci.Checked && CBspeci.ItemIndex >= 0; }

void THMIform::EMunkanapChange() {
  // A typed divisor belongs to the record at once, so that a day click before "Rögzítés" does not
  // put the old one back; a text that is no divisor yet is checked when the record is stored.
  int64_t v = 0;
  if (ReadWholeNumber(Levag(EMunkanap.Text), 0, 31, v)) hmi.munkanap = static_cast<int32_t>(v);
}

void THMIform::OsszesenEnter() { RogzitesGomb.SetFocus(); }

void THMIform::TartomanyBeallitas(Tartomany mit) {
  auto& tp = ui::Ablak<TTPform>();
  tp.ShowModal();
  if (tp.ok) {
    for (size_t k = 0; k < hmi.nap.size(); ++k) {
      if (hmi.nap[k] < tp.kezdoNap || hmi.nap[k] > tp.zaroNap) continue;
      int32_t& tipus = hmi.tipus[k];
      switch (mit) {
        case Tartomany::Tappenz: tipus = naptipus::Tappenz; break;
        case Tartomany::BetegSzab:
          if (tipus == naptipus::Ledolgozott) tipus = naptipus::BetegSzabadsag;
          break;
        case Tartomany::Kieso: tipus = CBspeci.ItemIndex + kElsoEgyeb; break;
      }
    }
    Valtozas();
  }
  HMIfeliratok();
}

void THMIform::TappenzGombClick() { TartomanyBeallitas(Tartomany::Tappenz); }
void THMIform::BetegSzabGombClick() { TartomanyBeallitas(Tartomany::BetegSzab); }

void THMIform::KiesoToligGombClick() {
  if (CBspeci.ItemIndex < 0) return;
  TartomanyBeallitas(Tartomany::Kieso);
}

void THMIform::NapiOrakGombClick() {
  auto& no = ui::Ablak<TNapiOraForm>();
  no.hmi = &hmi;
  no.napiOra = munka.napiora;
  no.bermod = munka.bermod;
  no.mentesEngedve = RogzitesGomb.Enabled;
  no.ShowModal();
  if (no.mentve) Valtozas();
  HMIfeliratok();
}

void THMIform::Napiraszmmegadsa1Click() {
  if (RogzitesGomb.Enabled) NapiOrakGombClick();
}

void THMIform::AlapraGombClick() {
  if (ui::YesNo("Biztosan alapra állíthatom?")) {
    HMIalapraAll();
    Valtozas();
  }
  HMIfeliratok();
}

// --- Storing and deleting ---

void THMIform::RogzitesGombClick() {
  int64_t munkanap = 0;
  if (!ReadWholeNumber(Levag(EMunkanap.Text), 0, 31, munkanap)) {
    ui::ShowMessage("Az osztószám a hónap munkanapjainak száma: 0 és 31 közötti egész szám lehet!");
    EMunkanap.SetFocus();
    return;
  }
  const KorabbiTavolletek korabbi = KorabbiTavolletNapok(honap, berj.ssz, berj.jvssz);
  valtozott = true;
  hmi.ssz = berj.ssz;
  hmi.jvssz = berj.jvssz;
  hmi.JVMssz = berj.JVMssz;
  hmi.hanyadik = berj.hanyadik;
  hmi.munkanap = static_cast<int32_t>(munkanap);
  NapTipusSzamlalas(hmi);

  // The leave entitlement reads the employee and the relationship from the shared buffers.
  const DOLGOZOKtype dr = DOLGOZOKrek;
  const JVtype jv = JOGVISZrek;
  DOLGOZOKrek = dolgozo;
  JOGVISZrek = jogviszony;
  const double szabKeret = EvesSzabadsag();
  DOLGOZOKrek = dr;
  JOGVISZrek = jv;
  const double betegKeret = BetegszabadsagKeret(jogviszony.belep, jogviszony.kilep);

  auto kerdes = [](const char* mire, int32_t korabbi, int32_t most, double keret) {
    return ui::YesNo(std::string("Több napot írt ki ") + mire + " (korábbi " + HmiSzam(korabbi) + ", most " + HmiSzam(most) +
                     " nap, éves max " + AltalanosSzam(keret) +
                     " nap), mint amennyit lehetséges. Ennek ellenére így akarja rögzíteni?");
  };
  bool mehet = true;
  const int32_t szab = hmi.napszamlalo[sz::FizSzabNap], beteg = hmi.napszamlalo[sz::BetegSzabNap];
  if (korabbi.fizSzab + szab > szabKeret) mehet = kerdes("szabadságra", korabbi.fizSzab, szab, szabKeret) && mehet;
  if (korabbi.betegSzab + beteg > betegKeret)
    mehet = kerdes("betegszabadságra", korabbi.betegSzab, beteg, betegKeret) && mehet;
  if (!mehet) return;

  // Where the year's sick-leave limit falls in the later months' calculations, before and after.
  const auto betegElotte = KesobbiBetegszabadsagok(honap, berj.ssz, berj.jvssz, betegKeret);
  bool uj = false;
  if (!AdatlapVisszairas("A havi munkaidő adat", olvasott,
                         [&] { return MunkaidoVisszairas(honap, hmi, olvasott, volt, &uj); }))
    return;
  volt = true;
  ui::ShowMessage(uj ? "Beállítások tárolva" : "Módosítások tárolva!");
  if (const auto kesobbiek = KesobbiBetegszabadsagUzenetek(
          berj.ssz, berj.jvssz, betegElotte, KesobbiBetegszabadsagok(honap, berj.ssz, berj.jvssz, betegKeret), betegKeret,
          dolgozo.betegszaz);
      !kesobbiek.empty())
    ui::ShowMessage("Figyelem! A tárolt munkaidő az év betegszabadság-napjainak számát a későbbi hónapok rögzített "
                    "számfejtéseiben is megváltoztatta:\r" + ui::Felsorolas(kesobbiek, 20, "\r", "számfejtés"));
  FrissHelyiMasolat(HMIDutvonal(honap));
  HMIDrek = hmi;
  ModalResult = ui::mrOk;
}

void THMIform::TorlesGombClick() {
  if (!ui::YesNoDefaultNo("Egészen biztosan töröljük?")) return;
  const int64_t db = HMIDdolgozoTorles(honap, berj.ssz, berj.jvssz, berj.JVMssz, berj.hanyadik);
  FrissHelyiMasolat(HMIDutvonal(honap));
  HMIbeolvasas();
  valtozott = true;
  ui::ShowMessage(db > 0 ? "A dolgozó havi munkaidő adatait töröltem." : "Nem volt tárolt időadat.");
}

void THMIform::BezarasGombClick() { ModalResult = ui::mrCancel; }

// --- Opened by the calculation ---

bool MunkaidoNaptar(SzamfejtesKornyezet& k) {
  auto& f = ui::Ablak<THMIform>();
  f.honap = k.honap;
  f.berj = k.eredmeny;
  f.jogviszony = k.jogviszony;
  f.munka = k.munka;
  f.dolgozo = k.dolgozo;
  const DOLGOZOKtype dr = DOLGOZOKrek;
  DOLGOZOKrek = k.dolgozo;
  const std::string nev = DolgozoNev();
  DOLGOZOKrek = dr;
  f.Caption = "Havi munkaidő adatok (" + HmiSzam(k.dolgozo.ssz) + ") " + nev + " " + HmiSzam(k.honap) + ". hónap / " +
              (k.eredmeny.hanyadik != 0 ? HmiSzam(k.eredmeny.hanyadik) : std::string("ÚJ"));
  // What an earlier showing stored says nothing of this one.
  f.valtozott = false;
  f.ShowModal();
  if (f.valtozott) MunkaidoBetoltes(k);
  return f.valtozott;
}
