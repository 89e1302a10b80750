/*
 * Text lists, edit masks, list selection, grid cells, pages and menus get their behaviour here, as
 * does the check made when a field is left. A control registers with its form as it is built, and
 * its enabled and visible states are worked out through its chain of parents. Text lists and grids
 * bump a revision when their content changes. A mask is parsed into places, which the other mask
 * functions walk side by side with the text shown. ExitRefusal joins the parts: it returns an
 * empty string when a field may be left, otherwise the message, using the masks and the caption
 * search for dates.
 */
#include "ui/Controls.h"
#include "ui/SzovegSzabaly.h"

#include <algorithm>
#include <cctype>

#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Messages.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace ui {

// ---- Strings ----

void Strings::Set(int i, const std::string& s) {
  // A wrong index throws from at() before the revision moves, unlike Insert and Delete, which
  // tolerate one.
  items_.at(static_cast<size_t>(i)).text = s;
  ++revision_;
}

// The explicit copy is a temporary, so the call picks the moving overload; passing `s` itself
// would call this function again without end.
int Strings::Add(const std::string& s, intptr_t data) { return Add(std::string(s), data); }

int Strings::Add(std::string&& s, intptr_t data) {
  items_.push_back({std::move(s), data, {}});
  ++revision_;
  return Count() - 1;
}

void Strings::Insert(int i, const std::string& s, intptr_t data) {
  // An index out of range appends: Insert(9, ...) on three lines puts the new one at 3.
  if (i < 0 || i > Count()) i = Count();
  items_.insert(items_.begin() + i, {s, data, {}});
  ++revision_;
}

void Strings::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  items_.erase(items_.begin() + i);
  ++revision_;
}

void Strings::Clear() {
  items_.clear();
  ++revision_;
}

void Strings::SetData(int i, intptr_t data) {
  items_.at(static_cast<size_t>(i)).data = data;
  ++revision_;
}

void Strings::SetTail(int i, const std::string& tail) {
  items_.at(static_cast<size_t>(i)).tail = tail;
  ++revision_;
}

int Strings::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)].text == s) return i;
  return -1;
}

std::vector<std::string> Strings::Lines() const {
  std::vector<std::string> out;
  out.reserve(items_.size());
  for (const auto& it : items_) out.push_back(it.text);
  return out;
}

void Strings::Assign(const std::vector<std::string>& lines) {
  items_.clear();
  for (const auto& l : lines) items_.push_back({l, 0, {}});
  ++revision_;
}

// The last line gets its CR LF too, so an empty last line survives a trip through SetText.
std::string Strings::Text() const {
  std::string out;
  for (const auto& it : items_) out += it.text + "\r\n";
  return out;
}

// CR, LF and CR LF each end one line. "a\r\n\r\nb" gives "a", an empty line and "b", while "a\n"
// gives just "a", since nothing follows the break. The data and tails of the old lines are lost.
void Strings::SetText(const std::string& text) {
  items_.clear();
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      items_.push_back({line, 0, {}});
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) items_.push_back({line, 0, {}});
  ++revision_;
}

bool Strings::LoadFromFile(const std::string& path) {
  namespace os = platform::os;
  // Cleared before the file is opened, so a failed load leaves an empty list and not the former
  // lines.
  Clear();
  int fd = -1;
  if (os::Open(path, false, fd) != 0) return false;
  std::string all;
  char buf[8192];
  bool ok = true;
  for (;;) {
    size_t got = 0;
    if (os::Read(fd, buf, sizeof buf, got) != 0) {
      ok = false;
      break;
    }
    if (got == 0) break;
    all.append(buf, got);
  }
  os::Close(fd);
  // What was read before the error is dropped, so a truncated text is not taken for the whole.
  if (!ok) return false;
  // A Ctrl+Z at the end is the old end-of-text mark, not content.
  if (!all.empty() && all.back() == '\x1a') all.pop_back();
  SetText(all);
  return true;
}

// ---- Control ----

Control::Control(Form& owner, std::string name, Kind kind)
    : owner_(owner), name_(std::move(name)), kind_(kind) {
  owner_.Register(this);
}

void Control::SetFocus() { SetFocusTo(owner_, this); }

bool Control::Focused() const { return owner_.ActiveControl() == this; }

// One disabled parent is enough to disable everything inside it, whatever the inner controls' own
// flags say.
bool Control::IsEnabled() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->Enabled) return false;
  return true;
}

bool Control::IsVisible() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->Visible) return false;
    // A sheet that is not the active page hides all it holds, though its own Visible stays true.
    if (c->kind_ == Kind::TabSheet) {
      auto* t = static_cast<const TabSheet*>(c);
      auto& pc = const_cast<TabSheet*>(t)->Pages();
      if (pc.ActivePage() != t) return false;
    }
  }
  return true;
}

bool Control::Focusable() const { return TabStop && IsEnabled() && IsVisible(); }

// ---- mask ----

namespace mask {

bool Accepts(const Slot& s, char ch) {
  // The character functions of <cctype> are undefined for negative values, which an accented
  // letter would be where char is signed.
  unsigned char u = static_cast<unsigned char>(ch);
  bool digit = std::isdigit(u) != 0;
  // Accented letters of Windows-1250 count as letters.
  bool letter = std::isalpha(u) != 0 || (u >= 0xC0) || u == 0x8A || u == 0x8C || u == 0x8D ||
                u == 0x8E || u == 0x8F || u == 0x9A || u == 0x9C || u == 0x9D || u == 0x9E || u == 0x9F;
  switch (s.kind) {
    case '0': case '9': return digit;
    case '#': return digit || ch == '+' || ch == '-';
    case 'L': case 'l': return letter;
    case 'A': case 'a': return letter || digit;
    case 'C': case 'c': return u >= 32;
    default: return false;
  }
}

// Up to three parts are read: the body, whether literals are kept, and the blank character.
// "0000/00/00;1;_" gives ten places, with dots at 4 and 7, literals kept and '_' as the blank.
// Parts left out keep the defaults of Parsed.
Parsed Parse(const std::string& editMask) {
  Parsed p;
  std::string body = editMask;
  size_t semi = std::string::npos;
  // The body ends at the first ';' that is not quoted.
  for (size_t i = 0; i < editMask.size(); ++i) {
    // The character after a backslash is skipped, so "\;" stays in the body as a literal
    // semicolon.
    if (editMask[i] == '\\') { ++i; continue; }
    if (editMask[i] == ';') { semi = i; break; }
  }
  if (semi != std::string::npos) {
    body = editMask.substr(0, semi);
    std::string rest = editMask.substr(semi + 1);
    if (!rest.empty()) p.keepLiterals = rest[0] != '0';
    size_t semi2 = rest.find(';');
    if (semi2 != std::string::npos && semi2 + 1 < rest.size()) p.blank = rest[semi2 + 1];
  }
  // A case mark takes up no place but holds for all places after it, until the next mark. ">L<ll"
  // makes the first letter upper case and the other two lower; "<>" ends the shifting.
  int shift = 0;
  for (size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    Slot s;
    switch (c) {
      case '!': continue;
      case '>': shift = 1; continue;
      case '<':
        if (i + 1 < body.size() && body[i + 1] == '>') { shift = 0; ++i; } else { shift = -1; }
        continue;
      case '\\':
        if (i + 1 < body.size()) s.literal = body[++i];
        break;
      case '0': case 'L': case 'A': case 'C':
        s.kind = c; s.required = true; break;
      case '9': case '#': case 'l': case 'a': case 'c':
        s.kind = c; break;
      case '/':
        // The classic notation's date separator stands for the locale's, which is the point
        // here: dates are stored and compared as "2015.07.08".
        s.literal = '.'; break;
      default:
        s.literal = c;
    }
    s.caseShift = shift;
    p.places.push_back(s);
  }
  return p;
}

// The result has exactly one character for each place; Put relies on that when it writes by place
// number.
std::string Empty(const Parsed& m) {
  std::string out;
  for (const auto& s : m.places) out += s.kind ? m.blank : s.literal;
  return out;
}

// Types one character at the first place from `pos` that takes it and returns where the next one
// goes, or -1 when it is refused. With "0000/00/00", a '7' at 3 fills that place and returns 5,
// past the dot.
int Put(const Parsed& m, std::string& display, int pos, char ch) {
  // A text whose length does not match the mask cannot be lined up with the places, so it is
  // replaced by the empty form.
  if (display.size() != m.places.size()) display = Empty(m);
  int n = static_cast<int>(m.places.size());
  for (int i = std::max(pos, 0); i < n; ++i) {
    const Slot& s = m.places[static_cast<size_t>(i)];
    if (!s.kind) {
      // A typed literal only steps over its place: '.' at 4 returns 5. Another character looks
      // further on, so '0' at 4 lands at 5 and returns 6.
      if (ch == s.literal) return i + 1;
      continue;
    }
    if (!Accepts(s, ch)) return -1;
    unsigned char u = static_cast<unsigned char>(ch);
    if (s.caseShift > 0) u = platform::Cp1250Upper(u);
    if (s.caseShift < 0) u = platform::Cp1250Lower(u);
    display[static_cast<size_t>(i)] = static_cast<char>(u);
    int next = i + 1;
    while (next < n && !m.places[static_cast<size_t>(next)].kind) ++next;
    return next;
  }
  return -1;
}

bool IsDate(const Parsed& m) {
  // Without its literals the text would be eight digits with no dots, so such a mask does not
  // count as a date.
  if (!m.keepLiterals || m.places.size() != 10) return false;
  for (size_t i = 0; i < m.places.size(); ++i) {
    const Slot& s = m.places[i];
    if (i == 4 || i == 7) {
      if (s.kind || s.literal != '.') return false;
    } else if (s.kind != '0' && s.kind != '9' && s.kind != '#') {
      return false;
    }
  }
  return true;
}

std::string BlanksAsSpaces(const Parsed& m, const std::string& text) {
  std::string r = text;
  // Only typing places are changed; a literal that happens to equal the blank stays. With '_' as
  // the blank, "2015.__.__" keeps its dots and gets four spaces.
  for (size_t i = 0; i < r.size() && i < m.places.size(); ++i)
    if (m.places[i].kind && r[i] == m.blank) r[i] = ' ';
  return r;
}

// When literals are not kept, "2015.07.08" is handed on as "20150708".
std::string TextOf(const Parsed& m, const std::string& display) {
  if (m.keepLiterals) return display;
  std::string out;
  for (size_t i = 0; i < m.places.size() && i < display.size(); ++i)
    if (m.places[i].kind) out += display[i];
  return out;
}

}  // namespace mask

// ---- list-type controls ----

std::string ComboBox::Current() const {
  // A chosen line wins over the typed text, which counts only in the DropDown style.
  if (ItemIndex >= 0 && ItemIndex < Items.Count()) return Items[ItemIndex];
  return Style == Styles::DropDown ? Text : std::string();
}

bool ListBox::Selected(int i) const {
  if (i < 0 || i >= Items.Count()) return false;
  if (!MultiSelect) return i == ItemIndex;
  // The flags may be fewer than the lines, as they are resized only in SetSelected; a line without
  // a flag is not selected.
  return static_cast<size_t>(i) < selected_.size() && selected_[static_cast<size_t>(i)];
}

void ListBox::SetSelected(int i, bool on) {
  if (i < 0 || i >= Items.Count()) return;
  if (!MultiSelect) {
    if (on) ItemIndex = i;
    else if (ItemIndex == i) ItemIndex = -1;
    return;
  }
  if (selected_.size() < static_cast<size_t>(Items.Count())) selected_.resize(static_cast<size_t>(Items.Count()));
  selected_[static_cast<size_t>(i)] = on;
}

int ListBox::SelCount() const {
  int n = 0;
  // Counting by line leaves out flags that outlived deleted lines.
  for (int i = 0; i < Items.Count(); ++i) n += Selected(i) ? 1 : 0;
  return n;
}

void ListBox::ClearSelection() {
  selected_.clear();
  // With multiple selection the current line stays, as only the flags make up the selection.
  if (!MultiSelect) ItemIndex = -1;
}

// ---- string grid ----

void StringGrid::SetColCount(int n) {
  // At least one column remains, so the clamped Col below cannot be pushed under 0 by the new
  // width.
  n = std::max(n, 1);
  // Cells are stored row by row, so a new width moves them. Going from 3 columns to 2, the cell at
  // column 1, row 1 moves from index 4 to 3, and column 2 is lost.
  std::vector<std::string> cells(static_cast<size_t>(n * rows_));
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < std::min(n, cols_); ++c)
      cells[static_cast<size_t>(r * n + c)] = std::move(cells_[static_cast<size_t>(r * cols_ + c)]);
  cells_ = std::move(cells);
  cols_ = n;
  Col = std::min(Col, n - 1);
  ++revision_;
}

void StringGrid::SetRowCount(int n) {
  n = std::max(n, 1);
  // The width is unchanged, so a plain resize is enough: it cuts or adds whole rows at the end,
  // the added ones empty.
  cells_.resize(static_cast<size_t>(n * cols_));
  rows_ = n;
  Row = std::min(Row, n - 1);
  ++revision_;
}

const std::string& StringGrid::Cell(int col, int row) const {
  // The function returns a reference, so a cell outside the grid needs a string that outlives the
  // call.
  static const std::string none;
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return none;
  return cells_[static_cast<size_t>(row * cols_ + col)];
}

void StringGrid::SetCell(int col, int row, const std::string& s) {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
  cells_[static_cast<size_t>(row * cols_ + col)] = s;
  ++revision_;
}

// ---- containers ----

GroupBox::GroupBox(Form& f, std::string name, std::string caption)
    : GroupBox(f, std::move(name), Kind::GroupBox, std::move(caption)) {}

GroupBox::GroupBox(Form& f, std::string name, Kind k, std::string caption)
    : Control(f, std::move(name), k),
      Caption(std::move(caption)),
      layout_(std::make_unique<ui::Layout>(ui::Layout::Kind::Column, this)) {
  TabStop = false;
}

// Defined here because destroying the unique_ptr needs the complete Layout type.
GroupBox::~GroupBox() = default;

TabSheet::TabSheet(PageControl& pc, std::string name, std::string caption)
    : GroupBox(pc.Owner(), std::move(name), Kind::TabSheet, std::move(caption)), pc_(pc) {
  SetParent(&pc);
  // The position in this list is the page index, so pages are numbered in the order their sheets
  // are built.
  pc.sheets_.push_back(this);
}

TabSheet* PageControl::ActivePage() const {
  // With no valid index there is no active page, and IsVisible then answers false for every sheet.
  if (ActivePageIndex < 0 || ActivePageIndex >= static_cast<int>(sheets_.size())) return nullptr;
  return sheets_[static_cast<size_t>(ActivePageIndex)];
}

void PageControl::SetActivePage(TabSheet& t) {
  // A sheet that belongs to another page control is not found, and the active page stays.
  for (size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i] == &t) ActivePageIndex = static_cast<int>(i);
}

// ---- menus ----

MainMenu::MainMenu(Form& f, std::string name) : Control(f, std::move(name), Kind::MainMenu) {
  TabStop = false;
  // The first menu built becomes the window's menu; a later one does not replace it.
  if (!f.Menu) f.Menu = this;
}

MenuItem::MenuItem(MainMenu& menu, std::string name, std::string caption, std::string shortCut)
    : Control(menu.Owner(), std::move(name), Kind::MenuItem),
      Caption(std::move(caption)),
      ShortCut(std::move(shortCut)) {
  TabStop = false;
  SetParent(&menu);
  menu.items_.push_back(this);
}

MenuItem::MenuItem(MenuItem& parent, std::string name, std::string caption, std::string shortCut)
    : Control(parent.Owner(), std::move(name), Kind::MenuItem),
      Caption(std::move(caption)),
      ShortCut(std::move(shortCut)),
      parentItem_(&parent) {
  TabStop = false;
  // The parent item is the parent control too, so disabling or hiding it reaches the whole submenu
  // through IsEnabled and IsVisible.
  SetParent(&parent);
  parent.items_.push_back(this);
}

// ---- leaving a field ----

namespace {
// One check shared by all windows, created at first use and empty until SetDateFieldCheck fills
// it.
DateFieldCheck& DateCheck() {
  static DateFieldCheck check;
  return check;
}


// The caption of `c` in the layout `l` or one nested in it: its row's label or text, or in a grid
// the nearest label or text to its left in its row. False when `c` is not laid out there.
bool CaptionIn(const Layout& l, const Control& c, std::string& caption) {
  for (const Layout::Item& it : l.Items()) {
    if (it.control == &c) {
      if (it.label) caption = static_cast<const Label*>(it.label)->Caption;
      else if (l.GetKind() != Layout::Kind::Grid) caption = it.text;
      // The column of the best label so far; only one further right, yet still left of the field,
      // replaces it. For a field in column 3 with labels in columns 0 and 2, column 2 wins in
      // whatever order the items come.
      int legkozelebb = -1;
      for (const Layout::Item& bal : l.Items()) {
        if (l.GetKind() != Layout::Kind::Grid || bal.row != it.row || bal.col >= it.col || bal.col <= legkozelebb) continue;
        if (bal.control && bal.control->GetKind() == Kind::Label) caption = static_cast<const Label*>(bal.control)->Caption;
        else if (!bal.control && !bal.box) caption = bal.text;
        else continue;
        legkozelebb = bal.col;
      }
      // True means the control was found, even if no caption stands by it; the search then ends
      // with an empty caption.
      return true;
    }
    Layout* inner = it.box ? it.box.get() : nullptr;
    if (!inner && it.control &&
        (it.control->GetKind() == Kind::GroupBox || it.control->GetKind() == Kind::Panel ||
         it.control->GetKind() == Kind::TabSheet))
      inner = &static_cast<GroupBox*>(it.control)->Layout();
    if (inner && CaptionIn(*inner, c, caption)) return true;
  }
  return false;
}

}  // namespace

bool LeavingButton(const Control* c) {
  if (!c || c->GetKind() != Kind::Button) return false;
  const auto* b = static_cast<const Button*>(c);
  return b->Cancel || b->ModalResult == mrCancel || KilepoFelirat(b->Caption);
}

// A caption as the clerk reads it: "&Kelte:" is "Kelte".
std::string Cleaned(std::string caption) {
  std::string r;
  for (size_t i = 0; i < caption.size(); ++i) {
    // The mark is dropped and the character after it taken as it is, so "&&" gives one "&", and a
    // single "&" at the very end stays.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    r += caption[i];
  }
  while (!r.empty() && (r.back() == ' ' || r.back() == ':')) r.pop_back();
  const size_t eleje = r.find_first_not_of(' ');
  return eleje == std::string::npos ? std::string() : r.substr(eleje);
}

void SetDateFieldCheck(DateFieldCheck check) { DateCheck() = std::move(check); }

// A label tied to the field by FocusControl comes before any label found by position. The result
// is empty when the field has no caption, so callers need a fallback.
std::string FieldCaption(const Control& c) {
  for (const Control* o : c.Owner().Controls())
    if (o->GetKind() == Kind::Label && static_cast<const Label*>(o)->FocusControl == &c)
      return Cleaned(static_cast<const Label*>(o)->Caption);
  std::string caption;
  if (CaptionIn(c.Owner().Layout(), c, caption)) return Cleaned(caption);
  // Tab sheets hold their own layouts; the window's layout holds only their page control.
  for (Control* o : c.Owner().Controls())
    if (o->GetKind() == Kind::TabSheet && CaptionIn(static_cast<TabSheet*>(o)->Layout(), c, caption))
      return Cleaned(caption);
  return {};
}

// The layer's one rule (SzovegSzabaly.h) applied to an edit.
std::string TextRefusal(const Edit& e) { return TextRefusal(static_cast<const Control&>(e)); }

// The order decides which message is shown: the general text rule first, then the field's own
// ExitCheck, and the shared date check last.
std::string ExitRefusal(const Control& c, const Control* to) {
  // A field that takes nothing typed cannot hold a mistyped text; leaving for a button that
  // only leaves stores nothing.
  if (!c.IsEnabled() || !c.IsVisible() || LeavingButton(to)) return {};
  if (c.GetKind() == Kind::ComboBox) {
    const auto& cb = static_cast<const ComboBox&>(c);
    if (std::string h = TextRefusal(cb); !h.empty()) return h;
    return cb.ExitCheck ? cb.ExitCheck(cb.Text) : std::string();
  }
  if (c.GetKind() == Kind::Memo) return TextRefusal(c);
  if (c.GetKind() != Kind::Edit) return {};
  const auto& e = static_cast<const Edit&>(c);
  if (e.ReadOnly) return {};
  if (std::string h = TextRefusal(e); !h.empty()) return h;
  // A field's own check has the final word: even when it finds nothing wrong, the date check is
  // not run.
  if (e.ExitCheck) return e.ExitCheck(e.Text);
  if (!DateCheck() || e.EditMask.empty()) return {};
  const mask::Parsed m = mask::Parse(e.EditMask);
  if (!mask::IsDate(m)) return {};
  const std::string caption = FieldCaption(e);
  // The check gets unfilled places as spaces, so it need not know the mask's blank character.
  return DateCheck()(mask::BlanksAsSpaces(m, e.Text), caption.empty() ? "Dátum" : caption);
}

}  // namespace ui
