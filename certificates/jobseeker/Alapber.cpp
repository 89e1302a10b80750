/*
 * Finds the contract wage by scanning the standing wage items in file order. The first item that
 * fits the employee, relationship, job entry and one of four code prefixes decides, and the job's
 * wage mode turns its value into a monthly sum. With no file or no fitting item the wage stays 0.
 */
#include "certificates/jobseeker/Alapber.h"

#include "core/files/FajlLetezes.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"

const char* const kAlapberEllenorzes = "Kérem ellenőrizze a havi szerződés szerinti bér értékét!";

SzerzodesesBer AlapberKereses(const JVtype& jv, const JVMtype& munka) {
  SzerzodesesBer b;
  // Set before the search, so the flag holds even when no item is found.
  b.ellenorizendo = munka.bermod != 0;
  const std::string ut = EvFajl("BERTABLA.DTA");
  if (!FajlLetezik(ut)) return b;
  for (const JRtype& t : ReadAllRecords<JRtype>(ut)) {
    if (t.ssz != jv.ssz) continue;
    // A zero relationship number switches this test off, and a zero job number does the same for
    // the next one.
    if (jv.jvssz != 0 && t.jvssz != jv.jvssz) continue;
    if (munka.JVMssz != 0 && t.JVMssz != munka.JVMssz) continue;
    if (!KodKezdete(t.kod, "1101") && !KodKezdete(t.kod, "1201") && !KodKezdete(t.kod, "1202") &&
        !KodKezdete(t.kod, "1181"))
      continue;
    switch (munka.bermod) {
      case 0:  // monthly wage
      case 2:  // piece rate
      case 3:  // working-time frame
        b.ber = t.erteke;
        break;
      case 1:  // hourly: a full month's hours at the daily hours of the job
        b.ber = OradijHaviOsszege(t.erteke, munka.napiora);
        break;
      default:
        b.ber = 0;
    }
    break;
  }
  return b;
}
