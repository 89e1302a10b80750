#include "core/dialogs/SearchList.h"

#include <cctype>
#include <cstdio>

#include "core/text/QFuggvenyekUnit.h"
#include "platform/Encoding.h"
#include "ui/Keys.h"

namespace {
bool CsakSzamjegy(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}
}  // namespace

bool LineMatches(const std::string& line, const std::string& text, const SearchOptions& b) {
  const std::string s = platform::UpperCase(line), t = platform::UpperCase(text);
  switch (b.mode) {
    case SearchMode::FromColumn: {
      const size_t hol = s.find(t);
      return hol != std::string::npos && hol >= static_cast<size_t>(b.column);
    }
    case SearchMode::DigitsAtStart:
      if (CsakSzamjegy(t)) {
        const size_t eleje = s.find_first_not_of(' ');
        return eleje != std::string::npos && s.compare(eleje, t.size(), t) == 0;
      }
      [[fallthrough]];
    case SearchMode::DigitsAtLineStart:
      if (b.mode == SearchMode::DigitsAtLineStart && CsakSzamjegy(t)) return s.compare(0, t.size(), t) == 0;
      [[fallthrough]];
    case SearchMode::Anywhere:
      break;
  }
  return s.find(t) != std::string::npos;
}

int FindLine(const std::vector<std::string>& lines, int from, const std::string& text,
                 const SearchOptions& b) {
  for (int i = from < 0 ? 0 : from; i < static_cast<int>(lines.size()); ++i)
    if (LineMatches(lines[static_cast<size_t>(i)], text, b)) return i;
  return -1;
}

SearchStep SearchKey(const std::vector<std::string>& lines, const std::string& searched, int selected, int key,
                     const SearchOptions& b) {
  SearchStep r{searched, selected, SearchAction::None, true};
  if (key == kSearchEsc) {
    if (searched.empty()) r.action = SearchAction::Close;
    r.searched.clear();
  } else if (key == kSearchEnter) {
    if (searched.empty()) {
      r.action = SearchAction::Choose;
    } else if (const int line = FindLine(lines, selected + 1, searched, b); line >= 0) {
      r = {searched, line, SearchAction::Selected, true};
    }
  } else if (key >= 32 && key <= 255) {
    const std::string extended = searched + static_cast<char>(key);
    if (const int line = FindLine(lines, searched.empty() ? 0 : selected, extended, b); line >= 0)
      r = {extended, line, SearchAction::Selected, true};
  } else {
    r.handled = false;
  }
  return r;
}

std::string ListLine(const std::string& text, int64_t recordNumber) {
  // One allocation: a large list makes a line per record.
  char szam[24];
  const int n = std::snprintf(szam, sizeof szam, "[%lld]", static_cast<long long>(recordNumber));
  std::string sor;
  sor.reserve(text.size() + static_cast<size_t>(n));
  sor += text;
  sor.append(szam, static_cast<size_t>(n));
  return sor;
}

namespace {
// The start of a bracketed whole number `open`digits`close` ending at `end` (exclusive); npos
// when there is none.
size_t SzamZarojel(const std::string& s, size_t end, char open, char close) {
  if (end < 3 || s[end - 1] != close) return std::string::npos;
  size_t i = end - 1;
  while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
  if (i == end - 1 || i == 0 || s[i - 1] != open) return std::string::npos;
  return i - 1;
}
}  // namespace

size_t RecordTailStart(const std::string& line) {
  const size_t szogletes = SzamZarojel(line, line.size(), '[', ']');
  if (szogletes == std::string::npos) return line.size();
  size_t elotte = szogletes;
  while (elotte > 0 && line[elotte - 1] == ' ') --elotte;
  const size_t kapcsos = SzamZarojel(line, elotte, '{', '}');
  return kapcsos == std::string::npos ? szogletes : kapcsos;
}

int AddListLine(ui::Strings& items, const std::string& line, intptr_t data) {
  const size_t farok = RecordTailStart(line);
  const int i = items.Add(line.substr(0, farok), data);
  items.SetTail(i, line.substr(farok));
  return i;
}

namespace {
const std::string& SorFarka(const ui::Strings& items, int i) {
  return items.Tail(i).empty() ? items[i] : items.Tail(i);
}
}  // namespace

namespace {
// The key a line was built with is its record tail, at the very end; a "[" or "{" the clerk typed
// into a name or a rule's text stands before it and never names a record.
int32_t FarokSzam(const std::string& sor, bool munka) {
  const std::string farok = sor.substr(RecordTailStart(sor));
  if (farok.empty()) return -1;
  if (!munka) return SzogletesSzam(farok.substr(farok.rfind('[')));
  return farok.front() == '{' ? KapcsosSzam(farok) : -1;
}
}  // namespace

int32_t LineRecordNumber(const std::string& line) { return FarokSzam(line, false); }
int32_t LineRecordNumber(const ui::Strings& items, int i) { return FarokSzam(SorFarka(items, i), false); }
int32_t LineJobEntryNumber(const ui::Strings& items, int i) { return FarokSzam(SorFarka(items, i), true); }

SearchList::SearchList(ui::ListBox& list, ui::Label& searchLabel, ui::Label& hintLabel, std::string& searched,
                         SearchOptions b)
    : list_(list), searchLabel_(searchLabel), hintLabel_(hintLabel), searched_(searched), options_(b) {
  // The hint comes with the first letter typed: the list below must not move then.
  hintLabel_.KeepsPlace = true;
}

void SearchList::Apply(const SearchStep& step) {
  searched_ = step.searched;
  switch (step.action) {
    case SearchAction::Selected:
      list_.ItemIndex = step.selected;
      if (OnSelect) OnSelect();
      break;
    case SearchAction::Choose:
      if (OnChoose) OnChoose();
      return;
    case SearchAction::Close:
      if (OnClose) OnClose();
      return;
    case SearchAction::None:
      break;
  }
  Show();
}

void SearchList::KeyPress(char& key) {
  const int k = static_cast<unsigned char>(key);
  if (k < 32) return;
  // The list's own first-letter jump would fight the search, so the key stops here.
  key = 0;
  Apply(SearchKey(list_.Items.Lines(), searched_, list_.ItemIndex, k, options_));
}

void SearchList::KeyDown(int& key) {
  const int k = key == ui::VK_RETURN ? kSearchEnter : key == ui::VK_ESCAPE ? kSearchEsc : -1;
  if (k < 0) return;
  key = 0;
  Apply(SearchKey(list_.Items.Lines(), searched_, list_.ItemIndex, k, options_));
}

void SearchList::End() {
  searched_.clear();
  Show();
}

void SearchList::Show() {
  searchLabel_.Caption = searched_.empty() ? std::string() : "Keressük: " + searched_;
  hintLabel_.Visible = !searched_.empty();
}

int32_t SearchList::RecordNumber() const {
  if (list_.ItemIndex < 0 || list_.ItemIndex >= list_.Items.Count()) return -1;
  return LineRecordNumber(list_.Items, list_.ItemIndex);
}
