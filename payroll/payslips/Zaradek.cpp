#include "payroll/payslips/Zaradek.h"

#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "platform/Os.h"

std::optional<std::vector<std::string>> ZaradekNyomtatashoz() {
  const std::string ut = CegFajl(kZaradekFajl);
  // A text that cannot be looked at is no text missing: the payslips would go out without it.
  if (!FajlLetezik(ut)) return std::nullopt;
  std::vector<std::string> sorok = SzovegSorai(ReadFilePatiently(ut));
  for (std::string& s : sorok) s = NyomtathatoSzoveg(s);
  return sorok;
}

bool CegSzovegBetoltes(const std::string& filenev, std::vector<std::string>& sorok) {
  sorok.clear();
  const std::string ut = CegFajl(filenev);
  try {
    // Only a text that is not there is an empty one: a look that gets no answer is a failed load,
    // which an edit must not save over.
    if (!FajlLetezik(ut)) return true;
    sorok = SzovegSorai(ReadFilePatiently(ut, false));
    return true;
  } catch (const IoError&) {
    return false;
  }
}

bool CegSzovegMentes(const std::string& filenev, const std::vector<std::string>& sorok, bool betoltve) {
  std::vector<std::string> nemUres;
  for (const std::string& s : sorok)
    if (!s.empty()) nemUres.push_back(s);
  const std::string ut = CegFajl(filenev);
  if (nemUres.empty()) {
    // An editor left empty because the file could not be read must not wipe out the text.
    if (!betoltve) return false;
    platform::os::RemoveFile(ut);
    return true;
  }
  ReplaceTextFile(ut, [&](TextFile& f) {
    for (const std::string& s : nemUres) f.WriteLn(s);
  });
  return true;
}
