#pragma once
// The lines of a form-filler import file: one form field per line, "<id>=<value>" or
// "<id>[<page>]=<value>", single-byte Windows-1250 text with CR LF after every line.
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/TextFile.h"
#include "core/text/QFuggvenyekUnit.h"

// The format has no escaping: a CR or LF inside a value would start a new line of its own, and
// the form filler would read it as a field. Control bytes are therefore dropped from every value;
// every other byte, trailing blanks included, is written as stored.
std::string ImportErtek(const std::string& ertek);

// Value forms of the fields.
std::string AdoszamErtek(const std::string& adoszam);  // "12345678-1-12" -> "12345678112"
std::string DatumErtek(const std::string& datum);      // "2015.03.31" -> "20150331"
std::string OsszegErtek(int64_t osszeg);               // whole number, "-" when negative

// The sheet-line work file "MLISTA.TXT": the sheet routines append their field lines to it and
// the sink counts them, so the header's line count always matches what the file holds.
class SorIro {
 public:
  void Assign(const std::string& path) { fajl_.Assign(path); }
  const std::string& Path() const { return fajl_.Path(); }
  bool IsOpen() const { return fajl_.IsOpen(); }

  void Rewrite();  // empties the file and sets the count to 0
  void Mezo(int azonosito, const std::string& ertek);
  void Mezo(int azonosito, int lap, const std::string& ertek);  // dynamic page field
  void Close() { fajl_.Close(); }

  int sor() const { return sor_; }  // field lines written since Rewrite

 private:
  void Sor(const std::string& sor);
  TextFile fajl_;
  int sor_ = 0;
};

