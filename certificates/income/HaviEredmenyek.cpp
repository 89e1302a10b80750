#include "certificates/income/HaviEredmenyek.h"

#include "certificates/common/KilepoAdatok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/Szemely.h"

std::string Honap::Szoveg() const { return NullaFeltolt(std::to_string(ev), 4) + "." + NullaFeltolt(std::to_string(ho), 2); }

Honap Honap::Elozo() const { return ho <= 1 ? Honap{ev - 1, 12} : Honap{ev, ho - 1}; }

const std::vector<BJtype>& HaviEredmenyek::Eredmenyei(const Honap& h) {
  auto ev = evek_.find(h.ev);
  if (ev == evek_.end()) {
    std::array<std::vector<BJtype>, 12> honapok;
    if (std::to_string(h.ev) == AdatEv) {
      Szemely sz;
      sz.dolgozo.ssz = ssz_;
      const KilepoReszek reszek{.eredmenyek = true, .munkaido = false, .letiltasok = false, .tetelek = false};
      honapok = KilepoEv(ssz_, reszek).Adatok(sz, KilepoTagsag{ssz_, 0, {}}).eredmenyek;
    } else {
      honapok = MasikEvEredmenyei(std::to_string(h.ev), ssz_);
    }
    ev = evek_.emplace(h.ev, std::move(honapok)).first;
  }
  static const std::vector<BJtype> kUres;
  if (h.ho < 1 || h.ho > 12) return kUres;
  return ev->second[static_cast<size_t>(h.ho - 1)];
}
