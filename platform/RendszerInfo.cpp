#include "platform/RendszerInfo.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Encoding.h"
#include "platform/Process.h"

namespace fs = std::filesystem;

namespace platform::sysinfo {

namespace {

std::string Vag(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

std::vector<std::string> Sorok(const fs::path& ut) {
  std::vector<std::string> ki;
  std::ifstream be(ut);
  for (std::string sor; std::getline(be, sor);) ki.push_back(sor);
  return ki;
}

std::string Elso(const fs::path& ut) {
  auto s = Sorok(ut);
  return s.empty() ? std::string() : Vag(s.front());
}

// "KEY=value" lines (os-release, uevent), quotes taken off.
std::map<std::string, std::string> Kulcsok(const fs::path& ut) {
  std::map<std::string, std::string> ki;
  for (const std::string& sor : Sorok(ut)) {
    const size_t eq = sor.find('=');
    if (eq == std::string::npos) continue;
    std::string v = Vag(sor.substr(eq + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    ki[Vag(sor.substr(0, eq))] = v;
  }
  return ki;
}

std::string OpRendszer(const fs::path& gy) {
  auto k = Kulcsok(gy / "etc/os-release");
  if (!k["PRETTY_NAME"].empty()) return k["PRETTY_NAME"];
  if (!k["NAME"].empty()) return Vag(k["NAME"] + " " + k["VERSION"]);
  return Vag(Elso(gy / "proc/sys/kernel/ostype") + " " + Elso(gy / "proc/sys/kernel/osrelease"));
}

// One name per processor block of /proc/cpuinfo: the model name where the system gives one,
// else what the architecture calls its processor.
std::vector<std::string> Processzorok(const fs::path& gy) {
  std::vector<std::string> ki;
  std::map<std::string, std::string> blokk;
  auto lezar = [&] {
    if (blokk.empty()) return;
    std::string nev;
    for (const char* kulcs : {"model name", "cpu model", "cpu", "Processor", "uarch"})
      if (nev.empty() && blokk.count(kulcs)) nev = blokk[kulcs];
    if (nev.empty() && blokk.count("processor")) nev = "processor " + blokk["processor"];
    if (blokk.count("processor")) ki.push_back(nev);
    blokk.clear();
  };
  for (const std::string& sor : Sorok(gy / "proc/cpuinfo")) {
    if (Vag(sor).empty()) {
      lezar();
      continue;
    }
    const size_t k = sor.find(':');
    if (k == std::string::npos) continue;
    blokk.emplace(Vag(sor.substr(0, k)), Vag(sor.substr(k + 1)));
  }
  lezar();
  return ki;
}

int64_t Memoria(const fs::path& gy) {
  for (const std::string& sor : Sorok(gy / "proc/meminfo")) {
    if (sor.rfind("MemTotal:", 0) != 0) continue;
    std::istringstream s(sor.substr(9));
    int64_t kb = -1;
    s >> kb;
    return kb < 0 ? -1 : kb * 1024;
  }
  return -1;
}

// The name of a device under /sys: its driver, and its PCI identity where it has one.
std::string Eszkoz(const fs::path& device) {
  auto u = Kulcsok(device / "uevent");
  std::string nev = u["DRIVER"];
  if (!u["PCI_ID"].empty()) nev = Vag(nev + " (" + u["PCI_ID"] + ")");
  return nev;
}

std::vector<std::string> Videokartyak(const fs::path& gy) {
  std::vector<std::string> ki;
  std::error_code hiba;
  std::vector<std::string> nevek;
  for (const auto& e : fs::directory_iterator(gy / "sys/class/drm", hiba)) nevek.push_back(e.path().filename().string());
  std::sort(nevek.begin(), nevek.end());
  for (const std::string& n : nevek) {
    // card0, card1: the adapters; card0-HDMI-A-1 and the render nodes are their outputs.
    if (n.rfind("card", 0) != 0 || n.find('-') != std::string::npos) continue;
    const std::string nev = Eszkoz(gy / "sys/class/drm" / n / "device");
    if (!nev.empty()) ki.push_back(nev);
  }
  return ki;
}

std::vector<std::string> Halokartyak(const fs::path& gy) {
  std::vector<std::string> ki;
  std::error_code hiba;
  std::vector<std::string> nevek;
  for (const auto& e : fs::directory_iterator(gy / "sys/class/net", hiba)) nevek.push_back(e.path().filename().string());
  std::sort(nevek.begin(), nevek.end());
  for (const std::string& n : nevek) {
    if (n == "lo") continue;
    const fs::path dev = gy / "sys/class/net" / n / "device";
    std::error_code h;
    if (!fs::exists(dev, h)) continue;  // bridges, tunnels: no card behind them
    const std::string eszkoz = Eszkoz(dev);
    ki.push_back(eszkoz.empty() ? n : n + " - " + eszkoz);
  }
  return ki;
}

std::string Felhasznalo() {
  if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return pw->pw_name;
  const char* u = std::getenv("USER");
  return u ? u : "";
}

std::vector<std::string> Cp1250(std::vector<std::string> v) {
  for (auto& s : v) s = Utf8ToCp1250(s);
  return v;
}

}  // namespace

Gep GepAdatok(const std::string& gyoker) {
  const fs::path gy(gyoker);
  Gep g;
  g.opRendszer = Utf8ToCp1250(OpRendszer(gy));
  g.felhasznalo = Utf8ToCp1250(Felhasznalo());
  g.processzorok = Cp1250(Processzorok(gy));
  g.memoriaBajt = Memoria(gy);
  g.videokartyak = Cp1250(Videokartyak(gy));
  g.halokartyak = Cp1250(Halokartyak(gy));
  return g;
}

std::vector<std::string> Nyomtatok() {
  // "lpstat -e" lists the destinations by name, one a line.
  const ProcessResult r = RunProcess({"lpstat", "-e"}, {}, 5000);
  std::vector<std::string> ki;
  if (!r.Ok()) return ki;
  std::istringstream s(r.output);
  for (std::string sor; std::getline(s, sor);)
    if (!Vag(sor).empty()) ki.push_back(Utf8ToCp1250(Vag(sor)));
  return ki;
}

}  // namespace platform::sysinfo
