#include "core/runtime/RunState.h"

#include <cstdio>
#include <vector>

#include "platform/Os.h"

std::string ProgramKonyvtar;
std::string MunkaKonyvtar;
std::string CegKonyvtar = "00000000";
std::string AdatEv = "2015";
std::string MunkaDatum;
std::string ProgramDatum = "0000.00.00";
int32_t BelepesAllapot = 0;
std::string KezeloNev;
bool LokalisMod = false;
std::string HetiKifizDatum;

namespace {
std::vector<std::function<void()>>& Resetters() {
  static std::vector<std::function<void()>> r;
  return r;
}

const bool kRunStateReset = [] {
  RegisterStateReset([] {
    ProgramKonyvtar.clear();
    MunkaKonyvtar.clear();
    CegKonyvtar = "00000000";
    AdatEv = "2015";
    MunkaDatum.clear();
    ProgramDatum = "0000.00.00";
    BelepesAllapot = 0;
    KezeloNev.clear();
    LokalisMod = false;
    HetiKifizDatum.clear();
  });
  return true;
}();
}  // namespace

void RegisterStateReset(std::function<void()> reset) { Resetters().push_back(std::move(reset)); }

void ResetRunState() {
  for (auto& r : Resetters()) r();
}

using platform::os::Join;

std::string CegUtvonal() { return Join(MunkaKonyvtar, CegKonyvtar); }
std::string EvUtvonal() { return Join(CegUtvonal(), AdatEv); }
std::string HelyiCegUtvonal() { return Join(ProgramKonyvtar, CegKonyvtar); }
std::string HelyiEvUtvonal() { return Join(HelyiCegUtvonal(), AdatEv); }
std::string WFajl(const std::string& name) { return Join(MunkaKonyvtar, name); }
std::string CegFajl(const std::string& name) { return Join(CegUtvonal(), name); }
std::string EvFajl(const std::string& name) { return Join(EvUtvonal(), name); }
std::string PFajl(const std::string& name) { return Join(ProgramKonyvtar, name); }

std::string HelyiMasolat(const std::string& wPath) {
  if (wPath.size() < MunkaKonyvtar.size()) return wPath;
  return ProgramKonyvtar + wPath.substr(MunkaKonyvtar.size());
}

std::string HoSzoveg(int honap) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", honap);
  return buf;
}
