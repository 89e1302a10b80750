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
struct Nezet {
  int32_t ssz = 0;
  std::map<std::string, ValtozasNezete::Atalakitas> fajlok;  // by normal path
};
std::optional<Nezet> gNezet;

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

ValtozasNezete::ValtozasNezete(int32_t ssz, std::map<std::string, Atalakitas> fajlok) {
  Nezet n;
  n.ssz = ssz;
  for (auto& [ut, f] : fajlok) n.fajlok.emplace(Normal(ut), std::move(f));
  gNezet = std::move(n);
}
ValtozasNezete::~ValtozasNezete() { gNezet.reset(); }

bool AzonosUtvonal(const std::string& a, const std::string& b) { return a == b || Normal(a) == Normal(b); }

ValtozasUtaniOlvasas::ValtozasUtaniOlvasas(const TobbFajlosValtozas& v) : v_(v), elozo_(gUtani) { gUtani = this; }
ValtozasUtaniOlvasas::~ValtozasUtaniOlvasas() { gUtani = elozo_; }

bool BemenetFigyelesKell() { return (gAktiv && gSzunet == 0) || gSzuro || gNezet || gUtani; }

void BemenetOlvasva(const std::string& ut, int meret, int32_t ssz, std::vector<std::vector<uint8_t>>& rekordok,
                    const std::optional<FajlPecset>* pecset, const std::optional<FajlPecset>* mappaPecset) {
  if (gUtani) {
    auto it = gUtani->utana_.find(ut);
    if (it == gUtani->utana_.end()) it = gUtani->utana_.emplace(ut, gUtani->v_.Utana(ut)).first;
    if (it->second) {
      const size_t m = static_cast<size_t>(meret);
      rekordok.clear();
      for (size_t hol = 0; hol + m <= it->second->size(); hol += m)
        if (rec::GetI32(it->second->data() + hol) == ssz)
          rekordok.emplace_back(it->second->begin() + static_cast<long>(hol), it->second->begin() + static_cast<long>(hol + m));
    }
  }
  bool nezett = false;
  if (gNezet && ssz == gNezet->ssz)
    if (const auto it = gNezet->fajlok.find(Normal(ut)); it != gNezet->fajlok.end()) {
      it->second(rekordok);
      nezett = true;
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
  if (pecset && !gSzuro && !nezett && !gUtani) {
    b.pecsetVan = true;
    b.pecset = *pecset;
    if (!b.pecset && mappaPecset) b.mappaPecset = *mappaPecset;
  }
  gAktiv->bemenetek.push_back(std::move(b));
}
