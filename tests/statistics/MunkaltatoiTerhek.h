#pragma once
// One calculation of a relationship's month through the payroll's employer-charges step, for the
// tests that hold every paper against the payroll's own figures: the social contribution tax, its
// allowance and the vocational contribution as the payslip carries them.
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesKornyezet.h"

namespace terhek {

struct Szamfejtett {
  BJtype eredmeny;
  std::vector<JRtype> tetelek;
};

// A START or rehabilitation card's base of the calculation, as the card's step left it; a START
// base brings its "4301" line, valued at the relationship's scheme rate.
struct Kartya {
  double ST1alap = 0;
  double RehabKedvAlap = 0;
};

// Calculation `hanyadik` of month `honap` on the job entry `munka`. The gross lines are as the
// gross step left them, each wholly in the TB base, which is their sum; `betegsz` of it is
// sick-leave pay. The tax line "2121" takes 27 % of the TB base; the allowance line `kod`, when
// given, comes as a wage table gives it (`erteke` %, maximum `hmax`). The company's settings are
// `CONFIGrek`'s. `kerdes` answers the questions and keeps the messages.
// The calculation's context as the step left it, ready to be recorded; `kerdes` answers for it.
inline SzamfejtesKornyezet MunkaltatoiTerhekKornyezete(const DOLGOZOKtype& dolgozo, const JVtype& jogviszony,
                                                      const JVMtype& munka, int honap,
                                                      const std::vector<std::pair<std::string, double>>& brutto,
                                                      double betegsz, const std::string& kod, double erteke,
                                                      double hmax, const Kartya& kartya, SzkriptesKerdes& kerdes) {
  ValasztottJogviszony v;
  v.dolgozo = dolgozo;
  v.jogviszony = jogviszony;
  v.munka = munka;
  SzamfejtesKornyezet k = UjSzamfejtes(v, honap);
  k.kerdes = &kerdes;
  auto sor = [](const std::string& kod) {
    JRtype t;
    t.kod = Kod8(kod);
    t.nev = "Tétel " + kod;
    t.szorzo = 1;
    t.SZJAalp = 100;
    return t;
  };
  for (const auto& [bkod, osszeg] : brutto) {
    JRtype t = sor(bkod);
    t.noveli = true;
    t.TBalap = t.NYJalap = t.EGBalap = 100;
    t.sz_alap = t.sz_ert = osszeg;
    k.tetelek.push_back(t);
    k.eredmeny.brutto += osszeg;
    k.eredmeny.TBalap += osszeg;
  }
  k.eredmeny.betegsz = betegsz;
  k.eredmeny.ST1alap = kartya.ST1alap;
  k.eredmeny.RehabKedvAlap = kartya.RehabKedvAlap;
  JRtype ado = sor("2121");
  ado.foglalk = true;
  ado.szamol = 4;  // on the TB base
  ado.egyseg = 1;  // %
  ado.erteke = 27;
  k.tetelek.push_back(ado);
  if (!kod.empty()) {
    JRtype t = sor(kod);
    t.foglalk = true;
    t.mibol = 8;
    t.szamol = 4;
    t.egyseg = 1;
    t.erteke = erteke;
    t.hmax = hmax;
    k.tetelek.push_back(t);
  }
  if (kartya.ST1alap != 0) {
    JRtype t = sor("4301");
    t.foglalk = true;
    t.mibol = 3;
    k.tetelek.push_back(t);
    StartKartyasSzamitas(k);
  }
  k.jelolt.assign(k.tetelek.size(), true);
  UtanaFizetendok(k, false);
  SzochobolVonandokOsszegyujtese(k);
  for (JRtype& t : k.tetelek) {
    t.ssz = jogviszony.ssz;
    t.jvssz = jogviszony.jvssz;
    t.JVMssz = munka.JVMssz;
  }
  return k;
}

inline Szamfejtett MunkaltatoiTerhek(const DOLGOZOKtype& dolgozo, const JVtype& jogviszony, const JVMtype& munka,
                                     int honap, int32_t hanyadik,
                                     const std::vector<std::pair<std::string, double>>& brutto, double betegsz,
                                     const std::string& kod = "", double erteke = 20, double hmax = 0,
                                     const Kartya& kartya = {}, SzkriptesKerdes* kerdes = nullptr) {
  SzkriptesKerdes sajat;
  const SzamfejtesKornyezet k = MunkaltatoiTerhekKornyezete(dolgozo, jogviszony, munka, honap, brutto, betegsz, kod,
                                                           erteke, hmax, kartya, kerdes ? *kerdes : sajat);
  Szamfejtett sz{k.eredmeny, k.tetelek};
  sz.eredmeny.hanyadik = hanyadik;
  sz.eredmeny.efkezd = sz.eredmeny.efvege = "  ";
  for (JRtype& t : sz.tetelek) {
    t.ssz = jogviszony.ssz;
    t.jvssz = jogviszony.jvssz;
    t.JVMssz = munka.JVMssz;
    t.hanyadik = hanyadik;
  }
  return sz;
}

}  // namespace terhek
