#include "core/dialogs/SearchList.h"

#include <cctype>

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

std::string ListLine(const std::string& text, int64_t recordNumber) {
  return text + "[" + std::to_string(recordNumber) + "]";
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

int32_t LineRecordNumber(const ui::Strings& items, int i) { return SzogletesSzam(SorFarka(items, i)); }
int32_t LineJobEntryNumber(const ui::Strings& items, int i) { return KapcsosSzam(SorFarka(items, i)); }

SearchList::SearchList(ui::ListBox& list, ui::Label& searchLabel, ui::Label& hintLabel, std::string& searched,
                         SearchOptions b)
    : list_(list), searchLabel_(searchLabel), hintLabel_(hintLabel), searched_(searched), options_(b) {}

void SearchList::Select(int line) {
  list_.ItemIndex = line;
  if (OnSelect) OnSelect();
}

void SearchList::KeyPress(char& key) {
  if (static_cast<unsigned char>(key) < 32) return;
  const std::string extended = searched_ + key;
  // The list's own first-letter jump would fight the search, so the key stops here.
  key = 0;
  const int from = searched_.empty() ? 0 : list_.ItemIndex;
  const int line = FindLine(list_.Items.Lines(), from, extended, options_);
  if (line < 0) return;
  searched_ = extended;
  Select(line);
  Show();
}

void SearchList::KeyDown(int& key) {
  if (key == ui::VK_RETURN) {
    key = 0;
    if (searched_.empty()) {
      if (OnChoose) OnChoose();
      return;
    }
    const int line = FindLine(list_.Items.Lines(), list_.ItemIndex + 1, searched_, options_);
    if (line >= 0) Select(line);
  } else if (key == ui::VK_ESCAPE) {
    key = 0;
    if (searched_.empty()) {
      if (OnClose) OnClose();
      return;
    }
    End();
  }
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
