#include "maintenance/backup/Csomag.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "platform/Alairas.h"
#include "platform/Encoding.h"
#include "platform/KulsoFajl.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

void CsomagKijelzo::Uzenet(const std::string& s) const {
  if (uzenet)
    uzenet(s);
  else
    ui::ShowMessage(s);
}
bool CsomagKijelzo::Kerdes(const std::string& s) const { return kerdes ? kerdes(s) : ui::YesNo(s); }
bool CsomagKijelzo::KerdesNemAlap(const std::string& s) const { return kerdes ? kerdes(s) : ui::YesNoDefaultNo(s); }

std::string TaroltUt(const std::string& tarolt) {
  std::string u = platform::UpperCase(tarolt);
  std::replace(u.begin(), u.end(), '/', '\\');
  return u;
}

bool AutomentMasolatNeve(const std::string& tarolt, std::string& honapFajl) {
  const std::string u = TaroltUt(tarolt);
  const size_t per = u.rfind('\\');
  if (per == std::string::npos) return false;
  const std::string nev = u.substr(per + 1);
  if (nev.size() != 10 || nev.compare(0, 4, "BERD") != 0 || nev.compare(6, 4, ".DCF") != 0 || !std::isdigit(static_cast<unsigned char>(nev[4])) ||
      !std::isdigit(static_cast<unsigned char>(nev[5])))
    return false;
  const int ho = (nev[4] - '0') * 10 + (nev[5] - '0');
  const std::string mappa = u.substr(0, per);
  const std::string kAutoment = "AUTOMENT";
  if (ho < 1 || ho > 12 || mappa.size() < kAutoment.size() ||
      mappa.compare(mappa.size() - kAutoment.size(), kAutoment.size(), kAutoment) != 0 ||
      (mappa.size() > kAutoment.size() && mappa[mappa.size() - kAutoment.size() - 1] != '\\'))
    return false;
  honapFajl = mappa.substr(0, mappa.size() - kAutoment.size()) + nev;
  return true;
}

namespace {

constexpr unsigned char kEsc = 0xFB;
// Packed data reach the package, and unpacked files their disk, in writes of about this size:
// what a pass holds does not grow with the file.
constexpr size_t kKiirasKuszob = size_t{1} << 18;

// The XOR of `n` bytes, eight at a time: the check byte of a file of a hundred megabytes.
unsigned char XorOsszeg(const unsigned char* p, size_t n) {
  uint64_t w = 0;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t v = 0;
    std::memcpy(&v, p + i, 8);
    w ^= v;
  }
  unsigned char x = 0;
  for (int k = 0; k < 8; ++k) x ^= static_cast<unsigned char>(w >> (8 * k));
  for (; i < n; ++i) x ^= p[i];
  return x;
}

std::string Szamjegyek(int64_t n) { return std::to_string(n); }

void Harom(std::string& ki, int64_t n) {
  ki.push_back(static_cast<char>((n >> 16) & 0xFF));
  ki.push_back(static_cast<char>((n >> 8) & 0xFF));
  ki.push_back(static_cast<char>(n & 0xFF));
}

int64_t HaromOlvas(const unsigned char* p) { return (int64_t{p[0]} << 16) | (int64_t{p[1]} << 8) | p[2]; }

// A large file's chain head: sizes no file within 3 bytes can have (an empty file packs to
// nothing), and as data the file's full size in 8 bytes.
constexpr int64_t kLancFejAdat = 8;

bool LancNev(const std::string& tarolt) { return !tarolt.empty() && tarolt.back() == '\\'; }

std::string EntryFej(const std::string& nev, int64_t teljes, int64_t tom, unsigned char x) {
  std::string fej;
  fej.push_back(static_cast<char>(nev.size()));
  fej += nev;
  Harom(fej, teljes);
  Harom(fej, tom);
  fej.push_back(static_cast<char>(x));
  return fej;
}

// The name an entry stores: the path as it was packed, written with the backslashes older
// installations cut it at; a path too long for the length byte keeps its end, which holds the
// only part any reader uses.
std::string TaroltNev(const std::string& mit) {
  std::string nev = UtolsoHaromCsere(mit, "DCF");
  std::replace(nev.begin(), nev.end(), '/', '\\');
  if (nev.size() > 255) nev.erase(0, nev.size() - 255);
  return nev;
}

void MindetIr(int fd, const char* p, size_t n, const std::string& ut) {
  while (n > 0) {
    size_t put = 0;
    if (int err = os::Write(fd, p, n, put)) throw IoError(IoCodeFromErrno(err, ut), ut, os::Op::Write);
    if (put == 0) throw IoError(iocode::WriteFault, ut, os::Op::Write);
    p += put;
    n -= put;
  }
}

// The package read through one descriptor, a block at a time.
class CsomagOlvaso {
 public:
  CsomagOlvaso(int fd, std::string ut, int64_t meret) : fd_(fd), ut_(std::move(ut)), meret_(meret) {}
  int64_t Pozicio() const { return poz_; }
  int64_t Meret() const { return meret_; }
  bool Vege() const { return poz_ >= meret_; }
  // A place within the block at hand is reached there: the next head of a package of small
  // entries lies in the block just read, which is not read again for it.
  void Ugras(int64_t poz) {
    const int64_t eleje = poz_ - static_cast<int64_t>(bufPoz_);
    if (!buf_.empty() && poz >= eleje && poz <= eleje + static_cast<int64_t>(buf_.size())) {
      bufPoz_ = static_cast<size_t>(poz - eleje);
      poz_ = poz;
      return;
    }
    poz_ = poz;
    buf_.clear();
    bufPoz_ = 0;
  }
  // Exactly `n` bytes, or an IoError: a package that ends inside an entry's head or data is
  // damaged, and what it holds is not to be believed.
  void Olvas(void* cel, size_t n) {
    auto* c = static_cast<char*>(cel);
    while (n > 0) {
      if (bufPoz_ >= buf_.size()) Tolt();
      const size_t db = std::min(n, buf_.size() - bufPoz_);
      std::copy_n(buf_.data() + bufPoz_, db, c);
      bufPoz_ += db;
      poz_ += static_cast<int64_t>(db);
      c += db;
      n -= db;
    }
  }
  unsigned char Bajt() {
    unsigned char b = 0;
    Olvas(&b, 1);
    return b;
  }
  // The bytes of the block at hand from the position on (at least one; the next block is read
  // when this one is used up), for a pass that takes them where they lie; Lep moves past them.
  void Elerheto(const unsigned char*& p, size_t& n) {
    if (bufPoz_ >= buf_.size()) Tolt();
    p = reinterpret_cast<const unsigned char*>(buf_.data()) + bufPoz_;
    n = buf_.size() - bufPoz_;
  }
  void Lep(size_t n) {
    bufPoz_ += n;
    poz_ += static_cast<int64_t>(n);
  }
  // The package ended inside an entry (rather than a read failing): it is cut short.
  bool Csonka() const { return csonka_; }
  void CsonkaJeloles() { csonka_ = true; }
  // What the package holds is not what a packing writes, though it does not end early (a large
  // file's chain broken): damaged, told by `miert`, never as cut short.
  const std::string& Serules() const { return serules_; }
  void SerulesJeloles(std::string miert) {
    csonka_ = true;
    if (serules_.empty()) serules_ = std::move(miert);
  }
  // The bytes after the last whole entry, too few for the head they begin (0: the package did
  // not end so).
  int64_t Maradek() const { return maradek_; }
  void MaradekJeloles(int64_t n) { maradek_ = n; }

 private:
  void Tolt() {
    if (poz_ >= meret_) {
      csonka_ = true;
      throw IoError(iocode::ReadFault, ut_, os::Op::Read);
    }
    buf_.resize(static_cast<size_t>(std::min<int64_t>(kCsomagBlokk, meret_ - poz_)));
    size_t got = 0;
    if (int err = os::ReadAt(fd_, buf_.data(), buf_.size(), poz_, got)) {
      buf_.clear();
      throw IoError(IoCodeFromErrno(err, ut_), ut_, os::Op::Read);
    }
    if (got == 0) {
      buf_.clear();
      csonka_ = true;
      throw IoError(iocode::ReadFault, ut_, os::Op::Read);
    }
    buf_.resize(got);
    bufPoz_ = 0;
  }

  int fd_;
  std::string ut_;
  int64_t meret_;
  int64_t poz_ = 0;
  std::vector<char> buf_;
  size_t bufPoz_ = 0;
  bool csonka_ = false;
  int64_t maradek_ = 0;
  std::string serules_;
};

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) os::Close(fd);
  }
};

// One entry of 3-byte sizes: a whole small file, or a piece of a large one.
struct Darab {
  int64_t teljes = 0, tomoritett = 0, adatKezdet = 0;
  unsigned char ellenorzo = 0;
};

struct Bejegyzes {
  std::string tarolt;    // the name as the package stores it (a chain's without its "\")
  std::string nev;       // as stored, cut after its last separator (DOLGOZOK.DCF)
  std::string cel;       // the file it comes back as
  int64_t teljes = 0;
  unsigned char ellenorzo = 0;  // of the whole file
  std::vector<Darab> darabok;   // one, or a large file's pieces in order
  size_t sorszam = 0;    // its place among the package's entries, from 0
  std::string kivonat;   // the SHA-256 its data must have (hexadecimal), empty when not known
  bool hibas = false;    // a check byte or length differed
  bool kivonatHibas = false;  // its data are not those whose digest the package carries
  std::string masolat;   // a month's safety copy: where it comes back below the target folder
};

// The name an entry is listed and checked by (<base>.DTA), a safety copy's too: the package's
// first entry counts the names as the packing gave them.
std::string KicsomagoltNeve(const Bejegyzes& e) { return UtolsoHaromCsere(e.nev, "DTA"); }

// The base name of a stored name, or empty when it cannot name a file of the target folder.
std::string BiztonsagosNev(const std::string& tarolt) {
  const size_t vag = tarolt.find_last_of("\\/");
  std::string nev = vag == std::string::npos ? tarolt : tarolt.substr(vag + 1);
  if (nev == "." || nev == "..") return {};
  // The file is written beside its place under a longer work name first ("….DTA.regi~" is the
  // longest), and every name must fit the file system's limit of 255 bytes.
  if (platform::Cp1250ToUtf8(UtolsoHaromCsere(nev, "DTA")).size() + std::string(".regi~").size() > 255) return {};
  for (unsigned char c : nev)
    if (c < 0x20 || c == 0x7F) return {};
  return nev;
}

std::string Nagybetus(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Where an entry's bytes go as they are expanded: the file, in writes of about kKiirasKuszob, or
// memory, or nowhere when the entry is only checked; with `kivonattal` they are digested too.
class Kibontas {
 public:
  Kibontas(TextFile* f, std::string* memoria, bool kivonattal) : f_(f), mem_(memoria) {
    if (kivonattal) sha_.emplace();
    if (f_ || sha_) buf_.reserve(kKiirasKuszob + 2 * kCsomagBlokk);
  }
  void Bajtok(const unsigned char* p, size_t n) {
    if (mem_) mem_->append(reinterpret_cast<const char*>(p), n);
    if (!f_ && !sha_) return;
    buf_.append(reinterpret_cast<const char*>(p), n);
    if (buf_.size() >= kKiirasKuszob) Urites();
  }
  void Ismetles(unsigned char v, size_t n) {
    if (mem_) mem_->append(n, static_cast<char>(v));
    if (!f_ && !sha_) return;
    buf_.append(n, static_cast<char>(v));
    if (buf_.size() >= kKiirasKuszob) Urites();
  }
  void Urites() {
    if (buf_.empty()) return;
    if (sha_) sha_->Hozzaad(buf_);
    if (f_) f_->Write(buf_);
    buf_.clear();
  }
  // The digest of every byte given; empty without `kivonattal`.
  std::string Kivonat() {
    Urites();
    return sha_ ? sha_->Hex() : std::string();
  }

 private:
  TextFile* f_;
  std::string* mem_;
  std::optional<platform::Sha256> sha_;
  std::string buf_;
};

// Expands one piece's packed data into `ki`, never beyond the size its head gives: a crafted
// entry cannot fill the disk. The packed data are taken a read block at a time (an escape cut by
// a block's end is read across it). Sets `hibas` when the bytes do not come to its size and check
// byte; returns the XOR of the bytes it gave.
unsigned char DarabKibontas(CsomagOlvaso& be, const Darab& d, bool& hibas, Kibontas& ki) {
  be.Ugras(d.adatKezdet);
  const auto teljes = static_cast<size_t>(d.teljes);
  auto hatra = static_cast<size_t>(d.tomoritett);  // packed bytes of the piece not yet taken
  size_t kesz = 0;                                     // bytes given
  unsigned char x = 0;
  // An escape token: its byte as many times as it says, never past the size.
  auto futam = [&](const unsigned char* t) {
    const size_t ismetles = t[2] + 256u * t[3];
    const size_t db = std::min(ismetles, teljes - kesz);
    // A run that reaches past the size the head gives is damage, even when the check byte of
    // what fits happens to agree.
    if (db < ismetles) hibas = true;
    ki.Ismetles(t[1], db);
    kesz += db;
    if (db % 2) x ^= t[1];
  };
  while (hatra > 0 && kesz < teljes) {
    const unsigned char* p = nullptr;
    size_t n = 0;
    be.Elerheto(p, n);
    n = std::min(n, hatra);
    // The tokens that lie whole in the block at hand.
    size_t i = 0;
    while (i < n && kesz < teljes) {
      if (p[i] != kEsc) {
        // Literal bytes up to the next escape, as far as the block and the size go.
        const auto* esc = static_cast<const unsigned char*>(std::memchr(p + i, kEsc, n - i));
        const size_t db = std::min(esc ? static_cast<size_t>(esc - p) - i : n - i, teljes - kesz);
        x ^= XorOsszeg(p + i, db);
        ki.Bajtok(p + i, db);
        i += db;
        kesz += db;
        continue;
      }
      if (n - i < 4) break;
      futam(p + i);
      i += 4;
    }
    be.Lep(i);
    hatra -= i;
    if (i == n || kesz == teljes) continue;
    // An escape cut by the end of the block is read across it; one cut by the end of the entry
    // is damage.
    if (hatra < 4) break;
    unsigned char t[4];
    be.Olvas(t, 4);
    hatra -= 4;
    futam(t);
  }
  // Data left over (past the size the head gives, or a cut escape) means a damaged entry.
  if (hatra > 0 || x != d.ellenorzo || kesz != teljes) hibas = true;
  return x;
}

void Kicsomagol(CsomagOlvaso& be, Bejegyzes& e, TextFile* f, std::string* memoria = nullptr) {
  Kibontas ki(f, memoria, !e.kivonat.empty());
  unsigned char x = 0;
  for (const Darab& d : e.darabok) x ^= DarabKibontas(be, d, e.hibas, ki);
  if (x != e.ellenorzo) e.hibas = true;
  if (!e.kivonat.empty() && ki.Kivonat() != e.kivonat) e.hibas = e.kivonatHibas = true;
  ki.Urites();
}

// What CsomagSerult says of a package that is not whole.
std::string RosszNevUzenet(const std::string& tarolt) { return "a(z) \"" + CsomagNevKiirva(tarolt) + "\" bejegyzés neve nem lehet fájlnév"; }
std::string RosszAdatUzenet(const Bejegyzes& e) {
  // The contents entry's own text has no digest to check it by: its damage shows only here.
  if (e.kivonatHibas)
    return "a(z) " + e.nev + " bejegyzés adatai nem egyeznek a tartalomjegyzékben tárolt kivonatukkal: a bejegyzés "
           "vagy a tartalomjegyzék sérült";
  return "a(z) " + e.nev + " bejegyzés adatai nem egyeznek a méretével vagy az ellenőrző összegével";
}
std::string CsonkaUzenet(const CsomagOlvaso& be) {
  if (!be.Serules().empty()) return be.Serules();
  if (be.Maradek() > 0)
    return "a csomag utolsó teljes bejegyzése után még " + Szamjegyek(be.Maradek()) + " byte van, ami nem egész "
           "bejegyzés (" + Szamjegyek(be.Meret()) + " byte)";
  return "a csomag egy bejegyzés közepén véget ér (" + Szamjegyek(be.Meret()) + " byte, csonka)";
}

// The most entries a package of ours holds: one for each file the catalogue names for a year,
// every numbered safety copy of each month's file, the system information and the contents
// entry. The heads of a package of many tiny entries are counted only so far, and what is kept
// and listed of them stays within it.
size_t LegtobbBejegyzes() {
  size_t n = 2 + 12 * static_cast<size_t>(kAutomentUtolso);
  for (const AdatFajl* f : AdatFajlKatalogus()) n += static_cast<size_t>(std::max(Darabszam(*f), 1));
  return n;
}

// Every entry's head, read from the start of the package; an entry whose name cannot name a file
// of `hova` is listed as not unpacked, left out, and sets `hiba` (and `rosszNev`, the first such
// name as stored). More entries than LegtobbBejegyzes, or a large file declared larger than any
// file of a company, throw CsomagSerult as soon as they are seen.
std::vector<Bejegyzes> Fejek(CsomagOlvaso& be, const std::string& mibol, const std::string& hova,
                             CsomagKijelzo& kijelzo, bool& hiba, std::string* rosszNev = nullptr,
                             const std::vector<std::string>& kivonatok = {}) {
  // A package that does not hold what its heads say is cut or damaged, not a failed read.
  auto serult = [&]() {
    be.CsonkaJeloles();
    return IoError(iocode::ReadFault, mibol, os::Op::Read);
  };
  // A chain whose pieces are not those a packing writes is damaged where it stands, whatever
  // follows it.
  auto lancSerult = [&](const std::string& tarolt) {
    be.SerulesJeloles("a(z) \"" + CsomagNevKiirva(tarolt.substr(0, tarolt.size() - 1)) +
                      "\" nagy fájl darabjai nem úgy követik egymást, ahogy a csomagolás írja őket (sérült bejegyzés)");
    return IoError(iocode::ReadFault, mibol, os::Op::Read);
  };
  // One head of 3-byte sizes; the reader is left at the next one. An entry's first head that
  // has not the bytes it needs left is no entry, but bytes after the last one.
  auto fejOlvasas = [&](std::string& tarolt, Darab& d, bool bejegyzesEleje) {
    const int64_t kezdet = be.Pozicio();
    const size_t n = be.Bajt();
    if (bejegyzesEleje && be.Meret() - be.Pozicio() < static_cast<int64_t>(n) + 7) {
      be.MaradekJeloles(be.Meret() - kezdet);
      throw serult();
    }
    tarolt.assign(n, '\0');
    be.Olvas(tarolt.data(), n);
    unsigned char fej[7];
    be.Olvas(fej, 7);
    d.teljes = HaromOlvas(fej);
    d.tomoritett = HaromOlvas(fej + 3);
    d.ellenorzo = fej[6];
    d.adatKezdet = be.Pozicio();
    if (d.tomoritett > be.Meret() - d.adatKezdet) throw serult();
    be.Ugras(d.adatKezdet + d.tomoritett);
  };
  std::vector<Bejegyzes> bejegyzesek;
  std::map<std::string, int> masolatok;  // a month's safety copies so far, by the month's stored name
  const size_t legtobb = LegtobbBejegyzes();
  int64_t osszesen = 0;  // the bytes the entries so far declare
  // Counted as each head is read: a package of a few kilobytes whose run codes declare a gigabyte
  // is refused before a byte of it is written, however its entries share it out.
  auto kibontvaOsszesen = [&](const std::string& tarolt, int64_t teljes) {
    osszesen += teljes;
    if (osszesen > kCsomagMaxKibontva)
      throw CsomagSerult("a(z) \"" + CsomagNevKiirva(tarolt) + "\" bejegyzéssel a csomag fájljai kibontva már " +
                         EzresTagolva(osszesen) + " byte-ot tennének ki, egy mentés kibontva legfeljebb " +
                         EzresTagolva(kCsomagMaxKibontva) + " byte lehet");
  };
  for (size_t sorszam = 0; !be.Vege(); ++sorszam) {
    if (sorszam == legtobb)
      throw CsomagSerult("több mint " + Szamjegyek(static_cast<int64_t>(legtobb)) +
                         " bejegyzés van benne, egy mentésben pedig legfeljebb ennyi lehet (ahány fájlt a program ismer)");
    Bejegyzes e;
    e.sorszam = sorszam;
    if (sorszam < kivonatok.size()) e.kivonat = kivonatok[sorszam];
    std::string tarolt;
    Darab d;
    fejOlvasas(tarolt, d, true);
    e.teljes = d.teljes;
    e.ellenorzo = d.ellenorzo;
    if (LancNev(tarolt) && d.teljes == 0 && d.tomoritett == kLancFejAdat) {
      // A large file: its pieces follow, under the same name, until their sizes make up the
      // whole. Anything else in their place means the package is not what was written.
      unsigned char h[kLancFejAdat];
      be.Ugras(d.adatKezdet);
      be.Olvas(h, sizeof h);
      uint64_t teljes = 0;
      for (unsigned char c : h) teljes = teljes << 8 | c;
      if (teljes == 0 || teljes > static_cast<uint64_t>(INT64_MAX)) throw lancSerult(tarolt);
      e.teljes = static_cast<int64_t>(teljes);
      // Its pieces are kept one by one: a file larger than any company has is refused by its
      // head, before millions of pieces could be read.
      if (e.teljes > kCsomagFajlMaxMeret)
        throw CsomagSerult("a(z) \"" + CsomagNevKiirva(tarolt.substr(0, tarolt.size() - 1)) + "\" bejegyzés " +
                           EzresTagolva(e.teljes) + " byte-os fájlt ír le, egy cégfájl legfeljebb " +
                           EzresTagolva(kCsomagFajlMaxMeret) + " byte lehet");
      for (int64_t megvan = 0; megvan < e.teljes;) {
        if (be.Vege()) throw serult();
        std::string nev;
        Darab p;
        fejOlvasas(nev, p, false);
        if (nev != tarolt || p.teljes == 0 || p.teljes > e.teljes - megvan) throw lancSerult(tarolt);
        // Every piece but the last holds whole blocks, as the packing writes them.
        if (p.teljes < static_cast<int64_t>(kCsomagBlokk) && p.teljes != e.teljes - megvan) throw lancSerult(tarolt);
        megvan += p.teljes;
        e.darabok.push_back(p);
      }
      tarolt.pop_back();
    } else {
      e.darabok.push_back(d);
    }
    kibontvaOsszesen(tarolt, e.teljes);
    e.tarolt = tarolt;
    e.nev = BiztonsagosNev(tarolt);
    if (e.nev.empty()) {
      // A name that would land outside the folder (or is no name) is not unpacked at all.
      kijelzo.Sor(os::Join(hova, tarolt) + " nem bontható ki.");
      if (rosszNev && !hiba) *rosszNev = tarolt;
      hiba = true;
      continue;
    }
    e.cel = os::Join(hova, UtolsoHaromCsere(e.nev, "DTA"));
    // A safety copy is no month: unpacked under the month's name it would bring back a month the
    // backup never held (its calculations gone, its lines there).
    if (std::string honap; AutomentMasolatNeve(tarolt, honap)) {
      const int n = ++masolatok[honap];
      if (n > kAutomentUtolso) {
        kijelzo.Sor(os::Join(hova, tarolt) + " nem bontható ki.");
        if (rosszNev && !hiba) *rosszNev = tarolt;
        hiba = true;
        continue;
      }
      char szam[16];
      std::snprintf(szam, sizeof szam, "%03d", n);
      e.masolat = "AUTOMENT/" + platform::UpperCase(e.nev.substr(0, 6)) + "." + szam;
      e.cel = os::Join(hova, e.masolat);
    }
    kijelzo.Csik(be.Pozicio(), be.Meret());
    bejegyzesek.push_back(std::move(e));
  }
  return bejegyzesek;
}

// The length of the run of bytes equal to p[j] from j on, up to n; eight bytes are compared at a
// time, for the long runs of zeros the month files are made of.
size_t FutamHossz(const unsigned char* p, size_t n, size_t j) {
  const unsigned char b = p[j];
  size_t k = j + 1;
  if constexpr (std::endian::native == std::endian::little) {
    const uint64_t minta = 0x0101010101010101ull * b;
    for (; k + 8 <= n; k += 8) {
      uint64_t v = 0;
      std::memcpy(&v, p + k, 8);
      if (const uint64_t elter = v ^ minta) return k + static_cast<size_t>(std::countr_zero(elter)) / 8 - j;
    }
  }
  while (k < n && p[k] == b) ++k;
  return k - j;
}

// The run-length code of the block p[0..n) written to `ki`, which has room for 4 * n bytes (a
// lone escape byte takes four); returns the code's length.
size_t BlokkKod(const unsigned char* p, size_t n, unsigned char* ki) {
  unsigned char* o = ki;
  for (size_t j = 0; j < n;) {
    const unsigned char b = p[j];
    // Most bytes differ from the next one: they stand for themselves without a longer look.
    if (b != kEsc && (j + 1 == n || p[j + 1] != b)) {
      *o++ = b;
      ++j;
      continue;
    }
    const size_t k = FutamHossz(p, n, j);
    if (k >= 5 || b == kEsc) {
      o[0] = kEsc;
      o[1] = b;
      o[2] = static_cast<unsigned char>(k % 256);
      o[3] = static_cast<unsigned char>(k / 256);
      o += 4;
    } else {
      std::memset(o, b, k);
      o += k;
    }
    j += k;
  }
  return static_cast<size_t>(o - ki);
}

// The entries being appended to a package, written at its end as they are packed, in writes of
// about kKiirasKuszob; a head whose sizes are known only once its data are packed is written
// over its place then.
class CsomagIro {
 public:
  CsomagIro(int fd, std::string ut, int64_t kezdet) : fd_(fd), ut_(std::move(ut)), kiirva_(kezdet) {
    buf_.reserve(kKiirasKuszob + 4 * kCsomagBlokk + 600);
  }
  int64_t Pozicio() const { return kiirva_ + static_cast<int64_t>(buf_.size()); }
  void Ir(std::string_view b) {
    buf_.append(b);
    if (buf_.size() >= kKiirasKuszob) Urites();
  }
  void Urites() {
    MindetIr(fd_, buf_.data(), buf_.size(), ut_);
    kiirva_ += static_cast<int64_t>(buf_.size());
    buf_.clear();
  }
  // `b` over bytes already written from `hol` on.
  void Felulir(int64_t hol, const std::string& b) {
    size_t kesz = 0;
    while (kesz < b.size()) {
      size_t put = 0;
      if (int err = os::WriteAt(fd_, b.data() + kesz, b.size() - kesz, hol + static_cast<int64_t>(kesz), put))
        throw IoError(IoCodeFromErrno(err, ut_), ut_, os::Op::Write);
      if (put == 0) throw IoError(iocode::WriteFault, ut_, os::Op::Write);
      kesz += put;
    }
  }
  // The package cut back to `hossz`, to be written on from there.
  void Vissza(int64_t hossz) {
    buf_.clear();
    if (int err = os::Truncate(fd_, hossz)) throw IoError(IoCodeFromErrno(err, ut_), ut_, os::Op::Truncate);
    if (int err = os::Seek(fd_, hossz)) throw IoError(IoCodeFromErrno(err, ut_), ut_, os::Op::Seek);
    kiirva_ = hossz;
  }

 private:
  int fd_;
  std::string ut_;
  int64_t kiirva_;
  std::string buf_;
};

// A head written before its data, its sizes and check byte gathered as the data are packed.
struct FuggoFej {
  int64_t hol = 0;
  int64_t teljes = 0, tom = 0;
  unsigned char x = 0;
};

// Packs the file `mit` a 64,000-byte block at a time into `ki`: one entry under `nev`, or with
// `lanc` a large file's chain. False, with the form left unfinished, when what was read does not
// suit the form: more than one entry's head can describe, or a chain's file that fits one entry.
bool Pakolas(const std::string& mit, const std::string& nev, bool lanc, int64_t meret, CsomagIro& ki,
             CsomagKijelzo& kijelzo, std::string* kivonat) {
  const std::string lancNev = nev.substr(nev.size() > 254 ? nev.size() - 254 : 0) + "\\";
  const std::string& fejNev = lanc ? lancNev : nev;
  const int64_t lancFej = ki.Pozicio();
  if (lanc) {
    ki.Ir(EntryFej(lancNev, 0, kLancFejAdat, 0));
    ki.Ir(std::string(kLancFejAdat, '\0'));
  }
  std::vector<FuggoFej> fejek;
  // Until its sizes are written a head claims more data than follow it: a package whose writing
  // was cut off there reads as cut short, never as other entries.
  auto fejNyitas = [&] {
    fejek.push_back({ki.Pozicio()});
    ki.Ir(EntryFej(fejNev, 0, kCsomagMaxHossz, 0));
  };
  if (!lanc) fejNyitas();

  std::string blokk;
  blokk.reserve(kCsomagBlokk);
  std::vector<unsigned char> kod(4 * kCsomagBlokk);
  int64_t olvasott = 0, tomorites = 0;
  unsigned char x = 0;
  bool megfelel = true;
  std::optional<platform::Sha256> sha;
  if (kivonat) sha.emplace();
  auto blokkPakolas = [&] {
    if (sha) sha->Hozzaad(blokk);
    const unsigned char bx = XorOsszeg(reinterpret_cast<const unsigned char*>(blokk.data()), blokk.size());
    const size_t kodHossz = BlokkKod(reinterpret_cast<const unsigned char*>(blokk.data()), blokk.size(), kod.data());
    const auto bn = static_cast<int64_t>(blokk.size()), bt = static_cast<int64_t>(kodHossz);
    blokk.clear();
    olvasott += bn;
    tomorites += bt;
    x ^= bx;
    if (!lanc && (olvasott > kCsomagMaxHossz || tomorites > kCsomagMaxHossz)) {
      megfelel = false;
      return;
    }
    // A piece takes whole blocks as long as its sizes fit its head: a block is at most 64,000
    // bytes and packs to at most four times that, so every piece takes at least one.
    if (lanc && (fejek.empty() || fejek.back().teljes + bn > kCsomagMaxHossz || fejek.back().tom + bt > kCsomagMaxHossz))
      fejNyitas();
    FuggoFej& f = fejek.back();
    f.teljes += bn;
    f.tom += bt;
    f.x ^= bx;
    ki.Ir(std::string_view(reinterpret_cast<const char*>(kod.data()), kodHossz));
    kijelzo.Csik(olvasott, std::max(meret, olvasott));
  };
  // Read with the openers' patience: another workstation may hold the file for a moment.
  ReadFilePatiently(
      mit,
      [&](std::string_view b) {
        while (!b.empty()) {
          const size_t db = std::min(b.size(), kCsomagBlokk - blokk.size());
          blokk.append(b.substr(0, db));
          b.remove_prefix(db);
          if (blokk.size() < kCsomagBlokk) continue;
          blokkPakolas();
          if (!megfelel) return false;
        }
        return true;
      },
      0, false);
  if (megfelel && !blokk.empty()) blokkPakolas();
  if (!megfelel || (lanc && olvasott <= kCsomagMaxHossz && tomorites <= kCsomagMaxHossz)) return false;

  ki.Urites();
  for (const FuggoFej& f : fejek) ki.Felulir(f.hol, EntryFej(fejNev, f.teljes, f.tom, f.x));
  if (lanc) {
    std::string fej = EntryFej(lancNev, 0, kLancFejAdat, x);
    for (int b = 7; b >= 0; --b) fej.push_back(static_cast<char>((static_cast<uint64_t>(olvasott) >> (8 * b)) & 0xFF));
    ki.Felulir(lancFej, fej);
  }
  if (sha) *kivonat = sha->Hex();
  return true;
}

}  // namespace

std::string EzresTagolva(int64_t n) {
  std::string s = std::to_string(n);
  for (int i = static_cast<int>(s.size()) - 3; i > (s[0] == '-' ? 1 : 0); i -= 3) s.insert(static_cast<size_t>(i), " ");
  return s;
}

std::string UtolsoHaromCsere(const std::string& s, const std::string& kiterjesztes) {
  return s.substr(0, s.size() >= 3 ? s.size() - 3 : 0) + kiterjesztes;
}

void CsomagBlokkKodolas(std::string_view blokk, std::string& ki) {
  const size_t eleje = ki.size();
  ki.resize(eleje + 4 * blokk.size());
  ki.resize(eleje + BlokkKod(reinterpret_cast<const unsigned char*>(blokk.data()), blokk.size(),
                             reinterpret_cast<unsigned char*>(ki.data()) + eleje));
}

bool OsszePakol(const std::string& mibe, const std::string& mit, CsomagKijelzo& kijelzo, std::string* kivonat) {
  kijelzo.Csik(0, 1);
  // A file that cannot be looked at is an error, never a file the backup may leave out.
  if (!FajlLetezik(mit)) return false;
  // A file with a second name may be someone else's, linked into the company: it is not packed.
  if (int err = os::SecondName(mit)) throw IoError(IoCodeFromErrno(err, mit), mit, os::Op::Open);
  int64_t meret = 0;
  if (int err = os::FileSize(mit, meret)) throw IoError(IoCodeFromErrno(err, mit), mit, os::Op::Stat);
  kijelzo.Sor(mit);
  const std::string nev = TaroltNev(mit);

  const bool ujCsomag = !FajlLetezik(mibe);
  Fd cs;
  if (int err = os::OpenAlways(mibe, cs.fd)) throw IoError(IoCodeFromErrno(err, mibe), mibe, os::Op::Create);
  // Until the package's length is known nothing is written, and a failure leaves it alone: a
  // length taken for 0 would cut the whole package away.
  int64_t regiHossz = -1;
  try {
    int64_t hossz = 0;
    if (int err = os::Size(cs.fd, hossz)) throw IoError(IoCodeFromErrno(err, mibe), mibe, os::Op::Stat);
    regiHossz = hossz;
    if (int err = os::Seek(cs.fd, regiHossz)) throw IoError(IoCodeFromErrno(err, mibe), mibe, os::Op::Seek);
    CsomagIro ki(cs.fd, mibe, regiHossz);
    // The file's size chooses the form; a file that turns out not to fit it (it packs larger
    // than it is, or another workstation changed it meanwhile) is packed again in the other. One
    // that still changes across the line is a failed read rather than a loop without end.
    bool lanc = meret > kCsomagMaxHossz;
    for (int kiserlet = 1; !Pakolas(mit, nev, lanc, meret, ki, kijelzo, kivonat); ++kiserlet) {
      if (kiserlet == 3) throw IoError(iocode::ReadFault, mit, os::Op::Read);
      ki.Vissza(regiHossz);
      lanc = !lanc;
    }
    const int err = os::Close(cs.fd);
    cs.fd = -1;
    if (err) throw IoError(IoCodeFromErrno(err, mibe), mibe, os::Op::Close);
  } catch (...) {
    // A half-written entry would be read as a whole one by every later reader: the package goes
    // back to what it held before.
    if (regiHossz < 0) {
      // Nothing was written.
    } else if (cs.fd >= 0) {
      os::Truncate(cs.fd, regiHossz);
    } else {
      int fd = -1;
      if (os::Open(mibe, true, fd) == 0) {
        os::Truncate(fd, regiHossz);
        os::Close(fd);
      }
    }
    if (cs.fd >= 0) os::Close(cs.fd);
    cs.fd = -1;
    if (ujCsomag) os::RemoveFile(mibe);
    throw;
  }
  return true;
}

bool SzetPakol(const std::string& mibol, const std::string& hova, CsomagKijelzo& kijelzo,
              const std::map<std::string, std::vector<std::string>>& helyek, bool* bevetve,
              const std::function<void(TextFileSet&)>& keszlethez, bool egeszben,
              const std::vector<std::string>& kivonatok) {
  std::map<std::string, std::vector<std::string>> hely;
  for (const auto& [nev, utak] : helyek) hely[Nagybetus(nev)] = utak;
  kijelzo.Sor("");
  kijelzo.Sor("Megkezdem a kicsomagolást...");
  kijelzo.Sor("");

  Fd cs;
  for (;;) {
    const int err = os::Open(mibol, false, cs.fd);
    if (err == 0) break;
    const int kod = IoCodeFromErrno(err, mibol);
    if (kod == iocode::FileNotFound || kod == iocode::DriveOrPathMissing) {
      kijelzo.Sor("");
      kijelzo.Sor("Nincs lemez azonosító!");
      kijelzo.Sor("*** A művelet megszakítva! ***");
      kijelzo.Sor("");
      return false;
    }
    if (kijelzo.Kerdes("Nyitási hiba: " + Szamjegyek(kod) + " hibakód. Megszakítsam?")) return false;
  }
  int64_t meret = 0;
  if (int err = os::Size(cs.fd, meret)) throw IoError(IoCodeFromErrno(err, mibol), mibol, os::Op::Stat);
  CsomagOlvaso be(cs.fd, mibol, meret);
  kijelzo.Csik(0, meret);

  // The heads first: every entry is known, and every name checked, before a file is touched.
  bool hiba = false;
  std::string rosszNev;
  std::vector<Bejegyzes> bejegyzesek;
  try {
    bejegyzesek = Fejek(be, mibol, hova, kijelzo, hiba, &rosszNev, kivonatok);
  } catch (const IoError&) {
    if (egeszben && be.Csonka()) throw CsomagSerult(CsonkaUzenet(be));
    throw;
  }
  if (egeszben && hiba) throw CsomagSerult(RosszNevUzenet(rosszNev));
  // Each entry is listed where it comes back: a file of the company folder there, not in `hova`.
  for (const Bejegyzes& e : bejegyzesek) {
    const auto h = hely.find(Nagybetus(os::BaseName(e.cel)));
    // Named as the file is on the disk (BERJ04.DTA), not as the package stores it (BERJ04.DCF).
    const std::string hol = h == hely.end() ? e.cel : h->second.empty() ? os::BaseName(e.cel) : h->second.front();
    kijelzo.Sor(hol + " " + Szamjegyek(e.teljes) + " byte");
  }

  if (!bejegyzesek.empty() && !MappaLetezik(hova)) {
    kijelzo.Uzenet(os::Join(hova, bejegyzesek.front().nev) + " nem bontható ki.");
    throw IoError(iocode::DriveOrPathMissing, hova, os::Op::Create);
  }

  // Two entries of one name: the later one wins, as it would overwrite the earlier.
  std::map<std::string, size_t> utolso;
  for (size_t i = 0; i < bejegyzesek.size(); ++i) utolso[Nagybetus(bejegyzesek[i].cel)] = i;
  // The entries a later one replaces, and those that come back nowhere, are read only to be checked.
  const auto csakEllenorzendo = [&](size_t i) {
    const auto h = hely.find(Nagybetus(os::BaseName(bejegyzesek[i].cel)));
    return utolso[Nagybetus(bejegyzesek[i].cel)] != i || (h != hely.end() && h->second.empty());
  };
  // A package that comes back whole or not at all has them checked before anything is replaced.
  if (egeszben)
    for (size_t i = 0; i < bejegyzesek.size(); ++i)
      if (csakEllenorzendo(i)) {
        Kicsomagol(be, bejegyzesek[i], nullptr);
        if (bejegyzesek[i].hibas) throw CsomagSerult(RosszAdatUzenet(bejegyzesek[i]));
      }

  {
    ExclusiveLock zar(LockFolderFor(os::Join(hova, "x")));
    TextFileSet keszlet;
    // The folder the next opening looks in for a restore a kill left halfway.
    keszlet.RecordIn(hova);
    std::vector<std::string> irtak;
    std::set<std::string> mappak{hova};
    // The safety copies' folder, gone since the backup, is made again to take them.
    for (const Bejegyzes& e : bejegyzesek) {
      if (e.masolat.empty() || MappaLetezik(os::DirName(e.cel))) continue;
      if (int err = os::MakeDir(os::DirName(e.cel))) throw IoError(IoCodeFromErrno(err, e.cel), os::DirName(e.cel), os::Op::MakeDir);
      mappak.insert(hova);
    }
    for (size_t i = 0; i < bejegyzesek.size(); ++i) {
      if (utolso[Nagybetus(bejegyzesek[i].cel)] != i) continue;
      const auto h = hely.find(Nagybetus(os::BaseName(bejegyzesek[i].cel)));
      for (const std::string& ut : h != hely.end() ? h->second : std::vector<std::string>{bejegyzesek[i].cel}) {
        keszlet.Add(ut, [&, i](TextFile& f) {
          Kicsomagol(be, bejegyzesek[i], &f);
          // Thrown while the set is still being written beside: nothing is replaced.
          if (egeszben && bejegyzesek[i].hibas) throw CsomagSerult(RosszAdatUzenet(bejegyzesek[i]));
        });
        irtak.push_back(ut);
        mappak.insert(os::DirName(ut));
      }
    }
    if (keszlethez) keszlethez(keszlet);
    try {
      keszlet.Commit();
    } catch (const IoError&) {
      if (egeszben && be.Csonka()) throw CsomagSerult(CsonkaUzenet(be));
      throw;
    }
    if (bevetve) *bevetve = true;
    // The restored files are the company's data from now on: on the disk before the list says so.
    // One flush failing leaves the others to be made all the same; the first failure is told.
    std::optional<IoError> lemez;
    for (const std::string& ut : irtak)
      if (int err = os::SyncPath(ut); err && !lemez) lemez = IoError(IoCodeFromErrno(err, ut), ut, os::Op::Sync);
    for (const std::string& mappa : mappak)
      if (int err = os::SyncDir(mappa); err && !lemez) lemez = IoError(IoCodeFromErrno(err, mappa), mappa, os::Op::Sync);
    if (lemez) throw *lemez;
  }
  // An entry that did not come back is still checked: its data may be damaged.
  for (size_t i = 0; i < bejegyzesek.size(); ++i) {
    Bejegyzes& e = bejegyzesek[i];
    if (!egeszben && csakEllenorzendo(i)) Kicsomagol(be, e, nullptr);
    if (e.hibas) {
      kijelzo.Uzenet("Ellenőrző összeg hiba");
      hiba = true;
    }
  }
  kijelzo.Csik(meret, meret);

  kijelzo.Sor("");
  kijelzo.Sor("Befejeztem a kicsomagolást.");
  if (hiba) kijelzo.Sor("*** A visszatöltés közben hiba történt. ***");
  kijelzo.Sor("");
  return !hiba;
}

namespace {

// Opens the package `mibol` for a reading that writes nothing.
int64_t OlvasasraNyitas(const std::string& mibol, Fd& cs) {
  if (int err = os::Open(mibol, false, cs.fd)) {
    cs.fd = -1;
    // A folder chosen as the package is no file to read either, not a right missing.
    if (err == EISDIR) err = os::kNemKozonsegesFajl;
    throw IoError(IoCodeFromErrno(err, mibol), mibol, os::Op::Open);
  }
  int64_t meret = 0;
  if (int err = os::Size(cs.fd, meret)) throw IoError(IoCodeFromErrno(err, mibol), mibol, os::Op::Stat);
  if (meret == 0) throw CsomagSerult("a csomag üres (0 byte)");
  return meret;
}

// Reads the package's entries by their heads, each name checked, and hands them to `tovabb`;
// a package that ends inside an entry throws CsomagSerult.
void Bejaras(const std::string& mibol, const std::vector<std::string>& kivonatok,
             const std::function<void(CsomagOlvaso&, std::vector<Bejegyzes>&)>& tovabb) {
  Fd cs;
  const int64_t meret = OlvasasraNyitas(mibol, cs);
  CsomagOlvaso be(cs.fd, mibol, meret);
  std::string rosszNev;
  CsomagKijelzo csendes;
  try {
    bool hiba = false;
    std::vector<Bejegyzes> bejegyzesek = Fejek(be, mibol, "", csendes, hiba, &rosszNev, kivonatok);
    if (hiba) throw CsomagSerult(RosszNevUzenet(rosszNev));
    tovabb(be, bejegyzesek);
  } catch (const IoError&) {
    // The package ending inside an entry is damage; a read that failed is the disk's error.
    if (be.Csonka()) throw CsomagSerult(CsonkaUzenet(be));
    throw;
  }
}

// The package's entries by their heads, each name checked; the data are checked too when
// `adatokkal`.
std::vector<std::string> Ellenorzes(const std::string& mibol, bool adatokkal, const std::vector<std::string>& kivonatok) {
  std::vector<std::string> nevek;
  Bejaras(mibol, kivonatok, [&](CsomagOlvaso& be, std::vector<Bejegyzes>& bejegyzesek) {
    for (Bejegyzes& e : bejegyzesek) {
      if (adatokkal) Kicsomagol(be, e, nullptr);
      if (e.hibas) throw CsomagSerult(RosszAdatUzenet(e));
      nevek.push_back(KicsomagoltNeve(e));
    }
  });
  return nevek;
}

}  // namespace

std::vector<std::string> CsomagEllenorzese(const std::string& mibol, const std::vector<std::string>& kivonatok) {
  return Ellenorzes(mibol, true, kivonatok);
}

std::vector<std::string> CsomagNevei(const std::string& mibol) { return Ellenorzes(mibol, false, {}); }

std::vector<CsomagFej> CsomagFejei(const std::string& mibol) {
  std::vector<CsomagFej> fejek;
  Bejaras(mibol, {}, [&](CsomagOlvaso&, std::vector<Bejegyzes>& bejegyzesek) {
    for (const Bejegyzes& e : bejegyzesek) fejek.push_back({e.tarolt, KicsomagoltNeve(e), e.teljes, e.masolat});
  });
  return fejek;
}

std::string CsomagNevKiirva(const std::string& tarolt) {
  static const char* const kJegy = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : tarolt) {
    if (c >= 0x20 && c != 0x7F) {
      s.push_back(static_cast<char>(c));
      continue;
    }
    s += "\\x";
    s.push_back(kJegy[c >> 4]);
    s.push_back(kJegy[c & 0xF]);
  }
  return s;
}

std::string CsomagBejegyzesAdata(const std::string& mibol, size_t sorszam) {
  std::string adat;
  Bejaras(mibol, {}, [&](CsomagOlvaso& be, std::vector<Bejegyzes>& bejegyzesek) {
    if (sorszam >= bejegyzesek.size()) throw CsomagSerult("a csomagban nincs " + Szamjegyek(static_cast<int64_t>(sorszam) + 1) + ". bejegyzés");
    Bejegyzes& e = bejegyzesek[sorszam];
    if (e.teljes > kCsomagMaxHossz) throw CsomagSerult(RosszAdatUzenet(e));
    Kicsomagol(be, e, nullptr, &adat);
    if (e.hibas) throw CsomagSerult(RosszAdatUzenet(e));
  });
  return adat;
}

std::string CsomagBejegyzes(const std::string& mit, std::string_view adat) {
  std::string kod;
  for (size_t i = 0; i < adat.size(); i += kCsomagBlokk) CsomagBlokkKodolas(adat.substr(i, kCsomagBlokk), kod);
  const auto teljes = static_cast<int64_t>(adat.size()), tom = static_cast<int64_t>(kod.size());
  if (teljes > kCsomagMaxHossz || tom > kCsomagMaxHossz) throw std::length_error("a csomag bejegyzése túl nagy: " + mit);
  return EntryFej(TaroltNev(mit), teljes, tom,
                  XorOsszeg(reinterpret_cast<const unsigned char*>(adat.data()), adat.size())) + kod;
}

void CsomagbaIras(const std::string& mibe, int64_t hol, std::string_view bajtok) {
  Fd cs;
  if (int err = os::OpenAlways(mibe, cs.fd)) {
    cs.fd = -1;
    throw IoError(IoCodeFromErrno(err, mibe), mibe, os::Op::Create);
  }
  CsomagIro ki(cs.fd, mibe, hol);
  ki.Felulir(hol, std::string(bajtok));
  const int err = os::Close(cs.fd);
  cs.fd = -1;
  if (err) throw IoError(IoCodeFromErrno(err, mibe), mibe, os::Op::Close);
}

void FajlMasolBlokk(const std::string& forras, const std::string& cel, bool& ok) { ok = FileMasolas(forras, cel, false); }
