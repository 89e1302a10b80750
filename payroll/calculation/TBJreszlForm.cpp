#include "payroll/calculation/TBJreszlForm.h"

#include "core/text/QFuggvenyekUnit.h"
#include "ui/Layout.h"

namespace {

struct ReszletMezo {
  const char* felirat;
  double BJtype::*ertek;
};
constexpr ReszletMezo kMezok[] = {
    {"Elvi bruttó jöv.", &BJtype::EredetiBrut},
    {"Bruttó jövedelem", &BJtype::brutto},
    {"Különadózó jöv.", &BJtype::kifizj},
    {"Betegszabadság", &BJtype::betegsz},
    {"Táppénz", &BJtype::tappenz},
    {"Egyéb TB kifiz.", &BJtype::csaltam},
    {"Ledolgozott alapján", &BJtype::ledolgoz},
    {"Napi távolléti díj", &BJtype::tavoldij},
    {"Szoc.adó alap", &BJtype::TBalap},
    {"Szociális h.adó", &BJtype::szocado},
    {"EKHO-s jövedelem", &BJtype::EKHOalap},
    {"Dolg.nyugd.alap", &BJtype::anyugdd},
    {"Dolg.egbizt.alap", &BJtype::aegbiztd},
    {"Dolg.nyugd.jár.", &BJtype::nyugdd},
    {"Dolg.egbizt.jár.", &BJtype::egbiztd},
    {"Adóalap", &BJtype::adoalap},
    {"Rendszeres jöv.", &BJtype::rendszeres},
    {"Nem rendszeres j.", &BJtype::nem_rendsz},
    {"Különadózó alap", &BJtype::kifizal},
    {"Munk. SZJA", &BJtype::szjam},
    {"Különadózó SZJA", &BJtype::szjak},
    {"Munk. SZJA kedv.", &BJtype::szjakem},
    {"Cafeteria 27% EHO", &BJtype::CafjEHO27},
    {"MPJ dolgozói", &BJtype::MEPJD},
    {"Cafeteria SZJA", &BJtype::CafjSZJA},
    {"Cafeteria 14%EHO", &BJtype::CafjEHO10},
    {"Nettóhoz adandók", &BJtype::nettohoz},
    {"14%-os caf. alap", &BJtype::CafKedvA},
    {"27%-os caf.alap", &BJtype::CafAlap},
    {"Lev EHO alap(%-os)", &BJtype::LevEHOalap},
    {"Levont EHO (%-os)", &BJtype::LevontEHO},
    {"Utána fiz.EHO alap", &BJtype::UtanaEHOalap},
    {"Utána fiz.EHO", &BJtype::UtanaEHO},
    {"Szakképzési", &BJtype::Szakk},
    {"Egyéb levonás", &BJtype::egyeble},
    {"Start 1 alap", &BJtype::ST1alap},
    {"Start 2 alap", &BJtype::ST2alap},
    {"Csal.jár.kedv.alap", &BJtype::csalkedvjar_a},
    {"Csal.jár.kedv.elvi", &BJtype::csalkedvjar_o},
    {"Csal.jár.kedv.tény", &BJtype::csalkedvjar_t},
    {"Csal.jár.kedv.TEGB", &BJtype::cskj_tegb},
    {"Csal.jár.kedv.PEGB", &BJtype::cskj_pegb},
    {"Csal.jár.kedv.NYJ", &BJtype::cskj_nyj},
    {"Családi kedv. SZJA", &BJtype::csalkedv},
    {"Rehab. kártya alap", &BJtype::RehabKedvAlap},
    {"Egyéb szocho.kedv.", &BJtype::EgyebSzochoKedv},
    {"Szakk. alapja", &BJtype::SzakkAlapja},
};
constexpr int kOszlopok = 3;

}  // namespace

std::vector<std::pair<std::string, std::string>> OsszesitoSorok(const BJtype& r, int32_t naptariNap) {
  std::vector<std::pair<std::string, std::string>> sorok;
  for (const ReszletMezo& m : kMezok) {
    sorok.emplace_back(m.felirat, AltalanosSzam(r.*m.ertek));
    if (m.ertek == &BJtype::tavoldij)
      sorok.emplace_back("Napi átlagkereset",
                         naptariNap == 0 ? std::string() : AltalanosSzam(Kerekit(2, r.atlagker / naptariNap)));
  }
  return sorok;
}

TBJreszlForm::TBJreszlForm() : ui::Form("TBJreszlForm") {
  Caption = "Számfejtés összesítő adatai";
  OnActivate = On(&TBJreszlForm::FormActivate);
  BezarasGomb.ModalResult = ui::mrCancel;
  BezarasGomb.Cancel = true;
  BezarasGomb.Default = true;

  const auto sorok = OsszesitoSorok(BJtype{}, 1);
  auto& racs = Layout().Row();
  const size_t oszlopban = (sorok.size() + kOszlopok - 1) / kOszlopok;
  ui::Layout* mezok = nullptr;
  for (size_t i = 0; i < sorok.size(); ++i) {
    if (i % oszlopban == 0) mezok = &racs.Fields();
    Ertekek.push_back(std::make_unique<ui::Edit>(*this, "Ertek" + std::to_string(i + 1)));
    Ertekek.back()->ReadOnly = true;
    Ertekek.back()->Width = 110;
    mezok->Field(sorok[i].first, *Ertekek.back());
  }
  Layout().Buttons().Add(BezarasGomb);
}

void TBJreszlForm::FormActivate() {
  const auto sorok = OsszesitoSorok(berj, naptariNap);
  for (size_t i = 0; i < sorok.size() && i < Ertekek.size(); ++i) Ertekek[i]->Text = sorok[i].second;
  BezarasGomb.SetFocus();
}
