/*
 * Sets up the state one payroll calculation starts from and puts its working time and garnishments
 * in comparable form. `MunkaidoBetoltes` searches by the keys `UjSzamfejtes` puts in the result,
 * and `MunkaidoLenyomat` reflects what that search stored.
 */
#include "payroll/engine/SzamfejtesKornyezet.h"

#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "payroll/AdatFajlok.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"

SzamfejtesKornyezet UjSzamfejtes(const ValasztottJogviszony& valasztott, int honap) {
  SzamfejtesKornyezet k;
  k.honap = honap;
  k.dolgozo = valasztott.dolgozo;
  k.jogviszony = valasztott.jogviszony;
  k.munka = valasztott.munka;
  // Defaults go in first, so they cannot overwrite the keys set below.
  BJalapertek(k.eredmeny);
  k.eredmeny.ssz = k.jogviszony.ssz;
  k.eredmeny.jvssz = k.jogviszony.jvssz;
  k.eredmeny.JVMssz = k.munka.JVMssz;
  k.eredmeny.hanyadik = 0;
  k.config = CONFIGrek;
  k.adoszam = PELTArek.adosz;
  return k;
}

std::vector<uint8_t> MunkaidoLenyomat(const SzamfejtesKornyezet& k) {
  // A record with a calendar-day count of 0 gives the same empty bytes as no record.
  if (!k.vanMunkaido || !k.olvasottMunkaido) return {};
  const auto b = k.olvasottMunkaido->ToBytes();
  return {b.begin(), b.end()};
}

bool MunkaidoBetoltes(SzamfejtesKornyezet& k) {
  // Cleared first, so a repeated load that finds nothing leaves no earlier days behind.
  k.munkaido = HMIDtype{};
  const auto t = MunkaidoKereses(k.honap, k.eredmeny.ssz, k.eredmeny.jvssz, k.eredmeny.JVMssz, k.eredmeny.hanyadik);
  if (t) k.munkaido = t->rekord;
  k.olvasottMunkaido = t ? std::optional(t->rekord) : std::nullopt;
  k.vanMunkaido = k.munkaido.napszamlalo[szamlalo::NaptariNap] != 0;
  return k.vanMunkaido;
}

bool LetiltasKep::operator==(const LetiltasKep& m) const {
  // Whole records: a share's account or a garnishment's beneficiary goes into what is booked too.
  auto egyezik = [](const auto& a, const auto& b) {
    // Equal sizes keep `b[i]` in range; order counts too, so {A, B} differs from {B, A}.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].ToBytes() != b[i].ToBytes()) return false;
    return true;
  };
  return egyezik(letiltasok, m.letiltasok) && egyezik(bontasok, m.bontasok);
}
