#include "taxexport/m1508/Havi1508.h"

#include <cmath>

#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/KiesoIdo.h"
#include "payroll/worktime/Munkaido.h"
#include "payroll/results/Eredmenyek.h"
#include "taxexport/importfiles/ImportSorok.h"

HaviAdat1508 HaviAdatBeolvasas(int honap) {
  HaviAdat1508 h;
  h.honap = honap;
  h.eredmenyek = ReadAllRecords<BJtype>(HelyiMasolat(BERJutvonal(honap)));
  h.tetelek = ReadAllRecords<JRtype>(HelyiMasolat(BERDutvonal(honap)));
  h.Indexeles();
  return h;
}

void HaviAdat1508::Indexeles() {
  eredmenyIndex_.clear();
  tetelIndex_.clear();
  for (size_t i = 0; i < eredmenyek.size(); ++i) eredmenyIndex_[eredmenyek[i].ssz].push_back(i);
  for (size_t i = 0; i < tetelek.size(); ++i) tetelIndex_[tetelek[i].ssz].push_back(i);
  munkaidoIndex_.clear();
  munkaidoIndexelt_ = 0;
}

namespace {
template <class R>
std::vector<const R*> Kikeres(const std::map<int32_t, std::vector<size_t>>& index, const std::vector<R>& v,
                              int32_t ssz) {
  std::vector<const R*> ki;
  if (auto it = index.find(ssz); it != index.end())
    for (size_t i : it->second) ki.push_back(&v[i]);
  return ki;
}
}  // namespace

std::vector<const BJtype*> HaviAdat1508::Eredmenyei(int32_t ssz) const { return Kikeres(eredmenyIndex_, eredmenyek, ssz); }
std::vector<const JRtype*> HaviAdat1508::Tetelei(int32_t ssz) const { return Kikeres(tetelIndex_, tetelek, ssz); }

std::vector<const HMIDtype*> HaviAdat1508::Munkaidei(int32_t ssz) const {
  // Made at the first look-up of the records read, so that whoever fills them needs not ask.
  if (munkaidoIndexelt_ != munkaidok.size() || (munkaidok.empty() && !munkaidoIndex_.empty())) {
    munkaidoIndex_.clear();
    for (size_t i = 0; i < munkaidok.size(); ++i) munkaidoIndex_[munkaidok[i].ssz].push_back(i);
    munkaidoIndexelt_ = munkaidok.size();
  }
  return Kikeres(munkaidoIndex_, munkaidok, ssz);
}

void MunkaidoBeolvasas(HaviAdat1508& h) {
  h.munkaidok = ReadAllRecords<HMIDtype>(HelyiMasolat(HMIDutvonal(h.honap)));
  h.Indexeles();
  h.kiesok = KiesoIdokJogviszonyonkent();
}

HaviAdat1508 HaviAdatFrissitve(int honap) {
  HelyiMasolatKell(BERDutvonal(honap));
  HelyiMasolatKell(BERJutvonal(honap));
  return HaviAdatBeolvasas(honap);
}

MunkaBejegyzesek1508 MunkaBejegyzesBeolvasas() {
  HelyiMasolatKell(EvFajl("JOGVMUNK.DTA"));
  MunkaBejegyzesek1508 b;
  for (auto& m : ReadAllRecords<JVMtype>(HelyiMasolat(EvFajl("JOGVMUNK.DTA")))) b[m.ssz].push_back(std::move(m));
  return b;
}

void JVMBetoltes(const MunkaBejegyzesek1508& b, const std::string& datum) {
  static const std::vector<JVMtype> nincs;
  const auto it = b.find(JOGVISZrek.ssz);
  JVMBetoltes(datum, it == b.end() ? nincs : it->second);
}

bool KodCsoport(const std::string& kod, std::initializer_list<const char*> elotagok) {
  for (const char* e : elotagok)
    if (kod.starts_with(e)) return true;
  return false;
}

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
