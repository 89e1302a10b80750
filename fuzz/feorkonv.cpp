// "FEORKONV.TXT", the occupation-code list an office puts into the program folder, over any
// bytes: imported into an empty occupation table.
#include <exception>

#include "core/runtime/RunState.h"
#include "fuzz/FuzzKozos.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/jobentries/FeorTabla.h"
#include "platform/Os.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::AllapotAlaphelyzet();
  platform::os::RemoveFile(WFajl("FEORTABL.DTA"));
  FEORTABLfile.Assign(WFajl("FEORTABL.DTA"));
  const std::string ut = fuzz::Fajlba("FEORKONV.TXT", data, size);
  try {
    FeorImportUzenet(FeorImport(ut));
  } catch (const std::exception&) {
  }
  FEORTABLfile.Assign({});
  return 0;
}
