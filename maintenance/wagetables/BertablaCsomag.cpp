#include "maintenance/wagetables/BertablaCsomag.h"

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "maintenance/AdatFajlok.h"
#include "maintenance/backup/Csomag.h"
#include "platform/Os.h"

namespace os = platform::os;

std::string BertablaCsomagUtvonal() { return Utvonal(kDatacsomFajl); }

int BertablaCsomagolas() {
  const std::string cel = BertablaCsomagUtvonal();
  // The working folder is shared: a colleague packing at the same moment has a work file of his own.
  const std::string munka = SajatMunkaNev(cel);
  CsomagKijelzo csendes;
  int db = 0;
  try {
    // The wage tables first, then the other reference files, as the catalogue names them.
    for (const AdatFajl* f : AdatFajlok({.szint = Szint::Munka, .csakReferencia = true}))
      for (const std::string& nev : FajlNevek(*f, AdatEv))
        if (OsszePakol(munka, WFajl(nev), csendes)) ++db;
    if (!FajlLetezik(munka)) return 0;
    if (int err = os::SyncPath(munka)) throw IoError(IoCodeFromErrno(err, munka), munka, os::Op::Sync);
    if (int err = os::RenameFile(munka, cel)) throw IoError(IoCodeFromErrno(err, cel), cel, os::Op::Rename);
  } catch (...) {
    os::RemoveFile(munka);
    throw;
  }
  return db;
}
