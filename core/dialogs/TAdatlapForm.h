#pragma once
// The base of the record sheets: Enter moves to the next field (Shift+Enter to the previous one),
// Esc cancels as the cancel button does, and a sheet that asks before storing asks "Rögzíthetem?".
#include <functional>
#include <string>

#include "core/files/RekordMuveletek.h"
#include "ui/Form.h"

class TAdatlapForm : public ui::Form {
 protected:
  explicit TAdatlapForm(const std::string& name);

  // What the sheet's cancel button does.
  virtual void Megse() = 0;
  // True when the sheet may store: at once, or on a Yes to "Rögzíthetem?" when `rogzitesKerdes`.
  bool Rogzitheto() const;

  bool rogzitesKerdes = false;

 private:
  void AdatlapBillentyu(int& key, ui::Shift shift);
};

// The write-back of a record a sheet read earlier (`OlvasottRekord`), for every sheet that stores a
// whole record: `iras` makes one attempt (`RekordVisszairas` under the file's lock). A record
// another workstation changed meanwhile is named (`targy`, "A jogviszony") with the question whether
// the typed changes go onto the fresh version; one removed meanwhile is told. In both cases nothing
// is written unless agreed, the typing stays in the sheet to be stored again or dropped with
// "Mégse", and the result is false.
bool AdatlapVisszairas(const std::string& targy, const std::function<VisszairasEredmeny()>& iras,
                       const std::function<void()>& frissetVallalja);
template <class R>
bool AdatlapVisszairas(const std::string& targy, OlvasottRekord<R>& o, const std::function<VisszairasEredmeny()>& iras) {
  return AdatlapVisszairas(targy, iras, [&o] { o.varhato = o.friss; });
}
// The texts of the two cases, for the sheets' tests.
std::string ValtozottKerdes(const std::string& targy);
std::string EltuntUzenet(const std::string& targy);
