#include "core/files/MegtartottAdatok.h"

#include <algorithm>
#include <vector>

#include "platform/Os.h"

namespace {

// Never destroyed: kept data of static storage leaves the list in its destructor, whatever the
// order in which statics go at exit.
std::vector<MegtartottAdat*>& Peldanyok() {
  static auto* v = new std::vector<MegtartottAdat*>;
  return *v;
}

std::vector<std::function<void()>>& Fuggvenyek() {
  static auto* v = new std::vector<std::function<void()>>;
  return *v;
}

}  // namespace

MegtartottAdat::MegtartottAdat() { Peldanyok().push_back(this); }

MegtartottAdat::MegtartottAdat(const MegtartottAdat&) { Peldanyok().push_back(this); }

MegtartottAdat::~MegtartottAdat() {
  auto& v = Peldanyok();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void MegtartottAdatFelvetel(std::function<void()> elengedes) { Fuggvenyek().push_back(std::move(elengedes)); }

void MegtartottAdatokElengedese() {
  for (MegtartottAdat* p : Peldanyok()) p->Elengedes();
  for (const auto& f : Fuggvenyek()) f();
  platform::os::MappaListazasokElengedese();
}
