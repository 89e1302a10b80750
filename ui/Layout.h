#pragma once
// Declarative window layout. Each window declares once, in its constructor, how its controls
// stand: columns of rows, label+field pairs, grid cells and a button row. The Qt backend turns
// the declaration into form/grid/box layouts, so alignment, tab order and sizes come from one
// place; the headless backend ignores it apart from the containers' parentage.
//
//   auto& l = Layout();                      // the window's root: a column
//   l.Fields().Field("Adószám:", EAdoszam)   // labels aligned, fields aligned
//             .Field(LNev, ENev);
//   l.Add(Lista, 1);                          // stretches with the window
//   l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Control;
class Label;

class Layout {
 public:
  enum class Kind { Column, Row, Fields, Grid, Buttons };

  struct Item {
    Control* control = nullptr;        // a control, or
    std::unique_ptr<Layout> box;       // a nested layout, or neither: a stretching gap
    Control* label = nullptr;          // Fields: the label control of the row
    std::string text;                  // Fields: a plain caption; Grid: a plain text cell
    int row = 0, col = 0, rowSpan = 1, colSpan = 1;  // Grid
    int stretch = 0;
  };

  explicit Layout(Kind k, Control* container = nullptr) : kind_(k), container_(container) {}
  Kind GetKind() const { return kind_; }
  const std::vector<Item>& Items() const { return items_; }

  // A control; `stretch` > 0 lets it take the spare room along the layout's direction.
  Layout& Add(Control& c, int stretch = 0);
  // Fields: a row of a caption and its field (the label's FocusControl is set to the field).
  Layout& Field(Label& label, Control& field);
  Layout& Field(const std::string& caption, Control& field);
  // A field with no caption, aligned with the other fields.
  Layout& Field(Control& field);
  // Grid cells; a plain text cell takes a caption.
  Layout& Cell(int row, int col, Control& c, int rowSpan = 1, int colSpan = 1);
  Layout& Cell(int row, int col, const std::string& text, int rowSpan = 1, int colSpan = 1);
  Layout& Cell(int row, int col, Layout::Kind k, Layout** nested, int rowSpan = 1, int colSpan = 1);
  // Nested layouts; each returns the new one.
  Layout& Row(int stretch = 0);
  Layout& Column(int stretch = 0);
  Layout& Fields(int stretch = 0);
  Layout& Grid(int stretch = 0);
  // A row of buttons, aligned right.
  Layout& Buttons();
  // A gap that takes the spare room.
  Layout& Stretch(int factor = 1);

 private:
  Layout& Nested(Kind k, int stretch);
  void Adopt(Control& c);
  // A new item of control `c` (none: a gap or a text), adopted into the container.
  Item& Elem(Control* c);
  // A new grid cell of control `c` (none: a text or a nested layout).
  Item& Cella(Control* c, int row, int col, int rowSpan, int colSpan);
  Kind kind_;
  Control* container_;
  std::vector<Item> items_;
};

}  // namespace ui
