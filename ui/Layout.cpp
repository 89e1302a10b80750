#include "ui/Layout.h"

#include "ui/Controls.h"

namespace ui {

void Layout::Adopt(Control& c) {
  if (container_ && &c != container_) c.SetParent(container_);
}

Layout::Item& Layout::Elem(Control* c) {
  if (c) Adopt(*c);
  Item& it = items_.emplace_back();
  it.control = c;
  return it;
}

Layout::Item& Layout::Cella(Control* c, int row, int col, int rowSpan, int colSpan) {
  Item& it = Elem(c);
  it.row = row;
  it.col = col;
  it.rowSpan = rowSpan;
  it.colSpan = colSpan;
  return it;
}

Layout& Layout::Add(Control& c, int stretch) {
  Elem(&c).stretch = stretch;
  return *this;
}

Layout& Layout::Field(Label& label, Control& field) {
  Adopt(label);
  Elem(&field).label = &label;
  if (!label.FocusControl) label.FocusControl = &field;
  return *this;
}

Layout& Layout::Field(const std::string& caption, Control& field) {
  Elem(&field).text = caption;
  return *this;
}

Layout& Layout::Field(Control& field) { return Field(std::string(), field); }

Layout& Layout::Cell(int row, int col, Control& c, int rowSpan, int colSpan) {
  Cella(&c, row, col, rowSpan, colSpan);
  return *this;
}

Layout& Layout::Cell(int row, int col, const std::string& text, int rowSpan, int colSpan) {
  Cella(nullptr, row, col, rowSpan, colSpan).text = text;
  return *this;
}

Layout& Layout::Cell(int row, int col, Layout::Kind k, Layout** nested, int rowSpan, int colSpan) {
  Item& it = Cella(nullptr, row, col, rowSpan, colSpan);
  it.box = std::make_unique<Layout>(k, container_);
  if (nested) *nested = it.box.get();
  return *this;
}

Layout& Layout::Nested(Kind k, int stretch) {
  Item& it = Elem(nullptr);
  it.box = std::make_unique<Layout>(k, container_);
  it.stretch = stretch;
  return *it.box;
}
Layout& Layout::Row(int stretch) { return Nested(Kind::Row, stretch); }
Layout& Layout::Column(int stretch) { return Nested(Kind::Column, stretch); }
Layout& Layout::Fields(int stretch) { return Nested(Kind::Fields, stretch); }
Layout& Layout::Grid(int stretch) { return Nested(Kind::Grid, stretch); }
Layout& Layout::Buttons() { return Nested(Kind::Buttons, 0); }

Layout& Layout::Stretch(int factor) {
  Elem(nullptr).stretch = factor;
  return *this;
}

}  // namespace ui
