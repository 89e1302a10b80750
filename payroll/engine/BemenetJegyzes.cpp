#include "payroll/engine/BemenetJegyzes.h"

#include <algorithm>
#include <filesystem>

#include "core/files/Record.h"
#include "core/files/ValtozasNaplo.h"

namespace {

// The calculation whose reads are noted now, and the filter of a recorded calculation worked again.
SzamfejtesAlapja* gAktiv = nullptr;
int gSzunet = 0;
struct Szuro {
  std::string berj, berd;
  int32_t jvssz = 0, hanyadik = 0;
};
std::optional<Szuro> gSzuro;

std::string Normal(const std::string& ut) { return std::filesystem::path(ut).lexically_normal().string(); }

ValtozasUtaniOlvasas* gUtani = nullptr;

}  // namespace

uint64_t RekordokLenyomata(const std::vector<std::vector<uint8_t>>& v) {
  uint64_t h = v.size();
  for (const auto& b : v) h = (h ^ NaploEllenorzoOsszeg(b.data(), b.size())) * 1099511628211ull + 0x9e3779b97f4a7c15ull;
  return h;
}

BemenetFigyelo::BemenetFigyelo(SzamfejtesAlapja& alapja) : elozo_(gAktiv) { gAktiv = &alapja; }
BemenetFigyelo::~BemenetFigyelo() { gAktiv = elozo_; }

BemenetSzunet::BemenetSzunet() { ++gSzunet; }
BemenetSzunet::~BemenetSzunet() { --gSzunet; }

UjraSzuro::UjraSzuro(std::string berj, std::string berd, int32_t jvssz, int32_t hanyadik) {
  gSzuro = Szuro{std::move(berj), std::move(berd), jvssz, hanyadik};
}
UjraSzuro::~UjraSzuro() { gSzuro.reset(); }

bool AzonosUtvonal(const std::string& a, const std::string& b) { return a == b || Normal(a) == Normal(b); }

ValtozasUtaniOlvasas::ValtozasUtaniOlvasas(const TobbFajlosValtozas& v, const std::vector<std::string>& fajlok)
    : v_(v), elozo_(gUtani) {
  for (const std::string& ut : fajlok) fajlok_.emplace(Normal(ut), ut);
  gUtani = this;
}
ValtozasUtaniOlvasas::~ValtozasUtaniOlvasas() { gUtani = elozo_; }

bool BemenetFigyelesKell() { return (gAktiv && gSzunet == 0) || gSzuro || gUtani; }

void BemenetOlvasva(const std::string& ut, int meret, int32_t ssz, std::vector<std::vector<uint8_t>>& rekordok,
                    const std::optional<FajlPecset>* pecset, const std::optional<FajlPecset>* mappaPecset) {
  if (gUtani) {
    // A file the change names otherwise ("a/./b") is the same file.
    const std::string* fajl = &ut;
    if (!gUtani->fajlok_.empty()) {
      const auto f = gUtani->fajlok_.find(Normal(ut));
      fajl = f == gUtani->fajlok_.end() ? nullptr : &f->second;
    }
    auto it = gUtani->utana_.end();
    if (fajl) {
      it = gUtani->utana_.find(*fajl);
      if (it == gUtani->utana_.end()) it = gUtani->utana_.emplace(*fajl, gUtani->v_.Utana(*fajl)).first;
    }
    if (it != gUtani->utana_.end() && it->second) {
      const size_t m = static_cast<size_t>(meret);
      rekordok.clear();
      for (size_t hol = 0; hol + m <= it->second->size(); hol += m)
        if (rec::GetI32(it->second->data() + hol) == ssz)
          rekordok.emplace_back(it->second->begin() + static_cast<long>(hol), it->second->begin() + static_cast<long>(hol + m));
    }
  }
  if (gSzuro && (ut == gSzuro->berj || ut == gSzuro->berd))
    std::erase_if(rekordok, [](const std::vector<uint8_t>& b) {
      return rec::GetI32(b.data() + 4) == gSzuro->jvssz && rec::GetI32(b.data() + 12) >= gSzuro->hanyadik;
    });
  if (!gAktiv || gSzunet > 0) return;
  std::vector<size_t>& helyek = gAktiv->jegyzett[ut];
  for (size_t i : helyek)
    if (gAktiv->bemenetek[i].ssz == ssz && gAktiv->bemenetek[i].meret == meret) return;
  helyek.push_back(gAktiv->bemenetek.size());
  SzamfejtesBemenet b;
  b.ut = ut;
  b.meret = meret;
  b.ssz = ssz;
  b.lenyomat = RekordokLenyomata(rekordok);
  // Taken out of a filtered month, the file's stamp says nothing of what the read returned.
  if (pecset && !gSzuro && !gUtani) {
    b.pecsetVan = true;
    b.pecset = *pecset;
    if (!b.pecset && mappaPecset) b.mappaPecset = *mappaPecset;
  }
  gAktiv->bemenetek.push_back(std::move(b));
}
