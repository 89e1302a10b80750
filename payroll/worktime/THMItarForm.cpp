#include "payroll/worktime/THMItarForm.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/company/EngedelyKod.h"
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

// Employee names by code, from the local copy of the employee file: the first record of a code
// names it; no name for a code not on file.
const std::string& Nev(const DolgozoNevek& nevek, int32_t ssz) {
  static const std::string kNincs;
  const std::string* n = nevek.Nev(ssz);
  return n ? *n : kNincs;
}

// `v` right-aligned in `szel` characters, appended; a wider number runs on.
void JobbraSzam(std::string& s, int32_t v, int szel) {
  char b[16];
  const size_t n = static_cast<size_t>(std::to_chars(b, b + sizeof b, v).ptr - b);
  if (n < static_cast<size_t>(szel)) s.append(static_cast<size_t>(szel) - n, ' ');
  s.append(b, n);
}

// What a line of the list shows of a record, read from its bytes into `h`: the keys, the working
// days and the day counters; the day grids are not decoded, and `h` keeps what it held of them.
void ListaMezok(const uint8_t* p, HMIDtype& h) {
  static const size_t kSsz = EgeszMezoHelye<HMIDtype>("ssz"), kJv = EgeszMezoHelye<HMIDtype>("jvssz"),
                      kJvm = EgeszMezoHelye<HMIDtype>("JVMssz"), kHany = EgeszMezoHelye<HMIDtype>("hanyadik"),
                      kMunkanap = EgeszMezoHelye<HMIDtype>("munkanap");
  static const std::vector<size_t> kSzaml = [] {
    std::vector<size_t> v;
    for (size_t i = 0; i < HMIDtype{}.napszamlalo.size(); ++i)
      v.push_back(EgeszMezoHelye<HMIDtype>(("napszamlalo[" + std::to_string(i) + "]").c_str()));
    return v;
  }();
  h.ssz = rec::GetI32(p + kSsz);
  h.jvssz = rec::GetI32(p + kJv);
  h.JVMssz = rec::GetI32(p + kJvm);
  h.hanyadik = rec::GetI32(p + kHany);
  h.munkanap = rec::GetI32(p + kMunkanap);
  for (size_t i = 0; i < h.napszamlalo.size(); ++i) h.napszamlalo[i] = rec::GetI32(p + kSzaml[i]);
}

// The list line of a record appended to `s`, built in place: a month of a large office has tens of
// thousands of lines.
void MunkaidoListaSorHozza(std::string& s, const HMIDtype& h, const std::string& nev) {
  const auto& c = h.napszamlalo;
  JobbraSzam(s, h.ssz, 4);
  s += ' ';
  s += BalraIgazitVag(nev, 30);
  const std::pair<int32_t, int> mezok[] = {{h.jvssz, 3},          {h.JVMssz, 3},          {h.hanyadik, 3},
                                           {c[sz::NaptariNap], 6}, {h.munkanap, 6},        {c[sz::LedolgNap], 6},
                                           {c[sz::KiesoNap], 6},   {c[sz::BetegSzabNap], 6}, {c[sz::TappenzNap], 6}};
  for (const auto& [v, szel] : mezok) {
    s += ' ';
    JobbraSzam(s, v, szel);
  }
}

}  // namespace

std::string MunkaidoListaSor(const HMIDtype& h, const std::string& nev) {
  std::string s;
  MunkaidoListaSorHozza(s, h, nev);
  return s;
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
    int32_t i = 0;
    HMIDtype h;  // one buffer for every record: only the fields of the line are read into it
    ForEachRecord(HMIDutvonal(Honap()), HMIDtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      ListaMezok(p, h);
      std::string sor;
      sor.reserve(128);
      MunkaidoListaSorHozza(sor, h, Nev(nevek, h.ssz));
      sor += "    [";
      JobbraSzam(sor, i++, 0);
      sor += ']';
      Lista.Items.Add(std::move(sor));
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
  if (!ui::YesNoDefaultNo("Biztosan törölhetem azokat a tételeket, amik nem tartoznak számfejtéshez?")) return;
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
  if (ui::YesNoDefaultNo("Törölhetem ezeket a tételeket?") && EngedelyKodKeres()) DuplikaltMunkaidokTorlese(honap);
  ListaBetoltes();
}

void THMItarForm::BezarasGombClick() { ModalResult = ui::mrCancel; }
