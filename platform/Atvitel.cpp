#include "platform/Atvitel.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/KulsoFajl.h"
#include "platform/Os.h"

namespace platform {

namespace {

// An SSH server is taken only with the key this computer's user already knows for it (ssh's own
// known_hosts): an unknown or changed key would hand the account's password to whoever answers.
int IsmertSshKulcs(CURL*, const curl_khkey*, const curl_khkey*, curl_khmatch egyezes, void*) {
  return egyezes == CURLKHMATCH_OK ? CURLKHSTAT_FINE : CURLKHSTAT_REJECT;
}

std::string IsmertGepekFajl() {
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "") + "/.ssh/known_hosts";
}

void CurlInditas() {
  static std::once_flag egyszer;
  std::call_once(egyszer, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string KisBetus(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

struct CimReszek {
  std::string sema;
  std::string gep;
};

bool CimBontas(const std::string& url, CimReszek& r) {
  CurlInditas();
  CURLU* u = curl_url();
  if (!u) return false;
  bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  char* sema = nullptr;
  char* gep = nullptr;
  if (ok && curl_url_get(u, CURLUPART_SCHEME, &sema, 0) == CURLUE_OK && sema) r.sema = KisBetus(sema);
  else ok = false;
  if (ok && curl_url_get(u, CURLUPART_HOST, &gep, 0) == CURLUE_OK && gep) r.gep = KisBetus(gep);
  curl_free(sema);
  curl_free(gep);
  curl_url_cleanup(u);
  return ok;
}

bool Helyi(const std::string& gep) {
  return gep == "localhost" || gep == "127.0.0.1" || gep == "[::1]" || gep == "::1";
}

// Where a download's bytes go: never past its maximum, whatever the server keeps sending.
struct Gyujtes {
  std::string* cel = nullptr;
  size_t legfeljebb = 0;
  bool tulNagy = false;
  bool nincsMemoria = false;
};

// Called by the transfer library, which is C: nothing may be thrown through it. Returning less than
// it was given ends the transfer.
size_t Gyujto(char* adat, size_t meret, size_t db, void* cel) {
  auto* g = static_cast<Gyujtes*>(cel);
  const size_t n = meret * db;
  if (n > g->legfeljebb - g->cel->size()) {
    g->tulNagy = true;
    return 0;
  }
  try {
    g->cel->append(adat, n);
  } catch (...) {
    g->nincsMemoria = true;
    return 0;
  }
  return n;
}

// The transfer library's failures as the clerk reads them; its own texts are English.
std::string HibaMagyarul(CURLcode c, long httpKod) {
  switch (c) {
    case CURLE_UNSUPPORTED_PROTOCOL: return "a cím protokollja nem használható";
    case CURLE_URL_MALFORMAT: return "hibás cím";
    case CURLE_COULDNT_RESOLVE_PROXY: return "a proxy kiszolgáló neve nem oldható fel";
    case CURLE_COULDNT_RESOLVE_HOST: return "a kiszolgáló neve nem oldható fel (nincs hálózat, vagy rossz a cím)";
    case CURLE_COULDNT_CONNECT: return "nem sikerült kapcsolódni a kiszolgálóhoz";
    case CURLE_OPERATION_TIMEDOUT:
      return "a kiszolgáló a megadott időn belül nem válaszolt (időtúllépés), vagy az átvitel túl lassú volt";
    case CURLE_HTTP_RETURNED_ERROR: return "a kiszolgáló hibával válaszolt (HTTP " + std::to_string(httpKod) + ")";
    case CURLE_WRITE_ERROR: return "a letöltött adat nem tárolható";
    case CURLE_READ_ERROR: return "a feltöltendő adat nem olvasható";
    case CURLE_OUT_OF_MEMORY: return "elfogyott a memória";
    case CURLE_GOT_NOTHING: return "a kiszolgáló nem küldött választ";
    case CURLE_SEND_ERROR: return "az adatok küldése megszakadt";
    case CURLE_RECV_ERROR: return "az adatok fogadása megszakadt";
    case CURLE_PARTIAL_FILE: return "a fájl csak részben érkezett meg";
    case CURLE_FILESIZE_EXCEEDED: return "a letöltendő fájl nagyobb a megengedettnél";
    case CURLE_SSL_CONNECT_ERROR: return "a titkosított kapcsolat nem jött létre";
    case CURLE_PEER_FAILED_VERIFICATION: return "a kiszolgáló tanúsítványa nem hiteles";
    case CURLE_SSL_CACERT_BADFILE: return "a megbízható tanúsítványok nem olvashatók";
    case CURLE_USE_SSL_FAILED: return "a kiszolgáló nem vállalja a titkosított kapcsolatot";
    case CURLE_LOGIN_DENIED: return "a kiszolgáló elutasította a bejelentkezést";
    case CURLE_REMOTE_ACCESS_DENIED: return "a kiszolgáló megtagadta a hozzáférést";
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FILE_COULDNT_READ_FILE: return "a fájl nincs meg a kiszolgálón";
    case CURLE_UPLOAD_FAILED: return "a feltöltés nem sikerült";
    case CURLE_ABORTED_BY_CALLBACK: return "az átvitel megszakítva";
    case CURLE_TOO_MANY_REDIRECTS: return "túl sok átirányítás";
    case CURLE_SSH: return "az SSH kapcsolat hibája (ismeretlen vagy megváltozott kiszolgálókulcs?)";
    default: return "hálózati hiba";
  }
}

// What failed and why, in one sentence: "A(z) <url> letöltése nem sikerült: ...".
std::string Sikertelen(const std::string& mi, const std::string& miert) { return mi + " nem sikerült: " + miert + "."; }

// The path of a file:// address on this computer, its %-escapes decoded.
bool HelyiUtvonal(const std::string& url, std::string& ut) {
  CurlInditas();
  CURLU* u = curl_url();
  if (!u) return false;
  char* p = nullptr;
  const bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                  curl_url_get(u, CURLUPART_PATH, &p, CURLU_URLDECODE) == CURLUE_OK && p && *p;
  if (ok) ut = p;
  curl_free(p);
  curl_url_cleanup(u);
  return ok;
}

std::string HibasCim(const std::string& url) { return "Nem biztonságos vagy hibás cím: " + url; }

// The path of a file:// address as `HelyiUtvonal` gives it; where there is none, `e` names the
// address as refused.
bool HelyiCel(const std::string& url, std::string& ut, AtvitelEredmeny& e) {
  if (HelyiUtvonal(url, ut)) return true;
  e.hiba = HibasCim(url);
  return false;
}

// Why a file of a file:// folder could not be read or written.
std::string HelyiHiba(const std::string& mi, const std::string& ut, int err, const std::string& mihez,
                      const std::string& nemMegy) {
  if (err == os::kNemKozonsegesFajl) return mi + " nem sikerült: " + NemKozonsegesFajlUzenet(ut);
  if (err == os::kHivatkozas)
    return Sikertelen(mi, "a fájl helyén egy hivatkozás (link) áll, amelyet a program nem követ");
  if (err == EISDIR) return Sikertelen(mi, "a név egy mappáé, nem fájlé");
  if (err == EACCES || err == EPERM) return Sikertelen(mi, "nincs jogosultság a fájl " + mihez);
  if (err == ENOENT || err == ENOTDIR) return Sikertelen(mi, "a fájl vagy a mappája nincs meg");
  return Sikertelen(mi, "a fájl " + nemMegy + " (rendszerhibakód: " + std::to_string(err) + ")");
}

// A file:// update folder (a mounted share) is read through the program's own opening of files
// from outside: a regular file only, and the open never waits. The transfer library's own open
// of a named pipe put in place of a file would wait for a writer for ever, and the program would
// not even show its window.
AtvitelEredmeny HelyiLetoltes(const std::string& url, std::string& tartalom, size_t legfeljebb) {
  AtvitelEredmeny e;
  const std::string mi = "A(z) " + url + " letöltése";
  std::string ut;
  if (!HelyiCel(url, ut, e)) return e;
  int fd = -1;
  int err = os::Open(ut, false, fd);
  // A file larger than the maximum is refused by its size, before a byte of it is held.
  int64_t meret = 0;
  if (err == 0 && (err = os::Size(fd, meret)) == 0 && static_cast<uint64_t>(meret) > legfeljebb) e.tulNagy = true;
  if (err == 0 && !e.tulNagy) {
    std::string buf(size_t{1} << 16, '\0');
    for (int64_t hol = 0;;) {
      size_t got = 0;
      if ((err = os::ReadAt(fd, buf.data(), buf.size(), hol, got)) != 0 || got == 0) break;
      if (got > legfeljebb - tartalom.size()) {
        e.tulNagy = true;
        break;
      }
      tartalom.append(buf.data(), got);
      hol += static_cast<int64_t>(got);
    }
  }
  os::Close(fd);
  if (e.tulNagy) {
    e.hiba = "A letöltés túllépte a megengedett " + std::to_string(legfeljebb) + " byte-ot, ezért megszakítottam: " + url;
  } else if (err == ENOENT || err == ENOTDIR) {
    e.nincsFajl = true;
    e.hiba = Sikertelen(mi, "a fájl nincs meg a frissítési mappában");
  } else if (err != 0) {
    e.hiba = HelyiHiba(mi, ut, err, "olvasásához", "nem olvasható");
  }
  e.ok = e.hiba.empty();
  if (!e.ok) tartalom.clear();
  return e;
}

// A piece of a support upload to a file:// folder: the first replaces the file, the others are
// appended. The file is written as any file from outside is read: a link at its name is never
// followed (the package would go to wherever it leads), and nothing but a regular file is written
// (a named pipe would hold the upload for ever).
AtvitelEredmeny HelyiFeltoltes(const std::string& url, std::string_view adat, bool hozzafuz) {
  AtvitelEredmeny e;
  std::string ut;
  if (!HelyiCel(url, ut, e)) return e;
  int fd = -1;
  // Looked at first without waiting: an open for writing could wait on a pipe's reader.
  int err = os::Open(ut, false, fd);
  os::Close(fd);
  fd = -1;
  if (err == ENOENT && !hozzafuz) err = 0;
  if (!err) err = hozzafuz ? os::Open(ut, true, fd) : os::Create(ut, fd);
  if (!err) err = os::RegularFile(fd);
  int64_t meret = 0;
  if (!err && hozzafuz && (err = os::Size(fd, meret)) == 0) err = os::Seek(fd, meret);
  size_t put = 0;
  if (!err && (err = os::Write(fd, adat.data(), adat.size(), put)) == 0 && put < adat.size()) err = ENOSPC;
  const int zaras = os::Close(fd);
  if (!err) err = zaras;
  if (err) e.hiba = HelyiHiba("A(z) " + url + " feltöltése", ut, err, "írásához", "nem írható");
  e.ok = e.hiba.empty();
  return e;
}

struct Forras {
  std::string_view adat;
  size_t hol = 0;
};

size_t Olvaso(char* buf, size_t meret, size_t db, void* f) {
  auto* s = static_cast<Forras*>(f);
  const size_t n = std::min(meret * db, s->adat.size() - s->hol);
  std::memcpy(buf, s->adat.data() + s->hol, n);
  s->hol += n;
  return n;
}

class CurlAtvitelImpl : public Atvitel {
 public:
  CurlAtvitelImpl(AtvitelIdok idok, std::string ca) : idok_(idok), ca_(std::move(ca)) { CurlInditas(); }
  ~CurlAtvitelImpl() override { Bontas(); }

  AtvitelEredmeny Letoltes(const std::string& url, std::string& tartalom, size_t legfeljebb) override {
    tartalom.clear();
    AtvitelEredmeny e;
    CimReszek r;
    if (CimBontas(url, r) && r.sema == "file" && AtvitelCimRendben(url)) return HelyiLetoltes(url, tartalom, legfeljebb);
    CURL* h = nullptr;
    if (!Elokeszites(url, h, e)) return e;
    Gyujtes g{&tartalom, legfeljebb};
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Gyujto);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &g);
    // A server that says how much it sends is refused before anything comes.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(legfeljebb));
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    e = Futtatas(h, "A(z) " + url + " letöltése");
    long kod = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &kod);
    curl_easy_cleanup(h);
    if (g.tulNagy || (!e.ok && e.hibaKod == CURLE_FILESIZE_EXCEEDED)) {
      e.ok = false;
      e.tulNagy = true;
      e.hiba = "A letöltés túllépte a megengedett " + std::to_string(legfeljebb) + " byte-ot, ezért megszakítottam: " + url;
    } else if (g.nincsMemoria) {
      e.hiba = "A letöltéshez nincs elég memória, ezért megszakítottam: " + url;
    } else if (e.ok && kod / 100 == 3) {
      // Redirects are not followed: an answer that points elsewhere is no file of this server.
      e.ok = false;
      e.atiranyitas = true;
      e.hiba = "A kiszolgáló máshová irányította át a kérést (HTTP " + std::to_string(kod) +
               "); átirányítást nem követek: " + url;
    }
    if (!e.ok) tartalom.clear();
    return e;
  }

  AtvitelEredmeny Kapcsolodas(const std::string& mappaUrl, const std::string& felhasznalo,
                              const std::string& jelszo) override {
    Bontas();
    AtvitelEredmeny e;
    // A file:// folder is no server: it is there as a folder or the upload cannot go.
    CimReszek r;
    if (CimBontas(mappaUrl, r) && r.sema == "file" && AtvitelCimRendben(mappaUrl)) {
      std::string ut;
      os::Kind k = os::Kind::Nothing;
      const int err = HelyiUtvonal(mappaUrl, ut) ? os::Look(ut, k) : EINVAL;
      helyiMappa_ = err == 0 && k == os::Kind::Dir;
      e.ok = helyiMappa_;
      if (!e.ok) e.hiba = Sikertelen("A kapcsolódás a(z) " + mappaUrl + " mappához", "a mappa nincs meg vagy nem érhető el");
      return e;
    }
    if (!Elokeszites(mappaUrl, kapcsolat_, e)) return e;
    curl_easy_setopt(kapcsolat_, CURLOPT_USERNAME, felhasznalo.c_str());
    curl_easy_setopt(kapcsolat_, CURLOPT_PASSWORD, jelszo.c_str());
    curl_easy_setopt(kapcsolat_, CURLOPT_FTP_USE_EPSV, 1L);   // passive mode
    curl_easy_setopt(kapcsolat_, CURLOPT_NOBODY, 1L);
    e = Futtatas(kapcsolat_, "A kapcsolódás a(z) " + mappaUrl + " mappához");
    curl_easy_setopt(kapcsolat_, CURLOPT_NOBODY, 0L);
    if (!e.ok) Bontas();
    return e;
  }

  AtvitelEredmeny Feltoltes(const std::string& url, std::string_view adat, bool hozzafuz) override {
    AtvitelEredmeny e;
    if (!kapcsolat_ && !helyiMappa_) {
      e.hiba = "Nincs kapcsolat.";
      return e;
    }
    if (!AtvitelCimRendben(url)) {
      e.hiba = "Nem biztonságos cím: " + url;
      return e;
    }
    CimReszek r;
    if (CimBontas(url, r) && r.sema == "file") {
      if (!helyiMappa_) {
        e.hiba = "Nincs kapcsolat.";
        return e;
      }
      return HelyiFeltoltes(url, adat, hozzafuz);
    }
    if (!kapcsolat_) {
      e.hiba = "Nincs kapcsolat.";
      return e;
    }
    Forras f{adat, 0};
    curl_easy_setopt(kapcsolat_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(kapcsolat_, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(kapcsolat_, CURLOPT_APPEND, hozzafuz ? 1L : 0L);
    curl_easy_setopt(kapcsolat_, CURLOPT_READFUNCTION, Olvaso);
    curl_easy_setopt(kapcsolat_, CURLOPT_READDATA, &f);
    curl_easy_setopt(kapcsolat_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(adat.size()));
    e = Futtatas(kapcsolat_, "A(z) " + url + " feltöltése");
    curl_easy_setopt(kapcsolat_, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(kapcsolat_, CURLOPT_READDATA, nullptr);
    return e;
  }

  void Bontas() override {
    // Cleaning up the handle closes its connection, with QUIT on FTP.
    if (kapcsolat_) curl_easy_cleanup(kapcsolat_);
    kapcsolat_ = nullptr;
    helyiMappa_ = false;
  }

 private:
  bool Elokeszites(const std::string& url, CURL*& h, AtvitelEredmeny& e) {
    CimReszek r;
    if (!CimBontas(url, r) || !AtvitelCimRendben(url)) {
      e.hiba = HibasCim(url);
      return false;
    }
    h = curl_easy_init();
    if (!h) {
      e.hiba = "A hálózati átvitel nem indítható.";
      return false;
    }
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps,sftp,file");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, idok_.kapcsolodasMp);
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, idok_.lassuMp);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, idok_.lassuMp);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, idok_.teljesMp);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca_.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, ca_.c_str());
    if (r.sema == "ftp" && !Helyi(r.gep)) curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (r.sema == "sftp") {
      const std::string ismert = IsmertGepekFajl();
      curl_easy_setopt(h, CURLOPT_SSH_KNOWNHOSTS, ismert.c_str());
      curl_easy_setopt(h, CURLOPT_SSH_KEYFUNCTION, IsmertSshKulcs);
    }
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, hibaSzoveg_);
    hibaSzoveg_[0] = 0;
    return true;
  }

  // `mi`: what the transfer was, as the failure names it ("A(z) <url> letöltése").
  AtvitelEredmeny Futtatas(CURL* h, const std::string& mi) {
    AtvitelEredmeny e;
    hibaSzoveg_[0] = 0;
    const CURLcode c = curl_easy_perform(h);
    e.ok = c == CURLE_OK;
    e.hibaKod = static_cast<int>(c);
    long kod = 0;
    if (c == CURLE_HTTP_RETURNED_ERROR) curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &kod);
    e.nincsFajl = kod == 404 || kod == 410 || c == CURLE_REMOTE_FILE_NOT_FOUND || c == CURLE_FILE_COULDNT_READ_FILE;
    // The clerk reads what failed and why; the library's code stays in `hibaKod`.
    if (!e.ok) e.hiba = Sikertelen(mi, HibaMagyarul(c, kod));
    return e;
  }

  AtvitelIdok idok_;
  std::string ca_;
  CURL* kapcsolat_ = nullptr;
  bool helyiMappa_ = false;  // connected to a file:// folder, which needs no connection
  char hibaSzoveg_[CURL_ERROR_SIZE] = {};
};

std::unique_ptr<Atvitel>& Csere() {
  static std::unique_ptr<Atvitel> a;
  return a;
}

// A default route over IPv4 or IPv6 through any interface other than the loopback one.
bool VanAlapertelmezettUt() {
  {
    std::ifstream f("/proc/net/route");
    std::string sor;
    std::getline(f, sor);
    while (std::getline(f, sor)) {
      std::istringstream s(sor);
      std::string iface, cel;
      s >> iface >> cel;
      if (cel == "00000000" && iface != "lo") return true;
    }
  }
  std::ifstream f("/proc/net/ipv6_route");
  std::string sor;
  while (std::getline(f, sor)) {
    std::istringstream s(sor);
    std::string cel, hossz, t1, t2, t3, t4, t5, t6, t7, iface;
    s >> cel >> hossz >> t1 >> t2 >> t3 >> t4 >> t5 >> t6 >> t7 >> iface;
    if (cel == std::string(32, '0') && hossz == "00" && iface != "lo" && !iface.empty()) return true;
  }
  return false;
}

}  // namespace

Atvitel& AktualisAtvitel() {
  if (!Csere()) Csere() = CurlAtvitel();
  return *Csere();
}

void AtvitelCsere(std::unique_ptr<Atvitel> a) { Csere() = std::move(a); }

std::unique_ptr<Atvitel> CurlAtvitel(AtvitelIdok idok, std::string caFajl) {
  return std::make_unique<CurlAtvitelImpl>(idok, std::move(caFajl));
}

bool AtvitelCimRendben(const std::string& url) {
  CimReszek r;
  if (!CimBontas(url, r)) return false;
  if (r.sema == "https" || r.sema == "ftps" || r.sema == "sftp" || r.sema == "ftp" || r.sema == "file") {
    // Plain FTP to another host is only ever used with TLS required (see Elokeszites).
    return r.sema != "file" || r.gep.empty() || Helyi(r.gep);
  }
  return r.sema == "http" && Helyi(r.gep);
}

std::function<bool()>& NincsInternetTeszt() {
  static std::function<bool()> f;
  return f;
}

bool NincsInternet() {
  if (NincsInternetTeszt()) return NincsInternetTeszt()();
  return !VanAlapertelmezettUt();
}

}  // namespace platform
