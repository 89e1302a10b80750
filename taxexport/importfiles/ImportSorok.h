#pragma once
// The lines of a form-filler import file: one form field per line, "<id>=<value>" or
// "<id>[<page>]=<value>", single-byte Windows-1250 text with CR LF after every line.
#include <cstdint>
#include <string>
#include <vector>

#include "core/text/QFuggvenyekUnit.h"

// The format has no escaping: a CR or LF inside a value would start a new line of its own, and
// the form filler would read it as a field. Control bytes are therefore dropped from every value.
// The typographic signs Windows-1250 keeps at 0x80..0x9F, which the form filler's Latin-2 fields
// do not hold, are written in their plain form: en and em dash "-", curly quotes '"' and "'",
// "..." for the ellipsis, "EUR" for the euro sign, "*" for bullet and dagger, "%" for per mille,
// "TM", "<" and ">"; the letters there (Š, Ś, Ť, Ž, Ź and their small forms) stay. Every other
// byte, trailing blanks included, is written as stored.
std::string ImportErtek(const std::string& ertek);

// Value forms of the fields.
std::string AdoszamErtek(const std::string& adoszam);  // "12345678-1-12" -> "12345678112"
std::string DatumErtek(const std::string& datum);      // "2015.03.31" -> "20150331"
std::string OsszegErtek(int64_t osszeg);               // whole number, "-" when negative

// The sheet lines of one import file ("MLISTA.TXT" by name): the sheet routines add their field
// lines and the sink counts them, so the header's line count always matches the lines. They are
// kept in memory: an export of every employee made a work file, wrote, read back and removed it
// for each of them.
class SorIro {
 public:
  void Assign(const std::string& path) { path_ = path; }
  const std::string& Path() const { return path_; }
  bool IsOpen() const { return nyitva_; }

  void Rewrite();  // empties the lines and sets the count to 0
  void Mezo(int azonosito, const std::string& ertek);
  void Mezo(int azonosito, int lap, const std::string& ertek);  // dynamic page field
  void Close() { nyitva_ = false; }

  int sor() const { return static_cast<int>(sorok_.size()); }  // field lines written since Rewrite
  const std::vector<std::string>& Sorok() const { return sorok_; }

 private:
  void Sor(std::string sor);
  std::string path_;
  std::vector<std::string> sorok_;
  bool nyitva_ = false;
};

