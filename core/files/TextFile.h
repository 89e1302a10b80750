#pragma once
// A text file variable: the print file and the other text outputs are written through it.
// Writes are buffered and reach the disk at the latest on Close; every failing operation throws
// IoError, so a report that cannot write ends with the error handler's message.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files/IoError.h"

class TextFile {
 public:
  TextFile() = default;
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  void Assign(const std::string& path);
  const std::string& Path() const { return path_; }
  bool IsOpen() const { return fd_ >= 0; }

  void Rewrite();                            // create, or truncate an existing file, for writing
  void Write(const std::string& text);       // without line end
  void WriteLn(const std::string& text = {}); // followed by CR LF
  void Close();                              // flushes the buffer

 private:
  void Flush();

  std::string path_;
  std::string buffer_;
  int fd_ = -1;
};

// Text files that belong together (the files of one export): each is written beside its name,
// and only when all are whole are they renamed in; a failure at any step takes back what the
// set did, so the folder holds the whole set or what it held before, never a part. Files new
// to the folder are renamed in first and files replacing an old version last, the old version
// kept aside until the set is in (the last one replaces its old version in one rename, unless the
// set spans folders: then its old version too is kept until every folder is on the disk, so that
// a set whose other folder is gone by the next opening can still be taken back).
// A record of the set ("FAJLKESZLET.NPL", by default in the deepest folder holding all its files) lets
// FuggoKeszletBefejezese finish or take back a set whose program was killed halfway; a commit
// into that folder does so first itself. The work files and the record reach the disk before the
// first rename, so a power cut leaves the same: a few files by their own flushes and their
// folders', so that the set does not wait for all that other programs wrote to the disk; many by
// one flush of the file system. A large set's old versions are removed after it is in, in a thread
// of their own (the record stays until they are gone, for the next opening to finish should the
// program stop first). A set whose record lies outside the working
// folder notes that folder in the working folder meanwhile (FeljegyzettKeszletekBefejezese).
// A set of at most this many files reaches the disk file by file (each work file, the note and
// their folders flushed, all at once); a larger one with one flush of each file system it lies on, and
// the old versions it kept aside are removed after it is in, while the clerk goes on. A flush of
// the file system waits for every page written there and not yet on the disk, another program's
// too: beside a program rewriting a large file it took 5 to 6 seconds whatever the set, while a
// file's own flush took some 4 milliseconds, loaded or quiet. On a quiet disk the one flush is the
// cheaper from some 10 to 30 files on (100 files: 0.03 s against 0.4 s).
inline constexpr size_t kKeszletFajlonkent = 16;

class TextFileSet {
 public:
  // A path added again gets the later content, as writing it twice would leave it.
  void Add(const std::string& path, std::function<void(TextFile&)> fill);
  // A file the set may only create: where the name is there when the set goes in (a file another
  // workstation put there since it was chosen), the commit takes nothing in and throws
  // KeszletNevFoglalt, so that the caller can choose another name.
  void AddNew(const std::string& path, std::function<void(TextFile&)> fill);
  // Writes and renames in the set; throws IoError naming the file and the call that failed, and
  // refuses with the file being in use (32) while another set goes into the folder. False when
  // the decision below kept the set out (nothing of it was written).
  bool Commit();
  // Runs once the set holds its folder, before the folder's files are looked at: a question about
  // the files the set would replace is asked from them as they stay until the set is in. It may
  // add files to the set; false keeps the whole set out.
  void UnderRecord(std::function<bool()> f) { dontes_ = std::move(f); }
  // Where the set's record lies (by default the deepest folder holding all its files): the
  // folder whose opening looks for a set left halfway.
  void RecordIn(const std::string& folder) { naploMappa_ = folder; }
  // Runs once every file is written beside and before anything is flushed or renamed: a step
  // that must follow the whole of the new data but precede the change (a restore's safety
  // package) fails the set with nothing replaced.
  void BeforeRename(std::function<void()> f) { elotte_ = std::move(f); }
  // The folders of the set's files, each once in the order first added: what a caller flushes
  // after the commit before it tells anyone the set is in for good.
  std::vector<std::string> Folders() const;
  // The paths of the set's files, in the order first added.
  std::vector<std::string> Paths() const;

 private:
  std::string naploMappa_;
  std::function<void()> elotte_;
  std::function<bool()> dontes_;
  std::vector<std::pair<std::string, std::function<void(TextFile&)>>> files_;
  std::map<std::string, size_t> index_;
  std::set<size_t> ujak_;
};

// A file a set may only create was there when the set went in; nothing of the set was left.
class KeszletNevFoglalt : public IoError {
 public:
  explicit KeszletNevFoglalt(const std::string& path);
};

// What FuggoKeszletBefejezese found in a folder.
enum class KeszletBefejezes {
  Nincs,        // no set was left there
  Befejezve,    // a set whose last rename was made: the old versions kept aside were removed
  Visszavonva,  // a set stopped before its last rename: the folder holds what it held before
  Folyamatban,  // another process is committing a set there right now; nothing was touched
};
// The record of the sets committed into `mappa`.
std::string KeszletNaploUtvonal(const std::string& mappa);
// Finishes or takes back the set of text files a killed program left in `mappa`; throws IoError
// when the files cannot be put right (the record then stays for the next attempt). The old
// versions this process still removes there after a large set went in are waited for first.
// A folder of the set that is gone (another than `mappa`: an export folder moved away) does not
// stop it: the set is taken back in the others, unless it had gone onto every disk whole, and
// `elerhetetlen` gets the files the set meant to put into the gone folders.
KeszletBefejezes FuggoKeszletBefejezese(const std::string& mappa, std::vector<std::string>* elerhetetlen = nullptr);
// Waits until every old version this process removes after a large set went in is removed.
void KeszletTorlesekBevarasa();

// A set this workstation committed outside the working folder and left halfway, put right at
// the next opening or start wherever its folder lies (a bank or return export folder, the
// program folder): the commit leaves a note in the working folder naming the folder until the
// set is in or taken back.
struct FeljegyzettKeszlet {
  std::string mappa;   // the set's folder (the note's path when the note itself could not be read)
  KeszletBefejezes mi; // Nincs also for a folder that is gone
  std::string hiba;    // the I/O error that left the set as it lies; its note stays for next time
};
// Finishes or takes back every such set of this workstation that no running copy of the program
// is committing; a note is removed once its folder is put right.
std::vector<FeljegyzettKeszlet> FeljegyzettKeszletekBefejezese();

// The whole content of a file that other parts of the program may hold open for a moment: a
// missing file is created empty first (when `createMissing`), a failing open is retried with
// the openers' patience, and an open that keeps failing ends in an IoError.
std::string ReadFilePatiently(const std::string& path, bool createMissing = true);
// The same from byte `tol` on, handed to `blokk` a block at a time as it is read, for a file too
// large to hold: reading stops when `blokk` returns false.
void ReadFilePatiently(const std::string& path, const std::function<bool(std::string_view)>& blokk, int64_t tol = 0,
                       bool createMissing = true);

// Writes a new version of the text file at `path` beside it and renames it into place, so that
// a failure halfway leaves the old file (or no file) and never a half-written one. Without
// `lemezre` the new version is not flushed to the disk before and after the rename: for output
// that is made again by running its export again, written by the hundred in one run.
void ReplaceTextFile(const std::string& path, const std::function<void(TextFile&)>& fill, bool lemezre = true);
