/*
 * Carries out file removals that belong to a committed file set, so that a stop halfway can be
 * finished later. The doomed files are stamped with size and time, the stamps go into a list
 * written as one more file of the set, and after the commit the list is worked through and removed
 * last. The same removal routine serves the direct call and the leftover list read back from the
 * folder, so repeating it must do no harm.
 */
#include "core/files/TorlesiLista.h"

#include <cerrno>
#include <charconv>

#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

// A list of an older program names files only; this one names each with its state.
constexpr char kFejRegi[] = "SALVIX TORLENDO 1";
constexpr char kFej[] = "SALVIX TORLENDO 2";
constexpr char kVeg[] = "VEGE";

// An empty result stands for an empty file and a cut one alike: "A\r\nB" gives no lines at all,
// not just "A".
std::vector<std::string> Sorok(const std::string& s) {
  std::vector<std::string> sorok;
  size_t p = 0;
  while (p < s.size()) {
    size_t v = s.find("\r\n", p);
    if (v == std::string::npos) return {};  // cut short: no line end after the last line
    sorok.push_back(s.substr(p, v - p));
    p = v + 2;
  }
  return sorok;
}

// The whole text must be a number: "12x", "" and "-1" fail. Refusing negatives matters, since a
// size of -1 would switch off the changed-file check.
bool AllapotSzam(const std::string& s, int64_t& n) {
  const auto [vege, hiba] = std::from_chars(s.data(), s.data() + s.size(), n);
  return !s.empty() && hiba == std::errc() && vege == s.data() + s.size() && n >= 0;
}

// A line of the list: "name", or "name<TAB>size<TAB>time"; false when it is neither.
bool SorOlvasas(const std::string& sor, bool allapottal, TorlendoFajl& t) {
  const size_t a = sor.find('\t');
  t.nev = sor.substr(0, a);
  if (!KonyvtarNevRendben(t.nev)) return false;
  if (!allapottal) return a == std::string::npos;
  // For "BERJ04.DTA\t6600\t17" a is 10 and b is 15, so the size is the 4 characters from 11. A
  // third tab would fall into the time and fail there.
  const size_t b = a == std::string::npos ? a : sor.find('\t', a + 1);
  return b != std::string::npos && AllapotSzam(sor.substr(a + 1, b - a - 1), t.meret) && AllapotSzam(sor.substr(b + 1), t.ido);
}

// Removes a file, once more when the first attempt fails.
int ListaTorles(const std::string& ut) {
  int e = os::RemoveFile(ut);
  if (e != 0 && e != ENOENT) e = os::RemoveFile(ut);
  return e == ENOENT ? 0 : e;
}

}  // namespace

std::string TorlendokUtvonal(const std::string& mappa) { return os::Join(mappa, "TORLENDO.NPL"); }

std::vector<TorlendoFajl> TorlendokFelvetele(const std::string& mappa, const std::vector<std::string>& nevek) {
  std::vector<TorlendoFajl> v;
  for (const std::string& nev : nevek) {
    const std::string ut = os::Join(mappa, nev);
    uint64_t eszkoz = 0, inode = 0;
    TorlendoFajl t{nev};
    const int e = os::PathStampLook(ut, eszkoz, inode, t.meret, t.ido);
    if (e == ENOENT) continue;
    if (e) throw IoError(IoCodeFromErrno(e, ut), ut, os::Op::Stat);
    v.push_back(std::move(t));
  }
  return v;
}

void TorlendokKeszletbe(TextFileSet& keszlet, const std::string& mappa, const std::vector<TorlendoFajl>& torlendok) {
  if (torlendok.empty()) return;
  // The list is captured by copy because the set runs this function only at its commit.
  keszlet.Add(TorlendokUtvonal(mappa), [torlendok](TextFile& f) {
    f.WriteLn(kFej);
    for (const TorlendoFajl& t : torlendok)
      f.WriteLn(t.nev + "\t" + std::to_string(t.meret) + "\t" + std::to_string(t.ido));
    f.WriteLn(kVeg);
  });
}

void TorlendokTorlese(const std::string& mappa, const std::vector<TorlendoFajl>& torlendok, TorlendokEredmenye& eredmeny) {
  for (const TorlendoFajl& t : torlendok) {
    const std::string ut = os::Join(mappa, t.nev);
    uint64_t eszkoz = 0, inode = 0;
    int64_t meret = 0, ido = 0;
    const int e = os::PathStampLook(ut, eszkoz, inode, meret, ido);
    if (e == ENOENT) continue;
    if (e) throw IoError(IoCodeFromErrno(e, ut), ut, os::Op::Stat);
    // A negative size carries no state to compare, so such a file is removed as it stands.
    if (t.meret >= 0 && (meret != t.meret || ido != t.ido)) {
      eredmeny.valtozott.push_back(t.nev);
      continue;
    }
    if (int e2 = ListaTorles(ut)) throw IoError(IoCodeFromErrno(e2, ut), ut, os::Op::Remove);
    eredmeny.torolt.push_back(t.nev);
  }
  // The removals are on the disk before the list that would repeat them goes.
  if (!eredmeny.torolt.empty())
    if (int e = os::SyncDir(mappa)) throw IoError(IoCodeFromErrno(e, mappa), mappa, os::Op::Sync);
  const std::string lista = TorlendokUtvonal(mappa);
  // Also reached with nothing to remove, which is how a list that is not whole disappears.
  if (int e = ListaTorles(lista)) throw IoError(IoCodeFromErrno(e, lista), lista, os::Op::Remove);
}

TorlendokEredmenye FuggoTorlesekBefejezese(const std::string& mappa) {
  TorlendokEredmenye eredmeny;
  const std::string lista = TorlendokUtvonal(mappa);
  if (!FajlLetezik(lista)) return eredmeny;
  const std::vector<std::string> sorok = Sorok(ReadFilePatiently(lista, false));
  const bool regi = !sorok.empty() && sorok.front() == kFejRegi;
  bool egesz = sorok.size() >= 2 && (regi || sorok.front() == kFej) && sorok.back() == kVeg;
  std::vector<TorlendoFajl> torlendok;
  // The header and end mark are skipped: of 4 lines, only 1 and 2 are read.
  for (size_t i = 1; egesz && i + 1 < sorok.size(); ++i) {
    TorlendoFajl t;
    egesz = SorOlvasas(sorok[i], !regi, t);
    torlendok.push_back(std::move(t));
  }
  // One bad line voids the entire list, including entries already parsed.
  if (!egesz) torlendok.clear();
  TorlendokTorlese(mappa, torlendok, eredmeny);
  return eredmeny;
}
