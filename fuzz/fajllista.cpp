// The program update's file list "filelist.txt" over any bytes, read as the update reads it after
// the signature check, and the files it names put in as the update puts them: every local name
// lands inside the program folder, and nothing outside that folder changes.
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "fuzz/FuzzKozos.h"
#include "maintenance/update/ProgramFrissites.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::AllapotAlaphelyzet();
  // The program folder is a folder of its own here, so that a name leaving it would show.
  const std::string p = fuzz::Mappa() + "/PROGRAM";
  std::filesystem::remove_all(p);
  std::filesystem::create_directory(p);
  ProgramKonyvtar = p;
  const auto elotte = fuzz::KivulFajlok(p);
  std::vector<FajlListaSor> sorok;
  std::string hiba;
  if (FajlListaBontas(std::string(reinterpret_cast<const char*>(data), size), sorok, hiba)) {
    TextFileSet keszlet;
    for (const FajlListaSor& s : sorok) {
      if (!HelyiNevRendben(s.helyi)) __builtin_trap();
      keszlet.Add(PFajl(s.helyi), [t = s.tavoli](TextFile& f) { f.Write(t); });
    }
    try {
      keszlet.Commit();
    } catch (const std::exception&) {
    }
  }
  fuzz::KivulValtozatlan(elotte, p);
  return 0;
}
