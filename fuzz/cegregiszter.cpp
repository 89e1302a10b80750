// The company register "SVX5_CEGEK.DTA" over any bytes: listed, searched and entered as the
// chooser does. A company that can be entered never leads a path out of the working folder.
#include <exception>

#include "core/company/CegRegiszter.h"
#include "core/runtime/RunState.h"
#include "fuzz/FuzzKozos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::AllapotAlaphelyzet();
  fuzz::Fajlba("SVX5_CEGEK.DTA", data, size);
  try {
    const auto sorok = CegListaBeolvasas();
    KonyvtarKereses("CEG");
    CegKereses(sorok, 0, "KFT");
    for (int i = 0; i < static_cast<int>(sorok.size()) && i < 8; ++i) {
      CegKonyvtar = "CEG";
      if (!CegBelepes(i).empty()) continue;
      const std::string ut = CegUtvonal();
      if (!KonyvtarNevRendben(CegKonyvtar) || ut.compare(0, MunkaKonyvtar.size() + 1, MunkaKonyvtar + "/") != 0)
        __builtin_trap();
    }
  } catch (const std::exception&) {
  }
  return 0;
}
