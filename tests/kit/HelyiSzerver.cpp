#include "kit/HelyiSzerver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace kit {

namespace {

int Hallgato(int& port) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  int egy = 1;
  ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &egy, sizeof egy);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(s, 8);
  socklen_t n = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  port = ntohs(a.sin_port);
  return s;
}

// Waits for a connection for a short while, so the thread notices its end.
int Elfogad(int listen, const std::atomic<bool>& vege) {
  while (!vege) {
    pollfd p{listen, POLLIN, 0};
    if (::poll(&p, 1, 50) > 0) return ::accept(listen, nullptr, nullptr);
  }
  return -1;
}

void Kuld(int s, const std::string& t) {
  size_t k = 0;
  while (k < t.size()) {
    ssize_t n = ::send(s, t.data() + k, t.size() - k, MSG_NOSIGNAL);
    if (n <= 0) return;
    k += static_cast<size_t>(n);
  }
}

bool Sor(int s, std::string& sor) {
  sor.clear();
  char c;
  while (::recv(s, &c, 1, 0) == 1) {
    if (c == '\n') {
      if (!sor.empty() && sor.back() == '\r') sor.pop_back();
      return true;
    }
    sor += c;
  }
  return false;
}

}  // namespace

HttpSzerver::HttpSzerver() {
  listen_ = Hallgato(port_);
  t_ = std::thread([this] { Fut(); });
}

HttpSzerver::~HttpSzerver() {
  vege_ = true;
  t_.join();
  ::close(listen_);
}

void HttpSzerver::Fajl(const std::string& path, const std::string& body) {
  std::lock_guard<std::mutex> l(m_);
  fajlok_[path] = body;
}

void HttpSzerver::Torles(const std::string& path) {
  std::lock_guard<std::mutex> l(m_);
  fajlok_.erase(path);
  atiranyitasok_.erase(path);
  vegtelenek_.erase(std::remove(vegtelenek_.begin(), vegtelenek_.end(), path), vegtelenek_.end());
}

void HttpSzerver::Vegtelen(const std::string& path) {
  std::lock_guard<std::mutex> l(m_);
  vegtelenek_.push_back(path);
}

void HttpSzerver::Atiranyitas(const std::string& path, const std::string& hova) {
  std::lock_guard<std::mutex> l(m_);
  atiranyitasok_[path] = hova;
}

std::vector<std::string> HttpSzerver::Keresek() {
  std::lock_guard<std::mutex> l(m_);
  return keresek_;
}

void HttpSzerver::Fut() {
  std::vector<int> nemak;
  for (;;) {
    const int s = Elfogad(listen_, vege_);
    if (s < 0) break;
    if (nema_) {
      nemak.push_back(s);
      continue;
    }
    std::string elso, sor;
    Sor(s, elso);
    while (Sor(s, sor) && !sor.empty()) {
    }
    std::istringstream is(elso);
    std::string modszer, ut;
    is >> modszer >> ut;
    std::string valasz;
    bool vegtelen = false;
    {
      std::lock_guard<std::mutex> l(m_);
      keresek_.push_back(ut);
      auto it = fajlok_.find(ut);
      vegtelen = std::find(vegtelenek_.begin(), vegtelenek_.end(), ut) != vegtelenek_.end();
      if (auto a = atiranyitasok_.find(ut); a != atiranyitasok_.end())
        valasz = "HTTP/1.1 302 Found\r\nLocation: " + a->second + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      else if (vegtelen)
        valasz = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
      else if (it == fajlok_.end())
        valasz = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      else
        valasz = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(it->second.size()) +
                 "\r\nConnection: close\r\n\r\n" + it->second;
    }
    Kuld(s, valasz);
    if (vegtelen) {
      // Bounded all the same: a client that never stops reading gets 64 MB, then the end.
      const std::string blokk(64 * 1024, '\0');
      for (int i = 0; i < 1024 && !vege_; ++i)
        if (::send(s, blokk.data(), blokk.size(), MSG_NOSIGNAL) <= 0) break;
    }
    ::close(s);
  }
  for (int s : nemak) ::close(s);
}

FtpSzerver::FtpSzerver() {
  listen_ = Hallgato(port_);
  t_ = std::thread([this] { Fut(); });
}

FtpSzerver::~FtpSzerver() {
  vege_ = true;
  t_.join();
  ::close(listen_);
}

std::vector<FtpSzerver::Darab> FtpSzerver::Darabok() {
  std::lock_guard<std::mutex> l(m_);
  return darabok_;
}

std::map<std::string, std::string> FtpSzerver::Fajlok() {
  std::map<std::string, std::string> f;
  for (const Darab& d : Darabok()) {
    if (d.parancs == "STOR") f[d.utvonal] = d.adat;
    else f[d.utvonal] += d.adat;
  }
  return f;
}

std::string FtpSzerver::Felhasznalo() {
  std::lock_guard<std::mutex> l(m_);
  return felhasznalo_;
}

std::string FtpSzerver::Jelszo() {
  std::lock_guard<std::mutex> l(m_);
  return jelszo_;
}

void FtpSzerver::Fut() {
  for (;;) {
    const int s = Elfogad(listen_, vege_);
    if (s < 0) break;
    Kiszolgal(s);
    ::close(s);
  }
}

void FtpSzerver::Kiszolgal(int s) {
  Kuld(s, "220 teszt\r\n");
  std::string mappa = "/";
  int adatHallgato = -1;
  std::string sor;
  while (!vege_ && Sor(s, sor)) {
    const std::string parancs = sor.substr(0, sor.find(' '));
    const std::string arg = sor.find(' ') == std::string::npos ? "" : sor.substr(sor.find(' ') + 1);
    if (parancs == "USER") {
      std::lock_guard<std::mutex> l(m_);
      felhasznalo_ = arg;
      Kuld(s, "331 jelszo\r\n");
    } else if (parancs == "PASS") {
      {
        std::lock_guard<std::mutex> l(m_);
        jelszo_ = arg;
      }
      Kuld(s, elutasit_ ? "530 nem\r\n" : "230 rendben\r\n");
    } else if (parancs == "PWD") {
      Kuld(s, "257 \"/\"\r\n");
    } else if (parancs == "CWD") {
      mappa = arg.empty() || arg[0] != '/' ? (mappa == "/" ? "" : mappa) + "/" + arg : arg;
      Kuld(s, "250 rendben\r\n");
    } else if (parancs == "TYPE") {
      Kuld(s, "200 rendben\r\n");
    } else if (parancs == "EPSV" || parancs == "PASV") {
      int p = 0;
      if (adatHallgato >= 0) ::close(adatHallgato);
      adatHallgato = Hallgato(p);
      if (parancs == "EPSV")
        Kuld(s, "229 Entering Extended Passive Mode (|||" + std::to_string(p) + "|)\r\n");
      else
        Kuld(s, "227 Entering Passive Mode (127,0,0,1," + std::to_string(p / 256) + "," + std::to_string(p % 256) + ")\r\n");
    } else if (parancs == "STOR" || parancs == "APPE") {
      const int d = adatHallgato >= 0 ? Elfogad(adatHallgato, vege_) : -1;
      Kuld(s, "150 johet\r\n");
      std::string adat;
      char buf[8192];
      ssize_t n;
      while (d >= 0 && (n = ::recv(d, buf, sizeof buf, 0)) > 0) adat.append(buf, static_cast<size_t>(n));
      if (d >= 0) ::close(d);
      ::close(adatHallgato);
      adatHallgato = -1;
      int sorszam;
      {
        std::lock_guard<std::mutex> l(m_);
        darabok_.push_back({parancs, (mappa == "/" ? "" : mappa) + "/" + arg, adat});
        sorszam = static_cast<int>(darabok_.size());
      }
      Kuld(s, sorszam == hibasDarab_ ? "451 hiba\r\n" : "226 kesz\r\n");
    } else if (parancs == "QUIT") {
      Kuld(s, "221 viszlat\r\n");
      break;
    } else {
      Kuld(s, "502 nincs\r\n");
    }
  }
  if (adatHallgato >= 0) ::close(adatHallgato);
}

HttpsSzerver::HttpsSzerver(std::string mappa, std::string valasz) : valasz_(std::move(valasz)) {
  EVP_PKEY* kulcs = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, kulcs);
  X509_NAME* nev = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(nev, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, nev);
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
  for (auto [nid, ertek] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, ertek);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  X509_sign(cert, kulcs, EVP_sha256());
  ca_ = mappa + "/teszt-ca.pem";
  FILE* f = std::fopen(ca_.c_str(), "w");
  PEM_write_X509(f, cert);
  std::fclose(f);
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(ctx, cert);
  SSL_CTX_use_PrivateKey(ctx, kulcs);
  X509_free(cert);
  EVP_PKEY_free(kulcs);
  ctx_ = ctx;
  listen_ = Hallgato(port_);
  t_ = std::thread([this] { Fut(); });
}

HttpsSzerver::~HttpsSzerver() {
  vege_ = true;
  t_.join();
  ::close(listen_);
  SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

void HttpsSzerver::Fut() {
  for (;;) {
    const int s = Elfogad(listen_, vege_);
    if (s < 0) break;
    timeval to{2, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &to, sizeof to);
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
    SSL_set_fd(ssl, s);
    if (SSL_accept(ssl) == 1) {
      std::string keres;
      char buf[4096];
      int n;
      while (keres.find("\r\n\r\n") == std::string::npos && (n = SSL_read(ssl, buf, sizeof buf)) > 0) keres.append(buf, n);
      const std::string v = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(valasz_.size()) +
                            "\r\nConnection: close\r\n\r\n" + valasz_;
      SSL_write(ssl, v.data(), static_cast<int>(v.size()));
      SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    ::close(s);
  }
}

namespace {
std::string Hex(const unsigned char* b, size_t n) {
  static const char* j = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += j[b[i] >> 4];
    s += j[b[i] & 15];
  }
  return s;
}
}  // namespace

AlairoKulcs::AlairoKulcs() { kulcs_ = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"); }
AlairoKulcs::~AlairoKulcs() { EVP_PKEY_free(static_cast<EVP_PKEY*>(kulcs_)); }

std::string AlairoKulcs::PublikusHex() const {
  unsigned char b[32];
  size_t n = sizeof b;
  EVP_PKEY_get_raw_public_key(static_cast<EVP_PKEY*>(kulcs_), b, &n);
  return Hex(b, n);
}

std::string AlairoKulcs::Alairas(const std::string& uzenet) const {
  EVP_MD_CTX* c = EVP_MD_CTX_new();
  EVP_DigestSignInit(c, nullptr, nullptr, nullptr, static_cast<EVP_PKEY*>(kulcs_));
  unsigned char sig[64];
  size_t n = sizeof sig;
  EVP_DigestSign(c, sig, &n, reinterpret_cast<const unsigned char*>(uzenet.data()), uzenet.size());
  EVP_MD_CTX_free(c);
  return Hex(sig, n);
}

}  // namespace kit
