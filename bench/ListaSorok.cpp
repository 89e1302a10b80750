// The lists: entrants and leavers (every relationship within the interval) and the detailed
// garnishment register.
#include "bench/Sorok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "masterdata/Rekordok.h"
#include "core/runtime/RunState.h"
#include "statistics/lists/AranyosSzolgIdo.h"
#include "statistics/lists/BeKilepLista.h"
#include "statistics/lists/TartKotLista.h"
#include "statistics/worknumbers/MunkaszamJelentesek.h"

namespace bench {

std::vector<Sor> ListaSorok(const Ceg& c) {
  const std::vector<std::string> fajlok = {EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")};
  // An interval wider than any date, so that every relationship is listed: the heaviest printout.
  const BeKilepOpciok o{"0000.00.00", "9999.99.99", 0};
  Sor s;
  s.muvelet = "entrants and leavers list, every relationship";
  s.n = c.jogviszonyok;
  s.referencia = "cat of the files it reads";
  Meres(
      s,
      [&] {
        const BeKilepEredmeny e = BeKilepGyujtes(o);
        NyomtatasKezdes();
        BeKilepNyomtatas(e, o, 56.0 * 11 / 9);
        NyomtatasVege();
      },
      [&] { Cat(fajlok); });
  // The garnishment register, detailed: every garnishment with its movements.
  Sor t;
  t.muvelet = "detailed garnishment register";
  t.n = static_cast<long long>(ReadAllRecords<TKtype>(CegFajl("TARTASIKOT.DTA")).size());
  t.referencia = "cat of the files it reads";
  Meres(t, [] { TartKotLista(true); },
        [] { Cat({CegFajl("TARTASIKOT.DTA"), CegFajl("TARTKOTMOZG.DTA"), EvFajl("DOLGOZOK.DTA")}); });
  // The proportional service-time list: the master files and every month's results and calendars.
  Sor a;
  a.muvelet = "proportional service-time list";
  a.n = c.jogviszonyok;
  a.referencia = "cat of the files it reads";
  std::vector<std::string> evesFajlok = fajlok;
  for (int ho = 1; ho <= 12; ++ho) {
    evesFajlok.push_back(EvFajl("BERJ" + HoSzoveg(ho) + ".DTA"));
    evesFajlok.push_back(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"));
  }
  Meres(a, [] { AranyosSzolgalatiIdo(); }, [&] { Cat(evesFajlok); });
  // The gross by work number of May, every relationship split into two work numbers and a remainder.
  const std::string mszh = EvFajl("MSZH05.DTA");
  {
    RecordFile f(MSZHtype::kSize);
    f.Assign(mszh);
    f.Rewrite();
    for (const JVtype& j : ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA")))
      for (const auto& [kod, arany] : {std::pair<const char*, double>{"M-100", 60}, {"M-200", 30}}) {
        MSZHtype r;
        r.ssz = j.ssz;
        r.jvssz = j.jvssz;
        r.kod = kod;
        r.arany = arany;
        f.Write(r);
      }
    f.Close();
  }
  Sor m;
  m.muvelet = "gross by work number, one month";
  m.n = c.jogviszonyok;
  m.referencia = "cat of the files it reads";
  Meres(m, [] { MSZberek(5); },
        [&] { Cat({EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA"), mszh, EvFajl("BERJ05.DTA")}); });
  return {s, t, a, m};
}

}  // namespace bench
