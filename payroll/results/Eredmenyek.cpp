#include "payroll/results/Eredmenyek.h"

#include "payroll/engine/LeadottHonapok.h"

#include <algorithm>

#include "core/files/AdatUnit.h"
#include "core/files/OpenForBlock.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/AdatFajlok.h"
#include "payroll/domain/KuldottSzamfejtes.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/worktime/Munkaido.h"

namespace {
std::string Fajl(const char* elotag, int honap) { return EvFajl(elotag + HoSzoveg(honap) + ".DTA"); }

template <class R>
auto SzamfejtesKulcs(int32_t ssz, int32_t jvssz, int32_t hanyadik) {
  return [=](const R& r) { return r.ssz == ssz && r.jvssz == jvssz && r.hanyadik == hanyadik; };
}

// Every record of a month file opened through the data layer, so a missing one is created empty.
template <class R>
std::vector<R> MindenRekord(const std::string& utvonal) {
  RecordFile f(R::kSize);
  f.Assign(utvonal);
  OpenOrCreate(f);
  OpenForBlock nyitva(f);
  std::vector<R> v;
  v.reserve(static_cast<size_t>(f.FileSize()));
  R r;
  for (int64_t i = 0, n = f.FileSize(); i < n; ++i) {
    f.Read(r);
    v.push_back(r);
  }
  nyitva.Close();
  return v;
}

}  // namespace

// Whatever writes a month's results finds its way here: the following of what has left for a
// month comes with it.
[[gnu::used]] static const bool* const kLeadottKovetes = &kLeadottHonapokKovetve;

std::string BERJutvonal(int honap) { return Fajl("BERJ", honap); }
std::string BERDutvonal(int honap) { return Fajl("BERD", honap); }
std::string TBRJutvonal(int honap) { return Fajl("TBRJ", honap); }
std::string TBRDutvonal(int honap) { return Fajl("TBRD", honap); }

bool Lezart(const BJtype& r) { return !DatumUres(r.zdatum); }

double BJbrutto(const BJtype& r) { return r.brutto + r.kifizj; }

std::string RogzitesiBelyeg() { return (MunkaDatum + " " + IdoSzoveg()).substr(0, 20); }

int32_t KovetkezoHanyadik(const std::vector<BJtype>& honap, int32_t ssz, int32_t jvssz) {
  int32_t hanyadik = 1;
  for (const auto& r : honap)
    if (r.ssz == ssz && r.jvssz == jvssz) hanyadik = std::max(hanyadik, r.hanyadik + 1);
  return hanyadik;
}

int32_t KovetkezoHanyadik(int honap, int32_t ssz, int32_t jvssz) {
  // A deleted calculation's number is never given again: a list of another workstation still
  // showing the deleted one would otherwise reach the new one by its keys.
  return std::max({KovetkezoHanyadik(MindenRekord<BJtype>(BERJutvonal(honap)), ssz, jvssz),
                   KovetkezoHanyadik(ReadAllRecords<BJtype>(TBRJutvonal(honap)), ssz, jvssz),
                   KuldottSzamfejtesSzam(honap, ssz, jvssz) + 1});
}

std::optional<EredmenyTalalat> EredmenyKereses(int honap, int32_t ssz, int32_t jvssz, int32_t hanyadik) {
  const auto egyezik = SzamfejtesKulcs<BJtype>(ssz, jvssz, hanyadik);
  const auto rekordok = MindenRekord<BJtype>(BERJutvonal(honap));
  for (size_t i = 0; i < rekordok.size(); ++i)
    if (egyezik(rekordok[i])) return EredmenyTalalat{static_cast<int64_t>(i), rekordok[i]};
  return std::nullopt;
}

std::vector<JRtype> EredmenyTetelei(int honap, int32_t ssz, int32_t jvssz, int32_t hanyadik) {
  auto tetelek = MindenRekord<JRtype>(BERDutvonal(honap));
  const auto egyezik = SzamfejtesKulcs<JRtype>(ssz, jvssz, hanyadik);
  std::erase_if(tetelek, [&](const JRtype& t) { return !egyezik(t); });
  return tetelek;
}

namespace {
// Opens a local copy for reading; it is never created here.
void EredmenyMegnyitas(RecordFile& f, const std::string& utvonal) {
  f.Assign(utvonal);
  if (!OpenExisting(f)) throw IoError(iocode::FileNotFound, utvonal);
}
}  // namespace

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
    // The family contribution allowance of the year before the data year is not taken back.
    netto += NettoKereset(r, !elozoEv);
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
