#pragma once
// A bank batch written as the export writes it, with the company's record of what was sent: for
// the windows that ask about pay a batch already holds (a calculation's deletion, an account's).
#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "platform/Os.h"

namespace kit {

// Writes into `mappa` (made when missing) the batch of the lines `sorok` paying month `honap`,
// made and sent on `kuldes`, credited on `jovairas`; `kulcsok` keys the lines (SzamitasKulcs, a
// garnishment's with its decision; "" for a section mark). It goes into the year's record of sent
// batches, "HAVIUTAL.TXT". Whether the batch was written.
inline bool BankiFeladas(const std::string& mappa, int honap, const std::string& kuldes, const std::string& jovairas,
                         const std::vector<std::string>& sorok, const std::vector<std::string>& kulcsok) {
  if (!Exists(mappa) && platform::os::MakeDir(mappa) != 0) return false;
  CsoportosFejlec f;
  f.adoszam = "12345678-2-41";
  f.telephely = TelephelyKod("");
  f.keszites = f.kuldes = kuldes;
  f.kuldoSzamla = "11773016-11111018-00000000";
  f.cegnev = "Minta Kft.";
  CsoportosBeallitas b;
  b.honap = honap;
  b.haviNaplo = EvFajl("HAVIUTAL.TXT");
  b.kulcsok = kulcsok;
  return CsoportosAtutalasIras(mappa, f, jovairas, sorok, b).ok;
}

}  // namespace kit
