#include "core/dialogs/TNyomtatasok.h"

#include <algorithm>

TNyomtatasok::TNyomtatasok() : ui::Form("TNyomtatasok") {
  Caption = "Nyomtatások";
  Width = 400;
  Sizeable = false;
  OnActivate = On(&TNyomtatasok::FormActivate);
  auto& l = Layout();
  l.Add(LFeldolgozas);
  l.Add(Csik);
}

void TNyomtatasok::Allas(int szazalek) {
  Csik.Position = std::clamp(szazalek, Csik.Min, Csik.Max);
  Repaint();
}

void TNyomtatasok::FormActivate() {
  Csik.Position = 0;
  Repaint();
}
