/*
 * Gathers program, folder and machine facts into text lines for a window or a text file.
 * RendInfoSorok builds the lines from its arguments and the global run state, RendInfoBeolvasas
 * supplies the machine facts and printers, and RendInfoFajlIras writes the result out. The program
 * facts and the source functions live in function-local statics that the registered state reset
 * empties, so they must be set again after it.
 */
#include "maintenance/sysinfo/RendInfo.h"

#include <cfenv>
#include <cmath>

#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "platform/Os.h"

RendInfoProgram& RendInfoProgramAdatok() {
  static RendInfoProgram p;
  return p;
}

std::string RendInfoUgyfelkod() {
  const int32_t kod = PartnerKod();
  // A code of 0 counts as none and gives an empty string, not "0".
  return kod ? std::to_string(kod) : std::string();
}

RendInfoGepForras& RendInfoForras() {
  static RendInfoGepForras f;
  return f;
}

namespace {
// Initialized for its side effect: the reset is registered during static initialization.
const bool kReset = [] {
  RegisterStateReset([] {
    RendInfoProgramAdatok() = {};
    RendInfoForras() = {};
  });
  return true;
}();
}  // namespace

namespace {
// Whole megabytes, raised to an even number: memory sizes are told the way they are sold, and a
// machine that keeps a megabyte for itself still shows its 8192 MB.
int64_t MemoriaMB(int64_t bajt) {
  // nearbyint follows the current rounding mode, so it is set first. 8190.7 gives 8191, which is
  // then raised to 8192; 8190.4 gives 8190 and stays.
  std::fesetround(FE_TONEAREST);
  auto mb = static_cast<int64_t>(std::nearbyint(static_cast<double>(bajt) / 1024.0 / 1024.0));
  if (mb % 2) ++mb;
  return mb;
}
}  // namespace

std::vector<RendInfoSor> RendInfoSorok(const platform::sysinfo::Gep& gep, const std::vector<std::string>& nyomtatok) {
  const RendInfoProgram& p = RendInfoProgramAdatok();
  std::vector<RendInfoSor> l;
  auto sor = [&](const std::string& s) { l.push_back({s, false}); };
  auto fejlec = [&](const std::string& s) { l.push_back({s, true}); };

  fejlec(p.fofelirat);
  sor("");
  sor("Jogosult felhasználó: " + p.jogosultNev);
  sor("Felhasználó címe    : " + p.jogosultCim);
  sor("Forráskód dátuma    : " + p.forraskodDatum);
  sor("Ügyfélkód           : " + RendInfoUgyfelkod());
  sor("Kezelő kódja/neve   : " + std::to_string(BelepesAllapot) + " / " + KezeloNev);
  sor("");
  fejlec("Könyvtárak");
  sor("Saját   könyvtár : " + ProgramKonyvtar);
  sor("Munka   könyvtár : " + MunkaKonyvtar);
  sor("Cég adatkönyvtár : " + CegUtvonal());
  sor("");
  fejlec("Rendszer adatok");
  if (!gep.opRendszer.empty()) sor("Op. rendszer: " + gep.opRendszer);
  sor("Felhasználó : " + gep.felhasznalo);
  sor("");
  for (const std::string& cpu : gep.processzorok) sor("CPU típusa  : " + cpu);
  // A negative size leaves the line out, while 0 is still printed.
  if (gep.memoriaBajt >= 0) sor("Fiz.memória : " + std::to_string(MemoriaMB(gep.memoriaBajt)) + " MB");
  for (const std::string& v : gep.videokartyak) sor("Videokártya : " + v);
  sor("");
  for (const std::string& h : gep.halokartyak)
    if (!h.empty()) sor("Hálókártya  : " + h);
  sor("");
  for (const std::string& n : nyomtatok) sor("Nyomtató    : " + n);
  return l;
}

std::vector<RendInfoSor> RendInfoBeolvasas() {
  // Each source is tested separately, because calling an empty std::function throws; one can be
  // replaced while the other still asks the machine.
  const RendInfoGepForras& f = RendInfoForras();
  return RendInfoSorok(f.gep ? f.gep() : platform::sysinfo::GepAdatok(),
                       f.nyomtatok ? f.nyomtatok() : platform::sysinfo::Nyomtatok());
}

void RendInfoFajlIras(const std::string& ut) {
  // The lines are gathered before the file is touched, so a failure while reading the facts leaves
  // the earlier file in place.
  const auto sorok = RendInfoBeolvasas();
  ReplaceTextFile(ut, [&](TextFile& f) {
    for (const RendInfoSor& s : sorok) f.WriteLn(s.szoveg);
  }, false);
}
