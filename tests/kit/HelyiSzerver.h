#pragma once
// Small servers on the loopback address for the transfer tests: an HTTP server that serves a
// map of paths to contents, and an FTP server that takes uploads (STOR / APPE) and records
// every piece. Each runs in a thread of its own until destroyed; nothing leaves this computer.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kit {

class HttpSzerver {
 public:
  HttpSzerver();
  ~HttpSzerver();
  int Port() const { return port_; }
  std::string Cim() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // path ("/update/svx2015/filelist.txt") -> body; a path missing from the map gives 404.
  void Fajl(const std::string& path, const std::string& body);
  // Takes `path` off the server, whatever it answered with.
  void Torles(const std::string& path);
  // Accepts connections and never answers (a dead line).
  void Nema(bool n) { nema_ = n; }
  // Answers `path` with a body that does not end: blocks of zeros without a length, until the
  // client stops reading or 64 MB have gone.
  void Vegtelen(const std::string& path);
  // Answers `path` with a redirect (302) to `hova`.
  void Atiranyitas(const std::string& path, const std::string& hova);
  std::vector<std::string> Keresek();   // the paths asked for, in order

 private:
  void Fut();
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> vege_{false};
  std::atomic<bool> nema_{false};
  std::mutex m_;
  std::map<std::string, std::string> fajlok_;
  std::map<std::string, std::string> atiranyitasok_;
  std::vector<std::string> vegtelenek_;
  std::vector<std::string> keresek_;
  std::thread t_;
};

class FtpSzerver {
 public:
  struct Darab {
    std::string parancs;   // "STOR" or "APPE"
    std::string utvonal;   // the folder entered + "/" + name
    std::string adat;
  };
  FtpSzerver();
  ~FtpSzerver();
  std::string Cim() const { return "ftp://127.0.0.1:" + std::to_string(port_); }
  std::vector<Darab> Darabok();
  // The remote files as the pieces built them.
  std::map<std::string, std::string> Fajlok();
  std::string Felhasznalo();
  std::string Jelszo();
  // Refuses the login (530).
  void Elutasit(bool e) { elutasit_ = e; }
  // Breaks off the nth piece (1-based) with an error.
  void HibasDarab(int n) { hibasDarab_ = n; }

 private:
  void Fut();
  void Kiszolgal(int s);
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> vege_{false};
  std::atomic<bool> elutasit_{false};
  std::atomic<int> hibasDarab_{0};
  std::mutex m_;
  std::vector<Darab> darabok_;
  std::string felhasznalo_, jelszo_;
  std::thread t_;
};

// An HTTPS server on the loopback address with a certificate made for the test (for
// "127.0.0.1"), so a client that checks certificates refuses it unless told to trust `CaFajl()`.
// Answers every request with 200 and `valasz`.
class HttpsSzerver {
 public:
  explicit HttpsSzerver(std::string mappa, std::string valasz);
  ~HttpsSzerver();
  std::string Cim() const { return "https://127.0.0.1:" + std::to_string(port_); }
  const std::string& CaFajl() const { return ca_; }

 private:
  void Fut();
  int listen_ = -1;
  int port_ = 0;
  std::string ca_;
  std::string valasz_;
  void* ctx_ = nullptr;
  std::atomic<bool> vege_{false};
  std::thread t_;
};

// A maker's key pair made for one test: signs file lists as the maker's update folder does.
class AlairoKulcs {
 public:
  AlairoKulcs();
  ~AlairoKulcs();
  AlairoKulcs(const AlairoKulcs&) = delete;
  AlairoKulcs& operator=(const AlairoKulcs&) = delete;
  std::string PublikusHex() const;                 // the installation setting's value
  std::string Alairas(const std::string& uzenet) const;   // hexadecimal signature

 private:
  void* kulcs_ = nullptr;
};

}  // namespace kit
