#pragma once
// A company with one leaving employee: the records the leavers' papers read, written into the
// temporary company's folders when a test prints.
#include <array>
#include <string>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace kit {

class Kilepo : public TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2015.07.03";
    PELTArek.nev = "Kőműves és Fűtő Kft.";
    PELTArek.irsz = "1011";
    PELTArek.varos = "Budapest";
    PELTArek.cim = "Fő utca 12.";
    PELTArek.adosz = "12345678-2-13";
    PreviewClosesAtOnce();

    dolgozo.ssz = 1;
    dolgozo.adoazon = "8123456789";
    dolgozo.vez_nev1 = "Kovács";
    dolgozo.ker_nev1 = "Péter";
    dolgozo.avez_nev = "Nagy";
    dolgozo.aker_nev = "Mária";
    dolgozo.szulido = "1980.05.17";
    dolgozo.szulhely = "Szeged";
    dolgozo.all_irsz = "6720";
    dolgozo.all_varos = "Szeged";
    dolgozo.all_utca = "Kárász";
    dolgozo.all_jell = 4;
    dolgozo.all_hazsz = "5";
    DOLGOZOKrek = dolgozo;
    jv = Jogviszony(1, "1-20-150101-001");
    jv.belep = "2015.01.01";
    jv.kilep = "2015.06.30";
    jogviszonyok.push_back(jv);
    JOGVISZrek = jv;
    // The definition rows give the sheet's lines their codes, in the printed order.
    for (const char* k : {"1", "2", "3", "4", "5", "6", "7", "13", "15", "16", "17", "55", "165", "167", "168", "173",
                          "175", "176", "57", "610", "611", "612", "43", "48", "49", "50"}) {
      TABLADEFtype d;
      d.kod = k;
      definicio.push_back(d);
    }
  }

  JVtype Jogviszony(int32_t jvssz, const std::string& azon) const {
    JVtype j;
    j.ssz = 1;
    j.jvssz = jvssz;
    j.azon = azon;
    j.belep = "2015.01.01";
    j.kilep = kUresDatum;
    return j;
  }

  // Half a year's wage of relationship `jvssz`: a result and a "1111" line each month.
  void Fizetes(int32_t jvssz, double ber, int honapig = 6) {
    for (int ho = 1; ho <= honapig; ++ho) {
      BJtype r;
      r.ssz = 1;
      r.jvssz = jvssz;
      r.hanyadik = 1;
      r.kifizj = ber;
      r.aegbiztd = ber;
      r.anyugdd = ber;
      r.egbiztd = ber * 0.07;
      r.nyugdd = ber * 0.1;
      r.szjam = ber * 0.16;
      berj[ho - 1].push_back(r);
      berd[ho - 1].push_back(Tetel(jvssz, "1111", ber, ho));
    }
  }
  JRtype Tetel(int32_t jvssz, const std::string& kod, double ertek, int = 0) const {
    JRtype t;
    t.ssz = 1;
    t.jvssz = jvssz;
    t.hanyadik = 1;
    t.kod = BalraIgazit(kod, 8);
    t.sz_ert = ertek;
    t.SZJAalp = 100;
    return t;
  }

  // A garnishment of employee `ssz`: its decision number, kind and remaining debt.
  TKtype Letiltas(const std::string& hatsz, int32_t fajta, double hatra, int32_t ssz = 1) const {
    TKtype r;
    r.ssz = ssz;
    r.hatsz = BalraIgazit(hatsz, 20);
    r.fajta = fajta;
    r.hatra = hatra;
    r.ossz = hatra;
    r.hmin = 10000;
    r.banksz = UresSzamla;
    r.megj = "Járásbíróság";
    r.aktiv = true;
    return r;
  }
  // `napok` sick-leave days of relationship `jvssz` in month `ho`.
  void Betegszabadsag(int ho, int32_t jvssz, int32_t napok) {
    HMIDtype h;
    h.ssz = 1;
    h.jvssz = jvssz;
    h.hanyadik = 1;
    h.napszamlalo[szamlalo::BetegSzabNap] = napok;
    hmid[ho - 1].push_back(h);
  }

  void Iras() {
    WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{dolgozo});
    WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    WriteRecords(WFajl("ADATLAP" + AdatEv + ".DEF"), definicio);
    WriteRecords(EvFajl("ADATLAP" + AdatEv + ".DTA"), nyito);
    WriteRecords(EvFajl("DOLGNYP.DTA"), penztarak);
    WriteRecords(CegFajl("TARTASIKOT.DTA"), letiltasok);
    for (int ho = 1; ho <= 12; ++ho) {
      WriteRecords(BERJutvonal(ho), berj[ho - 1]);
      WriteRecords(BERDutvonal(ho), berd[ho - 1]);
      // A test that writes its own working time keeps it: only months given here are written.
      if (!hmid[ho - 1].empty()) WriteRecords(HMIDutvonal(ho), hmid[ho - 1]);
    }
  }

  DOLGOZOKtype dolgozo;
  JVtype jv;
  std::vector<JVtype> jogviszonyok;
  std::vector<TABLADEFtype> definicio;
  std::vector<ADATLAPtype> nyito;
  std::vector<NYPtype> penztarak;
  std::array<std::vector<BJtype>, 12> berj;
  std::array<std::vector<JRtype>, 12> berd;
  std::array<std::vector<HMIDtype>, 12> hmid;
  std::vector<TKtype> letiltasok;
};

}  // namespace kit
