#pragma once
// The acts of a window a person can start that may write, for the rights tests: each is run
// with the window's handlers watched, so that an act the rights did not stop is seen to have
// run something even when it showed and logged nothing.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/TestEnv.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"

namespace jogteszt {

// Every file under `mappa` with its bytes, but the usage log, which a refusal writes to.
inline std::map<std::string, std::vector<uint8_t>> Allapot(const std::string& mappa) {
  namespace fs = std::filesystem;
  std::map<std::string, std::vector<uint8_t>> m;
  for (const auto& e : fs::recursive_directory_iterator(mappa)) {
    if (!e.is_regular_file()) continue;
    const std::string nev = e.path().filename().string();
    if (nev.size() >= 2 && (nev[0] == 'H' || nev[0] == 'h') && (nev[1] == 'N' || nev[1] == 'n')) continue;
    m[e.path().string()] = kit::ReadBytes(e.path().string());
  }
  return m;
}

struct Muvelet {
  std::string nev;
  // Runs the act; true when any handler of it ran or it closed the window with a result.
  std::function<bool()> futtat;
  bool pipa = false;   // a tick, which expects to be refused
};

namespace reszlet {
// Puts a watcher in front of each handler the act may reach, for as long as it runs.
class Figyelo {
 public:
  explicit Figyelo(ui::Form& f) : f_(f), eredmeny_(f.ModalResult) {}
  ~Figyelo() {
    for (auto& v : vissza_) v();
  }
  template <class... A>
  void Figyel(std::function<void(A...)>& h) {
    if (!h) return;
    auto eredeti = h;
    h = [this, eredeti](A... a) {
      futott_ = true;
      eredeti(std::forward<A>(a)...);
    };
    vissza_.push_back([&h, eredeti] { h = eredeti; });
  }
  bool Futott() const { return futott_ || f_.ModalResult != eredmeny_; }

 private:
  ui::Form& f_;
  int eredmeny_;
  bool futott_ = false;
  std::vector<std::function<void()>> vissza_;
};

inline void Figyel(Figyelo& w, ui::Control& c) {
  w.Figyel(c.OnClick);
  w.Figyel(c.OnDblClick);
  w.Figyel(c.OnChange);
  w.Figyel(c.OnKeyDown);
  w.Figyel(c.OnKeyPress);
  for (auto& p : c.PopupMenu) w.Figyel(p.OnClick);
  if (auto* l = dynamic_cast<ui::CheckListBox*>(&c)) w.Figyel(l->OnClickCheck);
}

// `ablakBillentyui`: the window's own key handlers are watched too (not for Enter, which the
// window uses to move between fields and which acts only through a control or the default button).
inline std::function<bool()> Figyelve(ui::Control& c, std::function<void()> tett, bool ablakBillentyui = false) {
  return [&c, tett = std::move(tett), ablakBillentyui] {
    ui::Form& f = c.Owner();
    Figyelo w(f);
    for (ui::Control* o : f.Controls()) Figyel(w, *o);
    if (ablakBillentyui) {
      w.Figyel(f.OnKeyDown);
      w.Figyel(f.OnKeyPress);
    }
    tett();
    return w.Futott();
  };
}
}  // namespace reszlet

// Every act of the window a person can start that may write: each button but the one that only
// leaves, greyed ones too (a stale enabling, a shortcut), each tick, each menu and pop-up item,
// each double click, and Enter, insert, delete and '+' on every control that takes keys. A
// control marked as only reading is left out.
inline std::vector<Muvelet> IroMuveletek(ui::Form& f) {
  using reszlet::Figyelve;
  std::vector<Muvelet> v;
  for (ui::Control* c : f.Controls()) {
    if (c->Irhat == ui::Control::Iras::Olvas) continue;
    const std::string n = c->Name();
    switch (c->GetKind()) {
      case ui::Kind::Button: {
        auto* b = static_cast<ui::Button*>(c);
        if (b->Cancel || b->ModalResult == ui::mrCancel || ui::KilepoFelirat(b->Caption)) break;
        v.push_back({n, Figyelve(*c, [b] { ui::input::Click(*b); })});
        break;
      }
      case ui::Kind::CheckBox: {
        auto* cb = static_cast<ui::CheckBox*>(c);
        v.push_back({n, Figyelve(*c, [cb] {
                       const bool volt = cb->Checked;
                       cb->Checked = !volt;   // as a person's click leaves it for the handler
                       ui::input::Click(*cb);
                       EXPECT_EQ(cb->Checked, volt) << "a refused tick stays untaken";
                     }), true});
        break;
      }
      case ui::Kind::MenuItem:
        if (static_cast<ui::MenuItem*>(c)->Items().empty())
          v.push_back({n, Figyelve(*c, [c] { ui::input::Click(*c); })});
        break;
      default:
        break;
    }
    if (auto* l = dynamic_cast<ui::CheckListBox*>(c); l && l->Items.Count() > 0)
      v.push_back({n + " pipa", Figyelve(*c, [l] {
                     const bool volt = l->Checked(0);
                     ui::input::ClickCheck(*l, 0);
                     EXPECT_EQ(l->Checked(0), volt) << "a refused tick stays untaken";
                   }), true});
    if (c->OnDblClick) v.push_back({n + " dupla", Figyelve(*c, [c] { ui::input::DblClick(*c); })});
    for (int i = 0; i < static_cast<int>(c->PopupMenu.size()); ++i)
      v.push_back({n + " menü " + std::to_string(i), Figyelve(*c, [c, i] { ui::input::Popup(*c, i); })});
    // The window's own keys are tried once, on the first control; a control's own on each.
    const bool ablakBillentyui = (f.OnKeyDown || f.OnKeyPress) && c == f.Controls().front();
    if (c->OnKeyDown || c->OnKeyPress || ablakBillentyui) {
      if (c->OnKeyDown || c->OnKeyPress)
        v.push_back({n + " Enter", Figyelve(*c, [c] { ui::input::Key(*c, ui::VK_RETURN, {}, '\r'); })});
      v.push_back({n + " Insert", Figyelve(*c, [c] { ui::input::Key(*c, ui::VK_INSERT, {}, 0); }, true)});
      v.push_back({n + " Delete", Figyelve(*c, [c] { ui::input::Key(*c, ui::VK_DELETE, {}, 0); }, true)});
      v.push_back({n + " +", Figyelve(*c, [c] { ui::input::Key(*c, '+', {}, '+'); }, true)});
    }
  }
  return v;
}

}  // namespace jogteszt
