#include "certificates/income/HaviEredmenyek.h"

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/results/Eredmenyek.h"
#include "platform/Os.h"

std::string Honap::Szoveg() const { return NullaFeltolt(std::to_string(ev), 4) + "." + NullaFeltolt(std::to_string(ho), 2); }

namespace {
int SzamResz(const std::string& s, size_t tol, size_t hossz) {
  int64_t n = 0;
  return s.size() >= tol + hossz && ReadWholeNumber(s.substr(tol, hossz), 0, 9999, n) ? static_cast<int>(n) : 0;
}
}  // namespace

Honap DatumHonap(const std::string& datum) { return Honap{SzamResz(datum, 0, 4), SzamResz(datum, 5, 2)}; }

Honap Honap::Elozo() const { return ho <= 1 ? Honap{ev - 1, 12} : Honap{ev, ho - 1}; }

const std::vector<BJtype>& HaviEredmenyek::Eredmenyei(int32_t ssz, const Honap& h) {
  static const std::vector<BJtype> kUres;
  if (h.ho < 1 || h.ho > 12 || (csak_ && *csak_ != ssz)) return kUres;
  auto ev = evek_.find(h.ev);
  if (ev == evek_.end()) {
    Ev uj;
    const std::string evSzoveg = std::to_string(h.ev);
    const std::string mappa = CegUtvonal() + "/" + evSzoveg;
    if (platform::os::DirExists(mappa)) {
      for (int ho = 1; ho <= 12; ++ho) {
        const std::string ut = evSzoveg == AdatEv ? FrissHelyiMasolat(BERJutvonal(ho))
                                                  : mappa + "/BERJ" + HoSzoveg(ho) + ".DTA";
        if (!platform::os::FileExists(ut)) continue;
        for (BJtype& r : csak_ ? DolgozoEredmenyei(ut, *csak_) : ReadAllRecords<BJtype>(ut))
          uj[r.ssz][static_cast<size_t>(ho - 1)].push_back(std::move(r));
      }
    }
    ev = evek_.emplace(h.ev, std::move(uj)).first;
  }
  const auto d = ev->second.find(ssz);
  return d == ev->second.end() ? kUres : d->second[static_cast<size_t>(h.ho - 1)];
}
