#pragma once
// What a person does beyond the keys and clicks of ui/Headless.h: a paste from the clipboard and
// an Alt letter.
#include <string>

#include "ui/Controls.h"
#include "ui/Form.h"

namespace ui::headless {

// Pastes `text` over the whole text of an edit, an editable combo box or a memo (whose lines it
// splits at line breaks), as the clipboard brings it: no key events, control bytes and all;
// `kodlaponKivul` is what the desktop says of characters the code page could not hold.
void Paste(Control& c, const std::string& text, bool kodlaponKivul = false);
// Alt and the letter a button's caption marks ("&Rögzítés": 'r'): the button acts with the focus
// left where it is, as on a desktop.
void AltKey(Form& f, char letter);

}  // namespace ui::headless
