#include "payroll/domain/BerEredmeny.h"

#include <cstdlib>

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/worktime/Munkaido.h"

namespace {
// The amount fields a total adds up, in record order.
constexpr double BJtype::*kOsszegMezok[] = {
    &BJtype::brutto,        &BJtype::kifizj,        &BJtype::betegsz,       &BJtype::tappenz,
    &BJtype::csaltam,       &BJtype::ledolgoz,      &BJtype::tavoldij,      &BJtype::atlagker,
    &BJtype::TBalap,        &BJtype::szocado,       &BJtype::regiszocadokedv, &BJtype::jarkiegA,
    &BJtype::EKHOalap,      &BJtype::anyugdd,       &BJtype::aegbiztd,      &BJtype::nyugdd,
    &BJtype::egbiztd,       &BJtype::MNYP,          &BJtype::adoalap,       &BJtype::ktsg_ft,
    &BJtype::rendszeres,    &BJtype::nem_rendsz,    &BJtype::kifizal,       &BJtype::szjam,
    &BJtype::szjak,         &BJtype::szjakem,       &BJtype::szjakek,       &BJtype::CafjEHO27,
    &BJtype::MEPJD,         &BJtype::CafjSZJA,      &BJtype::CafjEHO10,     &BJtype::euszolg,
    &BJtype::nettohoz,      &BJtype::CafKedvA,      &BJtype::CafAlap,       &BJtype::LevEHOalap,
    &BJtype::LevontEHO,     &BJtype::UtanaEHOalap,  &BJtype::UtanaEHO,      &BJtype::Szakk,
    &BJtype::Rehab,         &BJtype::egyeble,       &BJtype::ST1alap,       &BJtype::ST2alap,
    &BJtype::sajatNyAlap,   &BJtype::csalkedvjar_a, &BJtype::csalkedvjar_o, &BJtype::csalkedvjar_t,
    &BJtype::cskj_tegb,     &BJtype::cskj_pegb,     &BJtype::cskj_nyj,      &BJtype::csalkedv,
    &BJtype::kozteher,      &BJtype::RehabKedvAlap, &BJtype::EgyebSzochoKedv, &BJtype::EKHOtavol,
    &BJtype::SzakkAlapja,   &BJtype::sajatEgAlap,   &BJtype::sajatTBalap,   &BJtype::EHkedv,
};
static_assert(std::size(kOsszegMezok) == 60);

}  // namespace

void JVMBJszerint() {
  const int64_t n = JOGVMUNKfile.FileSize();
  JOGVMUNKfile.Seek(0);
  JVMtype r;
  for (int64_t i = 0; i < n; ++i) {
    JOGVMUNKfile.Read(r);
    if (r.ssz == BERJrek.ssz && r.jvssz == BERJrek.jvssz && r.JVMssz == BERJrek.JVMssz) {
      JOGVMUNKrek = r;
      return;
    }
  }
  JOGVMUNKalapertek();
}

void BJosszead(BJtype& osszeg, const BJtype& r) {
  for (auto m : kOsszegMezok) osszeg.*m += r.*m;
  osszeg.alapminimum = osszeg.alapminimum.substr(0, 10) + r.alapminimum;
}

void BJszoroz(BJtype& r, double arany) {
  for (auto m : kOsszegMezok) r.*m *= arany;
}

void NapTipusSzamlalas(HMIDtype& r) {
  namespace sz = szamlalo;
  auto& c = r.napszamlalo;
  c.fill(0);
  for (size_t k = 0; k < r.nap.size(); ++k) {
    if (r.nap[k] == 0) continue;
    ++c[sz::NaptariNap];
    const int32_t s = r.tipus[k];
    if (s == naptipus::Ledolgozott) ++c[sz::LedolgNap];
    else if (s == naptipus::FizSzabadsag) ++c[sz::FizSzabNap];
    // Kinds 3..9 have a counter each, one place after their kind (counter 3 is reserved).
    else if (s >= naptipus::FizNelkSzabadsag && s <= naptipus::Pihenonap) ++c[static_cast<size_t>(s + 1)];
    else if (s == naptipus::NemJogviszony) ++c[sz::NemJogvNap];
    else if (s > naptipus::NemJogviszony) ++c[sz::EgyebKiesoNap];
  }
  // The days without pay from the employer: kinds 3, 5, 7, 10 and above 10.
  c[sz::KiesoNap] = c[sz::NemJogvNap] + c[sz::FizNelkSzabNap] + c[sz::TappenzNap] + c[sz::EgyebKiesoNap] +
                    c[sz::FizNelkTavolletNap];
}
