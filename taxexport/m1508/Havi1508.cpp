#include "taxexport/m1508/Havi1508.h"

#include <cmath>

#include "core/files/ValtozasNaplo.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/KiesoIdo.h"
#include "payroll/worktime/Munkaido.h"
#include "payroll/results/Eredmenyek.h"
#include "platform/Encoding.h"
#include "taxexport/importfiles/ImportSorok.h"

HaviAdat1508 HaviAdatBeolvasas(int honap) {
  HaviAdat1508 h;
  h.honap = honap;
  h.Fajlok(HelyiMasolat(BERJutvonal(honap)), HelyiMasolat(BERDutvonal(honap)));
  return h;
}

namespace {
// A local copy of this workstation, apart from the shared file: the run refreshed it and holds it
// open, and the program never changes it in place but to empty it when a refresh fails, which
// leaves records missing where the index has them (the look-up then fails). A shared file of the
// company, which other workstations write into, is looked at before each look-up.
bool SajatMasolat(const std::string& ut) {
  auto alatta = [&ut](const std::string& mappa) {
    return ut.size() > mappa.size() && platform::SameTextNoCase(ut.substr(0, mappa.size()), mappa);
  };
  return !platform::SameTextNoCase(ProgramKonyvtar, MunkaKonyvtar) && alatta(ProgramKonyvtar) && !alatta(MunkaKonyvtar);
}
}  // namespace

void HaviAdat1508::Fajlok(const std::string& berj, const std::string& berd) {
  eredmenyek_ = std::make_unique<DolgozonkentiRekordok<BJtype>>(berj, SajatMasolat(berj));
  tetelek_ = std::make_unique<DolgozonkentiRekordok<JRtype>>(berd, SajatMasolat(berd));
}

void HaviAdat1508::MunkaidoFajl(const std::string& hmid) {
  munkaidok_ = std::make_unique<DolgozonkentiRekordok<HMIDtype>>(hmid, SajatMasolat(hmid));
}

namespace {
template <class R>
std::vector<const R*> Kikeres(const std::unique_ptr<DolgozonkentiRekordok<R>>& r, int32_t ssz) {
  return r ? r->Kikeres(ssz) : std::vector<const R*>{};
}
}  // namespace

std::vector<const BJtype*> HaviAdat1508::Eredmenyei(int32_t ssz) const { return Kikeres(eredmenyek_, ssz); }
std::vector<const JRtype*> HaviAdat1508::Tetelei(int32_t ssz) const { return Kikeres(tetelek_, ssz); }
std::vector<const HMIDtype*> HaviAdat1508::Munkaidei(int32_t ssz) const { return Kikeres(munkaidok_, ssz); }

void MunkaidoBeolvasas(HaviAdat1508& h, const std::function<bool(int)>& honapKell,
                       const std::function<bool(int32_t)>& allapotKell) {
  h.MunkaidoFajl(HelyiMasolat(HMIDutvonal(h.honap)));
  h.kiesok = KiesoIdokJogviszonyonkent(allapotKell, honapKell);
}

bool IdoszakHonapja(int ho, const std::string& kezd, const std::string& vege) {
  // Every start of the month begins with its prefix: the smallest text of the period that can
  // still be one must begin with it too, and lie within the period.
  const std::string elotag = AdatEv + "." + HoSzoveg(ho) + ".";
  const std::string& legkisebb = kezd > elotag ? kezd : elotag;
  return legkisebb.starts_with(elotag) && legkisebb <= vege;
}

HaviAdat1508 HaviAdatFrissitve(int honap) {
  {
    // The month's two files as of one moment: a calculation recorded meanwhile is in both or neither.
    EgeszValtozasokPillanata pillanat(CegUtvonal());
    HelyiMasolatKell(BERDutvonal(honap));
    HelyiMasolatKell(BERJutvonal(honap));
  }
  return HaviAdatBeolvasas(honap);
}

MunkaBejegyzesek1508::MunkaBejegyzesek1508() = default;

MunkaBejegyzesek1508::MunkaBejegyzesek1508(const std::string& ut)
    : f_(std::make_shared<DolgozoRekordHelyek>(ut, JVMtype::kSize, DolgozoRekordHelyek::Mod::Futas)) {
  f_->BelyegMegtartasa();
}

std::vector<JVMtype> MunkaBejegyzesek1508::Dolgozoe(int32_t ssz) const {
  return f_ ? f_->Olvas<JVMtype>(ssz) : std::vector<JVMtype>{};
}

MunkaBejegyzesek1508 MunkaBejegyzesBeolvasas() {
  HelyiMasolatKell(EvFajl("JOGVMUNK.DTA"));
  return MunkaBejegyzesek1508(HelyiMasolat(EvFajl("JOGVMUNK.DTA")));
}

void JVMBetoltes(const MunkaBejegyzesek1508& b, const std::string& datum) { JVMBetoltes(datum, b.Dolgozoe(JOGVISZrek.ssz)); }

std::string Egesz(double osszeg) { return OsszegErtek(static_cast<int64_t>(Kerekit(0, osszeg))); }

int64_t Ezresek(double osszeg) { return static_cast<int64_t>(Kerekit(0, osszeg / 1000 + 0.0001)); }

std::string BiztositasKezdete(const JVtype& jv, const std::string& Ekezd) {
  return jv.belep < Ekezd ? Ekezd : jv.belep;
}

std::string BiztositasVege(const JVtype& jv, const std::string& Evege) {
  return DatumUres(jv.kilep) || jv.kilep > Evege ? Evege : jv.kilep;
}

std::string Karakterek(const std::string& s, size_t tol, size_t db) {
  return tol < s.size() ? s.substr(tol, db) : std::string();
}

std::vector<std::string> AzonositoReszek(const std::string& a) {
  return {Karakterek(a, 0, 2), Karakterek(a, 3, 2), Karakterek(a, 6, 6), Karakterek(a, 13, 3)};
}
