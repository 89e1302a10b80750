#include "taxexport/importfiles/ImportKiiras.h"

#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/SzovegFajl.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "platform/Os.h"

#include <cstring>
#include <utility>
#include <vector>

namespace os = platform::os;

namespace {

// The "E" file's bytes: the header, then every line of the sheet-line file, each with CR LF.
std::string EFajlSzoveg(const ImportFejlec& fejlec, SorIro& mlista) {
  if (mlista.IsOpen()) mlista.Close();
  const auto& mezok = mlista.Sorok();
  const std::vector<std::string> fej = FejlecSorai(fejlec, static_cast<int>(mezok.size()));
  // The room for the whole text is taken at once: an employee's file is thousands of bytes,
  // and an export makes one for every employee.
  size_t meret = 0;
  for (const auto* sorok : {&fej, &mezok})
    for (const auto& s : *sorok) meret += s.size() + 2;
  std::string szoveg;
  szoveg.reserve(meret);
  for (const auto* sorok : {&fej, &mezok})
    for (const auto& s : *sorok) {
      szoveg += s;
      szoveg.append("\r\n", 2);
    }
  return szoveg;
}

// Whether the text is whole lines each ended with CR LF, and no other CR or LF in it: every CR
// is followed by an LF and every LF follows a CR. Each is looked for by the library's search, not
// character by character: the text of every employee's file is looked through.
bool CrLfSorokbol(const std::string& szoveg) {
  const size_t n = szoveg.size();
  if (n == 0) return true;
  if (n < 2 || szoveg[n - 2] != '\r' || szoveg[n - 1] != '\n') return false;
  const char* const eleje = szoveg.data();
  const char* const vege = eleje + n;
  for (const char* p = eleje; (p = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(vege - p))));) {
    if (p + 1 == vege || p[1] != '\n') return false;
    p += 2;
  }
  for (const char* p = eleje; (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(vege - p))));) {
    if (p == eleje || p[-1] != '\r') return false;
    ++p;
  }
  return true;
}

// What the line-by-line copy of a text makes of it: its lines, each ended with CR LF. The
// program's own files are such lines already, and are their own copy.
std::string SoronkentiMasolat(const std::string& szoveg) {
  if (CrLfSorokbol(szoveg)) return szoveg;
  std::string m;
  m.reserve(szoveg.size() + 2);
  for (const auto& s : SzovegSorai(szoveg)) {
    m += s;
    m += "\r\n";
  }
  return m;
}

// Within a run the "E" file goes straight into the run's set, as the copy of it would: the
// program folder's work copy is written once, as the run's last file of that name left it, when
// the run's files go in.
void KiadasKeszletbe(ExportKornyezet& k, const std::string& szoveg, const std::string& eFajl, const std::string& hova,
                     const std::string& filenev) {
  k.kimenet->Add(hova, [m = SoronkentiMasolat(szoveg)](TextFile& f) { f.Write(m); });
  k.eFajlok[eFajl] = szoveg;
  k.Allapot("Exportálva: " + filenev);
}

// A work copy of this workstation, copied into the export folder at once: no flush to the disk
// of its own.
void EFajlKiiras(const std::string& eFajl, const std::string& szoveg) {
  ReplaceTextFile(eFajl, [&](TextFile& f) { f.Write(szoveg); }, false);
}

}  // namespace

void EFajlIras(const ImportFejlec& fejlec, SorIro& mlista, const std::string& eFajl) {
  EFajlKiiras(eFajl, EFajlSzoveg(fejlec, mlista));
}

bool KiirasCelhelyre(ExportKornyezet& k, const std::string& mit, const std::string& hova, const std::string& filenev) {
  std::string szoveg;
  if (k.kimenet) {
    // The run's files go in together: a return that cannot be read ends the run, and the export
    // folder keeps what it held, rather than getting lists that name a file it lacks.
    if (!FajlLetezik(mit)) throw IoError(iocode::FileNotFound, mit, os::Op::Open);
    szoveg = ReadFilePatiently(mit, false);
  } else {
    try {
      if (!FajlVan(mit)) return false;
      szoveg = ReadFilePatiently(mit, false);
    } catch (const IoError&) {
      return false;
    }
  }
  if (k.kimenet) {
    k.kimenet->Add(hova, [szoveg](TextFile& f) {
      for (const auto& s : SzovegSorai(szoveg)) f.WriteLn(s);
    });
    k.Allapot("Exportálva: " + filenev);
    return true;
  }
  // An export writes one file per employee; after a power cut it is simply run again.
  try {
    ReplaceTextFile(
        hova, [&](TextFile& f) {
          for (const auto& s : SzovegSorai(szoveg)) f.WriteLn(s);
        },
        false);
  } catch (const IoError&) {
    k.Allapot("Nem tudtam létrehozni az " + hova + " file-t.");
    return false;
  }
  k.Allapot("Exportálva: " + filenev);
  return true;
}

namespace {
void SorHozzafuzes(const std::string& path, const std::string& sor) {
  const std::string s = ImportErtek(sor) + "\r\n";
  if (int err = os::AppendToFile(path, s.data(), s.size())) throw IoError(IoCodeFromErrno(err, path), path);
}
}  // namespace

void ImportListak::Kezdes(const ExportKornyezet& k, const std::string& implistNev) {
  implist_ = k.Eutvonal + implistNev;
  hozzaadas_ = k.Eutvonal + kHozzaadasLista;
  if (k.kimenet) {
    // The lines gathered by the time the run's files go in.
    implistSorok_ = std::make_shared<std::vector<std::string>>();
    hozzaadasSorok_ = std::make_shared<std::vector<std::string>>();
    for (const auto& [p, sorok] : {std::pair{implist_, implistSorok_}, std::pair{hozzaadas_, hozzaadasSorok_}})
      k.kimenet->Add(p, [sorok](TextFile& f) {
        for (const std::string& s : *sorok) f.Write(ImportErtek(s) + "\r\n");
      });
    return;
  }
  for (const auto& p : {implist_, hozzaadas_}) ReplaceTextFile(p, [](TextFile&) {});
}

void ImportListak::Hozzaad(const ExportKornyezet& k, const std::string& fajlnev) {
  if (implistSorok_) {
    implistSorok_->push_back(fajlnev);
    hozzaadasSorok_->push_back(k.EOlvUtv + fajlnev);
    return;
  }
  SorHozzafuzes(implist_, fajlnev);
  SorHozzafuzes(hozzaadas_, k.EOlvUtv + fajlnev);
}

namespace {

void ExportKimenetBeiras(ExportKornyezet& k) {
  auto keszlet = std::move(k.kimenet);
  k.kimenet = std::make_shared<TextFileSet>();
  // The program folder's work copies first: one that cannot be written stops the run before
  // anything of it goes into the export folder, as writing it for each file did.
  auto eFajlok = std::move(k.eFajlok);
  k.eFajlok.clear();
  for (const auto& [ut, szoveg] : eFajlok) EFajlKiiras(ut, szoveg);
  if (std::exchange(k.mlistaTorlendo, false)) os::RemoveFile(k.mlista.Path());
  keszlet->Commit();
}

// The run's files reach the export folder's listing on the disk with one flush for all of them,
// not one for each file. Made once a run: a failure is told, not met again at the run's end.
void ExportMappaLemezre(ExportKornyezet& k) {
  k.mappaLemezen = true;
  if (k.Eutvonal.empty()) return;
  const std::string mappa = os::DirName(k.Eutvonal + "x");
  if (int err = os::SyncDir(mappa)) throw IoError(IoCodeFromErrno(err, mappa), mappa, os::Op::Sync);
}

}  // namespace

void ExportFutas(ExportKornyezet& k, const std::function<void()>& fut) {
  k.kimenet = std::make_shared<TextFileSet>();
  k.mappaLemezen = false;
  try {
    fut();
  } catch (...) {
    // Nothing of the run was put in: the files it made only existed here.
    k.kimenet.reset();
    throw;
  }
  try {
    ExportKimenetBeiras(k);
  } catch (...) {
    k.kimenet.reset();
    throw;
  }
  k.kimenet.reset();
  if (!k.mappaLemezen) ExportMappaLemezre(k);
}

std::string ExportKimenetLezaras(ExportKornyezet& k) {
  if (!k.kimenet) return {};
  ExportKimenetBeiras(k);
  try {
    ExportMappaLemezre(k);
  } catch (const IoError& e) {
    return "\rAz export mappa lemezre írását a rendszer nem erősítette meg, így egy áramszünet még visszahozhatja a "
           "korábbi állapotát. Ellenőrizze a meghajtót, és ismételje meg az exportálást!\r" +
           std::string(e.what());
  }
  return {};
}

void ExportZaroUzenet(const std::function<void(const std::string&)>& uzenet, bool mindKesz, const std::string& utana,
                      const std::string& siker, const std::string& hiany) {
  if (!mindKesz)
    uzenet(hiany);
  else if (utana.empty())
    uzenet(siker);
  if (!utana.empty()) uzenet("Az export mappába írt bevallás fájlok a helyükön vannak, de utánuk hiba történt:" + utana);
}

bool ImportFajlKiadas(ExportKornyezet& k, const ImportFejlec& fejlec, const std::string& eNev,
                      const std::string& celNev) {
  const std::string eFajl = PFajl(eNev);
  if (k.kimenet) {
    KiadasKeszletbe(k, EFajlSzoveg(fejlec, k.mlista), eFajl, k.Eutvonal + celNev, celNev);
    return true;
  }
  EFajlIras(fejlec, k.mlista, eFajl);
  return KiirasCelhelyre(k, eFajl, k.Eutvonal + celNev, celNev);
}

bool SzemelyiImportFajlKiadas(ExportKornyezet& k, const ImportFejlec& fejlec, const std::string& eNev,
                              const std::string& celNev, ImportListak& listak) {
  const std::string eFajl = PFajl(eNev);
  if (k.kimenet) {
    const std::string szoveg = EFajlSzoveg(fejlec, k.mlista);
    listak.Hozzaad(k, celNev);
    KiadasKeszletbe(k, szoveg, eFajl, k.Eutvonal + celNev, celNev);
    // The sheet-line file is erased once, when the run's files go in.
    k.mlistaTorlendo = true;
    return true;
  }
  EFajlIras(fejlec, k.mlista, eFajl);
  listak.Hozzaad(k, celNev);
  const bool kesz = KiirasCelhelyre(k, eFajl, k.Eutvonal + celNev, celNev);
  os::RemoveFile(k.mlista.Path());
  return kesz;
}

std::string ExportUtvonalBeolvasas() {
  const std::string helyi = HelyiCegUtvonal() + "/ABEVUTV.TXT";
  const std::string kozos = CegUtvonal() + "/ABEVUTV.TXT";
  // A copy that cannot be made is no error here: the setting quietly falls back to the default.
  if (!FajlVan(helyi) && FajlVan(kozos)) {
    try {
      const std::string szoveg = ReadFilePatiently(kozos, false);
      ReplaceTextFile(helyi, [&szoveg](TextFile& f) { f.Write(szoveg); });
    } catch (const IoError&) {
    }
  }
  std::string sor;
  if (ElsoSorOlvasas(helyi, sor) == 0 && !Levag(sor).empty() && !WindowsMappa(Levag(sor))) return sor;
  return JavasoltMappa("export");
}
