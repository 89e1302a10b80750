#pragma once
// The list with incremental search that every list window uses: typing extends a search text
// that selects the first matching line, Enter moves to the next match, Esc ends the search;
// "Keressük: " + the text and the hint show while a search runs. A window owns its controls and
// its `kereso` field; this ties them together and tells the window what happened through hooks.
//
// List lines end with the record's number in the file between "[" and "]"; ListLine builds such
// a line and RecordNumber reads the number of the selected one back. AddListLine keeps that
// record tail (and a job entry's "{n}" before it) as the line's hidden tail, so the clerk sees
// the line without it while the look-ups still find it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Controls.h"

// The hint shown beside the search text while a search runs.
inline constexpr const char* kSearchHint = " A keresésből az ESC lenyomásával tud kilépni ";

// Where a search text may stand in a line, compared in upper case.
enum class SearchMode {
  Anywhere,          // anywhere in the line
  FromColumn,       // starting at column `column` (0-based) or later
  DigitsAtStart,  // digits only: at the start of the line, after its leading blanks;
                   // any other text anywhere
  DigitsAtLineStart,  // digits only: at the line's very first column (a serial right-aligned
                      // in its column matches only when it fills it); any other text anywhere
};

struct SearchOptions {
  SearchMode mode = SearchMode::Anywhere;
  int column = 0;
};

// True when `text` stands in `line` as `b` asks.
bool LineMatches(const std::string& line, const std::string& text, const SearchOptions& b);
// The first of `lines` from `from` on where `text` stands; -1 when none.
int FindLine(const std::vector<std::string>& lines, int from, const std::string& text,
                 const SearchOptions& b = {});

// One key of the type-ahead search as a value: the search text and the selected line before the
// key go in, what they are after it and what the window is to do come out. Every list window's
// search runs through this, so the rules are the same in all of them:
//   Esc      with a search text: the text is emptied; without one: the window closes;
//   Enter    with a search text: the next line after the selected one holding it (no wrap);
//            without one: the selected line is chosen;
//   32..255  the first line from the selected one (from the top when no search runs or nothing
//            is selected) holding the text plus the character; found: the character joins the
//            text and the line is selected, else nothing changes.
enum class SearchAction { None, Selected, Choose, Close };
struct SearchStep {
  std::string searched;
  int selected = -1;
  SearchAction action = SearchAction::None;
  bool handled = false;   // the key was the search's (the list must not act on it too)
};
inline constexpr int kSearchEnter = 13;
inline constexpr int kSearchEsc = 27;
SearchStep SearchKey(const std::vector<std::string>& lines, const std::string& searched, int selected, int key,
                     const SearchOptions& b = {});

// "text[n]": a list line that finds record `n` of its file again.
std::string ListLine(const std::string& text, int64_t recordNumber);
// Where the record tail of `line` begins: its closing "[n]", or "{m} [n]"; the line's length
// when it has none.
size_t RecordTailStart(const std::string& line);
// Adds `line` shown without its record tail, which the line keeps hidden; returns its index.
int AddListLine(ui::Strings& items, const std::string& line, intptr_t data = 0);
// The record number of line `i` ("[n]"), from its hidden tail or else from the tail at the end of
// its text, never from a bracket before it (a name may hold one); -1 when it has none.
int32_t LineRecordNumber(const ui::Strings& items, int i);
// The same for one line (a line chosen from a pop-up list).
int32_t LineRecordNumber(const std::string& line);
// The job entry's record number of line `i` ("{m}"), read the same way.
int32_t LineJobEntryNumber(const ui::Strings& items, int i);

class SearchList {
 public:
  SearchList(ui::ListBox& list, ui::Label& searchLabel, ui::Label& hintLabel, std::string& searched,
              SearchOptions b = {});

  // A line was selected by the search (the window refreshes what shows the selected line).
  std::function<void()> OnSelect;
  // Enter without a search text: the selected line is chosen.
  std::function<void()> OnChoose;
  // Esc without a search text: the window closes.
  std::function<void()> OnClose;

  // The list's key handlers; connect them to the list's OnKeyPress and OnKeyDown.
  void KeyPress(char& key);
  void KeyDown(int& key);
  // Ends the search (the window closes, or the list is loaded again).
  void End();
  // Shows the search state on the two labels.
  void Show();
  // The record number of the selected line ("[n]"), -1 when no line is selected or it has none.
  int32_t RecordNumber() const;

 private:
  void Apply(const SearchStep& step);
  ui::ListBox& list_;
  ui::Label& searchLabel_;
  ui::Label& hintLabel_;
  std::string& searched_;
  SearchOptions options_;
};
