/*
 * Adds up, for each relationship, its days in the data year, its insurance base and the matching
 * minimum wage, derives service days from their ratio and prints the table. AranyosGyujtes works
 * in three passes: it fixes employee, job entry and days, sums the twelve months of HMID and BERJ
 * files, then computes the ratio and decides which rows to list. Rows, job entries and
 * relationships share one index throughout, and the rows point into the master data held by the
 * same result. AranyosNyomtatas only reads that result.
 */
#include "statistics/lists/AranyosSzolgIdo.h"

#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "core/files/AdatFajlok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/worktime/Munkaido.h"
#include "statistics/common/MezoOlvaso.h"

namespace {

using Kulcs4 = std::tuple<int32_t, int32_t, int32_t, int32_t>;

const std::string kSzabaly = "    " + std::string(99, doboz::kVizszintes);

const std::vector<Oszlop>& AranyosOszlopok() {
  static const std::vector<Oszlop> o{
      {4, Igazitas::Jobb, -1, "    "},   // employee
      {2, Igazitas::Jobb, -1, " "},      // relationship
      {20, Igazitas::Bal, -1, " "},      // name, cut beforehand
      {10, Igazitas::Jobb, -1, " "},     // entry
      {10, Igazitas::Jobb, -1, " "},     // leaving
      {11, Igazitas::Jobb, 0, " "},      // pension insurance base
      {8, Igazitas::Jobb, 0, " "},       // days
      {10, Igazitas::Jobb, 0, " "},      // minimum wage total
      {6, Igazitas::Jobb, 2, " "},       // ratio, per cent
      {9, Igazitas::Jobb, 0, " "},       // service days
  };
  return o;
}

// Relationships with these two codes are passed over in all three gathering passes, so their rows
// keep their zeros and are not listed.
bool Egyszerusitett(int32_t jelleg) { return jelleg == 47 || jelleg == 48; }

// The days of the relationship within the year. One that ended before the year began had no day
// in it, whatever the entry date says.
int EvesNapok(const JVtype& j) {
  const std::string elso = AdatEv + ".01.01", utolso = AdatEv + ".12.31";
  const bool kilepett = !DatumUres(j.kilep);
  if (kilepett && j.kilep < elso) return 0;
  // Dates are yyyy.mm.dd texts, so text order is calendar order. With data year 2015, an entry of
  // 2014.06.01 and a leaving of 2015.03.31 count from 2015.01.01 to 2015.03.31; a leaving in 2016
  // counts to 2015.12.31.
  const std::string tol = j.belep > elso ? j.belep : elso;
  const std::string ig = kilepett && j.kilep.substr(0, 4) == AdatEv ? j.kilep : utolso;
  return ElteltNapok(tol, ig);
}

}  // namespace

AranyosEredmeny AranyosGyujtes(const std::function<void(int)>& allas) {
  AranyosEredmeny e;
  e.torzs = TorzsAlapadatok();
  const TorzsAdatok& t = e.torzs;

  const size_t n = t.jogviszonyok.size();
  // Sized once to match the relationships, so the positions that jogviszonyIndex returns address
  // both e.sorok and munka directly.
  e.sorok.resize(n);
  // The job entry in force at the end of the year decides both who is part-time and which
  // working-time records count; a relationship without an employee has none.
  std::vector<JVMtype> munka(n);
  for (size_t i = 0; i < n; ++i) {
    const JVtype& j = t.jogviszonyok[i];
    AranyosSor& s = e.sorok[i];
    s.jogviszony = &j;
    s.dolgozo = t.DolgozoAdatai(j.ssz);
    if (!s.dolgozo || Egyszerusitett(j.jelleg)) continue;
    munka[i] = t.MunkaDatumra(j, AdatEv + ".12.31", true);
    s.napok = EvesNapok(j);
  }

  // One month at a time, the few fields needed read in place.
  static const size_t kSsz = rec::Field<BJtype>("ssz").offset, kJvssz = rec::Field<BJtype>("jvssz").offset,
                      kJvmssz = rec::Field<BJtype>("JVMssz").offset, kHanyadik = rec::Field<BJtype>("hanyadik").offset,
                      kModszer = rec::Field<BJtype>("modszer").offset, kAlap = rec::Field<BJtype>("anyugdd").offset;
  // The offsets are looked up by field name once, on the first call, and reused for every record.
  static const size_t kHSsz = rec::Field<HMIDtype>("ssz").offset, kHJvssz = rec::Field<HMIDtype>("jvssz").offset,
                      kHJvmssz = rec::Field<HMIDtype>("JVMssz").offset, kHHanyadik = rec::Field<HMIDtype>("hanyadik").offset,
                      kKieso = rec::Field<HMIDtype>("napszamlalo[" + std::to_string(szamlalo::NemJogvNap) + "]").offset;
  // The days outside the relationship of every calendar of the month, by its key.
  struct Naptar {
    // The order must match the lookup further down: ssz, jvssz, JVMssz, hanyadik.
    Kulcs4 kulcs;
    int32_t kieso;
  };
  std::vector<Naptar> naptarak;
  for (int ho = 1; ho <= 12; ++ho) {
    const std::string mm = HoSzoveg(ho);
    // Emptied so that no calendar of an earlier month can match. The new ones are loaded and
    // indexed before the month's calculations are read, and the index yields positions in this
    // vector, so it must not change until the month is done.
    naptarak.clear();
    ForEachRecord(EvFajl("HMID" + mm + ".DTA"), HMIDtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      naptarak.push_back({{rec::GetI32(p + kHSsz), rec::GetI32(p + kHJvssz), rec::GetI32(p + kHJvmssz), rec::GetI32(p + kHHanyadik)},
                          rec::GetI32(p + kKieso)});
    });
    const KulcsIndex<Kulcs4> naptarIndex(naptarak, [](const Naptar& c) { return c.kulcs; });
    ForEachRecord(EvFajl("BERJ" + mm + ".DTA"), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      if (rec::GetI32(p + kModszer) != 0) return;
      const int32_t jvmssz = rec::GetI32(p + kJvmssz), hanyadik = rec::GetI32(p + kHanyadik);
      const double alap = rec::GetReal(p + kAlap);
      for (const size_t i : t.jogviszonyIndex.All({rec::GetI32(p + kSsz), rec::GetI32(p + kJvssz)})) {
        AranyosSor& s = e.sorok[i];
        if (!s.dolgozo || Egyszerusitett(s.jogviszony->jelleg)) continue;
        // The calendars are matched through the job entry loaded: none, no calendar.
        const JVMtype& m = munka[i];
        for (const uint32_t c : naptarIndex.All({m.ssz, m.jvssz, jvmssz, hanyadik})) {
          const int32_t kieso = naptarak[c].kieso;
          // Base and minimum wage grow together, so a calculation without a matching calendar
          // changes neither side of the ratio.
          s.alap += alap;
          // With no day outside the relationship the full minimum wage is due, whatever the length
          // of the month; otherwise the remaining days count as thirtieths. In a 31-day month with
          // 11 days outside, 20 / 30 of it is added.
          s.minber += kieso == 0 ? MinimalBer : (HonapNapjai(ho) - kieso) * MinimalBer / 30;
        }
      }
    });
    if (allas) allas(static_cast<int>(std::lround(ho * 100.0 / 12)));
  }

  for (size_t i = 0; i < n; ++i) {
    AranyosSor& s = e.sorok[i];
    if (!s.dolgozo || Egyszerusitett(s.jogviszony->jelleg)) continue;
    s.arany = s.minber != 0 ? s.alap / s.minber : 0;
    // Rounded up from about a hundredth of a day.
    s.szolgNap = s.minber != 0 ? Kerekit(0, s.napok * s.arany + 0.49) : 0;
    // The days come from the uncapped ratio, so they need their own limit. With 365 days, a ratio
    // of 0.5 gives 182.5 + 0.49, rounded to 183, while a ratio of 1.2 would give 438 and is held
    // at 365.
    if (s.szolgNap > s.napok) s.szolgNap = s.napok;
    if (s.arany > 1) s.arany = 1;
    s.listazando = munka[i].mido == 2 || s.alap != 0;
  }
  return e;
}

void AranyosNyomtatas(const AranyosEredmeny& e, double lapsor) {
  TablaLeiras l(AranyosOszlopok(), lapsor, 7);
  l.fejlec = [](TablaJelentes&, int oldal) {
    FejlecIras();
    NyomtatFile.WriteLn("   Dátum: " + MunkaDatum + std::string(55, ' ') + "Oldal: " +
                        JobbraIgazit(std::to_string(oldal), 2));
    NyomtatFile.WriteLn(Kozepre("Arányos szolgálati idő tábla", 86));
    NyomtatFile.WriteLn("");
    NyomtatFile.WriteLn(NyomtKod6 +
                        "    SSz. JV Dolgozó neve          Belépés    Kilépés   Nybizt.alap Bizt.nap Minimálbér Arány% Szolg.idő");
    NyomtatFile.WriteLn(kSzabaly);
  };
  l.lablec = [](TablaJelentes&) { NyomtatFile.WriteLn(kSzabaly); };
  TablaJelentes t(l);
  t.Nyit();
  for (const AranyosSor& s : e.sorok) {
    if (!Egyszerusitett(s.jogviszony->jelleg)) t.Nyit();
    if (s.listazando) {
      const JVtype& j = *s.jogviszony;
      t.Sor({j.ssz, j.jvssz, BalraIgazitVag(s.dolgozo ? s.dolgozo->nev : std::string(), 20), j.belep, j.kilep, s.alap,
             static_cast<double>(s.napok), s.minber, s.arany * 100, s.szolgNap});
    }
    t.ToresHaTele();
  }
  t.Vege();
}

void AranyosSzolgalatiIdo(const std::function<void(int)>& allas) {
  // Gathering finishes before the print file is started, and the progress returns to 0 once
  // printing has ended.
  const AranyosEredmeny e = AranyosGyujtes(allas);
  NyomtatasKezdes();
  AranyosNyomtatas(e, LapKeret(NYCONFrek));
  NyomtatasVege();
  if (allas) allas(0);
}
