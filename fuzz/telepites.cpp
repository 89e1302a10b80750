// "telepites.txt" of the program folder over any bytes: read, asked for every key the program
// uses, and one key stored back.
#include <exception>

#include "core/settings/Telepites.h"
#include "fuzz/FuzzKozos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::AllapotAlaphelyzet();
  fuzz::Fajlba("telepites.txt", data, size);
  try {
    TelepitesiBeallitasokBetoltese();
    for (const char* k : {"mesterjelszo", "szervizkod_szorzo", "szervizkod_eltolas", "fejleszto_munkakonyvtar",
                          "fejleszto_programkonyvtar", "kezikonyv_cim", "lpt1", "lpt2", "telepitesi_konyvtar"})
      TelepitesiBeallitas(k, "alap");
    AdatJogokBeallitasa();
    // What is stored is what is read back, whatever else the file holds.
    TelepitesiBeallitasMentes("lpt1", "/dev/usb/lp0");
    if (TelepitesiBeallitas("lpt1") != "/dev/usb/lp0") __builtin_trap();
  } catch (const std::exception&) {
  }
  return 0;
}
