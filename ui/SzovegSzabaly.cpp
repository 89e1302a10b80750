#include "ui/SzovegSzabaly.h"

#include <algorithm>
#include <set>

#include "platform/KodlapJeloles.h"
#include "ui/Messages.h"

namespace ui {

namespace {

std::set<const Control*>& KodlaponKivuliak() {
  static std::set<const Control*> s;
  return s;
}

std::string SzovegSzabaly(const Control& c, const std::string& text, bool kodlaponKivul, bool titkos) {
  const std::string caption = FieldCaption(c);
  // A field without a caption of its own is the text of its window (the payslip addendum's).
  const std::string& ablak = c.Owner().Caption;
  const std::string mezo = !caption.empty() ? "A(z) \"" + caption + "\" mező"
                           : ablak.empty()  ? std::string("A beírt szöveg")
                                            : "A(z) \"" + ablak + "\" ablak szövege";
  return SzovegHiba(mezo, text, kodlaponKivul, titkos);
}

}  // namespace

std::string SzovegHiba(const std::string& mezo, const std::string& text, bool kodlaponKivul, bool titkos) {
  if (kodlaponKivul || text.find(platform::kKodlaponKivul) != std::string::npos)
    return mezo + " olyan karaktert tartalmaz, amelyet a program nem tud tárolni (például cirill betűt). Kérem, "
                  "csak magyar és latin betűket, számokat és írásjeleket használjon!";
  if (std::any_of(text.begin(), text.end(), VezerloKarakter)) {
    const std::string mi = titkos ? std::string() : " (" + VezerlokLathatoan(text) + ")";
    return mezo + " vezérlőkaraktert (sortörést, tabulátort) tartalmaz" + mi +
           ". Kérem, törölje ki (beillesztett szöveg végén is lehet)!";
  }
  return {};
}

void KodlaponKivulJelzes(const Control& c, bool kivul) {
  if (kivul) KodlaponKivuliak().insert(&c);
  else KodlaponKivuliak().erase(&c);
}

bool KodlaponKivulVan(const Control& c) { return KodlaponKivuliak().contains(&c); }

void KodlaponKivulFelejtes(const Form& f) {
  for (const Control* c : f.Controls()) KodlaponKivuliak().erase(c);
}

namespace {
// The desktop's word holds for the text it was said of, whose characters beyond the code page
// stand as '?': a text the window set since (another record's, the stored one again) has none.
bool KerdojelesSzoveg(const std::string& s) { return s.find('?') != std::string::npos; }
}  // namespace

std::string TextRefusal(const Control& c) {
  switch (c.GetKind()) {
    case Kind::Edit: {
      const auto& e = static_cast<const Edit&>(c);
      if (e.ReadOnly) return {};
      return SzovegSzabaly(e, e.Text, e.KodlaponKivul && !e.KodlapotAblakDonti && KerdojelesSzoveg(e.Text), e.PasswordChar != 0);
    }
    case Kind::ComboBox: {
      // A drop-down list offers only its own lines.
      const auto& cb = static_cast<const ComboBox&>(c);
      if (cb.Style != ComboBox::Styles::DropDown) return {};
      return SzovegSzabaly(cb, cb.Text, KodlaponKivulVan(cb) && KerdojelesSzoveg(cb.Text), false);
    }
    case Kind::Memo: {
      // Its lines are stored as lines: a break between them is its own, anything else is not.
      const auto& m = static_cast<const Memo&>(c);
      if (m.ReadOnly) return {};
      const auto& sorok = m.Lines.Lines();
      if (KodlaponKivulVan(m) && std::any_of(sorok.begin(), sorok.end(), KerdojelesSzoveg))
        return SzovegSzabaly(m, {}, true, false);
      for (const std::string& sor : m.Lines.Lines())
        if (std::string h = SzovegSzabaly(m, sor, false, false); !h.empty()) return h;
      return {};
    }
    default:
      return {};
  }
}

Control* RefusedTextField(const Form& f, std::string& refusal) {
  // The field the person is in first: that is where a paste saved by a key stands.
  Control* aktiv = f.ActiveControl();
  if (aktiv && aktiv->IsEnabled() && aktiv->IsVisible()) {
    refusal = TextRefusal(*aktiv);
    if (!refusal.empty()) return aktiv;
  }
  for (Control* c : f.Controls()) {
    if (c == aktiv || !c->IsEnabled() || !c->IsVisible()) continue;
    refusal = TextRefusal(*c);
    if (!refusal.empty()) return c;
  }
  refusal.clear();
  return nullptr;
}

}  // namespace ui
