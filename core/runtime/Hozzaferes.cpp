#include "core/runtime/Hozzaferes.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "core/files/FajlLetezes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "platform/Alairas.h"
#include "platform/Encoding.h"
#include "platform/Jelszo.h"
#include "platform/Os.h"
#include "ui/Messages.h"

bool BiztosanKerdes() { return ui::YesNoDefaultNo("Biztosan ezt szeretné?"); }

bool AutomataFrissitesVan() { return FajlVan(WFajl("automatafrissites.dta")); }

bool FrissitesHibaszamOk() {
  const std::string path = PFajl("inthiba.dta");
  if (!FajlVan(path)) return true;
  RecordFile f(4);
  f.Assign(path);
  f.OpenRead();
  std::array<uint8_t, 4> buf{};
  f.ReadRaw(buf.data());
  f.Close();
  return rec::GetI32(buf.data()) < 3;
}

namespace {
// The office's own constants of the service code. A constant shipped with the program would be
// known to everyone who has the program, so without both set there is no code at all.
bool SzervizkodAllandok(int64_t& szorzo, int64_t& eltolas) {
  return ReadWholeNumber(TelepitesiBeallitas("szervizkod_szorzo"), 1, 1000000000, szorzo) &&
         ReadWholeNumber(TelepitesiBeallitas("szervizkod_eltolas"), 0, 1000000000, eltolas);
}

int32_t MaiKod() {
  DatumIdo ma = clock_::Most();
  return NapiEngedelyKod(ma.ev, ma.ho, ma.nap);
}

bool EgeszSzamkent(const std::string& s, int64_t& v) {
  return ReadWholeNumber(s, INT64_MIN, INT64_MAX, v);
}

bool Tartalmazza(const std::string& utvonal, const std::string& jelolo) {
  std::string j = platform::UpperCase(jelolo);
  return !j.empty() && platform::UpperCase(utvonal).find(j) != std::string::npos;
}

bool MesterJelszoEgyezik(const std::string& szoveg) {
  const std::string kivonat = TelepitesiBeallitas("mesterjelszo");
  return !kivonat.empty() && platform::JelszoEgyezik(szoveg, kivonat);
}
}  // namespace

int32_t NapiEngedelyKod(int ev, int ho, int nap) {
  int64_t szorzo = 0, eltolas = 0;
  if (!SzervizkodAllandok(szorzo, eltolas)) return 0;
  // A keyed digest of the date: the codes of any number of days, as the support desk reads them
  // out, tell nothing of another day's, where a sum of the date and the constants gave every
  // later code from two of them.
  char datum[16];
  std::snprintf(datum, sizeof datum, "%04d%02d%02d", ev, ho, nap);
  const std::string kivonat =
      platform::HmacSha256Hex(std::to_string(szorzo) + ":" + std::to_string(eltolas), datum);
  const uint64_t eleje = std::stoull(kivonat.substr(0, 16), nullptr, 16);
  return static_cast<int32_t>(100000 + eleje % 900000);  // always six digits, never 0
}

EngedelyKodFajta EngedelyKodVizsgalat(const std::string& beirt) {
  // The administrator, who knows the master password, is not locked out of these commands on an
  // installation that has no code of its own.
  if (MesterJelszoEgyezik(beirt)) return EngedelyKodFajta::MesterJelszo;
  const int32_t vart = MaiKod();
  double v = 0;
  try {
    v = SzovegbolSzam(SzamTisztit(beirt));
  } catch (const ConversionError&) {
    // Something that is no number at all is simply a wrong code.
    v = -1;
  }
  return vart != 0 && v == vart ? EngedelyKodFajta::NapiKod : EngedelyKodFajta::Hibas;
}

bool MesterJelszo(const std::string& szoveg) {
  const int32_t kod = MaiKod();
  int64_t v = 0;
  if (kod != 0 && EgeszSzamkent(SzamTisztit(szoveg), v) && v == kod) return true;
  return MesterJelszoEgyezik(szoveg);
}

std::string MesterJelszoKivonat(const std::string& jelszo) { return platform::JelszoKivonat(jelszo); }

bool FejlesztoGep() {
  return Tartalmazza(MunkaKonyvtar, TelepitesiBeallitas("fejleszto_munkakonyvtar")) ||
         Tartalmazza(ProgramKonyvtar, TelepitesiBeallitas("fejleszto_programkonyvtar"));
}
