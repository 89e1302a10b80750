#include "ui/Headless.h"
#include "ui/HeadlessBeillesztes.h"
#include "ui/SzovegSzabaly.h"

#include <cctype>

#include <deque>
#include <map>
#include <stdexcept>

#include "platform/Encoding.h"
#include "ui/KihagyoEdit.h"

namespace ui {
namespace {

struct Scripts {
  std::map<std::type_index, std::deque<headless::Script>> once;
  std::map<std::type_index, headless::Script> every;
  std::vector<std::string> shown;
};

Scripts& S() {
  static Scripts s;
  return s;
}

class HeadlessForms final : public FormBackend {
 public:
  void RunModal(Form& f) override {
    S().shown.push_back(f.Caption);
    headless::Script script;
    std::type_index type = typeid(f);
    auto& q = S().once[type];
    if (!q.empty()) {
      script = std::move(q.front());
      q.pop_front();
    } else if (auto it = S().every.find(type); it != S().every.end()) {
      script = it->second;
    }
    if (!script) {
      headless::LogUnscriptedWindow(f.Caption.empty() ? f.Name() : f.Caption);
      f.Close();
    } else {
      script(f);
      if (f.Showing()) f.Close();
    }
    // A close refused by the window must not leave a test hanging in a window nobody drives.
    if (f.Showing()) f.Hide();
  }
  void Show(Form& f) override { S().shown.push_back(f.Caption); }
  void Closed(Form&) override {}
  void Sync(Form&) override {}
  void Destroyed(Form&) override {}
};

const bool registered = [] {
  headless::AddResetHook([] { headless::ResetWindows(); });
  return true;
}();

void Require(Control& c) {
  if (!c.IsEnabled() || !c.IsVisible())
    throw std::logic_error("A(z) " + c.Name() + " vezérlő nem elérhető (tiltott vagy rejtett)");
}

// Moves the focus as a click or Tab would. False when the field being left refused it: the
// person is then back in that field, and what they meant to do on `c` does not happen.
bool FocusIfPossible(Control& c) {
  return !c.Focusable() || input::Focus(c);
}

// The edit box or memo `c` to be written into; a read-only one is the script's mistake, said at once.
template <class Mezo>
Mezo& Irhato(Control& c) {
  auto& m = static_cast<Mezo&>(c);
  if (m.ReadOnly) throw std::logic_error("A(z) " + c.Name() + " mező csak olvasható");
  return m;
}

int VirtualKey(char ch) {
  unsigned char u = static_cast<unsigned char>(ch);
  if (u >= 'a' && u <= 'z') return u - 'a' + 'A';
  if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ') return u;
  return 0;
}

int FirstFree(const mask::Parsed& m, const std::string& display, size_t from = 0) {
  for (size_t i = from; i < m.places.size() && i < display.size(); ++i)
    if (m.places[i].kind && display[i] == m.blank) return static_cast<int>(i);
  return static_cast<int>(m.places.size());
}

// Typing fills the first free place, past the places the field leaves blank.
int TypedPlace(const Edit& e, const mask::Parsed& m, std::string& display, char ch) {
  const int at = FirstFree(m, display);
  const int past = KihagyottHelyekUtan(e, display, at, ch);
  return past == at ? at : FirstFree(m, display, static_cast<size_t>(past));
}

void EditChar(Edit& e, char ch) {
  if (e.ReadOnly) return;
  if (!e.EditMask.empty()) {
    auto m = mask::Parse(e.EditMask);
    std::string display = e.Text;
    if (!m.keepLiterals || display.size() != m.places.size()) {
      // Rebuild the display from the stored input characters.
      std::string d = mask::Empty(m);
      size_t k = 0;
      for (size_t i = 0; i < m.places.size(); ++i)
        if (m.places[i].kind && k < e.Text.size()) d[i] = e.Text[k++];
      display = m.keepLiterals && e.Text.size() == m.places.size() ? e.Text : d;
    }
    if (ch == '\b') {
      int last = -1;
      for (size_t i = 0; i < m.places.size(); ++i)
        if (m.places[i].kind && display[i] != m.blank) last = static_cast<int>(i);
      if (last < 0) return;
      display[static_cast<size_t>(last)] = m.blank;
    } else if (mask::Put(m, display, TypedPlace(e, m, display, ch), ch) < 0) {
      return;
    }
    e.Text = mask::TextOf(m, display);
    input::Changed(e);
    return;
  }
  if (ch == '\b') {
    if (e.Text.empty()) return;
    e.Text.pop_back();
  } else {
    if (static_cast<unsigned char>(ch) < 32) return;
    if (e.MaxLength > 0 && static_cast<int>(e.Text.size()) >= e.MaxLength) return;
    e.Text += ch;
  }
  input::Changed(e);
}

// A list's own answer to a typed letter: the next line starting with it.
int NextStartingWith(const Strings& items, int from, char ch) {
  int n = items.Count();
  unsigned char want = platform::Cp1250Upper(static_cast<unsigned char>(ch));
  for (int step = 1; step <= n; ++step) {
    int i = (from + step) % n;
    if (i < 0) i += n;
    const std::string& s = items[i];
    if (!s.empty() && platform::Cp1250Upper(static_cast<unsigned char>(s[0])) == want) return i;
  }
  return -1;
}

void DefaultChar(Control& c, char ch) {
  switch (c.GetKind()) {
    case Kind::Edit:
      EditChar(static_cast<Edit&>(c), ch);
      return;
    case Kind::ComboBox: {
      auto& cb = static_cast<ComboBox&>(c);
      if (cb.Style == ComboBox::Styles::DropDown) {
        if (ch == '\b') {
          if (cb.Text.empty()) return;
          cb.Text.pop_back();
        } else if (static_cast<unsigned char>(ch) >= 32 &&
                   (cb.MaxLength == 0 || static_cast<int>(cb.Text.size()) < cb.MaxLength)) {
          cb.Text += ch;
        } else {
          return;
        }
        cb.ItemIndex = cb.Items.IndexOf(cb.Text);
        input::Changed(cb);
      } else if (static_cast<unsigned char>(ch) > 32) {
        int i = NextStartingWith(cb.Items, cb.ItemIndex, ch);
        if (i >= 0) input::SelectItem(cb, i);
      }
      return;
    }
    case Kind::ListBox: {
      auto& l = static_cast<ListBox&>(c);
      if (static_cast<unsigned char>(ch) <= 32 || l.Items.Empty()) return;
      int i = NextStartingWith(l.Items, l.ItemIndex, ch);
      if (i >= 0) input::SelectItem(l, i);
      return;
    }
    case Kind::Memo: {
      auto& m = static_cast<Memo&>(c);
      if (m.ReadOnly) return;
      if (ch == '\r') {
        m.Lines.Add("");
      } else if (ch == '\b') {
        if (m.Lines.Empty()) return;
        std::string last = m.Lines[m.Lines.Count() - 1];
        if (last.empty()) m.Lines.Delete(m.Lines.Count() - 1);
        else m.Lines.Set(m.Lines.Count() - 1, last.substr(0, last.size() - 1));
      } else if (static_cast<unsigned char>(ch) >= 32) {
        if (m.Lines.Empty()) m.Lines.Add("");
        m.Lines.Set(m.Lines.Count() - 1, m.Lines[m.Lines.Count() - 1] + ch);
      } else {
        return;
      }
      input::Changed(m);
      return;
    }
    case Kind::StringGrid: {
      auto& g = static_cast<StringGrid&>(c);
      if (!g.Editing) return;
      std::string v = g.Cell(g.Col, g.Row);
      if (ch == '\b') {
        if (v.empty()) return;
        v.pop_back();
      } else if (static_cast<unsigned char>(ch) >= 32) {
        v += ch;
      } else {
        return;
      }
      g.SetCell(g.Col, g.Row, v);
      if (g.OnSetEditText) g.Owner().Fire([&] { g.OnSetEditText(g.Col, g.Row, v); });
      return;
    }
    default:
      return;
  }
}

void MoveInList(Control& c, int vk) {
  int count = 0, cur = -1;
  if (c.GetKind() == Kind::ListBox) {
    count = static_cast<ListBox&>(c).Items.Count();
    cur = static_cast<ListBox&>(c).ItemIndex;
  } else if (c.GetKind() == Kind::ComboBox) {
    count = static_cast<ComboBox&>(c).Items.Count();
    cur = static_cast<ComboBox&>(c).ItemIndex;
  } else {
    return;
  }
  if (count == 0) return;
  const int page = 10;
  int next = cur;
  switch (vk) {
    case VK_UP: next = cur <= 0 ? 0 : cur - 1; break;
    case VK_DOWN: next = cur + 1 >= count ? count - 1 : cur + 1; break;
    case VK_HOME: next = 0; break;
    case VK_END: next = count - 1; break;
    case VK_PRIOR: next = cur - page < 0 ? 0 : cur - page; break;
    case VK_NEXT: next = cur + page >= count ? count - 1 : cur + page; break;
    default: return;
  }
  if (next != cur) input::SelectItem(c, next);
}

void DefaultKey(Control& c, int vk, Shift shift) {
  switch (vk) {
    case VK_TAB:
      c.Owner().SelectNext(&c, !shift.shift);
      return;
    case VK_RETURN:
    case VK_SPACE:
      if (c.GetKind() == Kind::Button) input::Click(c);
      if (vk == VK_SPACE && c.GetKind() == Kind::CheckBox) {
        auto& cb = static_cast<CheckBox&>(c);
        cb.Checked = !cb.Checked;
        input::Click(cb);
      }
      return;
    case VK_UP: case VK_DOWN: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
      if (c.GetKind() == Kind::StringGrid) {
        auto& g = static_cast<StringGrid&>(c);
        int r = g.Row + (vk == VK_DOWN ? 1 : vk == VK_UP ? -1 : 0);
        input::SelectCell(g, g.Col, r);
      } else {
        MoveInList(c, vk);
      }
      return;
    case VK_LEFT: case VK_RIGHT:
      if (c.GetKind() == Kind::StringGrid) {
        auto& g = static_cast<StringGrid&>(c);
        input::SelectCell(g, g.Col + (vk == VK_RIGHT ? 1 : -1), g.Row);
      }
      return;
    default:
      return;
  }
}

char CharOfKey(int vk) {
  switch (vk) {
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 27;
    case VK_BACK: return '\b';
    case VK_SPACE: return ' ';
    default: return 0;
  }
}

}  // namespace

FormBackend& HeadlessFormBackend() {
  static HeadlessForms b;
  (void)registered;
  return b;
}

namespace headless {

void AddScript(std::type_index type, Script s, bool everyTime) {
  if (everyTime) S().every[type] = std::move(s);
  else S().once[type].push_back(std::move(s));
}

const std::vector<std::string>& ShownWindows() { return S().shown; }

size_t PendingScripts() {
  size_t n = 0;
  for (auto& [t, q] : S().once) n += q.size();
  return n;
}

void ResetWindows() {
  S().once.clear();
  S().every.clear();
  S().shown.clear();
  AblakokTorlese();
}

void Click(Control& c) {
  Require(c);
  if (!FocusIfPossible(c)) return;
  if (c.GetKind() == Kind::CheckBox) {
    auto& cb = static_cast<CheckBox&>(c);
    cb.Checked = !cb.Checked;
  }
  input::Click(c);
}

void DblClick(Control& c) {
  Require(c);
  if (!FocusIfPossible(c)) return;
  input::DblClick(c);
}

void ChoosePopup(Control& c, int item) {
  Require(c);
  if (!FocusIfPossible(c)) return;
  input::Popup(c, item);
}

void Press(Control& c, int vk, Shift shift) {
  Require(c);
  if (!FocusIfPossible(c)) return;
  char ch = CharOfKey(vk);
  auto left = input::Key(c, vk, shift, ch);
  if (!ch) {
    if (left.key) DefaultKey(c, left.key, shift);
    return;
  }
  if (!left.ch) return;
  bool pushes = c.GetKind() == Kind::Button || (c.GetKind() == Kind::CheckBox && vk == VK_SPACE);
  if (pushes) DefaultKey(c, vk, shift);
  else DefaultChar(c, left.ch);
}

void Type(Control& c, const std::string& text) {
  Require(c);
  const bool entering = !c.Focused();
  if (!FocusIfPossible(c)) return;
  // A field that selects its text when entered has it replaced by what is typed.
  if (auto* e = c.GetKind() == Kind::Edit ? static_cast<Edit*>(&c) : nullptr;
      e && entering && e->AutoSelect && c.Focused() && !text.empty() && !e->ReadOnly) {
    const std::string empty =
        e->EditMask.empty() ? std::string() : mask::TextOf(mask::Parse(e->EditMask), mask::Empty(mask::Parse(e->EditMask)));
    if (e->Text != empty) {
      e->Text = empty;
      input::Changed(*e);
    }
  }
  for (char ch : text) {
    auto left = input::Key(c, VirtualKey(ch), {}, ch);
    if (left.ch) DefaultChar(c, left.ch);
  }
}

void Fill(Control& c, const std::string& text) {
  Require(c);
  if (!FocusIfPossible(c)) return;
  switch (c.GetKind()) {
    case Kind::Edit: {
      auto& e = Irhato<Edit>(c);
      std::string empty = e.EditMask.empty() ? std::string() : mask::TextOf(mask::Parse(e.EditMask), mask::Empty(mask::Parse(e.EditMask)));
      if (e.Text != empty) {
        e.Text = empty;
        input::Changed(e);
      }
      break;
    }
    case Kind::ComboBox: {
      auto& cb = static_cast<ComboBox&>(c);
      if (cb.Style == ComboBox::Styles::DropDownList) {
        Select(cb, text);
        return;
      }
      if (!cb.Text.empty()) {
        cb.Text.clear();
        cb.ItemIndex = -1;
        input::Changed(cb);
      }
      break;
    }
    case Kind::Memo:
      static_cast<Memo&>(c).Lines.Clear();
      break;
    default:
      break;
  }
  Type(c, text);
}

void Paste(Control& c, const std::string& text, bool kodlaponKivul) {
  Require(c);
  if (!FocusIfPossible(c)) return;
  switch (c.GetKind()) {
    case Kind::Edit: {
      auto& e = Irhato<Edit>(c);
      e.Text = text;
      e.KodlaponKivul = kodlaponKivul;
      break;
    }
    case Kind::ComboBox: {
      auto& cb = static_cast<ComboBox&>(c);
      if (cb.Style != ComboBox::Styles::DropDown) throw std::logic_error("A(z) " + c.Name() + " lista nem szerkeszthető");
      cb.Text = text;
      cb.ItemIndex = cb.Items.IndexOf(text);
      KodlaponKivulJelzes(cb, kodlaponKivul);
      break;
    }
    case Kind::Memo: {
      auto& m = Irhato<Memo>(c);
      m.Lines.SetText(text);
      KodlaponKivulJelzes(m, kodlaponKivul);
      break;
    }
    default:
      throw std::logic_error("A(z) " + c.Name() + " vezérlőbe nem lehet beilleszteni");
  }
  input::Changed(c);
}

void AltKey(Form& f, char letter) {
  const char keresett = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (Control* c : f.Controls()) {
    if (c->GetKind() != Kind::Button || !c->IsEnabled() || !c->IsVisible()) continue;
    const std::string& felirat = static_cast<Button*>(c)->Caption;
    const size_t jel = felirat.find('&');
    if (jel == std::string::npos || jel + 1 >= felirat.size() ||
        std::toupper(static_cast<unsigned char>(felirat[jel + 1])) != keresett)
      continue;
    input::Click(*c);
    return;
  }
  throw std::logic_error(std::string("Az ablakban nincs Alt+") + keresett + " gomb");
}

void Select(Control& c, int index) {
  Require(c);
  if (!FocusIfPossible(c)) return;
  input::SelectItem(c, index);
}

void Select(Control& c, const std::string& line) {
  const Strings* items = nullptr;
  if (c.GetKind() == Kind::ListBox) items = &static_cast<ListBox&>(c).Items;
  if (c.GetKind() == Kind::ComboBox) items = &static_cast<ComboBox&>(c).Items;
  if (c.GetKind() == Kind::RadioGroup) items = &static_cast<RadioGroup&>(c).Items;
  int i = items ? items->IndexOf(line) : -1;
  if (i < 0) throw std::logic_error("A(z) " + c.Name() + " listában nincs ilyen sor: " + line);
  Select(c, i);
}

bool SelectCell(StringGrid& g, int col, int row) {
  Require(g);
  if (!FocusIfPossible(g)) return false;
  return input::SelectCell(g, col, row);
}

void SetCell(StringGrid& g, int col, int row, const std::string& text) {
  if (!SelectCell(g, col, row)) return;
  if (!g.Editing) throw std::logic_error("A(z) " + g.Name() + " táblázat nem szerkeszthető");
  g.SetCell(col, row, text);
  if (g.OnSetEditText) g.Owner().Fire([&] { g.OnSetEditText(col, row, text); });
}

void Check(CheckBox& c, bool on) {
  if (c.Checked != on) Click(c);
}

void Choose(MenuItem& m) {
  Require(m);
  input::Click(m);
}

void PressOnFocused(int vk, Shift shift) {
  const auto& forms = ShowingForms();
  if (forms.empty()) throw std::logic_error("Nincs látható ablak");
  Control* c = forms.back()->ActiveControl();
  if (!c) throw std::logic_error("Az ablakban nincs kijelölt vezérlő");
  Press(*c, vk, shift);
}

}  // namespace headless
}  // namespace ui
