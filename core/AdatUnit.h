#pragma once
// The data-file layer: the open-or-create algorithm every `<FILE>nyitas` routine runs, the
// one-record settings files, and the program-wide result of the last open attempt.
#include <functional>
#include <string>

#include "core/RecordFile.h"

// Result code of the last open attempt made by an open-or-create routine (0 once it returns).
extern int IOEredmeny;

// How an open that does not succeed at once is retried: first a burst of immediate attempts
// (a passing sharing conflict with another workstation), then attempts with a pause until the
// time limit, after which the open ends in an IoError instead of waiting for ever.
struct NyitasiTurelem {
  int azonnaliProbak = 20;
  int idokorlatMs = 3000;
  int szunetMs = 50;
};
NyitasiTurelem& NyitasTurelem();

// Runs `attempt` with that patience until it returns 0 or `stop(code)` says the code is final;
// returns the last code when the patience runs out.
int TurelmesProbalkozas(const std::function<int()>& attempt, const std::function<bool(int)>& stop);

// Opens the assigned file of `f` for shared reading and writing; a missing file is created
// empty (and `elsoRekord` writes the default record of a one-record settings file into it),
// then opened. A file is never created in a folder that does not exist. `eredmeny` holds the
// code of the last attempt (0 on return). Leaves the file open at record 0.
void NyitasVagyLetrehozas(RecordFile& f, int& eredmeny,
                          const std::function<void(RecordFile&)>& elsoRekord = {});
inline void NyitasVagyLetrehozas(RecordFile& f) { NyitasVagyLetrehozas(f, IOEredmeny); }

// Opener of a one-record settings file: a new file gets the type's default record.
template <class R>
void BeallitasFajlNyitas(RecordFile& f, R& buffer, void (*alapertek)()) {
  NyitasVagyLetrehozas(f, IOEredmeny, [&](RecordFile& uj) {
    alapertek();
    uj.Write(buffer);
  });
}

// Opens an existing file for reading with the same patience as the openers, never creating
// it. Returns false (file closed) when the file does not exist.
bool MeglevoNyitasa(RecordFile& f);

// When the open company file `ceges` holds no records and the central file exists, copies every
// central record into it in order, then reopens it.
void KozpontiFajlbolToltes(RecordFile& ceges, const std::string& kozpontiUtvonal);
