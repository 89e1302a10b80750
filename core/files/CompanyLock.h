#pragma once
// Several workstations work on one company's files in a shared folder. A sort, a regroup, a
// deletion cascade, the opening of the year or a restore replaces files whole (written beside,
// renamed in); a workstation that still writes into the replaced file would lose its record
// without any error. So the company is locked as a whole:
//
// - The lock lives in the lock file "SALVIX.LCK" of the company folder W/C (created on first
//   use, never holding data). Its byte 0 is the company: a structural rewrite holds an exclusive
//   lock on it; a file of the company opened through the data layer's openers holds a shared
//   lock on it for as long as it stays open, so a record write never lands in a replaced file.
//   Counters that hand out numbers ("SSZCONF.DTA", and "CSSZ.DTA" of W) are incremented under
//   the exclusive lock.
// - The working folder W has the same lock file for its own shared files (the company register
//   and its code counter).
// - The locks are POSIX advisory record locks (fcntl): they belong to the process and vanish
//   with it, so a crashed workstation leaves no stale lock. A lock file that cannot be opened
//   or locked (a link or a folder in its place, a share without record locks) stops every act
//   on the company with an IoError naming it: work never goes on unlocked.
// - Who holds it: every process holding a lock on the company also holds a write lock on one
//   of 64 slot bytes (1..64) and keeps its holder line at offset 4096 + 128 * slot: operator,
//   workstation, process and whether it holds the company shared or exclusive. A slot is live
//   exactly while its byte is locked, so a line left behind by a crash is never believed.
// - Waiting: waiters are served in the order they came. A process that finds the company taken
//   (or others already waiting) takes a place in line: it locks the waiting byte of its slot
//   (65..128) beside a number drawn from a counter kept under byte 129, and tries the company
//   only once nobody it must give way to is ahead of it (a shared request gives way only to an
//   exclusive one). When the line has not moved for the wait limit, the operator is told who
//   holds the company (operator and workstation) and asked whether to try again. "Nem" cancels
//   the action with OperationCancelled. A waiter counts a pulse in its place at every look; a
//   place ahead whose pulse has stood still for the whole time the company lay free for half a
//   second (a stopped or frozen workstation) is passed, and stays passed until it moves again.
//   A live waiter is never passed: it keeps its turn however busy a colleague is.
// - Closing any descriptor of the lock file drops every lock the process holds on it, so
//   nothing but this unit may open "SALVIX.LCK" (a backup or copy of a folder skips it).
// - Within one process the locks are counted: shared requests inside an exclusive section cost
//   nothing, and the end of the exclusive section goes back to shared while files stay open.
#include <stdexcept>
#include <string>

class RecordFile;

// The action was cancelled by the operator; it ends without a further message.
class OperationCancelled : public std::runtime_error {
 public:
  OperationCancelled() : std::runtime_error("") {}
};

struct LockWaitPolicy {
  int kerdesUtanMs = 4000;  // how long a workstation waits before it is told and asked
  int szunetMs = 25;        // pause between two attempts
};
LockWaitPolicy& LockWait();

// The folder whose lock guards `path`: the company folder for the company's files (W/C and its
// year folders), W for the files directly in W, empty (no lock) for anything else.
std::string LockFolderFor(const std::string& path);
// The lock file of a lock folder.
std::string LockFilePath(const std::string& folder);

// Holds the company (or W) of `folder` exclusively for the life of the object. An empty folder
// locks nothing. Throws OperationCancelled when the operator gives up waiting.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::string& folder);
  ~ExclusiveLock();
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

 private:
  std::string folder_;
};

// Holds the company (or W) of `folder` shared for the life of the object: nobody changes it
// exclusively meanwhile (a change of several files, a rewrite), while others still read it.
class SharedLock {
 public:
  explicit SharedLock(const std::string& folder);
  ~SharedLock();
  SharedLock(const SharedLock&) = delete;
  SharedLock& operator=(const SharedLock&) = delete;

 private:
  std::string folder_;
};

// Holds the write-back of records in the company (or W) of `folder` for the life of the object:
// a window's record is compared with what the file holds and written in one step, while the
// write-back of another workstation waits. A lock byte of its own beside the company's: two
// workstations that both hold the company shared (their file open) would never get it
// exclusively from each other. Takes the company shared as well (free while a file of it is
// open). Throws OperationCancelled when the operator gives up waiting.
class RekordIrasZar {
 public:
  explicit RekordIrasZar(const std::string& folder);
  ~RekordIrasZar();
  RekordIrasZar(const RekordIrasZar&) = delete;
  RekordIrasZar& operator=(const RekordIrasZar&) = delete;

 private:
  std::string folder_;
};

// Holds the shared lock of the folder guarding `f` for as long as `f` stays open: taken by the
// data layer's openers before they open a company file, given back when the file closes.
void HoldSharedWhileOpen(RecordFile& f);
// Gives the shared lock back when an opener that took it did not get the file open after all.
void ReleaseIfClosed(const RecordFile& f);
// Whether this process holds a lock of the folder (for tests and assertions).
bool HoldsShared(const std::string& folder);
bool HoldsExclusive(const std::string& folder);

// The holder line this process writes: operator and workstation.
std::string LockHolderText(bool exclusive);
