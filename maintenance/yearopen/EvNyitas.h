#pragma once
// Opening a company's year from the year before: the settings copied, the employees, their
// relationships, job entries, leave records and standing wage items taken over with the filters
// and renumbering, the company wage-item list copied, the bank accounts and fund memberships
// carried over, and the next employee code raised above every code taken.
//
// The take-over empties and refills the year's master files, so it is one change of the
// company: gathered from the previous year's files (read, never written or created),
// then committed through the change journal under the company's exclusive lock. A failure
// before the commit leaves the year as it was; one after it is finished by the next opening.
// Before anything is written the caller's safety step runs (the automatic safety package), so
// the take-over can be undone; when it throws, nothing is written and its message stands.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

// The previous year's folder is missing: nothing was done. The text is the operator's message.
class EvNyitasHiba : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct EvNyitasOpciok {
  bool kilepettekIs = false;      // also relationships that ended or are inactive
  bool egyszerusitettek = true;   // also the simplified and casual employment kinds (47, 48)
  bool bertablak = true;          // the standing wage items and blocked items of the relationships
};

struct EvNyitasEredmeny {
  int dolgozok = 0, jogviszonyok = 0, munkak = 0, bankszamlak = 0;
  int32_t kovetkezoKod = 0;  // the next employee code stored in SSZCONF.DTA
  // The persons and fields whose texts came over as they were though typing would refuse them
  // (JavitandoSzovegekUzenete); empty when there are none.
  std::string javitandok;
};

// The step that runs before the first write; throws (with its Hungarian message) to stop.
using EvNyitasMentes = std::function<void()>;

// The previous data year ("2014" for "2015") and its folder W/C/(Y-1).
std::string ElozoEvSzam();
std::string ElozoEvMappa();

// The whole take-over into the year in use, with the usage-log entry "Dolgozó adatok átvétele: ".
// `allas` hears the progress over the previous year's relationships in percent. Throws
// EvNyitasHiba when the previous year's folder is missing, whatever the safety step throws, and
// IoError.
EvNyitasEredmeny SVXAtvetel(const EvNyitasOpciok& o, const EvNyitasMentes& mentes,
                            const std::function<void(int)>& allas = {});

// The bank accounts of the year's employees, in the order of the year's employee file, from the
// previous year: those still valid in the data year. Returns the number of accounts.
int ElozoEviBankok();
// The pension and health fund memberships, copied whole from the previous year.
void ElozoEviPenztarak();
