#include "core/files/HatterTorlesek.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/Os.h"

namespace os = platform::os;

namespace {

struct FutoTorlesek {
  std::mutex m;
  std::condition_variable cv;
  std::vector<std::string> mappak;
};
FutoTorlesek*& FutoTorlesekHelye() {
  static FutoTorlesek* t = nullptr;
  return t;
}
FutoTorlesek& Futok() {
  static std::once_flag egyszer;
  std::call_once(egyszer, [] {
    FutoTorlesekHelye() = new FutoTorlesek;
    // A child process has none of the threads: it waits for none of them (another set's
    // settlement there finds the record held by the parent).
    ::pthread_atfork(nullptr, nullptr, [] { FutoTorlesekHelye() = new FutoTorlesek; });
  });
  return *FutoTorlesekHelye();
}

std::string TorlesKulcs(std::string mappa) {
  while (mappa.size() > 1 && mappa.back() == '/') mappa.pop_back();
  return mappa;
}

}  // namespace

void MappaTorlesKezdete(const std::string& mappa) {
  FutoTorlesek& f = Futok();
  std::lock_guard zar(f.m);
  f.mappak.push_back(TorlesKulcs(mappa));
}

void MappaTorlesVege(const std::string& mappa) {
  FutoTorlesek& f = Futok();
  {
    std::lock_guard zar(f.m);
    f.mappak.erase(std::find(f.mappak.begin(), f.mappak.end(), TorlesKulcs(mappa)));
  }
  f.cv.notify_all();
}

void MappaTorleseBevarasa(const std::string& mappa) {
  FutoTorlesek& f = Futok();
  std::unique_lock zar(f.m);
  const std::string kulcs = TorlesKulcs(mappa);
  auto fut = [&] {
    return mappa.empty() ? !f.mappak.empty() : std::find(f.mappak.begin(), f.mappak.end(), kulcs) != f.mappak.end();
  };
  if (!fut()) return;
  f.cv.wait(zar, [&] { return !fut(); });
  zar.unlock();
  // A folder's listing kept meanwhile may still hold the names removed.
  os::MappaListazasokElengedese();
}
