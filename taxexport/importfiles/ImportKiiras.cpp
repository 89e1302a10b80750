#include "taxexport/importfiles/ImportKiiras.h"

#include "core/files/SajatPeldanyFajl.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/SzovegFajl.h"
#include "core/files/TextFile.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/importfiles/ImportSorok.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Messages.h"

#include <algorithm>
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

bool MasIdoszakFajljai(ExportKornyezet& k);

void ExportKimenetBeiras(ExportKornyezet& k) {
  auto keszlet = k.kimenet;
  auto eFajlok = std::move(k.eFajlok);
  k.eFajlok.clear();
  const auto kiserok = std::exchange(k.kiseroFajlok, {});
  if (kiserok && !k.Eutvonal.empty()) keszlet->RecordIn(os::DirName(k.Eutvonal + "x"));
  // Whatever way a run ends, its files never replace another period's or another company's
  // unasked. Asked while the run holds the export folder: a colleague's export cannot go in
  // between the question and the files.
  keszlet->UnderRecord([&] {
    if (!MasIdoszakFajljai(k)) return false;
    // The program folder's work copies first: one that cannot be written stops the run before
    // anything of it goes into the export folder, as writing it for each file did.
    for (const auto& [ut, szoveg] : eFajlok) EFajlKiiras(ut, szoveg);
    if (std::exchange(k.mlistaTorlendo, false)) os::RemoveFile(k.mlista.Path());
    if (kiserok) kiserok(*keszlet);
    return true;
  });
  const bool bent = keszlet->Commit();
  k.kimenet = std::make_shared<TextFileSet>();
  k.cegFajlok.clear();
  // Nothing of the run went in; the work copies of the program folder are only the run's.
  if (!bent) k.elvetve = true;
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
  k.elvetve = false;
  k.masCegeMaradt = false;
  k.cegFajlok.clear();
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

namespace {

std::string Nagybetus(const std::string& s) { return platform::UpperCase(Levag(s)); }

bool MegorzottLista(const std::string& nev) {
  const std::string n = Nagybetus(nev);
  return n.starts_with("IMPLIST") && n.ends_with(".TXT");
}

// A word with its article.
std::string Nevelovel(const std::string& szo) {
  static const std::string maganhangzok = "aáeéiíoóöőuúüűAÁEÉIÍOÓÖŐUÚÜŰ";
  const bool maganhangzo = !szo.empty() && maganhangzok.find(szo[0]) != std::string::npos;
  return (maganhangzo ? "az " : "a ") + szo;
}

// The period a kept list is of, as the question names it.
std::string ListaIdoszaka(const std::string& nev) {
  for (int h = 1; h <= 12; ++h)
    if (Nagybetus(nev) == Nagybetus(ImplistNev(h))) return Nevelovel(HonapNev(h) + " havi bevallás");
  return Nevelovel(nev + " listájú bevallás");
}

// Asks before the run's files replace a file another period's kept list names; true to go on.
// Going on, each such list is put in again without the names the run takes over.
// The "$info" line a return file begins with (empty when it has none in its first lines).
std::string InfoSor(const std::string& szoveg) {
  size_t p = 0;
  for (int n = 0; n < 32 && p < szoveg.size(); ++n) {
    size_t e = szoveg.find('\n', p);
    if (e == std::string::npos) e = szoveg.size();
    std::string sor = szoveg.substr(p, e - p);
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    if (sor.starts_with("$info=")) return sor;
    p = e + 1;
  }
  return {};
}

// Whether the "$info" line names the company `ceg`, as a whole name among its words.
bool CegetNevezi(const std::string& info, const std::string& ceg) {
  if (ceg.empty()) return false;
  for (size_t p = info.find(" " + ceg); p != std::string::npos; p = info.find(" " + ceg, p + 1)) {
    const size_t vege = p + 1 + ceg.size();
    if (vege == info.size() || info[vege] == ' ') return true;
  }
  return false;
}

// The line of a return file's text that gives the company's tax number as the export writes it
// ("<field>=<tax number>"); empty when the company has none given or the text holds no such line.
std::string AdoszamSor(const std::string& szoveg) {
  const std::string adoszam = AdoszamErtek(ABEVCONFrek.adoszam);
  if (adoszam.size() != 11 || adoszam.find_first_not_of("0123456789") != std::string::npos) return {};
  const std::string ertek = "=" + adoszam;
  for (size_t p = szoveg.find(ertek); p != std::string::npos; p = szoveg.find(ertek, p + 1)) {
    const size_t vege = p + ertek.size();
    if (vege != szoveg.size() && szoveg[vege] != '\r' && szoveg[vege] != '\n') continue;
    const size_t eleje = szoveg.rfind('\n', p);
    const std::string sor = szoveg.substr(eleje == std::string::npos ? 0 : eleje + 1, vege - (eleje == std::string::npos ? 0 : eleje + 1));
    // A field of the first sheet ("<number>=..."), not one of a numbered sheet.
    if (!sor.empty() && sor.find_first_not_of("0123456789") == sor.size() - ertek.size()) return sor;
  }
  return {};
}

// Whether the text `regi` gives another tax number in the field of `adoszamSor`: a return of
// another company of the same name.
bool MasAdoszam(const std::string& regi, const std::string& adoszamSor) {
  if (adoszamSor.empty()) return false;
  const std::string mezo = adoszamSor.substr(0, adoszamSor.find('=') + 1);
  for (size_t p = regi.find(mezo); p != std::string::npos; p = regi.find(mezo, p + 1)) {
    if (p != 0 && regi[p - 1] != '\n') continue;
    const size_t vege = regi.find_first_of("\r\n", p);
    return regi.substr(p, vege == std::string::npos ? std::string::npos : vege - p) != adoszamSor;
  }
  return false;
}

// Asks before the run's employer files replace another company's (the export folder is shared by
// every company of the office, and the names carry only the period); true to go on. A file whose
// line is the run's own, or names this company (another of its returns sharing the name) and
// gives no other tax number, is its own.
bool MasCegFajljai(ExportKornyezet& k) {
  const std::string ceg = Levag(PELTArek.nev);
  for (const auto& [ut, info] : k.cegFajlok) {
    if (!FajlLetezik(ut)) continue;
    std::string regi;
    ReadFilePatiently(
        ut,
        [&](std::string_view b) {
          regi.append(b);
          return regi.size() < 65536;
        },
        0, false);
    const std::string regiInfo = InfoSor(regi);
    const auto adoszamSor = k.cegAdoszamSorok.find(ut);
    if ((regiInfo == info || CegetNevezi(regiInfo, ceg)) &&
        !MasAdoszam(regi, adoszamSor == k.cegAdoszamSorok.end() ? std::string() : adoszamSor->second))
      continue;
    const std::string nev = ut.substr(k.Eutvonal.size());
    const std::string kie = regiInfo.empty() ? std::string("ismeretlen") : regiInfo.substr(6);
    if (!ui::YesNoDefaultNo("Az export mappában a(z) " + nev + " fájl egy másik bevallásé (" + kie +
                            "), nem ezé (" + info.substr(6) + ").\rFelülírjam?")) {
      k.masCegeMaradt = true;
      return false;
    }
  }
  return true;
}

bool MasIdoszakFajljai(ExportKornyezet& k) {
  if (k.Eutvonal.empty() || k.kimenet->Paths().empty()) return true;
  if (!MasCegFajljai(k)) return false;
  std::vector<std::string> sajat;   // the run's names in the export folder, upper-cased
  for (const std::string& ut : k.kimenet->Paths())
    if (ut.size() > k.Eutvonal.size() && ut.starts_with(k.Eutvonal) &&
        ut.find('/', k.Eutvonal.size()) == std::string::npos)
      sajat.push_back(Nagybetus(ut.substr(k.Eutvonal.size())));
  std::sort(sajat.begin(), sajat.end());
  const std::string mappa = os::DirName(k.Eutvonal + "x");
  std::vector<std::string> nevek;
  if (int err = os::ListDirChecked(mappa, nevek)) throw IoError(IoCodeFromErrno(err, mappa), mappa);
  std::sort(nevek.begin(), nevek.end());
  struct Lista {
    std::string nev;
    std::vector<std::string> sorok, atvett;
  };
  std::vector<Lista> listak;
  for (const std::string& nev : nevek) {
    if (!MegorzottLista(nev) || std::binary_search(sajat.begin(), sajat.end(), Nagybetus(nev))) continue;
    Lista l{nev, SzovegSorai(ReadFilePatiently(k.Eutvonal + nev, false)), {}};
    for (const std::string& sor : l.sorok)
      if (std::binary_search(sajat.begin(), sajat.end(), Nagybetus(sor))) l.atvett.push_back(Levag(sor));
    if (!l.atvett.empty()) listak.push_back(std::move(l));
  }
  for (const Lista& l : listak) {
    const std::string idoszak = ListaIdoszaka(l.nev);
    if (!ui::YesNoDefaultNo("Ez az export felülírná " + idoszak + " fájljait, amelyeket az export mappában " +
                            Nevelovel(l.nev) + " lista még tartalmaz: " + ui::Felsorolas(l.atvett, 20, ", ", "fájl") +
                            ".\rHa felülírom őket, " + idoszak + " listájából kiveszem ezeket.\rFelülírjam őket?"))
      return false;
  }
  for (const Lista& l : listak) {
    std::vector<std::string> marad;
    for (const std::string& sor : l.sorok)
      if (!std::binary_search(sajat.begin(), sajat.end(), Nagybetus(sor))) marad.push_back(sor);
    k.kimenet->Add(k.Eutvonal + l.nev, [marad](TextFile& f) {
      for (const std::string& s : marad) f.Write(s + "\r\n");
    });
  }
  return true;
}

}  // namespace

std::string ExportKimenetLezaras(ExportKornyezet& k) {
  if (!k.kimenet) return {};
  ExportKimenetBeiras(k);
  if (k.elvetve) return {};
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

void ExportZaroUzenet(const ExportKornyezet& k, const std::function<void(const std::string&)>& uzenet, bool mindKesz,
                      const std::string& utana, const std::string& siker, const std::string& hiany) {
  if (k.elvetve) uzenet(k.masCegeMaradt ? kExportElvetveMasCeg : kExportElvetve);
  else ExportZaroUzenet(uzenet, mindKesz, utana, siker, hiany);
}

bool ImportFajlKiadas(ExportKornyezet& k, const ImportFejlec& fejlec, const std::string& eNev,
                      const std::string& celNev) {
  const std::string eFajl = SajatPeldanyFajl(eNev);
  if (k.kimenet) {
    const std::string szoveg = EFajlSzoveg(fejlec, k.mlista);
    if (const std::string info = InfoSor(szoveg); !info.empty()) {
      k.cegFajlok[k.Eutvonal + celNev] = info;
      if (const std::string a = AdoszamSor(szoveg); !a.empty()) k.cegAdoszamSorok[k.Eutvonal + celNev] = a;
    }
    KiadasKeszletbe(k, szoveg, eFajl, k.Eutvonal + celNev, celNev);
    return true;
  }
  EFajlIras(fejlec, k.mlista, eFajl);
  return KiirasCelhelyre(k, eFajl, k.Eutvonal + celNev, celNev);
}

bool SzemelyiImportFajlKiadas(ExportKornyezet& k, const ImportFejlec& fejlec, const std::string& eNev,
                              const std::string& celNev, ImportListak& listak) {
  const std::string eFajl = SajatPeldanyFajl(eNev);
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
