#pragma once
// Declarative binding of a data-entry window's controls to the fields of a record, each with its
// storing rule, used in both directions: Show puts the record into the controls, Store takes the
// controls back into the record. A window declares its fields once, in its constructor:
//
//   kotes_.Check(CBbesor, &CONFIGtype::besor)
//         .Index(CBtavdij, &CONFIGtype::tavdij)
//         .Trimmed(ETEAOR, &CONFIGtype::teaor, 10);
//
// Store checks every field before it changes any: a checked number that does not read is told
// in a message naming its field, and the record is left as it was.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/Controls.h"
#include "ui/Messages.h"

namespace ui {

// The storing rules of texts; plain functions so that tests and other windows reach them.
namespace binding {
// Cut to `capacity` and padded with blanks to it.
std::string Padded(const std::string& text, int capacity);
// Blanks at both ends removed, cut to `capacity`.
std::string Trimmed(const std::string& text, int capacity);
// What a masked edit shows for a stored text: the text, or the mask's empty form (its literals
// in place) when nothing is stored.
std::string MaskShown(const std::string& stored, const std::string& editMask);
// A list index to show: a stored value outside the list shows as the first item.
int ShownIndex(int64_t stored, const Strings& items);
}  // namespace binding

// Reads a typed whole number within the given bounds; false when it is not one or does not fit.
// The window passes the program's one checked number reader.
using NumberReader = std::function<bool(const std::string& text, int64_t min, int64_t max, int64_t& value)>;

// Reads a typed text into a value: an empty text with the value set, or the message refusing
// the text. The window passes the program's one checked reader, which names the field.
using DecimalReader = std::function<std::string(const std::string& text, double& value)>;

template <class R>
class FieldBinding {
 public:
  // A flag, or a number that holds `on` when ticked and 0 when not.
  template <class M>
  FieldBinding& Check(CheckBox& c, M R::*field, M on = static_cast<M>(1)) {
    Add([&c, field, on](const R& r) { c.Checked = r.*field == on; },
        [&c, field, on](R& r) { r.*field = c.Checked ? on : static_cast<M>(0); });
    return *this;
  }
  // The position in the list; with `codes`, item i stands for codes[i] (an unknown stored code
  // shows as the first item).
  template <class M>
  FieldBinding& Index(ComboBox& c, M R::*field, std::vector<int64_t> codes = {}) {
    Add(
        [&c, field, codes](const R& r) {
          if (codes.empty()) {
            c.ItemIndex = binding::ShownIndex(static_cast<int64_t>(r.*field), c.Items);
            return;
          }
          c.ItemIndex = 0;
          for (size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == static_cast<int64_t>(r.*field)) c.ItemIndex = static_cast<int>(i);
        },
        [&c, field, codes](R& r) {
          const int i = c.ItemIndex < 0 ? 0 : c.ItemIndex;
          const int64_t v = codes.empty() ? i : (static_cast<size_t>(i) < codes.size() ? codes[i] : codes[0]);
          r.*field = static_cast<M>(v);
        });
    return *this;
  }
  // The edit shows the text without the padding.
  FieldBinding& Padded(Edit& e, std::string R::*field, int capacity) {
    Add([&e, field, capacity](const R& r) { e.Text = binding::Trimmed(r.*field, capacity); },
        [&e, field, capacity](R& r) { r.*field = binding::Padded(e.Text, capacity); });
    return *this;
  }
  FieldBinding& Trimmed(Edit& e, std::string R::*field, int capacity) {
    Add([&e, field, capacity](const R& r) { e.Text = binding::Trimmed(r.*field, capacity); },
        [&e, field, capacity](R& r) { r.*field = binding::Trimmed(e.Text, capacity); });
    return *this;
  }
  // The text as the masked edit holds it, literals included.
  FieldBinding& MaskText(Edit& e, std::string R::*field) {
    Add([&e, field](const R& r) { e.Text = binding::MaskShown(r.*field, e.EditMask); },
        [&e, field](R& r) { r.*field = e.Text; });
    return *this;
  }
  // A typed whole number within [min, max]; `caption` names the field in the message.
  template <class M>
  FieldBinding& Number(Edit& e, M R::*field, std::string caption, NumberReader read, int64_t min, int64_t max) {
    Add([&e, field](const R& r) { e.Text = std::to_string(r.*field); },
        [&e, field, read, min, max](R& r) {
          int64_t v = 0;
          read(e.Text, min, max, v);
          r.*field = static_cast<M>(v);
        },
        [&e, caption, read, min, max]() -> std::string {
          int64_t v = 0;
          if (read(e.Text, min, max, v)) return {};
          return "A(z) \"" + caption + "\" mezőbe " + std::to_string(min) + " és " + std::to_string(max) +
                 " közötti egész számot írjon!";
        });
    return *this;
  }

  // A typed amount or percentage, shown by `show` and read by `read`.
  template <class M>
  FieldBinding& Decimal(Edit& e, M R::*field, std::function<std::string(double)> show, DecimalReader read) {
    Add([&e, field, show](const R& r) { e.Text = show(static_cast<double>(r.*field)); },
        [&e, field, read](R& r) {
          double v = 0;
          read(e.Text, v);
          r.*field = static_cast<M>(v);
        },
        [&e, read]() -> std::string {
          double v = 0;
          return read(e.Text, v);
        });
    return *this;
  }
  // The text as the masked edit holds it, stored only when `check` accepts it.
  FieldBinding& CheckedText(Edit& e, std::string R::*field, TextCheck check) {
    Add([&e, field](const R& r) { e.Text = binding::MaskShown(r.*field, e.EditMask); },
        [&e, field](R& r) { r.*field = e.Text; }, [&e, check]() { return check(e.Text); });
    return *this;
  }

  void Show(const R& r) const {
    for (const Field& f : fields_) f.show(r);
  }
  // False, with the first field's message shown, when a field does not check; `r` is then
  // unchanged.
  bool Store(R& r) const {
    if (!Check()) return false;
    for (const Field& f : fields_) f.store(r);
    return true;
  }
  // The checks of Store alone, for a window that checks everything before it asks its questions.
  bool Check() const {
    for (const Field& f : fields_) {
      if (!f.check) continue;
      if (std::string error = f.check(); !error.empty()) {
        ShowMessage(error);
        return false;
      }
    }
    return true;
  }

 private:
  struct Field {
    std::function<void(const R&)> show;
    std::function<void(R&)> store;
    std::function<std::string()> check;
  };
  void Add(std::function<void(const R&)> show, std::function<void(R&)> store,
           std::function<std::string()> check = {}) {
    fields_.push_back({std::move(show), std::move(store), std::move(check)});
  }
  std::vector<Field> fields_;
};

}  // namespace ui
