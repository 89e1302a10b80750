/*
 * Decides whether a backup reminder is due and whether a configured notice is still to be shown.
 * NemOK judges the age of the package by the time text from FileDatum. AkcioBeallitas fills the
 * Akcio that the other notice functions take; AkcioElengedes then writes a flag file named by its
 * number, and AkcioMutatando stays false while that file exists. Dates are "yyyy.mm.dd" texts, so
 * comparing them as strings gives their order in time.
 */
#include "maintenance/backup/MentesEmlekezteto.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "maintenance/AdatFajlok.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

// Days from `tol` to `ig` ("yyyy.mm.dd"), both counted, over any years.
int NapokKozott(const std::string& tol, const std::string& ig) {
  const auto nap = [](const std::string& d) {
    using namespace std::chrono;
    return sys_days{year{std::stoi(d.substr(0, 4))} / month{static_cast<unsigned>(std::stoi(d.substr(5, 2)))} /
                    day{static_cast<unsigned>(std::stoi(d.substr(8, 2)))}};
  };
  // The 1 counts the first day too: 2024.03.30 to 2024.04.02 is a difference of 3, so 4 days.
  return static_cast<int>((nap(ig) - nap(tol)).count()) + 1;
}

}  // namespace

std::string FileDatum() {
  int64_t mp = 0;
  const std::string csomag = Utvonal(kCSOMAGfajl);
  if (!FajlVan(csomag)) return {};
  // A backup whose time cannot be read is no backup never made.
  if (const int err = os::ModificationTime(csomag, mp)) throw IoError(IoCodeFromErrno(err, csomag), csomag, os::Op::Stat);
  const std::time_t t = static_cast<std::time_t>(mp);
  std::tm h{};
  localtime_r(&t, &h);
  char b[96];
  std::snprintf(b, sizeof b, "%04d.%02d.%02d %02d:%02d:%02d", h.tm_year + 1900, h.tm_mon + 1, h.tm_mday, h.tm_hour,
                h.tm_min, h.tm_sec);
  return Levag(b);
}

bool NemOK() {
  const std::string datum = FileDatum();
  // No package counts as old; otherwise only the date part is used, the time of day cut off.
  const bool regi = datum.empty() || DatumNovel(datum.substr(0, 10), 30) < MunkaDatum;
  if (!regi) return false;
  // A company with nobody in it yet has nothing to lose.
  int64_t meret = 0;
  // Only a present file whose size was read as 0 ends here; a missing or unreadable one goes on to
  // the reminder.
  if (FajlVan(EvFajl("DOLGOZOK.DTA")) && os::FileSize(EvFajl("DOLGOZOK.DTA"), meret) == 0 && meret == 0)
    return false;
  return !FajlVan(WFajl("kulsomentes.txt"));
}

Akcio AkcioBeallitas() {
  Akcio a;
  int64_t szam = 0;
  // A value that is not a whole number from 0 to 9999 leaves the default of Akcio, and the limit
  // keeps the flag file's number at four digits.
  if (ReadWholeNumber(TelepitesiBeallitas("akcio_szam", "7"), 0, 9999, szam)) a.szam = static_cast<int>(szam);
  a.vege = TelepitesiBeallitas("akcio_vege", a.vege);
  a.oldal = TelepitesiBeallitas("akcio_oldal");
  a.cim = TelepitesiBeallitas("akcio_cim", "Rendkívüli ajánlatunk!");
  const std::string szoveg = TelepitesiBeallitas("akcio_szoveg");
  for (size_t p = 0; p < szoveg.size();) {
    // Without a further '|' the line runs to the end of the text, and p then passes the size and
    // ends the loop.
    const size_t v = std::min(szoveg.find('|', p), szoveg.size());
    a.sorok.push_back(Levag(szoveg.substr(p, v - p)));
    p = v + 1;
  }
  return a;
}

std::string AkcioJelzoFajl(const Akcio& a) {
  char b[32];
  std::snprintf(b, sizeof b, "akc%04d.dta", a.szam);
  return PFajl(b);
}

// An installation with no notice text configured has nothing to announce.
bool AkcioMutatando(const Akcio& a) {
  return !a.sorok.empty() && !FajlVan(AkcioJelzoFajl(a)) && MunkaDatum < a.vege;
}

std::string AkcioHatravan(const Akcio& a) {
  // With the end 2024.05.10, the text is empty from 2024.05.09 on.
  if (!(DatumNovel(MunkaDatum, 1) < a.vege)) return {};
  return "Már csak " + std::to_string(NapokKozott(MunkaDatum, a.vege)) + " nap!";
}

void AkcioElengedes(const Akcio& a) {
  const auto u = static_cast<uint32_t>(a.szam);
  // Least significant byte first on any machine: 7 is written as 07 00 00 00.
  const std::string b = {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
                         static_cast<char>(u >> 24)};
  ReplaceTextFile(AkcioJelzoFajl(a), [&b](TextFile& f) { f.Write(b); });
}
