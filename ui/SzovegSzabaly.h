#pragma once
// The one rule of what a text field may hold, asked wherever a text could go on to be stored.
//
// A field is checked when the focus leaves it (ExitRefusal), but a save by Alt and a button's
// letter, or by Enter reaching the default button, leaves no field: so every writing act of a
// window first checks all its text fields, whatever key, button or paste got the text there.
// Edits, editable combo boxes and memos (a memo keeps its line breaks) follow the same rule.
#include <string>

#include "ui/Controls.h"
#include "ui/Form.h"

namespace ui {

// The one rule of what a stored text may hold, whoever stores it (a window, the record write, an
// import): no control byte and no character outside the code page. `mezo` begins the message and
// names the field ("A(z) \"Név\" mező"); `kodlaponKivul`: the desktop could not hold some of the
// characters (a text from outside marks each with `platform::kKodlaponKivul` itself); `titkos`:
// the text is not to be shown, not even in part. Empty when the text may be stored.
std::string SzovegHiba(const std::string& mezo, const std::string& text, bool kodlaponKivul, bool titkos = false);

// The refusal of the text `c` holds (an edit, an editable combo box or memo the person can
// type into); empty when it may be stored, or when `c` takes no typed text.
std::string TextRefusal(const Control& c);

// The first text field of `f` the person can reach whose text the rule refuses, the field the
// person is in first; nullptr, with `refusal` empty, when every one may be stored.
Control* RefusedTextField(const Form& f, std::string& refusal);

// Whether every text field of `f` may be stored; false, with the field's message shown once and
// the person put in that field, when one may not. Every writing act asks it first.
bool SzovegekTarolhatok(Form& f);

// The desktop's word on a combo box's or memo's text (an edit keeps its own `KodlaponKivul`):
// some of its characters had no place in the code page and stand in it as '?'.
void KodlaponKivulJelzes(const Control& c, bool kivul);
bool KodlaponKivulVan(const Control& c);
// A window going away forgets what was said of its controls.
void KodlaponKivulFelejtes(const Form& f);

}  // namespace ui
