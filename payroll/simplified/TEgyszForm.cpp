#include "payroll/simplified/TEgyszForm.h"

#include <cctype>

#include "core/files/RecordFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajlIras.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/simplified/EgyszerusitettFajtak.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace {

int Nap(const std::string& s) { return static_cast<int>(SzamErtek(Levag(s))); }

std::string KetJegy(const std::string& s) { return NullaFeltolt(Levag(s), 2).substr(0, 2); }

// The payment as typed: digits with blanks or apostrophes between the thousands and a decimal
// comma or point; anything else, or a negative amount, is no payment.
bool EgyszKifizetes(const std::string& szoveg, double& osszeg) {
  return ReadDecimal(szoveg, 0, kMaxOsszeg, osszeg, false);
}

void MunkaFajlba(const std::vector<TKMtype>& mozgasok) {
  RecordFile f(TKMtype::kSize);
  f.Assign(LetiltasMozgasMunkaFajl());
  f.Rewrite();
  for (TKMtype m : mozgasok) f.Write(m);
  f.Close();
}

}  // namespace

TEgyszForm::TEgyszForm() : ui::Form("TEgyszForm") {
  Caption = "Egyszerűsített számfejtés";
  KeyPreview = true;
  OnActivate = On(&TEgyszForm::FormActivate);
  OnKeyDown = On(&TEgyszForm::FormKeyDown);
  OnKeyPress = On(&TEgyszForm::FormKeyPress);
  for (const std::string& t : EgyszerusitettFajtak()) CBefjell.Items.Add(t);
  EefKezd.MaxLength = EefVege.MaxLength = 2;
  EefKezd.Width = EefVege.Width = 50;
  CBefjell.OnChange = EefKezd.OnChange = EefVege.OnChange = Ekifizj.OnChange = On(&TEgyszForm::Ellenorzes);
  EefKezd.OnExit = On(&TEgyszForm::EefKezdExit);
  EefVege.OnExit = On(&TEgyszForm::EefVegeExit);
  RogzitesGomb.OnClick = On(&TEgyszForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TEgyszForm::MegseGombClick);
  auto& l = Layout();
  l.Fields().Field(FajtaLabel, CBefjell).Field(KezdLabel, EefKezd).Field(VegeLabel, EefVege).Field(KifizjLabel, Ekifizj);
  l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

void TEgyszForm::FormActivate() {
  Betoltes();
  CBefjell.SetFocus();
}

void TEgyszForm::Betoltes() {
  const int fajta = berj.efjell >= 0 && berj.efjell < CBefjell.Items.Count() ? berj.efjell : 0;
  CBefjell.ItemIndex = fajta;
  CBefjell.Text = CBefjell.Items[fajta];
  EefKezd.Text = KetJegy(berj.efkezd);
  EefVege.Text = KetJegy(berj.efvege);
  Ekifizj.Text = AltalanosSzam(berj.kifizj);
  if (munka.vegzIgeny == 2) {
    for (const DOLGOZOKtype& d : ReadAllRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")))
      if (d.ssz == jogviszony.ssz) {
        if (d.isk_vegz < 3)
          ui::ShowMessage(
              "Hibás a jogviszony kiegészítő adat beállítás! Vagy adjon meg legalább szakiskolai végzettséget a "
              "dolgozó törzslapján is, vagy ne állítsa a tevékenységet legalább középfokú végzettséget igénylőre!");
        break;
      }
  }
  Ellenorzes();
}

void TEgyszForm::Ellenorzes() {
  const int kezd = Nap(EefKezd.Text), vege = Nap(EefVege.Text);
  // A payment of a closed month is shown, never changed: the closing stands for what was paid.
  RogzitesGomb.Enabled = !Lezart(berj) && CBefjell.ItemIndex > 0 && kezd > 0 &&
                         vege <= HoNapszam(static_cast<int>(SzamErtek(AdatEv)), honap) && vege >= kezd;
}

void TEgyszForm::EefKezdExit() {
  EefKezd.Text = KetJegy(EefKezd.Text);
  if (pozicio < 0) EefVege.Text = EefKezd.Text;
  Ellenorzes();
}

void TEgyszForm::EefVegeExit() {
  EefVege.Text = KetJegy(EefVege.Text);
  Ellenorzes();
}

void TEgyszForm::Mentes() {
  mozgasok.clear();
  berj.ssz = jogviszony.ssz;
  berj.jvssz = jogviszony.jvssz;
  berj.JVMssz = munka.JVMssz;
  berj.efjell = CBefjell.ItemIndex;
  berj.efkezd = KetJegy(EefKezd.Text);
  berj.efvege = KetJegy(EefVege.Text);
  ReadDecimal(Ekifizj.Text, 0, kMaxOsszeg, berj.kifizj, false);
  const int napok = Nap(berj.efvege) - Nap(berj.efkezd) + 1;
  if (jogviszony.kulf_biz == 1)
    ui::ShowMessage(
        "Mivel azt jelölte a jogviszonynál, hogy más tagállamban biztosított a dolgozó, nem számolok közterhet!");
  else if (NapiKozteher(berj.efjell) > 0)
    berj.kozteher = napok * NapiKozteher(berj.efjell);
  // Nothing of a simplified payment is protected: half of it may go to the garnishments.
  AblakosKerdes kerdes;
  LetiltasLevonasok l = LetiltasLevonas(kerdes, berj.ssz, berj.jvssz, honap, berj.kifizj, false);
  berj.egyeble = l.levont;
  mozgasok = std::move(l.mozgasok);
  olvasottLetiltasok = std::move(l.olvasott);
  MunkaFajlba(mozgasok);
}

void TEgyszForm::RogzitesGombClick() {
  double osszeg = 0;
  if (!EgyszKifizetes(Ekifizj.Text, osszeg)) {
    ui::ShowMessage("A kifizetett összeg nem szám! Kérem, forintban adja meg, például: 20000");
    Ekifizj.SetFocus();
    return;
  }
  valtozott = true;
  Mentes();
  // The payment the list showed may have been deleted or replaced by a colleague meanwhile.
  try {
    RogzitesAkadaly akadaly = RogzitesAkadaly::Nincs;
    if (!EgyszerusitettRogzites(honap, berj, pozicio < 0, mozgasok, olvasottLetiltasok, &akadaly)) {
      if (akadaly == RogzitesAkadaly::Letiltas) {
        // The window stays: the next "Rögzítés" decides the deduction again from the garnishments as they are then.
        ui::ShowMessage(
            "A dolgozó letiltásai (hátralévő tartozás, kedvezményezettek) időközben megváltoztak (egy másik "
            "kifizetés vagy számfejtés rögzítése vagy törlése, vagy a letiltás módosítása), nem tároltam semmit. "
            "Rögzítse újra a kifizetést!");
        return;
      }
      ui::ShowMessage(
          "A kiválasztott kifizetés már nincs meg a havi adatok között (közben törölhették vagy módosíthatták), "
          "nem tároltam semmit.");
    }
  } catch (const ElkotelezettValtozasHiba& e) {
    ui::ShowMessage("A kifizetést rögzítettem, de a fájlokba írását nem tudtam befejezni:\n" + e.Eredeti() +
                    "\nA program a rögzítést a cég következő megnyitásakor vagy a következő rögzítés előtt "
                    "befejezi. Ne rögzítse újra!");
  }
  ModalResult = ui::mrOk;
}

void TEgyszForm::MegseGombClick() { ModalResult = ui::mrCancel; }

void TEgyszForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    MegseGombClick();
  }
}

void TEgyszForm::FormKeyPress(char& key) {
  if (key == '\r' || key == 27) key = 0;
}

bool EgyszerusitettMegnyitas(int honap, const JVtype& jv, const JVMtype& m, int64_t pozicio, const BJtype* meglevo) {
  auto& f = ui::Ablak<TEgyszForm>();
  f.honap = honap;
  f.pozicio = meglevo ? pozicio : -1;
  f.valtozott = false;
  f.jogviszony = jv;
  f.munka = m;
  BJalapertek(f.berj);
  if (meglevo) f.berj = *meglevo;
  f.ShowModal();
  return f.valtozott;
}
