#include "ui/Layout.h"

#include "ui/Controls.h"

namespace ui {

void Layout::Adopt(Control& c) {
  if (container_ && &c != container_) c.SetParent(container_);
}

Layout& Layout::Add(Control& c, int stretch) {
  Adopt(c);
  Item it;
  it.control = &c;
  it.stretch = stretch;
  items_.push_back(std::move(it));
  return *this;
}

Layout& Layout::Field(Label& label, Control& field) {
  Adopt(label);
  Adopt(field);
  if (!label.FocusControl) label.FocusControl = &field;
  Item it;
  it.control = &field;
  it.label = &label;
  items_.push_back(std::move(it));
  return *this;
}

Layout& Layout::Field(const std::string& caption, Control& field) {
  Adopt(field);
  Item it;
  it.control = &field;
  it.text = caption;
  items_.push_back(std::move(it));
  return *this;
}

Layout& Layout::Field(Control& field) { return Field(std::string(), field); }

Layout& Layout::Cell(int row, int col, Control& c, int rowSpan, int colSpan) {
  Adopt(c);
  Item it;
  it.control = &c;
  it.row = row;
  it.col = col;
  it.rowSpan = rowSpan;
  it.colSpan = colSpan;
  items_.push_back(std::move(it));
  return *this;
}

Layout& Layout::Cell(int row, int col, const std::string& text, int rowSpan, int colSpan) {
  Item it;
  it.text = text;
  it.row = row;
  it.col = col;
  it.rowSpan = rowSpan;
  it.colSpan = colSpan;
  items_.push_back(std::move(it));
  return *this;
}

Layout& Layout::Cell(int row, int col, Layout::Kind k, Layout** nested, int rowSpan, int colSpan) {
  Item it;
  it.box = std::make_unique<Layout>(k, container_);
  it.row = row;
  it.col = col;
  it.rowSpan = rowSpan;
  it.colSpan = colSpan;
  Layout* raw = it.box.get();
  items_.push_back(std::move(it));
  if (nested) *nested = raw;
  return *this;
}

Layout& Layout::Nested(Kind k, int stretch) {
  Item it;
  it.box = std::make_unique<Layout>(k, container_);
  it.stretch = stretch;
  Layout* raw = it.box.get();
  items_.push_back(std::move(it));
  return *raw;
}

Layout& Layout::Row(int stretch) { return Nested(Kind::Row, stretch); }
Layout& Layout::Column(int stretch) { return Nested(Kind::Column, stretch); }
Layout& Layout::Fields(int stretch) { return Nested(Kind::Fields, stretch); }
Layout& Layout::Grid(int stretch) { return Nested(Kind::Grid, stretch); }
Layout& Layout::Buttons() { return Nested(Kind::Buttons, 0); }

Layout& Layout::Stretch(int factor) {
  Item it;
  it.stretch = factor;
  items_.push_back(std::move(it));
  return *this;
}

}  // namespace ui
