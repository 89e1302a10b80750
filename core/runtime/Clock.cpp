#include "core/runtime/Clock.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace {
std::optional<DatumIdo>& Fixed() {
  static std::optional<DatumIdo> f;
  return f;
}
}  // namespace

namespace clock_ {
DatumIdo Most() {
  if (Fixed()) return *Fixed();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
void Rogzit(const DatumIdo& most) { Fixed() = most; }
void Rendszer() { Fixed().reset(); }
}  // namespace clock_

std::string MaiDatum() {
  DatumIdo d = clock_::Most();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", d.ev, d.ho, d.nap);
  return buf;
}

std::string MostIdo() {
  DatumIdo d = clock_::Most();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", d.ora, d.perc, d.mp);
  return buf;
}
