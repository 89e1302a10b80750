#include "app/FomenuAblak.h"

#include "app/Fomenu.h"
#include "core/company/Kezelok.h"

namespace {

struct Epito {
  std::vector<std::unique_ptr<ui::MenuItem>>& pontok;
  std::vector<JogosMenupont> jogosak;

  template <class Szulo>
  void Ag(Szulo& szulo, const std::vector<FomenuPont>& leirasok) {
    for (const FomenuPont& p : leirasok) {
      auto item = std::make_unique<ui::MenuItem>(szulo, p.nev, p.felirat);
      ui::MenuItem* m = item.get();
      pontok.push_back(std::move(item));
      if (!p.kezelo.empty()) {
        const std::string kezelo = p.kezelo;
        m->OnClick = [kezelo] { FomenuKezeloFuttatas(kezelo); };
      }
      const FomenuPont* leiras = &p;
      if (p.jog != kJogNelkul) {
        m->Enabled = false;   // nobody is logged in yet
        jogosak.push_back({p.jog, [m, leiras](bool jogos) { m->Enabled = FomenuPontElerheto(*leiras, jogos); }});
      } else if (!p.kezelo.empty()) {
        // Not guarded by a right: it follows only whether its handler is built, checked again
        // at every enabling so that a window connected later shows up.
        m->Enabled = FomenuPontElerheto(p, true);
        jogosak.push_back({kSohaNem, [m, leiras](bool) { m->Enabled = FomenuPontElerheto(*leiras, true); }});
      }
      Ag(*m, p.pontok);
    }
  }
};

}  // namespace

void FomenuPontok::Felepites(ui::MainMenu& menu) {
  Epito e{pontok_, {}};
  e.Ag(menu, FomenuFa());
  JogosMenupontokRegisztralasa(std::move(e.jogosak));
}

FomenuPontok::~FomenuPontok() {
  if (!pontok_.empty()) JogosMenupontokRegisztralasa({});
}

ui::MenuItem* FomenuPontok::Pont(const std::string& nev) const {
  for (const auto& p : pontok_)
    if (p->Name() == nev) return p.get();
  return nullptr;
}
