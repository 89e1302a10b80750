#include "certificates/income/HaviEredmenyek.h"

#include "core/files/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/results/Eredmenyek.h"

std::string Honap::Szoveg() const { return NullaFeltolt(std::to_string(ev), 4) + "." + NullaFeltolt(std::to_string(ho), 2); }

namespace {
int SzamResz(const std::string& s, size_t tol, size_t hossz) {
  int64_t n = 0;
  return s.size() >= tol + hossz && ReadWholeNumber(s.substr(tol, hossz), 0, 9999, n) ? static_cast<int>(n) : 0;
}
}  // namespace

Honap DatumHonap(const std::string& datum) { return Honap{SzamResz(datum, 0, 4), SzamResz(datum, 5, 2)}; }

Honap Honap::Elozo() const { return ho <= 1 ? Honap{ev - 1, 12} : Honap{ev, ho - 1}; }

HaviEredmenyek::HaviEredmenyek(std::optional<int32_t> csak) : csak_(csak) {}
HaviEredmenyek::~HaviEredmenyek() = default;
HaviEredmenyek::HaviEredmenyek(HaviEredmenyek&&) noexcept = default;
HaviEredmenyek& HaviEredmenyek::operator=(HaviEredmenyek&&) noexcept = default;

namespace {
// The month file of year `ev` (the data year's local copy, refreshed), empty when the year has
// no folder. A folder or file that cannot be looked at throws: taken for a missing one, its months
// would pass for months without earnings, and a certificate would state less than was paid.
std::string HonapFajl(int ev, int ho) {
  const std::string evSzoveg = std::to_string(ev);
  const std::string mappa = CegUtvonal() + "/" + evSzoveg;
  if (!MappaLetezik(mappa)) return {};
  return evSzoveg == AdatEv ? FrissHelyiMasolat(BERJutvonal(ho)) : mappa + "/BERJ" + HoSzoveg(ho) + ".DTA";
}
}  // namespace

const std::vector<BJtype>& HaviEredmenyek::Eredmenyei(int32_t ssz, const Honap& h) {
  static const std::vector<BJtype> kUres;
  if (h.ho < 1 || h.ho > 12 || (csak_ && *csak_ != ssz)) return kUres;
  const size_t hi = static_cast<size_t>(h.ho - 1);
  if (csak_) {
    auto ev = evek_.find(h.ev);
    if (ev == evek_.end()) {
      Honapjai uj;
      for (int ho = 1; ho <= 12; ++ho) {
        const std::string ut = HonapFajl(h.ev, ho);
        if (ut.empty()) break;
        if (FajlLetezik(ut)) uj[static_cast<size_t>(ho - 1)] = DolgozoEredmenyei(ut, *csak_);
      }
      ev = evek_.emplace(h.ev, std::move(uj)).first;
    }
    return ev->second[hi];
  }
  // Everyone: a whole year decoded at once does not fit in memory for a large office.
  auto hely = helyek_.find(h.ev);
  if (hely == helyek_.end()) {
    EvHelyei uj;
    uj.honapok.resize(12);
    for (int ho = 1; ho <= 12; ++ho) {
      const std::string ut = HonapFajl(h.ev, ho);
      if (ut.empty()) break;
      if (FajlLetezik(ut)) uj.honapok[static_cast<size_t>(ho - 1)].emplace(ut, BJtype::kSize, DolgozoRekordHelyek::Mod::Futas);
    }
    hely = helyek_.emplace(h.ev, std::move(uj)).first;
  }
  if (ssz != aktualis_ || aktualisEvei_.empty()) {
    aktualisEvei_.clear();
    aktualis_ = ssz;
  }
  auto& [olvasott, honapjai] = aktualisEvei_[h.ev];
  if (!olvasott[hi]) {
    olvasott[hi] = true;
    if (auto& f = hely->second.honapok[hi]) honapjai[hi] = f->Olvas<BJtype>(ssz);
  }
  return honapjai[hi];
}
