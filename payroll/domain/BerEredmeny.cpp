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
    &BJtype::ures6,         &BJtype::csalkedvjar_a, &BJtype::csalkedvjar_o, &BJtype::csalkedvjar_t,
    &BJtype::cskj_tegb,     &BJtype::cskj_pegb,     &BJtype::cskj_nyj,      &BJtype::csalkedv,
    &BJtype::kozteher,      &BJtype::RehabKedvAlap, &BJtype::EgyebSzochoKedv, &BJtype::EKHOtavol,
    &BJtype::SzakkAlapja,   &BJtype::ures3,         &BJtype::ures4,         &BJtype::EHkedv,
};
static_assert(std::size(kOsszegMezok) == 60);

// Opens a local copy for reading; it is never created here.
void EredmenyMegnyitas(RecordFile& f, const std::string& utvonal) {
  f.Assign(utvonal);
  if (!OpenExisting(f)) throw IoError(iocode::FileNotFound, utvonal);
}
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
  osszeg.ures1 = osszeg.ures1.substr(0, 10) + r.ures1;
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

double HaviNettoKereset(const std::string& ev, int ho, bool minden, bool egyebLevonas, bool aranyos) {
  const std::string mappa = HelyiCegUtvonal() + "/" + ev + "/";
  const bool elozoEv = WholeNumber32(ev) == WholeNumber32(AdatEv) - 1;
  RecordFile berj(BJtype::kSize);
  RecordFile hmid(HMIDtype::kSize);
  EredmenyMegnyitas(berj, mappa + "BERJ" + HoSzoveg(ho) + ".DTA");
  EredmenyMegnyitas(hmid, mappa + "HMID" + HoSzoveg(ho) + ".DTA");

  double netto = 0;
  double szorzo = 1;
  BJtype elozoRek;
  BJtype& r = elozoEv ? elozoRek : BERJrek;
  const int64_t n = berj.FileSize();
  for (int64_t i = 0; i < n; ++i) {
    berj.Read(r);
    if (r.ssz != JOGVISZrek.ssz || r.jvssz != JOGVISZrek.jvssz) continue;
    if (r.modszer != 0 && !minden) continue;
    double levonas = r.nyugdd + r.egbiztd + r.szjam + r.szjak - r.szjakem - r.szjakek + r.MEPJD + r.LevontEHO;
    if (!elozoEv) levonas -= r.cskj_nyj + r.cskj_tegb + r.cskj_pegb;
    netto += r.brutto + r.kifizj - levonas;
    if (egyebLevonas) netto -= r.egyeble;
    szorzo = 1;
    if (!aranyos) continue;
    const int64_t m = hmid.FileSize();
    hmid.Seek(0);
    HMIDtype h;
    for (int64_t j = 0; j < m; ++j) {
      hmid.Read(h);
      if (h.ssz != JOGVISZrek.ssz || h.jvssz != JOGVISZrek.jvssz) continue;
      const int32_t napok = h.napszamlalo[szamlalo::NaptariNap];
      const int32_t fizetetlen = h.napszamlalo[szamlalo::KiesoNap];
      // A month without a single day paid by the employer has nothing to scale from: its net
      // stays as it is rather than becoming infinite.
      szorzo = napok - fizetetlen > 0 ? Kerekit(2, static_cast<double>(napok) / (napok - fizetetlen)) : 1;
    }
  }
  berj.Close();
  hmid.Close();
  return Kerekit(0, netto * szorzo);
}
