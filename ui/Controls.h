#pragma once
// The controls a window is built from. They are plain models: public properties in the shape
// the windows' handlers expect (Text, Caption, Items, ItemIndex, Checked, Enabled, Visible,
// ReadOnly) and events as std::function members. A backend (headless for tests, Qt on the
// desktop) shows them and feeds user input back through ui::input (Form.h), so every event
// runs through ui::Dispatch.
//
// A control is a member of its window and registers itself with it:
//   ui::Edit EAdoszam{*this, "EAdoszam"};
// Texts are Windows-1250 bytes like every text of the program.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Keys.h"

namespace ui {

class Form;
class Layout;

// The message refusing a typed text (a date, a code), or an empty text when it may stay.
using TextCheck = std::function<std::string(const std::string& text)>;

enum class Kind {
  Label, Edit, Button, CheckBox, RadioButton, RadioGroup, ComboBox, ListBox, StringGrid, Memo,
  GroupBox, Panel, PageControl, TabSheet, ProgressBar, Image, PaintBox, MainMenu, MenuItem
};

struct Font {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  int Size = 0;             // points; 0 keeps the window's size
  bool FixedPitch = false;  // column-aligned lines
  int32_t Color = -1;       // 0xRRGGBB; -1 keeps the default colour
  bool operator==(const Font&) const = default;
};

// A list of lines with one integer of item data each (list positions, marks, record numbers),
// and a hidden tail each: text that belongs to the line (the record numbers a window reads back)
// but is not shown. Searches and IndexOf look at the shown text only.
class Strings {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  const std::string& operator[](int i) const { return items_.at(static_cast<size_t>(i)).text; }
  void Set(int i, const std::string& s);
  int Add(const std::string& s, intptr_t data = 0);
  int Add(std::string&& s, intptr_t data = 0);  // the line is taken over, not copied
  void Insert(int i, const std::string& s, intptr_t data = 0);
  void Delete(int i);
  void Clear();
  intptr_t Data(int i) const { return items_.at(static_cast<size_t>(i)).data; }
  void SetData(int i, intptr_t data);
  const std::string& Tail(int i) const { return items_.at(static_cast<size_t>(i)).tail; }
  void SetTail(int i, const std::string& tail);
  // The shown text followed by the hidden tail: the line as the program built it.
  std::string Full(int i) const { return (*this)[i] + Tail(i); }
  int IndexOf(const std::string& s) const;   // exact text; -1 when missing
  std::vector<std::string> Lines() const;
  void Assign(const std::vector<std::string>& lines);
  std::string Text() const;                  // lines joined with "\r\n"
  void SetText(const std::string& text);     // split at "\r\n", "\n" or "\r"
  // Reads a Windows-1250 text file; false (and empty) when it cannot be read.
  bool LoadFromFile(const std::string& path);
  // Bumped by every change; a backend reloads its widget only when it moved.
  uint64_t Revision() const { return revision_; }

 private:
  struct Item {
    std::string text;
    intptr_t data = 0;
    std::string tail;
  };
  std::vector<Item> items_;
  uint64_t revision_ = 0;
};

class Control {
 public:
  Control(Form& owner, std::string name, Kind kind);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::string& Name() const { return name_; }
  Kind GetKind() const { return kind_; }
  Form& Owner() const { return owner_; }
  // The group box, panel or page holding this control (set by the layout); nullptr on the form.
  Control* Parent() const { return parent_; }
  void SetParent(Control* p) { parent_ = p; }

  bool Enabled = true;
  bool Visible = true;
  bool TabStop = true;
  std::string Hint;
  ui::Font Font;
  int32_t Color = -1;   // background 0xRRGGBB; -1 keeps the default
  int Width = 0;    // preferred size in pixels; 0 lets the layout decide
  int Height = 0;
  // A line that comes and goes while the window is filled (a message saying what is missing, a
  // search hint) keeps its place while hidden, so the fields around it stay under the clerk's
  // hands. Whatever a handler hides while its window is on the screen keeps its place anyway;
  // this is for what starts hidden and comes later.
  bool KeepsPlace = false;

  // Whether the control's events write, in a window that asks before each writing act
  // (Form::IrasEngedely). By default a push of a button (but the one that cancels), a tick, a
  // menu item, a double click, a pop-up item, an acting key and a check list's tick write;
  // choosing a line, typing and moving do not. `Ir` makes every event of the control a writing
  // one (a list whose click stores); `Olvas` lets it pass (a button that only closes the window).
  enum class Iras { Alap, Ir, Olvas };
  Iras Irhat = Iras::Alap;

  std::function<void()> OnClick, OnDblClick, OnEnter, OnExit, OnChange;
  // The field's leave (OnExit) stores what it holds (a folder kept for next time, a record saved
  // as the field is left): the leave is then a writing act, asked the window's permission as a
  // push is, refused whole, and logged. A leave for a button that only leaves the window is none.
  bool ElhagyasIr = false;
  // Checked when the focus leaves the field (an edit's or a combo box's text): a refused text
  // keeps the focus in the field, with the one message shown, and nothing tries to leave it
  // again when the message closes. Going to a button that only leaves the window is always let
  // go, since nothing is stored that way. A date field (a mask of the form 9999.99.99) left
  // without a check of its own gets the program's date check (SetDateFieldCheck), named after
  // the field's caption. A field's own OnExit never moves the focus back: this is the check.
  TextCheck ExitCheck;
  // The control's pop-up menu (a right click): each item's caption and what it runs.
  struct PopupItem {
    std::string Caption;
    std::function<void()> OnClick;
  };
  std::vector<PopupItem> PopupMenu;
  std::function<void(int& key, Shift shift)> OnKeyDown;
  std::function<void(char& key)> OnKeyPress;

  void SetFocus();
  bool Focused() const;
  // Enabled and visible here and in every container above.
  bool IsEnabled() const;
  bool IsVisible() const;
  virtual bool Focusable() const;

 private:
  Form& owner_;
  std::string name_;
  Kind kind_;
  Control* parent_ = nullptr;
};

class Label : public Control {
 public:
  Label(Form& f, std::string name, std::string caption = {})
      : Control(f, std::move(name), Kind::Label), Caption(std::move(caption)) { TabStop = false; }
  enum class Align { Left, Right, Center };
  std::string Caption;
  Align Alignment = Align::Left;
  bool WordWrap = false;
  Control* FocusControl = nullptr;
  bool Focusable() const override { return false; }
};

// Input masks use the classic notation: '0' required digit, '9' optional digit, '#' digit or
// sign, 'L'/'l' letter, 'A'/'a' letter or digit, 'C'/'c' any character, '\' quotes the next
// character, '>'/'<' change case, '!' is ignored, '/' is the date separator '.'; everything else
// is a literal. After the first
// ';' a '0' keeps the literals out of Text, and after the second ';' comes the blank character.
// Example: the date "!9999.99.99;1;_" or, blank as a space, "9999.99.99;1; ".
class Edit : public Control {
 public:
  Edit(Form& f, std::string name) : Control(f, std::move(name), Kind::Edit) {}
  std::string Text;
  int MaxLength = 0;          // 0: no limit
  std::string EditMask;
  bool ReadOnly = false;
  char PasswordChar = 0;
  bool AutoSelect = false;    // receiving the focus selects the whole text
  // Set by the desktop edge while the typed text holds characters the code page cannot hold
  // (each stands in `Text` as '?'): a password or a name must not be taken for what the '?'
  // would make of it.
  bool KodlaponKivul = false;
  // A window that decides itself what a text outside the code page means (the login, where such
  // a name or password ends the attempt) sets this; every other field refuses it when left.
  bool KodlapotAblakDonti = false;
  void Clear() {
    Text.clear();
    KodlaponKivul = false;
  }
};

// The check every date field gets when it has none of its own: the message refusing `text`
// typed into the field captioned `caption`, empty when it may stay. The program sets it at
// start-up; unset, date fields are left freely.
using DateFieldCheck = std::function<std::string(const std::string& text, const std::string& caption)>;
void SetDateFieldCheck(DateFieldCheck check);
// The message refusing to leave `e` for `to` (nullptr: out of the window); empty when it may be left.
// Every field first refuses a text holding a control byte (a line break, a TAB, a NUL a paste
// brought) or a character the code page cannot hold, naming the field: such a text would split
// the lines and fields of the files it reaches, or reach them as '?'.
std::string ExitRefusal(const Control& e, const Control* to);
// That first refusal alone: the layer's rule of what any typed text may hold.
std::string TextRefusal(const Edit& e);
// A button that only leaves its window (its cancel role, its modal result, its caption): going
// to it checks no field and writes nothing.
bool LeavingButton(const Control* c);
// The caption a field stands under in its window: its label's, without the accelerator mark and
// the closing colon; empty when it has none.
std::string FieldCaption(const Control& c);
// A caption as the clerk reads it: "&Kelte:" is "Kelte".
std::string Cleaned(std::string caption);

// Pure helpers of the mask notation, shared by the headless typing and the Qt backend.
namespace mask {
struct Slot {
  char kind = 0;       // mask character of an input position, 0 for a literal
  char literal = 0;
  bool required = false;
  int caseShift = 0;   // +1 upper, -1 lower
};
struct Parsed {
  std::vector<Slot> places;
  bool keepLiterals = true;
  char blank = '_';
};
Parsed Parse(const std::string& editMask);
std::string Empty(const Parsed& m);  // literals and blanks
// Puts `ch` into the first free input position at or after `pos` in `display`; a typed literal
// jumps past that literal. Returns the next position, or -1 when the character does not fit.
int Put(const Parsed& m, std::string& display, int pos, char ch);
std::string TextOf(const Parsed& m, const std::string& display);  // Text as the edit holds it
bool Accepts(const Slot& s, char ch);
// A date as the program stores it: ten digit places with points after the year and the month,
// the literals kept in Text.
bool IsDate(const Parsed& m);
// Text with the mask's blank character in the input places read as blanks (a date of "_" blanks
// holds "2015.__.__" half typed).
std::string BlanksAsSpaces(const Parsed& m, const std::string& text);
}  // namespace mask

class Button : public Control {
 public:
  Button(Form& f, std::string name, std::string caption = {})
      : Control(f, std::move(name), Kind::Button), Caption(std::move(caption)) {}
  std::string Caption;   // '&' marks the accelerator letter
  bool Default = false;  // Enter clicks it
  bool Cancel = false;   // Esc clicks it
  int ModalResult = 0;   // set on the window when clicked
  // The picture on the button: a picture file (Windows-1250 path); when it cannot be read,
  // the standard picture named by StockGlyph stands in.
  std::string Glyph;
  enum class Stock { None, Print };
  Stock StockGlyph = Stock::None;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& f, std::string name, std::string caption = {})
      : Control(f, std::move(name), Kind::CheckBox), Caption(std::move(caption)) {}
  std::string Caption;
  bool Checked = false;
};

// Radio buttons of the same window and Group exclude each other.
class RadioButton : public Control {
 public:
  RadioButton(Form& f, std::string name, std::string caption = {}, int group = 0)
      : Control(f, std::move(name), Kind::RadioButton), Caption(std::move(caption)), Group(group) {}
  std::string Caption;
  bool Checked = false;
  int Group = 0;
};

class RadioGroup : public Control {
 public:
  RadioGroup(Form& f, std::string name, std::string caption = {})
      : Control(f, std::move(name), Kind::RadioGroup), Caption(std::move(caption)) {}
  std::string Caption;
  Strings Items;
  int ItemIndex = -1;
  int Columns = 1;
};

class ComboBox : public Control {
 public:
  enum class Styles { DropDown, DropDownList };
  ComboBox(Form& f, std::string name) : Control(f, std::move(name), Kind::ComboBox) {}
  Strings Items;
  int ItemIndex = -1;
  std::string Text;      // the edit part; follows ItemIndex in a drop-down list
  Styles Style = Styles::DropDownList;
  int MaxLength = 0;
  bool DroppedDown = false;
  int DropDownCount = 8;
  // The text a drop-down list shows: its selected line.
  std::string Current() const;
};

class ListBox : public Control {
 public:
  ListBox(Form& f, std::string name) : Control(f, std::move(name), Kind::ListBox) {}
  Strings Items;
  int ItemIndex = -1;
  bool MultiSelect = false;
  int TopIndex = 0;
  // Lines whose item data is non-zero are drawn with MarkedFont (a marked list).
  bool ShowMarks = false;
  ui::Font MarkedFont{.Bold = true};
  bool Selected(int i) const;
  void SetSelected(int i, bool on);
  int SelCount() const;
  void ClearSelection();

 protected:
  ListBox(Form& f, std::string name, Kind k) : Control(f, std::move(name), k) {}

 private:
  std::vector<bool> selected_;
};

class StringGrid : public Control {
 public:
  StringGrid(Form& f, std::string name) : Control(f, std::move(name), Kind::StringGrid) {}
  int ColCount() const { return cols_; }
  int RowCount() const { return rows_; }
  void SetColCount(int n);
  void SetRowCount(int n);
  int FixedCols = 1;
  int FixedRows = 1;
  int Col = 1;
  int Row = 1;
  bool Editing = false;   // cells can be typed into
  std::vector<int> ColWidths;  // pixels; missing or 0 means the default width
  int DefaultColWidth = 64;
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& s);
  uint64_t Revision() const { return revision_; }
  // Asked before the current cell moves; clearing `canSelect` keeps it.
  std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
  // After the user changed a cell's text.
  std::function<void(int col, int row, const std::string& value)> OnSetEditText;

 private:
  int cols_ = 5;
  int rows_ = 5;
  std::vector<std::string> cells_ = std::vector<std::string>(25);
  uint64_t revision_ = 0;
};

class Memo : public Control {
 public:
  Memo(Form& f, std::string name) : Control(f, std::move(name), Kind::Memo) {}
  Strings Lines;
  bool ReadOnly = false;
  bool WordWrap = true;
  int MaxLength = 0;
};

// Group box and panel: a captioned frame or a plain area holding a layout of its own.
class GroupBox : public Control {
 public:
  GroupBox(Form& f, std::string name, std::string caption = {});
  ~GroupBox() override;
  std::string Caption;
  ui::Layout& Layout() { return *layout_; }

 protected:
  GroupBox(Form& f, std::string name, Kind k, std::string caption);

 private:
  std::unique_ptr<ui::Layout> layout_;
};

class Panel : public GroupBox {
 public:
  Panel(Form& f, std::string name, std::string caption = {})
      : GroupBox(f, std::move(name), Kind::Panel, std::move(caption)) {}
};

class PageControl;

class TabSheet : public GroupBox {
 public:
  TabSheet(PageControl& pc, std::string name, std::string caption);
  bool TabVisible = true;
  PageControl& Pages() { return pc_; }

 private:
  PageControl& pc_;
};

class PageControl : public Control {
 public:
  PageControl(Form& f, std::string name) : Control(f, std::move(name), Kind::PageControl) {}
  const std::vector<TabSheet*>& Sheets() const { return sheets_; }
  int ActivePageIndex = 0;
  TabSheet* ActivePage() const;
  void SetActivePage(TabSheet& t);

 private:
  friend class TabSheet;
  std::vector<TabSheet*> sheets_;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Form& f, std::string name) : Control(f, std::move(name), Kind::ProgressBar) { TabStop = false; }
  int Min = 0;
  int Max = 100;
  int Position = 0;
  bool Focusable() const override { return false; }
};

class Image : public Control {
 public:
  Image(Form& f, std::string name) : Control(f, std::move(name), Kind::Image) { TabStop = false; }
  std::string FileName;   // picture file (PNG, BMP, JPEG); Windows-1250 path
  bool Stretch = false;
  bool Focusable() const override { return false; }
};

// Drawing surface of a paint box. Coordinates are pixels of the box, origin top left.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetFont(const ui::Font& f) = 0;
  virtual void SetPen(int32_t color, int width = 1) = 0;   // color 0xRRGGBB; a solid pen
  enum class PenStyle { Solid, Dot };
  // The lines drawn after it solid or dotted (a printed calendar's guide lines); a canvas that
  // cannot dot them draws them solid.
  virtual void SetPenStyle(PenStyle) {}
  virtual void SetBrush(int32_t color) = 0;               // -1: no fill
  virtual void TextOut(int x, int y, const std::string& text) = 0;  // y is the top of the text
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;  // pen outline, brush fill
  virtual void FillRect(int x1, int y1, int x2, int y2) = 0;   // brush only
};

// An area the window paints itself (the print preview's page). OnPaint is called whenever the
// backend needs the picture; Invalidate asks for a new one after the content changed.
class PaintBox : public Control {
 public:
  PaintBox(Form& f, std::string name) : Control(f, std::move(name), Kind::PaintBox) {}
  std::function<void(Canvas&)> OnPaint;
  std::function<void(int x, int y)> OnMouseDown;
  // Names a painter the Qt backend registered for this box (uiqt::RegisterPainter); when one is
  // registered it paints instead of OnPaint.
  std::string Custom;
  void Invalidate() { ++revision_; }
  uint64_t Revision() const { return revision_; }

 private:
  uint64_t revision_ = 0;
};

class MenuItem;

class MainMenu : public Control {
 public:
  MainMenu(Form& f, std::string name);
  const std::vector<MenuItem*>& Items() const { return items_; }

 private:
  friend class MenuItem;
  std::vector<MenuItem*> items_;
};

// A menu item under the main menu or under another item. Caption "-" is a separator.
class MenuItem : public Control {
 public:
  MenuItem(MainMenu& menu, std::string name, std::string caption, std::string shortCut = {});
  MenuItem(MenuItem& parent, std::string name, std::string caption, std::string shortCut = {});
  std::string Caption;
  std::string ShortCut;   // "Ctrl+N", "F2", ...
  bool Checked = false;
  const std::vector<MenuItem*>& Items() const { return items_; }
  MenuItem* ParentItem() const { return parentItem_; }
  bool Focusable() const override { return false; }

 private:
  std::vector<MenuItem*> items_;
  MenuItem* parentItem_ = nullptr;
};

}  // namespace ui
