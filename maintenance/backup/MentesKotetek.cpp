#include "maintenance/backup/MentesKotetek.h"

#include <algorithm>
#include <exception>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/Rekordok.h"
#include "core/files/SzovegFajl.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/files/TorlesiLista.h"
#include "core/files/VisszatoltesMegorzes.h"
#include "core/runtime/Clock.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "maintenance/backup/CegMentes.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "maintenance/sysinfo/RendInfo.h"
#include "platform/Alairas.h"
#include "platform/Encoding.h"
#include "platform/KulsoFajl.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {


std::string Kotet(const std::string& mappa, int n) {
  char b[16];
  std::snprintf(b, sizeof b, "csomag.%03d", n);
  return mappa + b;
}

// The folder as the volumes' paths are built from it: trimmed, ending in "/".
std::string Mappa(const std::string& utvonal) {
  std::string ut = Levag(utvonal);
  if (ut.empty() || ut.back() != '/') ut += '/';
  return ut;
}

// The error numbers a medium's failures were told by: 150 write-protected, 151 no such drive
// (a medium folder that is not there, or not mounted), else the usual I/O code.
int LemezHibaKod(int err, const std::string& ut) {
  if (err == EROFS || err == EACCES || err == EPERM) return 150;
  if (err == ENODEV || err == ENXIO || err == ENOMEDIUM) return 151;
  return IoCodeFromErrno(err, ut);
}

// Writes `tartalom` as the whole file `ut`; the errno of the first failing call, 0 when written.
int Iras(const std::string& ut, const std::string& tartalom) {
  int fd = -1;
  if (int err = os::Create(ut, fd)) return err;
  size_t kiirt = 0;
  int err = os::Write(fd, tartalom.data(), tartalom.size(), kiirt);
  if (err == 0 && kiirt != tartalom.size()) err = ENOSPC;
  const int zar = os::Close(fd);
  return err ? err : zar;
}

std::string Negybajt(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16), static_cast<char>(u >> 24)};
}

std::string KotetSzam(int64_t n) { return std::to_string(n); }

// Closes a descriptor when the block ends, whatever way it ends.
struct Leiro {
  int fd = -1;
  ~Leiro() {
    if (fd >= 0) os::Close(fd);
  }
};

// The folder itself, as a set of files names it (no "/" at the end).
std::string MappaNeve(const std::string& ut) { return ut.size() > 1 && ut.back() == '/' ? ut.substr(0, ut.size() - 1) : ut; }

// A save a killed run left halfway in the backup folder is finished or taken back before the
// folder is looked at, so that what is read there is one whole backup. False (told) when another
// workstation is writing a backup there right now.
bool MentesMappaRendezese(const std::string& ut, CsomagKijelzo& k) {
  if (FuggoKeszletBefejezese(MappaNeve(ut)) != KeszletBefejezes::Folyamatban) return true;
  k.Uzenet("A mappába éppen egy másik gép ír mentést. Próbálja újra később!");
  return false;
}

// The volume `kotet` just written holds `meret` bytes of `forras` exactly: it is flushed and read
// back whole before it may replace the earlier backup.
void Visszaolvasas(const std::string& kotet, int forras, const std::string& sn, int64_t meret) {
  if (int err = os::SyncPath(kotet)) throw IoError(IoCodeFromErrno(err, kotet), kotet, os::Op::Sync);
  Leiro be;
  if (int err = os::Open(kotet, false, be.fd)) {
    be.fd = -1;
    throw IoError(IoCodeFromErrno(err, kotet), kotet, os::Op::Open);
  }
  std::string a(kCsomagBlokk, '\0'), b(kCsomagBlokk, '\0');
  int64_t pos = 0;
  for (;;) {
    size_t kiirt = 0, eredeti = 0;
    if (int err = os::ReadAt(be.fd, b.data(), b.size(), pos, kiirt))
      throw IoError(IoCodeFromErrno(err, kotet), kotet, os::Op::Read);
    if (kiirt == 0) break;
    if (int err = os::ReadAt(forras, a.data(), kiirt, pos, eredeti)) throw IoError(IoCodeFromErrno(err, sn), sn, os::Op::Read);
    if (eredeti != kiirt || a.compare(0, kiirt, b, 0, kiirt) != 0)
      throw std::runtime_error("A kiírt mentés visszaolvasva eltér a csomagtól: " + kotet);
    pos += static_cast<int64_t>(kiirt);
  }
  if (pos != meret) throw std::runtime_error("A kiírt mentés visszaolvasva rövidebb a csomagnál: " + kotet);
}

// Opens the package a save writes out and heads the window's list; false (said) when it cannot
// be opened.
bool MentesForrasa(const std::string& sn, CsomagKijelzo& k, Leiro& forras, int64_t& meret) {
  if (os::Open(sn, false, forras.fd)) {
    forras.fd = -1;
    k.Uzenet("Nem tudom megnyitni a forrás adatokat!");
    return false;
  }
  if (int err = os::Size(forras.fd, meret)) throw IoError(IoCodeFromErrno(err, sn), sn, os::Op::Stat);
  k.Sor("--- Mentés ---");
  k.Sor("Cég neve: " + PELTArek.nev.substr(0, 70));
  k.Sor("Mentett év: " + AdatEv);
  return true;
}

// The line naming when the backup in `ut` was made, for a question about it; empty without one.
std::string KeszultSor(const std::string& ut) {
  const std::string ido = MentesKeszult(ut);
  return ido.empty() ? std::string() : "\nA mentés készült: " + ido;
}

// The save to a folder: the labels and the whole package as csomag.000 are written beside the
// earlier backup, the volume read back, and only then do they replace it, together (a set of
// files): a save failing or killed at any moment leaves the earlier backup whole.
void MappabaMentes(const std::string& ut, const std::string& sn, bool DOSra, bool& ok, CsomagKijelzo& k) {
  Leiro forras;
  int64_t meret = 0;
  if (!MentesForrasa(sn, k, forras, meret)) {
    ok = false;
    return;
  }
  k.Sor("Fájl hossza: " + KotetSzam(meret) + " byte");
  std::string cimke;
  for (const std::string& s : ProgramTxtSorok()) cimke += s + "\r\n";
  const std::string kotet = Kotet(ut, 0);
  TextFileSet keszlet;
  keszlet.Add(ut + "program.txt", [cimke](TextFile& f) { f.Write(cimke); });
  keszlet.Add(ut + "ceg_neve.txt", [nev = DOSra ? WinbolDOS(PELTArek.nev) : PELTArek.nev](TextFile& f) { f.Write(nev); });
  keszlet.Add(ut + "file_len.dta", [hossz = Negybajt(static_cast<int32_t>(meret))](TextFile& f) { f.Write(hossz); });
  keszlet.Add(kotet, [&](TextFile& f) {
    k.Csik(0, meret);
    std::string blokk(kCsomagBlokk, '\0');
    for (int64_t pos = 0; pos < meret;) {
      const size_t kell = static_cast<size_t>(std::min<int64_t>(kCsomagBlokk, meret - pos));
      size_t olvasott = 0;
      if (int err = os::ReadAt(forras.fd, blokk.data(), kell, pos, olvasott))
        throw IoError(IoCodeFromErrno(err, sn), sn, os::Op::Read);
      if (olvasott != kell) throw IoError(iocode::ReadFault, sn, os::Op::Read);
      f.Write(blokk.substr(0, kell));
      pos += static_cast<int64_t>(kell);
      k.Csik(pos, meret);
    }
    f.Close();
    Visszaolvasas(f.Path(), forras.fd, sn, meret);
  });
  // Asked while the save holds the folder, before anything is written: another workstation's save
  // cannot come in between, and a backup kept on No keeps its label too. A label that cannot be
  // looked at stops the save rather than pass for a folder without a backup.
  std::exception_ptr cimkeHiba;
  keszlet.UnderRecord([&] {
    try {
      const std::optional<std::string> korabbi = CimkeOlvasas(ut + "ceg_neve.txt");
      return !korabbi ||
             k.KerdesNemAlap("Van korábbi mentés a lemezen. A cég: \n" + *korabbi + KeszultSor(ut) + "\nFelülírhatom?");
    } catch (const IoError&) {
      cimkeHiba = std::current_exception();
      return false;
    }
  });
  try {
    if (!keszlet.Commit()) {
      ok = false;
      // A label that cannot be read stops the save with its own error, as before the question.
      if (cimkeHiba) std::rethrow_exception(cimkeHiba);
      return;
    }
  } catch (const IoError& e) {
    if (cimkeHiba) throw;
    ok = false;
    // Another workstation's save holds the folder: nothing of this one was written there.
    if (e.Code() == iocode::SharingViolation && os::BaseName(e.Path()) == os::BaseName(KeszletNaploUtvonal(ut))) {
      k.Uzenet("A mappába éppen egy másik gép ír mentést. Próbálja újra később!");
      return;
    }
    k.Uzenet("A mentés nem sikerült, a mappában a korábbi mentés maradt.\n" + std::string(e.what()));
    return;
  } catch (const std::exception& e) {
    // A write that fails is that failure, never a full medium: the clerk learns what went wrong
    // and that the backup there is still the earlier one.
    k.Uzenet("A mentés nem sikerült, a mappában a korábbi mentés maradt.\n" + std::string(e.what()));
    ok = false;
    return;
  }
  k.Sor(kotet + " kiírva: " + KotetSzam(meret) + " byte (0 pozíciótól)");
  // Once the set is in, the folder holds the new backup whole (read back before it went in); only
  // that it would survive a power cut right now is not confirmed.
  if (int err = os::SyncDir(MappaNeve(ut))) {
    const IoError e(IoCodeFromErrno(err, ut), ut, os::Op::Sync);
    k.Uzenet("Az új mentés a mappában van, de a mappa lemezre írását a rendszer nem erősítette meg, így egy "
             "áramszünet még visszahozhatja a korábbi mentést. Ellenőrizze a meghajtót, és ismételje meg a mentést!\n" +
             std::string(e.what()));
  }
}

// Whether the error of a write means the medium is full, so that the rest goes onto the next one.
bool Megtelt(int err) { return err == ENOSPC || err == EDQUOT || err == EFBIG; }


}  // namespace

std::string LemezMappa(char meghajto) {
  return meghajto == 'B' ? TelepitesiBeallitas("lemez_b", "/media/floppy1")
                         : TelepitesiBeallitas("lemez_a", "/media/floppy0");
}

std::vector<std::string> ProgramTxtSorok() {
  const RendInfoProgram& p = RendInfoProgramAdatok();
  std::string ido = MostIdo();
  ido.erase(std::remove(ido.begin(), ido.end(), ' '), ido.end());
  return {p.fofelirat + " mentés",
          "Felhasználó neve: " + p.jogosultNev,
          "Felhasználó címe: " + p.jogosultCim,
          "Partnerkód: " + RendInfoUgyfelkod(),
          "Programforrás: " + p.forraskodDatum,
          "Telepítés: " + RendInfoUgyfelkod(),
          "A mentés készült: " + MunkaDatum + " " + ido + " Készítette: " + KezeloNev};
}

std::string MentesKeszult(const std::string& utvonal) {
  static const std::string kJel = "A mentés készült: ";
  const std::optional<std::string> olvasott = CimkeOlvasas(Mappa(utvonal) + "program.txt");
  if (!olvasott) return {};
  const std::string& cimke = *olvasott;
  const size_t eleje = cimke.find(kJel);
  if (eleje == std::string::npos) return {};
  const size_t tol = eleje + kJel.size();
  const size_t ig = cimke.find_first_of("\r\n", tol);
  std::string ido = cimke.substr(tol, ig == std::string::npos ? std::string::npos : ig - tol);
  if (const size_t ki = ido.find(" Készítette"); ki != std::string::npos) ido.erase(ki);
  return Levag(ido);
}

void FloppyraMasol(const KotetHely& hely, const std::string& sn, bool DOSra, bool& ok, CsomagKijelzo& k) {
  ok = true;
  const std::string ut = Mappa(hely.utvonal);
  // A medium's folder is where it is mounted: missing, there is no drive, and making the folder
  // would only write the backup onto the computer's own disk.
  if (hely.lemez && !MappaLetezik(ut)) {
    k.Uzenet("Ismeretlen meghajtó");
    ok = false;
    return;
  }
  if (!KonyvtarEllenorzes(ut + "program.txt", true)) {
    ok = false;
    return;
  }
  if (!hely.lemez && !MentesMappaRendezese(ut, k)) {
    ok = false;
    return;
  }
  // A folder asks its question while its save holds it.
  if (!hely.lemez) return MappabaMentes(ut, sn, DOSra, ok, k);
  // Asked before anything is written: a backup kept on No keeps its label too. A label that
  // cannot be looked at stops the save rather than pass for a medium without a backup.
  const std::optional<std::string> korabbi = CimkeOlvasas(ut + "ceg_neve.txt");
  if (korabbi &&
      !k.KerdesNemAlap("Van korábbi mentés a lemezen. A cég: \n" + *korabbi + KeszultSor(ut) + "\nFelülírhatom?")) {
    ok = false;
    return;
  }
  // A medium takes its volumes in place: its size decides where a volume ends, and a second copy
  // beside the first would halve it.
  std::string cimke;
  for (const std::string& s : ProgramTxtSorok()) cimke += s + "\r\n";
  if (int err = Iras(ut + "program.txt", cimke)) {
    const int r = LemezHibaKod(err, ut);
    k.Uzenet(r == 150   ? "A lemez írásvédett"
              : r == 151 ? "Ismeretlen meghajtó"
                         : "Nem tudom írni a program azonosítót! Hibakód: " + KotetSzam(r));
    ok = false;
    return;
  }
  // The length file proves the medium takes writes before the package is touched; an operator
  // who cannot make it writable stops here rather than being asked for ever.
  for (;;) {
    int fd = -1;
    const int err = os::Create(ut + "file_len.dta", fd);
    if (err == 0) {
      os::Close(fd);
      break;
    }
    const int r = LemezHibaKod(err, ut);
    k.Uzenet(r == 150 ? "A lemez írásvédett" : r == 151 ? "Ismeretlen meghajtó" : "Tegyen be egy lemezt");
    if (!k.Kerdes("Megpróbáljam újra?")) {
      ok = false;
      return;
    }
  }
  Leiro forras;
  int64_t meret = 0;
  if (!MentesForrasa(sn, k, forras, meret)) {
    ok = false;
    return;
  }
  {
    Leiro elso;
    if (os::Create(Kotet(ut, 0), elso.fd)) {
      elso.fd = -1;
      k.Uzenet("Hiba történt");
      ok = false;
      return;
    }
  }
  if (int err = Iras(ut + "file_len.dta", Negybajt(static_cast<int32_t>(meret))))
    throw IoError(IoCodeFromErrno(err, ut + "file_len.dta"), ut + "file_len.dta", os::Op::Write);
  k.Sor("Fájl hossza: " + KotetSzam(meret) + " byte");
  if (Iras(ut + "ceg_neve.txt", DOSra ? WinbolDOS(PELTArek.nev) : PELTArek.nev)) {
    k.Uzenet("Nem tudom írni a cégazonosítót.");
    ok = false;
    return;
  }

  k.Csik(0, meret);
  std::string blokk(kCsomagBlokk, '\0');
  int64_t pos = 0;
  for (int n = 0; pos < meret; ++n) {
    const std::string kotet = Kotet(ut, n);
    const int64_t kezdet = pos;
    {
      Leiro ki;
      if (int err = os::Create(kotet, ki.fd)) {
        ki.fd = -1;
        throw IoError(IoCodeFromErrno(err, kotet), kotet, os::Op::Create);
      }
      while (pos < meret) {
        const size_t kell = static_cast<size_t>(std::min<int64_t>(kCsomagBlokk, meret - pos));
        size_t olvasott = 0;
        if (int err = os::ReadAt(forras.fd, blokk.data(), kell, pos, olvasott))
          throw IoError(IoCodeFromErrno(err, sn), sn, os::Op::Read);
        if (olvasott != kell) throw IoError(iocode::ReadFault, sn, os::Op::Read);
        size_t kiirt = 0;
        const int err = os::Write(ki.fd, blokk.data(), kell, kiirt);
        // Any other failure is an error of the medium, not room running out.
        if (err && !Megtelt(err)) throw IoError(IoCodeFromErrno(err, kotet), kotet, os::Op::Write);
        pos += static_cast<int64_t>(kiirt);
        k.Csik(pos, meret);
        if (err || kiirt != kell) break;  // the medium is full: the rest goes onto the next one
        if (hely.lemez && pos - kezdet > kLemezKotetHatar) break;
      }
      if (int err = os::SyncFile(ki.fd)) throw IoError(IoCodeFromErrno(err, kotet), kotet, os::Op::Sync);
    }
    k.Sor(kotet + " kiírva: " + KotetSzam(pos - kezdet) + " byte (" + KotetSzam(kezdet) + " pozíciótól)");
    if (pos < meret && !k.Kerdes("Kérem a következő lemezt! Folytathatom a kiírást?")) {
      ok = false;
      return;
    }
  }
}

bool FloppyrolMasol(const KotetHely& hely, const std::string& cel, CsomagKijelzo& k, std::string* cimke) {
  const std::string ut = Mappa(hely.utvonal);
  const auto megszakitva = [&k] {
    k.Sor("");
    k.Sor("*** A művelet megszakítva! ***");
    k.Sor("");
    return false;
  };
  k.Sor("--- Betöltés ---");
  if (!hely.lemez && !MentesMappaRendezese(ut, k)) return megszakitva();
  // A label that cannot be read must not pass for none: the question below would be skipped.
  const std::string nev = CimkeOlvasas(ut + "ceg_neve.txt").value_or("");
  k.Sor("Cég neve: " + Kozepre(nev, 36));
  // Another company's backup is asked about by the restore, once the package is known usable.
  if (cimke) *cimke = Levag(nev);

  int64_t elsoMeret = 0;
  if (os::FileSize(Kotet(ut, 0), elsoMeret)) {
    k.Sor("");
    k.Sor("Hiba a betöltéskor!");
    k.Sor(hely.utvonal);
    k.Sor("CSOMAG.000 hiányzik");
    k.Sor("*** A művelet megszakítva! ***");
    k.Sor("");
    return false;
  }
  int64_t hossz = 0;
  // Only a length file that is not there is asked for; one that cannot be read stops the restore.
  const std::optional<std::string> lenFajl = CimkeOlvasas(ut + "file_len.dta");
  const bool lenNyilt = lenFajl.has_value();
  const std::string lenBajtok = lenFajl.value_or("");
  if (lenNyilt && lenBajtok.size() >= 4) {
    const auto* b = reinterpret_cast<const unsigned char*>(lenBajtok.data());
    hossz = static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t{b[3]} << 24));
  } else {
    std::string szoveg = KotetSzam(elsoMeret);
    if (ui::InputQuery("Beolvasás lemezről", "Kérem a file hosszát:", szoveg)) {
      if (!ReadWholeNumber(Levag(szoveg), 0, kCsomagMaxHossz * 256, hossz)) {
        k.Uzenet("A megadott hossz nem szám: " + szoveg);
        return megszakitva();
      }
    } else {
      szoveg = KotetSzam(elsoMeret);
      hossz = elsoMeret;
    }
    if (!lenNyilt) {
      k.Sor("Beolvasott hossz: " + szoveg);
      k.Sor("");
    }
  }
  if (hossz < 0) return megszakitva();
  k.Sor("Fájl hossza: " + KotetSzam(hossz) + " byte");
  // A folder holds all its volumes at once: together they are the package's length exactly, or
  // the backup there is damaged (a save cut short, a volume lost) and nothing is joined.
  if (!hely.lemez) {
    int64_t osszesen = 0, m = 0;
    int n = 0, err = 0;
    for (; (err = os::FileSize(Kotet(ut, n), m)) == 0; ++n) {
      // A named pipe, a socket or a folder in a volume's place is no volume: told as what it is
      // before its size (a pipe's is 0) could make the backup look cut short.
      const std::string kotet = Kotet(ut, n);
      Leiro v;
      if (const int nyitas = os::Open(kotet, false, v.fd); nyitas) {
        v.fd = -1;
        if (nyitas != os::kNemKozonsegesFajl && nyitas != EISDIR)
          throw IoError(IoCodeFromErrno(nyitas, kotet), kotet, os::Op::Open);
        k.Uzenet(platform::NemKozonsegesFajlUzenet(kotet) + "\nA cég adatai nem változtak.");
        return megszakitva();
      }
      osszesen += m;
    }
    // A volume that cannot be looked at is no volume missing.
    if (err != ENOENT && err != ENOTDIR) throw IoError(IoCodeFromErrno(err, Kotet(ut, n)), Kotet(ut, n), os::Op::Stat);
    if (osszesen != hossz) {
      k.Uzenet("A mentés sérült, nem töltöm vissza: a kötetek együtt " + KotetSzam(osszesen) +
               " byte, a file_len.dta szerint " + KotetSzam(hossz) + " byte.\nA cég adatai nem változtak.");
      return megszakitva();
    }
  }

  // Joined beside and renamed in: a package that did not arrive whole never takes the name a
  // restore unpacks from.
  const std::string munka = cel + ".be~";
  os::RemoveFile(munka);
  bool kesz = false;
  try {
    Leiro ki;
    if (int err = os::Create(munka, ki.fd)) {
      ki.fd = -1;
      throw IoError(IoCodeFromErrno(err, munka), munka, os::Op::Create);
    }
    k.Csik(0, hossz);
    std::string blokk(kCsomagBlokk, '\0');
    int64_t osszes = 0;
    for (int n = 0; osszes < hossz;) {
      const std::string kotet = Kotet(ut, n);
      Leiro be;
      int64_t kotetMeret = 0;
      if (os::Open(kotet, false, be.fd) || os::Size(be.fd, kotetMeret) || kotetMeret == 0) {
        k.Sor(kotet + " hiányzik");
        if (!hely.lemez || !k.Kerdes("Kérem a következő lemezt")) break;
        continue;  // the same volume again, from the medium now in the drive
      }
      for (int64_t p = 0; p < kotetMeret && osszes < hossz;) {
        const size_t kell = static_cast<size_t>(std::min<int64_t>({int64_t{kCsomagBlokk}, kotetMeret - p, hossz - osszes}));
        size_t olvasott = 0;
        if (int err = os::Read(be.fd, blokk.data(), kell, olvasott))
          throw IoError(IoCodeFromErrno(err, kotet), kotet, os::Op::Read);
        if (olvasott == 0) break;
        size_t kiirt = 0;
        if (int err = os::Write(ki.fd, blokk.data(), olvasott, kiirt))
          throw IoError(IoCodeFromErrno(err, munka), munka, os::Op::Write);
        if (kiirt != olvasott) throw IoError(iocode::WriteFault, munka, os::Op::Write);
        p += static_cast<int64_t>(olvasott);
        osszes += static_cast<int64_t>(olvasott);
        k.Csik(osszes, hossz);
      }
      if (osszes == hossz) break;
      if (hely.lemez && !k.Kerdes("Kérem a következő lemezt")) break;
      ++n;
    }
    kesz = osszes == hossz;
    if (kesz) {
      if (int err = os::SyncFile(ki.fd)) throw IoError(IoCodeFromErrno(err, munka), munka, os::Op::Sync);
    }
  } catch (...) {
    os::RemoveFile(munka);
    throw;
  }
  if (!kesz) {
    os::RemoveFile(munka);
    k.Sor("");
    k.Sor("A csomag nem érkezett meg egészben, nem töltöm vissza.");
    return megszakitva();
  }
  if (int err = os::RenameFile(munka, cel)) {
    os::RemoveFile(munka);
    throw IoError(IoCodeFromErrno(err, cel), cel, os::Op::Rename);
  }
  k.Sor("A lemezről betöltöttem az adatokat.");
  return true;
}

std::string BiztonsagiCsomagUtvonal() {
  std::string datum = MunkaDatum;
  datum.erase(std::remove(datum.begin(), datum.end(), '.'), datum.end());
  const std::string alap = AdatEv + "_" + datum;
  // A name that cannot be looked at is not free: the package there would be replaced.
  std::string ut = CegFajl(alap + ".MEN");
  for (int n = 2; FajlLetezik(ut); ++n) ut = CegFajl(alap + "_" + std::to_string(n) + ".MEN");
  return ut;
}

std::string BiztonsagiCsomagKeszitese(CsomagKijelzo& kijelzo) {
  // Made straight under its name (built beside, renamed in): the last backup, CSOMAG.DCF, is never
  // moved aside for it, so a failure here cannot leave the company without its last backup. A
  // later one of the day takes the next number: each holds the data as they were before its
  // restore.
  const std::string ut = BiztonsagiCsomagUtvonal();
  // A company whose files are damaged, or lost, is just what a restore is for: its safety package
  // holds them as they are, read back as a package, not judged as a company.
  CegCsomagKeszitese(ut, kijelzo);
  return ut;
}

std::map<std::string, std::vector<std::string>> VisszatoltesiHelyek(const std::function<std::string(Szint)>& mappa) {
  std::map<std::string, std::vector<std::string>> helyek;
  // Each file comes back where it was packed from. The installation's files (the system
  // information, the working folder's rights and counters, the workstation's own) travel with a
  // package for the maker's support only: a company's folders never take them.
  for (const auto& [kicsomagolt, hely] : CegCsomagSorrendHelyei()) {
    const auto& [szint, nev] = hely;
    if (szint != Szint::Ev && szint != Szint::Ceg)
      helyek[kicsomagolt] = {};
    else if (szint != Szint::Ev || nev != UtolsoHaromCsere(nev, "DTA"))
      helyek[kicsomagolt] = {os::Join(mappa(szint), nev)};
  }
  for (const AdatFajl* f : AdatFajlok({.szint = std::nullopt, .csakMentendo = true})) {
    // A journal is carried out by the next opening: put back, it would replay a change over the
    // files the restore has just brought back.
    if (f == &kValtozasNaploFajl) continue;
    for (const std::string& nev : FajlNevek(*f, AdatEv)) {
      const std::string kicsomagolt = platform::UpperCase(UtolsoHaromCsere(nev, "DTA"));
      if (f->szint == Szint::Ev && platform::UpperCase(nev) == kicsomagolt) continue;
      helyek[kicsomagolt] = {os::Join(mappa(f->szint), nev)};
    }
  }
  return helyek;
}

const std::vector<const AdatFajl*>& CegFoFajljai() {
  static const std::vector<const AdatFajl*> fajlok = {&kDOLGOZOKfajl, &kJOGVISZfajl};
  return fajlok;
}

std::vector<std::string> MentesbolHianyzoEviFajlok(const std::vector<std::string>& csomagNevei, const std::string& ev) {
  std::set<std::string> benne;
  for (const std::string& n : csomagNevei) benne.insert(platform::UpperCase(n));
  std::vector<std::string> hianyzok;
  for (const AdatFajl* f : AdatFajlok({.szint = Szint::Ev, .csakMentendo = true}))
    for (const std::string& nev : FajlNevek(*f, AdatEv))
      // A link in a file's place is one to go: its removal refuses it, naming it, before anything changes.
      if (!benne.count(platform::UpperCase(UtolsoHaromCsere(nev, "DTA"))) &&
          (os::LinkE(os::Join(ev, nev)) == platform::os::kHivatkozas || FajlLetezik(os::Join(ev, nev))))
        hianyzok.push_back(nev);
  return hianyzok;
}

namespace {

// The months' safety copies in the year's AUTOMENT folder (AUTOMENT/BERDmm.nnn, as a backup packs
// them) that the package does not bring back (`fejek`): a restore leaves none of them, or the
// copies of a package refused since, or made after the backup, would stay and travel in every
// later backup. A folder that cannot be read is an error, never one without copies.
std::vector<std::string> MentesbolHianyzoMasolatok(const std::vector<CsomagFej>& fejek, const std::string& ev) {
  const std::string mappa = os::Join(ev, "AUTOMENT");
  std::vector<std::string> nevek;
  if (int err = os::ListDirChecked(mappa, nevek)) {
    if (err == ENOENT) return {};
    throw IoError(IoCodeFromErrno(err, mappa), mappa, os::Op::Open);
  }
  std::set<std::string> hozza;
  for (const CsomagFej& f : fejek)
    if (!f.masolat.empty()) hozza.insert(platform::UpperCase(f.masolat));
  std::vector<std::string> hianyzok;
  for (const std::string& n : nevek) {
    const std::string u = platform::UpperCase(n);
    const bool masolat = u.size() == 10 && u.compare(0, 4, "BERD") == 0 && u[6] == '.' &&
                         std::all_of(u.begin() + 4, u.begin() + 6, [](char c) { return c >= '0' && c <= '9'; }) &&
                         std::all_of(u.begin() + 7, u.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (masolat && !hozza.count("AUTOMENT/" + u)) hianyzok.push_back("AUTOMENT/" + n);
  }
  std::sort(hianyzok.begin(), hianyzok.end());
  return hianyzok;
}

// The year's files by name, those holding data apart from the empty ones: the empty ones are
// said once, by their number. A size that cannot be looked at is no empty file.
struct MeretSzerintiFajlok {
  std::vector<std::string> adattal;
  size_t uresek = 0;
};
MeretSzerintiFajlok MeretSzerintValogatas(const std::string& ev, const std::vector<std::string>& nevek) {
  MeretSzerintiFajlok v;
  for (const std::string& nev : nevek) {
    const std::string ut = os::Join(ev, nev);
    int64_t meret = 0;
    if (int err = os::FileSize(ut, meret)) throw IoError(IoCodeFromErrno(err, ut), ut, os::Op::Stat);
    if (meret > 0)
      v.adattal.push_back(nev);
    else
      ++v.uresek;
  }
  return v;
}

// The names in alphabetical order, so that a long list is read as easily as a short one; a
// package of a million names is told by its first ones and their count.
std::string NevekFelsorolva(std::vector<std::string> nevek) {
  constexpr size_t kMaxNev = 20;
  const size_t n = std::min(nevek.size(), kMaxNev);
  std::partial_sort(nevek.begin(), nevek.begin() + static_cast<std::ptrdiff_t>(n), nevek.end());
  return ui::Felsorolas(nevek, kMaxNev, ", ", "fájl");
}

// Asked before a package that cannot tell whether it is whole replaces anything: what the company
// holds now and the package does not is named, and stays. "Nem" is the answer a clerk who only
// presses Enter gives.
bool HianyosMentesKerdes(const MeretSzerintiFajlok& hianyzik, CsomagKijelzo& k) {
  std::string q =
      "A mentésben nincs tartalomjegyzék (régebbi programmal készült, vagy megsérült), ezért nem tudom ellenőrizni, "
      "hogy teljes-e. A cég most meglévő fájljai közül nincs benne:\n";
  if (!hianyzik.adattal.empty()) q += NevekFelsorolva(hianyzik.adattal) + "\n";
  if (hianyzik.uresek) q += (hianyzik.adattal.empty() ? "" : "és ") + std::to_string(hianyzik.uresek) + " üres fájl\n";
  q += "Ezeket a visszatöltés nem törli, a mentésben lévő fájlok a mostaniak helyére kerülnek.\nVisszatölti a mentést?";
  return k.KerdesNemAlap(q);
}

// The names of `torlendok` that are not among `torolt`: still in the folder, or not known to be
// gone (a file that cannot be looked at is named).
std::vector<std::string> Maradtak(const std::string& ev, const std::vector<TorlendoFajl>& torlendok,
                                  const std::vector<std::string>& torolt) {
  std::vector<std::string> m;
  for (const TorlendoFajl& t : torlendok) {
    if (std::find(torolt.begin(), torolt.end(), t.nev) != torolt.end()) continue;
    bool van = true;
    try {
      van = FajlLetezik(os::Join(ev, t.nev));
    } catch (const IoError&) {
    }
    if (van) m.push_back(t.nev);
  }
  return m;
}

// The folders of a stored name from its file's up: "…\CEG1\2015\DOLGOZOK.DCF" gives 2015, CEG1, ….
std::vector<std::string> TaroltMappai(const std::string& tarolt) {
  std::vector<std::string> m;
  std::string tag;
  for (char c : tarolt) {
    if (c != '\\' && c != '/') {
      tag += c;
      continue;
    }
    m.push_back(tag);
    tag.clear();
  }
  std::reverse(m.begin(), m.end());
  return m;
}

// The most a company file can hold: more records than the largest office writes in a year into
// one file, or more bytes than any file of it reaches (kCsomagFajlMaxMeret).
constexpr int64_t kCegFajlMaxRekord = 1000000;
constexpr int64_t kCegFajlMaxMeret = kCsomagFajlMaxMeret;

// The record size of each file the catalogue knows, by the name it unpacks as (upper case); 0
// for a text or byte file, or a name two entries of different record sizes share.
std::map<std::string, int32_t> RekordMeretek() {
  std::map<std::string, int32_t> m;
  for (const AdatFajl* f : AdatFajlKatalogus())
    for (const std::string& nev : FajlNevek(*f, AdatEv)) {
      auto [it, uj] = m.emplace(platform::UpperCase(UtolsoHaromCsere(os::BaseName(nev), "DTA")), f->rekordMeret);
      if (!uj && it->second != f->rekordMeret) it->second = 0;
    }
  return m;
}

}  // namespace

namespace {

void IkrekEllenorzese(const std::vector<CsomagFej>& fejek) {
  // Entries that unpack as one file: the later would silently replace the earlier. A month's
  // safety copies come back as themselves under AUTOMENT, each at its own number, so they are no
  // one's twins.
  std::map<std::string, std::vector<const CsomagFej*>> nevSzerint;
  for (const CsomagFej& f : fejek)
    if (f.masolat.empty()) nevSzerint[platform::UpperCase(f.nev)].push_back(&f);
  for (const CsomagFej& f : fejek) {
    if (!f.masolat.empty()) continue;
    const std::vector<const CsomagFej*>& csoport = nevSzerint[platform::UpperCase(f.nev)];
    if (csoport.size() < 2 || csoport.front() != &f) continue;
    throw CsomagSerult("két bejegyzése is ugyanannak a fájlnak szól (a kis- és nagybetű nem számít): \"" +
                       CsomagNevKiirva(csoport[0]->tarolt) + "\" és \"" + CsomagNevKiirva(csoport[1]->tarolt) + "\"");
  }
}

}  // namespace

void FejekEllenorzese(const std::vector<CsomagFej>& fejek) {
  IkrekEllenorzese(fejek);
  const std::map<std::string, int32_t> rekordMeretek = RekordMeretek();
  for (const CsomagFej& f : fejek) {
    const auto r = rekordMeretek.find(platform::UpperCase(f.nev));
    const int64_t rekord = r == rekordMeretek.end() ? 0 : r->second;
    const std::string bejegyzes = "a(z) \"" + CsomagNevKiirva(f.tarolt) + "\" bejegyzés " + EzresTagolva(f.teljes) + " byte-os fájlt ír le";
    if (rekord > 0 && f.teljes % rekord != 0)
      throw CsomagSerult(bejegyzes + ", ami nem egész számú " + EzresTagolva(rekord) + " byte-os rekord");
    if (rekord > 0 && f.teljes / rekord > kCegFajlMaxRekord)
      throw CsomagSerult(bejegyzes + ": ez " + EzresTagolva(f.teljes / rekord) + " rekord, egy cégfájlban legfeljebb " +
                         EzresTagolva(kCegFajlMaxRekord) + " lehet");
    if (f.teljes > kCegFajlMaxMeret)
      throw CsomagSerult(bejegyzes + ", egy cégfájl legfeljebb " + EzresTagolva(kCegFajlMaxMeret) + " byte lehet");
  }
}

namespace {


// The room the restore takes on the disk of the year folder: every file that comes back is
// written whole beside the one it replaces before either goes, and the safety package, when one
// is made, holds the company's files as they are now: those the package replaces and those it
// takes out (`torlendok`, of the year folder), the bulk of it. Empty when there is room, else the
// message.
std::string HelyHiany(const std::vector<CsomagFej>& fejek, const std::string& ev,
                      const std::map<std::string, std::vector<std::string>>& helyek,
                      const std::vector<std::string>& torlendok, bool biztonsagival) {
  std::map<std::string, std::vector<std::string>> hely;
  for (const auto& [nev, utak] : helyek) hely[platform::UpperCase(nev)] = utak;
  int64_t kibontva = 0;
  std::vector<std::string> mostaniak;
  for (const std::string& nev : torlendok) mostaniak.push_back(os::Join(ev, nev));
  // An entry a later one of its name replaces (a month's safety copies) is only read, never
  // written.
  std::map<std::string, const CsomagFej*> utolso;
  const auto helye = [](const CsomagFej& f) { return platform::UpperCase(f.masolat.empty() ? f.nev : f.masolat); };
  for (const CsomagFej& f : fejek) utolso[helye(f)] = &f;
  for (const CsomagFej& f : fejek) {
    if (utolso[helye(f)] != &f) continue;
    const auto h = f.masolat.empty() ? hely.find(platform::UpperCase(f.nev)) : hely.end();
    const std::vector<std::string> utak =
        h == hely.end() ? std::vector<std::string>{os::Join(ev, f.masolat.empty() ? f.nev : f.masolat)} : h->second;
    kibontva += f.teljes * static_cast<int64_t>(utak.size());
    mostaniak.insert(mostaniak.end(), utak.begin(), utak.end());
  }
  int64_t szabad = 0;
  if (int err = os::FreeSpace(ev, szabad)) throw IoError(IoCodeFromErrno(err, ev), ev, os::Op::Stat);
  // A size that cannot be looked at is no empty file.
  int64_t biztonsagi = 0;
  if (biztonsagival)
    for (const std::string& ut : mostaniak) {
      uint64_t eszkoz = 0, inode = 0;
      int64_t meret = 0, ido = 0;
      const int err = os::PathStamp(ut, eszkoz, inode, meret, ido);
      if (err && err != ENOENT) throw IoError(IoCodeFromErrno(err, ut), ut, os::Op::Stat);
      if (!err) biztonsagi += meret;
    }
  if (kibontva + biztonsagi <= szabad) return {};
  std::string u = "Nincs elég szabad hely a lemezen a visszatöltéshez: a mentés fájljai kibontva " + EzresTagolva(kibontva) + " byte";
  if (biztonsagival) u += ", a mostani adatok biztonsági mentése legfeljebb további " + EzresTagolva(biztonsagi) + " byte";
  return u + " helyet kér, a(z) " + ev + " lemezén csak " + EzresTagolva(szabad) +
         " byte szabad.\nSzabadítson fel helyet, és ismételje meg a visszatöltést. A cég adatai nem változtak.";
}

// Told once the package's files are in but a flush or a removal after them failed: the restore is
// in, and the clerk learns what is not certain about it and which files it could not take out.
std::string BentUtaniUzenet(bool lemez, const std::vector<std::string>& maradt, bool listaMaradt,
                            const std::vector<std::string>& hibak) {
  std::string u = "A visszatöltés megtörtént: a cég adatai most a mentésben lévők.";
  if (lemez)
    u += " Lemezre írásukat azonban a rendszer nem erősítette meg, így egy áramszünet még visszahozhatja a "
         "korábbi adatokat. Ellenőrizze a meghajtót, és ismételje meg a visszatöltést!";
  if (!maradt.empty())
    u += "\nA mentésben nem szereplő fájlok közül ezeket nem tudtam törölni: " + NevekFelsorolva(maradt) +
         ". A mentés utáni adatokat tartalmaznak, a visszatöltött adatokhoz nem tartoznak: a cég következő "
         "megnyitásakor törlöm őket, ha addig nem változnak.";
  else if (listaMaradt)
    u += "\nA mentésben nem szereplő fájlokat töröltem; a törlésük listáját (TORLENDO.NPL) a cég következő "
         "megnyitása törli.";
  for (const std::string& h : hibak) u += "\n" + h;
  return u;
}

}  // namespace

namespace {

// A package of another data year: its months would become this year's, its year-named files
// are none of this year's. Told as such, never as damage.
class MasEvesCsomag : public std::runtime_error {
 public:
  explicit MasEvesCsomag(const std::string& ev) : std::runtime_error(ev), ev_(ev) {}
  const std::string& Ev() const { return ev_; }

 private:
  std::string ev_;
};

// The level each name a package of the open year may hold unpacks from.
std::map<std::string, Szint> SzintekNevSzerint() {
  std::map<std::string, Szint> m;
  for (const auto& [nev, hely] : CegCsomagSorrendHelyei()) m[nev] = hely.first;
  for (const AdatFajl* f : AdatFajlok({.szint = std::nullopt, .csakMentendo = true}))
    for (const std::string& nev : FajlNevek(*f, AdatEv)) m[platform::UpperCase(UtolsoHaromCsere(nev, "DTA"))] = f->szint;
  return m;
}

// What a package says of itself once its heads are read and checked.
struct CsomagVizsgalat {
  std::vector<CsomagFej> fejek;
  std::vector<std::string> nevek, kivonatok;
  // By entry, the name of the file it comes back as; empty for a month's safety copy, which comes
  // back as itself under AUTOMENT and is never the month.
  std::vector<std::string> sajatNevek;
  CsomagTartalom tartalom = CsomagTartalom::Nincs;
  // The company folder its entries were packed from, when that is not the open company's (empty:
  // the same, or the stored names do not tell).
  std::string masikCegMappa;
};

// The package's heads read and checked as a restore checks them before it asks anything: the
// data year and company its entries were packed from (another year's package is refused as such,
// MasEvesCsomag, before its names could be taken for damage), names of files no company has, what
// the heads declare, the first entry, the company's main files. Throws CsomagSerult. Without
// `cegAdatok` what the company's own files hold is not judged (their sizes, the main files
// there), only the package.
CsomagVizsgalat FejVizsgalat(const std::string& csomag, bool cegAdatok = true) {
  CsomagVizsgalat v;
  v.fejek = CsomagFejei(csomag);
  for (const CsomagFej& f : v.fejek) {
    v.nevek.push_back(f.nev);
    v.sajatNevek.push_back(f.masolat.empty() ? f.nev : std::string());
  }
  // Each entry names the folders it was packed from: a year file its year's and its company's, a
  // company file its company's. A name of an older installation cut at its front tells less.
  const std::map<std::string, Szint> szintek = SzintekNevSzerint();
  std::string masikEv;
  for (const CsomagFej& f : v.fejek) {
    const auto sz = szintek.find(platform::UpperCase(f.nev));
    if (sz == szintek.end()) continue;
    std::vector<std::string> mappak = TaroltMappai(f.tarolt);
    if (!mappak.empty() && platform::UpperCase(mappak.front()) == "AUTOMENT") mappak.erase(mappak.begin());
    std::string ev, ceg;
    if (sz->second == Szint::Ev && mappak.size() >= 2) {
      ev = mappak[0];
      ceg = mappak[1];
    } else if ((sz->second == Szint::Ceg || sz->second == Szint::HelyiCeg) && !mappak.empty()) {
      ceg = mappak[0];
    }
    if (!ev.empty() && masikEv.empty() && platform::UpperCase(ev) != platform::UpperCase(AdatEv)) masikEv = ev;
    if (!ceg.empty() && v.masikCegMappa.empty() && platform::UpperCase(ceg) != platform::UpperCase(CegKonyvtar))
      v.masikCegMappa = ceg;
  }
  if (!masikEv.empty()) throw MasEvesCsomag(masikEv);
  // A name no installation packs is a name damaged (its file would come back under it, and the
  // file of the right name be taken for one the backup did not hold). It is shown as the package
  // stores it: the name it would unpack as hides what it is.
  const std::set<std::string> ismert = CegCsomagFajlNevei();
  std::vector<std::string> ismeretlen;
  for (const CsomagFej& f : v.fejek)
    if (!ismert.count(platform::UpperCase(f.nev)) && !CsomagTartalomNev(f.nev))
      ismeretlen.push_back("\"" + CsomagNevKiirva(f.tarolt) + "\"");
  if (!ismeretlen.empty()) throw CsomagSerult("ismeretlen nevű fájl van benne: " + NevekFelsorolva(ismeretlen));
  if (cegAdatok)
    FejekEllenorzese(v.fejek);
  else
    IkrekEllenorzese(v.fejek);
  std::string hiba;
  v.tartalom = CsomagTartalomEllenorzese(v.nevek, hiba);
  if (v.tartalom == CsomagTartalom::Hianyos) throw CsomagSerult(hiba);
  if (v.tartalom == CsomagTartalom::Egesz) v.kivonatok = CsomagTartalomKivonatai(csomag, v.nevek.size() - 1);
  std::string hianyzik;
  for (const AdatFajl* f : cegAdatok ? CegFoFajljai() : std::vector<const AdatFajl*>{}) {
    const std::string nev = FajlNev(*f, AdatEv);
    if (std::none_of(v.nevek.begin(), v.nevek.end(), [&](const std::string& n) {
          return platform::UpperCase(n) == platform::UpperCase(nev);
        }))
      hianyzik += (hianyzik.empty() ? "" : ", ") + nev;
  }
  if (!hianyzik.empty()) throw CsomagSerult("nincs benne a cég " + hianyzik + " fájlja");
  return v;
}

// The clerk answered "Nem" once the package was checked: nothing is replaced.
struct VisszatoltesLemondva {};

// The company-level files every year of the company shares (not one year's own, as TKBA<year>):
// restoring one year's backup takes them back too.
std::set<std::string> KozosCegFajlok() {
  std::set<std::string> k;
  for (const auto& [nev, hely] : CegCsomagSorrendHelyei())
    if (hely.first == Szint::Ceg && hely.second.find(AdatEv) == std::string::npos) k.insert(nev);
  for (const AdatFajl* f : AdatFajlok({.szint = Szint::Ceg, .csakMentendo = true}))
    if (f->idoszak == Idoszak::Allando)
      for (const std::string& nev : FajlNevek(*f, AdatEv)) k.insert(platform::UpperCase(UtolsoHaromCsere(nev, "DTA")));
  return k;
}

// The SHA-256 of a file now, as a package's first entry carries its entries'; empty when it
// does not exist.
std::string MostaniKivonat(const std::string& ut) {
  if (!FajlLetezik(ut)) return {};
  platform::Sha256 sha;
  ReadFilePatiently(ut, [&](std::string_view b) {
    sha.Hozzaad(b);
    return true;
  }, 0, false);
  return sha.Hex();
}

// Every package made is read back as a restore reads it.
const bool kVisszaolvasoBeallitva = CsomagVisszaolvasoBeallitasa(&VisszatoltesiEllenorzes);
}  // namespace

void VisszatoltesiEllenorzes(const std::string& csomag, bool cegAdatok) {
  try {
    const CsomagVizsgalat v = FejVizsgalat(csomag, cegAdatok);
    CsomagEllenorzese(csomag, v.kivonatok);
  } catch (const MasEvesCsomag& e) {
    throw CsomagSerult("a(z) " + e.Ev() + ". év mentése, nem a(z) " + AdatEv + ". évé");
  }
}

bool CsomagVisszatoltese(const std::string& csomag, CsomagKijelzo& kijelzo, bool* bevetve,
                         const std::function<void()>& ellenorizve, const VisszatoltesKerdesei& kerdesei) {
  return CsomagVisszatoltese(csomag, EvUtvonal(), VisszatoltesiHelyek(), kijelzo, bevetve, ellenorizve, kerdesei);
}

bool CsomagVisszatoltese(const std::string& csomag, const std::string& ev,
                         std::map<std::string, std::vector<std::string>> helyek, CsomagKijelzo& kijelzo,
                         bool* bevetve, const std::function<void()>& ellenorizve, const VisszatoltesKerdesei& kerdesei) {
  ExclusiveLock zar(CegUtvonal());
  // A package not there is told by the unpacking as always; a folder or a pipe chosen as one is
  // named by the opening below.
  if (!FajlVan(csomag) && !MappaLetezik(csomag)) return SzetPakol(csomag, ev, kijelzo, helyek, bevetve);
  const auto megszakitva = [&kijelzo](const std::string& sor) {
    kijelzo.Sor("");
    if (!sor.empty()) kijelzo.Sor(sor);
    kijelzo.Sor("*** A művelet megszakítva! ***");
    kijelzo.Sor("");
    return false;
  };
  const auto serult = [&](const CsomagSerult& e) {
    kijelzo.Uzenet("A mentés sérült, nem töltöm vissza: " + std::string(e.what()) + ".\nA cég adatai nem változtak.");
    return megszakitva("A mentés sérült: " + std::string(e.what()));
  };
  // What the package holds is known from its heads before anything is replaced: a damaged or
  // cut one would bring back some files over the company's and remove the rest as if the backup
  // had not held them. Its data are checked as they are unpacked, beside the company's files,
  // and the clerk is asked only then.
  CsomagVizsgalat v;
  try {
    v = FejVizsgalat(csomag);
  } catch (const MasEvesCsomag& e) {
    kijelzo.Uzenet("A mentés a(z) " + e.Ev() + ". év adatait tartalmazza, a megnyitott év pedig a(z) " + AdatEv +
                   ". Egy másik év mentését nem töltöm ebbe az évbe: a hónapjai ennek az évnek a hónapjai "
                   "helyére kerülnének. Nyissa meg a(z) " + e.Ev() + ". évet, és abba töltse vissza!\nA cég adatai nem változtak.");
    return megszakitva("A mentés egy másik év (" + e.Ev() + ") adatait tartalmazza.");
  } catch (const CsomagSerult& e) {
    return serult(e);
  } catch (const IoError& e) {
    // A named pipe or a device chosen as the package is named; the opening never waits on it.
    if (e.Code() != IoCodeFromErrno(os::kNemKozonsegesFajl)) throw;
    kijelzo.Uzenet(platform::NemKozonsegesFajlUzenet(csomag) + "\nA cég adatai nem változtak.");
    return megszakitva("");
  }
  const std::vector<std::string>& nevek = v.nevek;
  // The first entry only says what the package holds: it comes back nowhere.
  if (v.tartalom == CsomagTartalom::Egesz) helyek[platform::UpperCase(nevek.front())] = {};
  // The company comes back as it was at the backup: the year's files a whole package does not
  // hold (months calculated after it) go, in the same set as the files that come back. The safety
  // package made before holds them. A package that cannot tell it is whole removes nothing.
  std::vector<std::string> torlendok = MentesbolHianyzoEviFajlok(v.sajatNevek, ev);
  for (std::string& m : MentesbolHianyzoMasolatok(v.fejek, ev)) torlendok.push_back(std::move(m));

  // What left the company since the backup stays recorded: each such file comes back joined with
  // what it recorded since, in the same set. Where each lies, and the name its entry unpacks as,
  // are taken before any of them is set to come back nowhere.
  std::map<const AdatFajl*, std::pair<std::string, std::string>> helyuk;
  for (const MegorzendoFajl& m : MegorzendoFajlok()) {
    const std::string nev = FajlNev(*m.fajl, AdatEv);
    const std::string kicsomagolt = platform::UpperCase(UtolsoHaromCsere(nev, "DTA"));
    const auto h = helyek.find(kicsomagolt);
    helyuk[m.fajl] = {h != helyek.end() && !h->second.empty() ? h->second.front() : os::Join(ev, nev), kicsomagolt};
  }
  const auto hol = [&](const AdatFajl& f, std::string& kicsomagolt) {
    const auto& [ut, nev] = helyuk.at(&f);
    kicsomagolt = nev;
    return ut;
  };
  std::map<std::string, std::string> megorzott;  // path -> bytes
  std::vector<std::string> megtartva;
  try {
    std::map<const AdatFajl*, std::optional<std::string>> mentettek;
    MegorzesForras forras;
    forras.mentett = [&](const AdatFajl& f) {
      if (auto it = mentettek.find(&f); it != mentettek.end()) return it->second;
      std::string kicsomagolt;
      hol(f, kicsomagolt);
      std::optional<std::string> b;
      for (size_t i = nevek.size(); i-- > 0;)
        if (platform::UpperCase(v.sajatNevek[i]) == kicsomagolt) {
          b = CsomagBejegyzesAdata(csomag, i);
          break;
        }
      return mentettek[&f] = b;
    };
    forras.mostani = [&](const AdatFajl& f) -> std::optional<std::string> {
      std::string kicsomagolt;
      const std::string ut = hol(f, kicsomagolt);
      if (!FajlLetezik(ut)) return std::nullopt;
      return ReadFilePatiently(ut, false);
    };
    for (const MegorzendoFajl& m : MegorzendoFajlok()) {
      MegorzesEredmeny e = m.egyesites(forras);
      if (!e.bajtok) continue;
      std::string kicsomagolt;
      const std::string ut = hol(*m.fajl, kicsomagolt);
      // The package's entry is read only to be checked; the joined file takes its place.
      if (forras.mentett(*m.fajl)) helyek[kicsomagolt] = {};
      torlendok.erase(std::remove_if(torlendok.begin(), torlendok.end(),
                                     [&](const std::string& n) { return os::Join(ev, n) == ut; }),
                      torlendok.end());
      megorzott[ut] = std::move(*e.bajtok);
      megtartva.insert(megtartva.end(), e.megtartva.begin(), e.megtartva.end());
    }
  } catch (const CsomagSerult& e) {
    return serult(e);
  }
  const MeretSzerintiFajlok torlendoFajlok = MeretSzerintValogatas(ev, torlendok);
  // A package too large for the disk is told before anything is unpacked or asked.
  if (const std::string hiany = HelyHiany(v.fejek, ev, helyek, torlendok, static_cast<bool>(ellenorizve)); !hiany.empty()) {
    kijelzo.Uzenet(hiany);
    return megszakitva("Nincs elég szabad hely a lemezen.");
  }
  // A clerk is asked only about a package that can come back: its data are read through first.
  if (v.tartalom != CsomagTartalom::Egesz && !torlendok.empty()) {
    try {
      CsomagEllenorzese(csomag, v.kivonatok);
    } catch (const CsomagSerult& e) {
      return serult(e);
    }
    if (!HianyosMentesKerdes(torlendoFajlok, kijelzo)) return megszakitva("A cég adatai nem változtak.");
    torlendok.clear();
  }

  // What the clerk is told before anything changes, beside the year's data: another company's
  // package, the files every year of the company shares that come back with this one, and the
  // records of money that left since, which stay.
  const std::string cimke = Levag(kerdesei.cimke);
  std::string masikCeg;
  if (!cimke.empty() && cimke != Levag(PELTArek.nev)) masikCeg = cimke;
  if (!v.masikCegMappa.empty())
    masikCeg += (masikCeg.empty() ? "" : "\n") + std::string("(a mentett cég könyvtára: ") + v.masikCegMappa +
                ", a megnyitott cégé: " + CegKonyvtar + ")";
  std::string tudnivalok;
  {
    const std::set<std::string> kozos = KozosCegFajlok();
    std::map<std::string, std::string> helyNagy;
    for (const auto& [nev, utak] : helyek)
      if (!utak.empty()) helyNagy[platform::UpperCase(nev)] = utak.front();
    std::map<std::string, size_t> utolso;
    for (size_t i = 0; i < nevek.size(); ++i)
      if (!v.sajatNevek[i].empty()) utolso[platform::UpperCase(v.sajatNevek[i])] = i;
    std::vector<std::string> kozosek;
    for (const auto& [nev, i] : utolso) {
      const auto h = helyNagy.find(nev);
      if (!kozos.count(nev) || h == helyNagy.end() || megorzott.count(h->second)) continue;
      const std::string kivonat = i < v.kivonatok.size() ? v.kivonatok[i] : std::string();
      if (!kivonat.empty() && kivonat == MostaniKivonat(h->second)) continue;
      kozosek.push_back(os::BaseName(h->second));
    }
    if (!kozosek.empty())
      tudnivalok += "A cég minden évének közös fájljai közül ezek is a mentésben lévőkre cserélődnek, így a cég többi "
                    "évét is érintik: " + NevekFelsorolva(kozosek) + ".\n";
    if (!megtartva.empty())
      tudnivalok += "A mentés óta a bankba vagy az adóhatósághoz került pénzt a visszatöltés nem veszi vissza, "
                    "ezért ezek nyilvántartása megmarad:\n" + ui::Felsorolas(megtartva, 20, "\n", "tétel") + "\n";
  }

  // Each file to take out is named with its state now: one written after the restore is no
  // longer the file meant, and a later opening leaves it.
  const std::vector<TorlendoFajl> torlendoAllapot = TorlendokFelvetele(ev, torlendok);
  bool bent = false, ok = true;
  std::vector<std::string> hibak;
  bool lemez = false;
  try {
    ok = SzetPakol(
        csomag, ev, kijelzo, helyek, &bent, [&](TextFileSet& k) {
          TorlendokKeszletbe(k, ev, torlendoAllapot);
          for (const auto& [ut, bajtok] : megorzott) k.Add(ut, [b = bajtok](TextFile& f) { f.Write(b); });
          // Once the package's data are all unpacked beside and found whole, before any of them
          // replaces a file: the clerk is asked about a package known to be usable, the data are
          // read once, and a package refused or declined leaves no safety package.
          k.BeforeRename([&] {
            if (!masikCeg.empty() &&
                !kijelzo.KerdesNemAlap("A mentés egy másik cég adatait tartalmazza: \n" + masikCeg + "\nEzt tölti vissza a(z) " +
                                       Levag(PELTArek.nev) + " cégbe?"))
              throw VisszatoltesLemondva{};
            if (kerdesei.kerdes && !kerdesei.kerdes(tudnivalok)) throw VisszatoltesLemondva{};
            if (ellenorizve) ellenorizve();
          });
        },
        true, v.kivonatok);
  } catch (const VisszatoltesLemondva&) {
    return megszakitva("A cég adatai nem változtak.");
  } catch (const CsomagSerult& e) {
    return serult(e);
  } catch (const IoError& e) {
    // Before the files are in, the set took back what it did: the clerk hears that the company is
    // as it was, or, where the taking back failed too, that the next opening finishes it.
    if (!bent) {
      bool felbe = true;
      try {
        felbe = FajlLetezik(KeszletNaploUtvonal(ev));
      } catch (const IoError&) {
      }
      kijelzo.Uzenet(std::string("A visszatöltés nem sikerült: ") + e.what() +
                     (felbe ? "\nA félbemaradt visszatöltést a cég következő megnyitása visszavonja; addig a cég adatait ne "
                              "használja."
                            : "\nA cég adatai nem változtak."));
      return megszakitva("");
    }
    lemez = true;
    hibak.push_back(e.what());
  }
  if (bevetve) *bevetve = bent;
  if (!bent) return ok;
  TorlendokEredmenye torles;
  bool listaMaradt = false;
  if (!torlendoAllapot.empty()) {
    try {
      TorlendokTorlese(ev, torlendoAllapot, torles);
    } catch (const IoError& e) {
      lemez = lemez || (e.HasOp() && e.Op() == os::Op::Sync);
      listaMaradt = true;
      hibak.push_back(e.what());
    }
  }
  // Only a file that held data is named: a month never calculated is no loss worth a line each.
  size_t uresek = 0;
  for (const std::string& nev : torles.torolt) {
    if (std::find(torlendoFajlok.adattal.begin(), torlendoFajlok.adattal.end(), nev) == torlendoFajlok.adattal.end())
      ++uresek;
    else
      kijelzo.Sor(os::Join(ev, nev) + " törölve (nincs a mentésben)");
  }
  if (uresek) kijelzo.Sor(std::to_string(uresek) + " üres fájl törölve (nincs a mentésben)");
  std::vector<std::string> maradt = Maradtak(ev, torlendoAllapot, torles.torolt);
  for (const std::string& nev : maradt) kijelzo.Sor(os::Join(ev, nev) + " nincs a mentésben, de nem tudtam törölni");
  for (const std::string& m : megtartva) kijelzo.Sor("Megtartva: " + m);
  if (!hibak.empty()) kijelzo.Uzenet(BentUtaniUzenet(lemez, maradt, listaMaradt, hibak));
  if (!megtartva.empty())
    kijelzo.Uzenet("A visszatöltés megtartotta a mentés óta a bankba vagy az adóhatósághoz került pénz nyilvántartását, "
                   "így semmi sem megy ki kétszer:\n" + ui::Felsorolas(megtartva, 20, "\n", "tétel"));
  // Texts the rule of typing refuses, brought by a backup of before the rule, come back as they
  // were: each is named to mend.
  if (const std::string j = JavitandoSzovegekUzenete(os::Join(ev, FajlNev(kDOLGOZOKfajl, AdatEv)), "A visszatöltés"); !j.empty())
    kijelzo.Uzenet(j);
  return ok;
}
