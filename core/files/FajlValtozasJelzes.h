#pragma once
// Who hears that the file layer changed a file: the usage log, which gives an act of a window
// that changed the company's or the office's data and wrote no line of its own a line, so that
// no window has to remember to log its writes. The layer tells every change it makes: record
// writes, appends, truncations, deletions, files rewritten whole, sets of files and changes of
// several files committed. The listener decides which of them are data (the catalogue's).
//
// A listener collects while an act runs; each start and end of a collection gives it a new
// number (`kor`). A record file tells its change once a number, so a loop of writes over one file
// costs a comparison a record and builds no path. No collection, no telling (`kor` 0).
#include <cstdint>
#include <string>

struct FajlValtozasFigyeles {
  uint64_t kor = 0;
  void (*figyelo)(const std::string& utvonal) = nullptr;
};
inline FajlValtozasFigyeles fajlValtozasFigyeles;

// Tells the listener that the file at `utvonal` changed (or was replaced, or its new version
// renamed in), while one collects.
inline void FajlValtozott(const std::string& utvonal) {
  if (fajlValtozasFigyeles.kor != 0 && fajlValtozasFigyeles.figyelo) fajlValtozasFigyeles.figyelo(utvonal);
}
