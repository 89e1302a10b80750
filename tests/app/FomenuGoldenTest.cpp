// The whole main menu as the system operator sees it, against a reference read by a person: a
// caption typo, a moved item, a lost separator, accelerator or right fails here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AbevHelyettes.h"
#include "app/FoablakTeszt.h"
#include "app/Fomenu.h"
#include "core/company/Kezelok.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/TestEnv.h"

namespace {

std::string Jog(int jog) {
  if (jog == kJogNelkul) return "";
  if (jog == kCsakRendszerOperatornak) return "  jog: rendszeroperátor";
  if (jog == kSohaNem) return "  jog: soha";
  return "  jog: " + std::to_string(jog);
}

// The letter after '&', the key that chooses the item with Alt.
std::string Gyorsbillentyu(const std::string& felirat) {
  const size_t i = felirat.find('&');
  return i == std::string::npos || i + 1 >= felirat.size() ? "" : "  Alt+" + felirat.substr(i + 1, 1);
}

void Kiir(const ui::MenuItem& m, int melyseg, std::string& ki) {
  ki += std::string(static_cast<size_t>(melyseg) * 2, ' ');
  if (m.Caption == "-") {
    ki += "----\n";
    return;
  }
  const FomenuPont* p = FomenuPontKereses(m.Name());
  ki += m.Caption + "  [" + m.Name() + "]" + Gyorsbillentyu(m.Caption) + Jog(p ? p->jog : kJogNelkul) +
        (m.IsEnabled() ? "" : "  (tiltva)") + "\n";
  for (const ui::MenuItem* c : m.Items()) Kiir(*c, melyseg + 1, ki);
}

class FomenuGoldenTest : public kit::TestEnv {};

TEST_F(FomenuGoldenTest, TheWholeTreeForTheSystemOperator) {
  MakeCompany();
  // Every target connected, so that what is disabled is disabled by the menu's own rules.
  for (const auto& k : FomenuKezelok())
    for (const auto& c : FomenuKezeloCeljai(k)) MenuCelBekotesAltalanos(c, [](std::any&) { return true; });
  AbevHelyettesek exportorok;
  FoablakTeszt f;
  BelepesAllapot = kRendszerOperator;
  MenupontokBeallitasa();
  std::string dump;
  for (const ui::MenuItem* m : f.MainMenu1.Items()) Kiir(*m, 0, dump);
  EXPECT_TRUE(kit::MatchesGolden(dump, "app/data/fomenu.txt", kit::GoldenText::Utf8));
}

}  // namespace
