#pragma once
// Texts are checked where they enter the data: every record write of a sheet or an append refuses
// a text field that the one rule of stored texts (`ui::SzovegHiba`) refuses, however the text got
// there — a window, a paste, an import or the program's own code — and writes nothing.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/Record.h"

// A record write refused for a text it would have stored: the message names the field and the
// file, and says that nothing was written.
class SzovegTarolasHiba : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws SzovegTarolasHiba for the first text field of `uj` (the record's bytes, laid out by
// `mezok`) that the rule refuses. With `regi` (the record the write replaces) only the text fields
// the write changes are checked: a text a file already holds from before the rule is never the
// reason another field cannot be saved. Fields that are not texts are bytes, never checked.
void TarolhatoSzovegek(const std::vector<rec::FieldInfo>& mezok, const uint8_t* uj, const uint8_t* regi,
                       const std::string& fajl);

// The same for a whole record `r` of the file at `fajl`, as an append would store it: a writer
// that takes a number or writes a log line before its append asks this first, so a refused text
// uses up nothing.
template <class R>
void TarolhatoRekord(const R& r, const std::string& fajl) {
  const auto b = r.ToBytes();
  TarolhatoSzovegek(R::layout().fields(), b.data(), nullptr, fajl);
}
