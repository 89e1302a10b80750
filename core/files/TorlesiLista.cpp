#include "core/files/TorlesiLista.h"

#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

constexpr char kFej[] = "SALVIX TORLENDO 1";
constexpr char kVeg[] = "VEGE";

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

}  // namespace

std::string TorlendokUtvonal(const std::string& mappa) { return os::Join(mappa, "TORLENDO.NPL"); }

void TorlendokKeszletbe(TextFileSet& keszlet, const std::string& mappa, const std::vector<std::string>& nevek) {
  if (nevek.empty()) return;
  keszlet.Add(TorlendokUtvonal(mappa), [nevek](TextFile& f) {
    f.WriteLn(kFej);
    for (const std::string& n : nevek) f.WriteLn(n);
    f.WriteLn(kVeg);
  });
}

std::vector<std::string> FuggoTorlesekBefejezese(const std::string& mappa) {
  const std::string lista = TorlendokUtvonal(mappa);
  if (!FajlLetezik(lista)) return {};
  const std::vector<std::string> sorok = Sorok(ReadFilePatiently(lista, false));
  std::vector<std::string> torolt;
  bool egesz = sorok.size() >= 2 && sorok.front() == kFej && sorok.back() == kVeg;
  for (size_t i = 1; egesz && i + 1 < sorok.size(); ++i) egesz = KonyvtarNevRendben(sorok[i]);
  if (egesz) {
    for (size_t i = 1; i + 1 < sorok.size(); ++i) {
      const std::string ut = os::Join(mappa, sorok[i]);
      if (!FajlLetezik(ut)) continue;
      if (int e = os::RemoveFile(ut)) throw IoError(IoCodeFromErrno(e, ut), ut, os::Op::Remove);
      torolt.push_back(sorok[i]);
    }
    // The removals are on the disk before the list that would repeat them goes.
    if (!torolt.empty())
      if (int e = os::SyncDir(mappa)) throw IoError(IoCodeFromErrno(e, mappa), mappa, os::Op::Sync);
  }
  if (int e = os::RemoveFile(lista)) throw IoError(IoCodeFromErrno(e, lista), lista, os::Op::Remove);
  return torolt;
}
