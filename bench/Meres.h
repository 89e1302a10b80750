#pragma once
// Timing for the benchmark: paired runs of an operation and of its reference (the same files
// read in this process, or the outside tool that does the same job), the median of each, wall
// time and processor time (user + system, the benchmark's own and its children's), and a child
// process for the rows that may crash or run out of memory, so that one bad row never ends the
// whole run.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// One row of the table.
struct Sor {
  std::string muvelet;        // what was timed
  long long n = 0;            // records, employees, files or pages the row works on
  std::string referencia;     // what it is compared with
  std::vector<double> ido;    // seconds of each run of the operation
  std::vector<double> ref;    // seconds of each run of the reference, paired with `ido`
  std::vector<double> cpu;    // processor seconds (user + system) of each run of the operation
  std::vector<double> refCpu; // the same of each run of the reference
  // Page faults (minor and major, the benchmark's own and its children's) of each run of the
  // operation: memory taken fresh, a figure the machine's load does not move.
  std::vector<double> lapHibak;
  std::string hiba;           // set when the operation did not finish ("crashed", ...)
  std::string megjegyzes;     // anything else worth a glance (sizes, memory)
  long csucsMiB = -1;         // peak resident memory of the process while the row ran; -1: unknown
  // The row ran its operation once itself just before timing it (to check what it produces): the
  // untimed first run is that one, not one more.
  bool elsoFutasKesz = false;
};

double Median(std::vector<double> v);
double Most();  // monotonic seconds
double Processzorido();  // user + system seconds of this process and its waited-for children
long long LapHibak();    // page faults so far of this process and its waited-for children

// How many times a row runs, and the time after which it stops repeating (a slow row is measured
// fewer times instead of holding the whole run up).
struct Ismetles {
  int futasok = 5;
  double keret = 8.0;
  // A row past the frame still runs this many times (as far as `futasok` asks): one run of a large
  // office is no figure to set beside a small office's median.
  int legkevesebb = 3;
  // A row whose runs are short runs again until its operation's runs together take `legalabb`
  // seconds, up to `legtobb` runs, within `keret`: a row of a few milliseconds timed once or twice
  // gives a median that is mostly noise, and its growth factor with it.
  double legalabb = 0.2;
  int legtobb = 21;
  // A row in a child process is stopped after this long: a sort gone quadratic on a million
  // records would otherwise hold the run up for hours before its stack runs out.
  double gyerekKorlat = 120.0;
  // Every timed run, the operation's and the reference's, starts with the processor's caches
  // emptied, as an operation a clerk starts meets them. Kept warm, a small office's files stay in
  // the cache from one repeated run to the next while a large office's do not, and the growth
  // factors would measure the cache instead of the program. --warm keeps them.
  bool hideg = true;
  // --busy-disk: the references of the rows that write files do the durable work of a set of
  // files directly: the files written beside under work names, flushed by the cheaper way for
  // their number (as a set is: each file and its folder, or one flush of the file system), renamed
  // in under names new to a folder of their own (no old version removed) and the folder flushed.
  bool tartosPadlo = false;
};

// The resident memory the cache emptying holds (a buffer larger than the last-level cache), left
// out of every memory figure the benchmark prints.
long HidegPufferKiB();
Ismetles& Ismetlesek();

// Runs `elotte` (untimed), then the operation and the reference, alternately, until the
// repetitions or the time allowance are used up. Every run of the operation starts where a menu
// item of the program starts: what was kept of the files let go, the memory freed handed back and
// the headless screen's log emptied (untimed), so that a repeated run does not find what the run
// before it kept. The first run of the operation and of the reference starts the same way and is
// not timed, so that a row is timed alike at every size: a run that is the process's first pays
// for things later runs do not, and a large office's row may be timed once where a small one's is
// timed many times. A failure, in the first run too, marks the row instead of ending the benchmark.
void Meres(Sor& s, const std::function<void()>& muvelet, const std::function<void()>& referencia,
           const std::function<void()>& elotte = {});

// The same in a child process with the address space limited to `memoriaMiB` (0: no limit).
// A child killed by a signal, failing with an exception or stopped at the time limit before
// it finished one run leaves the row marked instead; the child's peak memory above the
// parent's is noted on the row. The time limit holds for the untimed first run and again, from
// its end, for the timed runs.
void MeresGyerekben(Sor& s, const std::function<void()>& muvelet, const std::function<void()>& referencia,
                    const std::function<void()>& elotte = {}, long memoriaMiB = 0);

// The memory this process still holds once freed memory is handed back: what stays resident
// between rows (caches, windows, kept indexes), so that a build-up along a run shows.
long RezidensMiBTrimUtan();

// Runs an outside program with its output thrown away (no shell); `mappa` is its current folder
// when given, `env` extra "NAME=value" settings; `hibakimenet` keeps its standard error.
// Throws when it cannot start or fails. `megszakitva`, asked whenever a signal breaks the wait,
// stops the program when it says so (the caller's handler of the signal set without SA_RESTART).
void Futtat(const std::vector<std::string>& argv, const std::string& mappa = {},
            const std::vector<std::string>& env = {}, bool hibakimenet = false,
            const std::function<bool()>& megszakitva = {});
// Reads the files whole in this process, as a reference that pays no process start: what an
// operation costs beyond reading what it reads.
void Cat(const std::vector<std::string>& fajlok);
// Writes as many bytes as each of `fajlok` holds into a file of the same name in `mappa`, one
// call a file (a file over 8 MiB in calls of 8 MiB, so that the floor's memory does not grow with
// the output): the floor of writing an operation's output.
void Irasok(const std::string& mappa, const std::vector<std::pair<std::string, uintmax_t>>& fajlok);
// The floor of an operation's work as a reference: the files it reads read whole, and as many
// bytes as each file it writes holds once the operation has run written into a file of the
// benchmark's own, one call a file (a folder in `ir`: every file in it, written beside and renamed
// in, with one flush of the folder, as a set of files is committed). The sizes are taken at
// the reference's first run, which follows the operation's first.
std::function<void()> Padlo(std::vector<std::string> olvas, std::vector<std::string> ir);

// Waits for what the last operation left to run after it returned (the old versions of a large
// set of files removed in a thread of their own), so that the next run does not pay for it; the
// seconds waited.
double HatterMunkaBevarasa();

}  // namespace bench
