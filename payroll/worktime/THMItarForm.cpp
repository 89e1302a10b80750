#include "payroll/worktime/THMItarForm.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "masterdata/domain/DolgozoNevek.h"
#include "payroll/NyersRekordok.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/Messages.h"

namespace sz = szamlalo;

namespace {

std::string J(int32_t v, int szel) { return JobbraIgazit(std::to_string(v), szel); }

// Employee names by code, from the local copy of the employee file: the first record of a code
// names it; no name for a code not on file.
std::string Nev(const DolgozoNevek& nevek, int32_t ssz) {
  const std::string* n = nevek.Nev(ssz);
  return n ? *n : std::string();
}

// What a line of the list shows of a record, read from its bytes: the keys, the working days
// and the day counters; the day grids are not decoded.
HMIDtype ListaMezok(const uint8_t* p) {
  static const size_t kSsz = EgeszMezoHelye<HMIDtype>("ssz"), kJv = EgeszMezoHelye<HMIDtype>("jvssz"),
                      kJvm = EgeszMezoHelye<HMIDtype>("JVMssz"), kHany = EgeszMezoHelye<HMIDtype>("hanyadik"),
                      kMunkanap = EgeszMezoHelye<HMIDtype>("munkanap");
  static const std::vector<size_t> kSzaml = [] {
    std::vector<size_t> v;
    for (size_t i = 0; i < HMIDtype{}.napszamlalo.size(); ++i)
      v.push_back(EgeszMezoHelye<HMIDtype>(("napszamlalo[" + std::to_string(i) + "]").c_str()));
    return v;
  }();
  HMIDtype h;
  h.ssz = rec::GetI32(p + kSsz);
  h.jvssz = rec::GetI32(p + kJv);
  h.JVMssz = rec::GetI32(p + kJvm);
  h.hanyadik = rec::GetI32(p + kHany);
  h.munkanap = rec::GetI32(p + kMunkanap);
  for (size_t i = 0; i < h.napszamlalo.size(); ++i) h.napszamlalo[i] = rec::GetI32(p + kSzaml[i]);
  return h;
}

}  // namespace

std::string MunkaidoListaSor(const HMIDtype& h, const std::string& nev) {
  const auto& c = h.napszamlalo;
  return J(h.ssz, 4) + " " + BalraIgazitVag(nev, 30) + " " + J(h.jvssz, 3) + " " + J(h.JVMssz, 3) + " " +
         J(h.hanyadik, 3) + " " + J(c[sz::NaptariNap], 6) + " " + J(h.munkanap, 6) + " " + J(c[sz::LedolgNap], 6) +
         " " + J(c[sz::KiesoNap], 6) + " " + J(c[sz::BetegSzabNap], 6) + " " + J(c[sz::TappenzNap], 6);
}

THMItarForm::THMItarForm() : ui::Form("THMItarForm") {
  Caption = "Havi munkaidő adatok tárolt listája";
  Width = 860;
  Height = 560;
  CBHonap.Items.Assign(HonapLista("Válasszon hónapot!"));
  CBHonap.DropDownCount = 13;
  Label1.Caption = " Kód Dolgozó neve                  Jogv JVM Ssz  NAPT   MUNK LEDOLG  KIESŐ  BETEG  TÁPP.";
  Label1.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  TetelLabel.Alignment = ui::Label::Align::Right;
  CBHonap.OnChange = On(&THMItarForm::CBHonapChange);
  Lista.OnClick = On(&THMItarForm::ListaClick);
  HibasTorlesGomb.OnClick = On(&THMItarForm::HibasTorlesGombClick);
  TobbszorosTorles.OnClick = On(&THMItarForm::TobbszorosTorlesClick);
  BezarasGomb.OnClick = On(&THMItarForm::BezarasGombClick);
  BezarasGomb.Cancel = true;
  OnActivate = On(&THMItarForm::FormActivate);

  auto& l = Layout();
  l.Row().Add(CBHonap).Stretch();
  l.Add(Label1);
  l.Add(Lista, 1);
  l.Add(TetelLabel);
  l.Buttons().Add(HibasTorlesGomb).Add(TobbszorosTorles).Add(BezarasGomb);
}

void THMItarForm::FormActivate() {
  CBHonap.ItemIndex = 1;
  CBHonap.Text = CBHonap.Items[1];
  CBHonap.SetFocus();
  CBHonapChange();
}

void THMItarForm::CBHonapChange() {
  ListaBetoltes();
  HibasTorlesGomb.Enabled = TobbszorosTorles.Enabled = Honap() >= 1 && Honap() <= 12;
}

void THMItarForm::ListaBetoltes() {
  Lista.Items.Clear();
  Lista.ItemIndex = -1;
  // Without a month there is no month file to read: none is opened, so none is created.
  if (Honap() >= 1 && Honap() <= 12) {
    const auto nevek = DolgozoNevek::Beolvasas(FrissHelyiMasolat(Utvonal(kDOLGOZOKfajl)));
    size_t i = 0;
    ForEachRecord(HMIDutvonal(Honap()), HMIDtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      const HMIDtype h = ListaMezok(p);
      Lista.Items.Add(MunkaidoListaSor(h, Nev(nevek, h.ssz)) + "    [" + std::to_string(i++) + "]");
    });
  }
  ListaClick();
}

void THMItarForm::ListaClick() {
  const int db = Lista.Items.Count();
  TetelLabel.Caption = Lista.ItemIndex < 0 ? std::to_string(db) + " tétel"
                                           : std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(db) + " tétel";
}

void THMItarForm::HibasTorlesGombClick() {
  if (!ui::YesNo("Biztosan törölhetem azokat a tételeket, amik nem tartoznak számfejtéshez?")) return;
  NemVeglegesitettekArchivalasa(Honap());
  ui::ShowMessage("Az adatok archiválása megtörtént.");
  ListaBetoltes();
}

void THMItarForm::TobbszorosTorlesClick() {
  const int honap = Honap();
  NyomtatasKezdes();
  const auto nevek = DolgozoNevek::Beolvasas(FrissHelyiMasolat(Utvonal(kDOLGOZOKfajl)));
  const auto rekordok = ReadAllRecords<HMIDtype>(HMIDutvonal(honap));
  const std::string vonal(85, '\x1b');
  Paginator lap(
      NYCONFrek.Maxsor, 5,
      [&](int) {
        FejlecIras();
        NyomtatFile.WriteLn("");
        NyomtatFile.WriteLn(Kozepre("Duplikálódott tételek a havi munkaidő adatbázisban", 88));
        NyomtatFile.WriteLn(Kozepre(AdatEv + " " + CBHonap.Items[honap], 88));
        NyomtatFile.WriteLn(" Kód Dolgozó neve                  Jogv JVM Ssz   NAPT   MUNK LEDOLG  KIESŐ  BETEG  TÁPP.");
        NyomtatFile.WriteLn(vonal);
      },
      [&] { NyomtatFile.WriteLn(vonal); });
  const auto dupla = DuplikaltMunkaidok(rekordok);
  size_t kov = 0;
  for (size_t i = 0; i < rekordok.size(); ++i) {
    lap.Open();
    if (kov < dupla.size() && dupla[kov] == static_cast<int64_t>(i)) {
      lap.Line(MunkaidoListaSor(rekordok[i], Nev(nevek, rekordok[i].ssz)));
      ++kov;
    }
    lap.BreakIfFull();
  }
  lap.Finish();
  NyomtatasVege();
  NyomtatasMutatas();
  if (ui::YesNo("Törölhetem ezeket a tételeket?") && EngedelyKodKeres()) DuplikaltMunkaidokTorlese(honap);
  ListaBetoltes();
}

void THMItarForm::BezarasGombClick() { ModalResult = ui::mrCancel; }
