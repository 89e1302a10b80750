#include "taxexport/importfiles/ImportKiiras.h"

#include "core/files/IoError.h"
#include "core/files/SzovegFajl.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"

namespace os = platform::os;

void EFajlIras(const ImportFejlec& fejlec, SorIro& mlista, const std::string& eFajl) {
  if (mlista.IsOpen()) mlista.Close();
  const auto& mezok = mlista.Sorok();
  // A work copy of this workstation, copied into the export folder at once: no flush to the disk
  // of its own.
  ReplaceTextFile(
      eFajl,
      [&](TextFile& f) {
        for (const auto& s : FejlecSorai(fejlec, static_cast<int>(mezok.size()))) f.WriteLn(s);
        for (const auto& s : mezok) f.WriteLn(s);
      },
      false);
}

bool KiirasCelhelyre(ExportKornyezet& k, const std::string& mit, const std::string& hova, const std::string& filenev) {
  std::string szoveg;
  try {
    if (!os::FileExists(mit)) return false;
    szoveg = ReadFilePatiently(mit, false);
  } catch (const IoError&) {
    return false;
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
  for (const auto& p : {implist_, hozzaadas_}) ReplaceTextFile(p, [](TextFile&) {});
}

void ImportListak::Hozzaad(const ExportKornyezet& k, const std::string& fajlnev) {
  SorHozzafuzes(implist_, fajlnev);
  SorHozzafuzes(hozzaadas_, k.EOlvUtv + fajlnev);
}

bool ImportFajlKiadas(ExportKornyezet& k, const ImportFejlec& fejlec, const std::string& eNev,
                      const std::string& celNev) {
  const std::string eFajl = PFajl(eNev);
  EFajlIras(fejlec, k.mlista, eFajl);
  return KiirasCelhelyre(k, eFajl, k.Eutvonal + celNev, celNev);
}

void SzemelyiImportFajlKiadas(ExportKornyezet& k, const ImportFejlec& fejlec, const std::string& eNev,
                              const std::string& celNev, ImportListak& listak) {
  const std::string eFajl = PFajl(eNev);
  EFajlIras(fejlec, k.mlista, eFajl);
  listak.Hozzaad(k, celNev);
  KiirasCelhelyre(k, eFajl, k.Eutvonal + celNev, celNev);
  os::RemoveFile(k.mlista.Path());
}

std::string ExportUtvonalBeolvasas() {
  const std::string helyi = HelyiCegUtvonal() + "/ABEVUTV.TXT";
  const std::string kozos = CegUtvonal() + "/ABEVUTV.TXT";
  // A copy that cannot be made is no error here: the setting quietly falls back to the default.
  if (!os::FileExists(helyi) && os::FileExists(kozos)) {
    try {
      const std::string szoveg = ReadFilePatiently(kozos, false);
      ReplaceTextFile(helyi, [&szoveg](TextFile& f) { f.Write(szoveg); });
    } catch (const IoError&) {
    }
  }
  std::string sor;
  if (ElsoSorOlvasas(helyi, sor) == 0) return sor;
  return "C:\\EXPORT";
}
