#pragma once
// The data-file layer: the open-or-create algorithm every `<FILE>nyitas` routine runs, the
// one-record settings files, and the program-wide result of the last open attempt.
#include <functional>
#include <string>

#include "core/files/RecordFile.h"

// Result code of the last open attempt made by an open-or-create routine (0 once it returns).
extern int IOEredmeny;

// How an open that does not succeed at once is retried: first a burst of immediate attempts
// (a passing sharing conflict with another workstation), then attempts with a pause until the
// time limit, after which the open ends in an IoError instead of waiting for ever.
struct OpenRetryPolicy {
  int azonnaliProbak = 20;
  int idokorlatMs = 3000;
  int szunetMs = 50;
};
OpenRetryPolicy& OpenRetry();

// Runs `attempt` with that patience until it returns 0 or `stop(code)` says the code is final;
// returns the last code when the patience runs out.
int RetryPatiently(const std::function<int()>& attempt, const std::function<bool(int)>& stop);

// Opens the assigned file of `f` for shared reading and writing; a missing file is created
// empty, or, with `elsoRekord`, whole with the default record of a one-record settings file
// (see CreateWithRecords), then opened. A settings file shorter than its record is made anew
// from the defaults like a missing one, with a message naming it. A file is never created in a
// folder that does not exist. A file of the company holds the company's shared lock while it
// is open (CompanyLock.h). `eredmeny` holds the code of the last attempt (0 on return). Leaves
// the file open at record 0.
void OpenOrCreate(RecordFile& f, int& eredmeny,
                          const std::function<void(RecordFile&)>& elsoRekord = {});
inline void OpenOrCreate(RecordFile& f) { OpenOrCreate(f, IOEredmeny); }

// Opener of a one-record settings file: a new file gets the type's default record.
template <class R>
void OpenSettingsFile(RecordFile& f, R& buffer, void (*alapertek)()) {
  OpenOrCreate(f, IOEredmeny, [&](RecordFile& uj) {
    alapertek();
    uj.Write(buffer);
  });
}

// Creates the file `path` holding what `fill` writes (settings defaults, a counter's start):
// written beside under a work name, flushed to the disk and renamed in, the folder flushed
// after, so the file exists whole or not at all.
void CreateWithRecords(const std::string& path, int recordSize, const std::function<void(RecordFile&)>& fill);
// The same, made only where the file is not there: false, and the file left as it stands, when it
// is (a colleague's made meanwhile is read, never emptied).
bool CreateWithRecordsIfAbsent(const std::string& path, int recordSize, const std::function<void(RecordFile&)>& fill);

// Opens an existing file for reading with the same patience as the openers, never creating
// it. Returns false (file closed) when the file does not exist.
bool OpenExisting(RecordFile& f);

// When the open company file `ceges` holds no records and the central file exists, copies every
// central record into it in order, then reopens it.
void SeedFromCentralFile(RecordFile& ceges, const std::string& kozpontiUtvonal);
