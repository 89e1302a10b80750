// The payslip closing text "zaradek.txt" of the company folder, over any bytes: what reaches the
// print file holds no control byte but the one the print file ignores, and no two backslashes side
// by side that could open a font-size escape.
#include <exception>
#include <vector>

#include "fuzz/FuzzKozos.h"
#include "payroll/payslips/Zaradek.h"

namespace {
void Nyomtathato(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (static_cast<unsigned char>(s[i]) < 32 && s[i] != '\x05') __builtin_trap();
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\\') __builtin_trap();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::AllapotAlaphelyzet();
  fuzz::Fajlba(std::string("CEG/") + kZaradekFajl, data, size);
  try {
    if (auto sorok = ZaradekNyomtatashoz())
      for (const auto& s : *sorok) Nyomtathato(s);
    std::vector<std::string> sorok;
    CegSzovegBetoltes(kZaradekFajl, sorok);
    Nyomtathato(NyomtathatoSzoveg(std::string(reinterpret_cast<const char*>(data), size)));
  } catch (const std::exception&) {
  }
  return 0;
}
