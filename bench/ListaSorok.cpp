// The lists: entrants and leavers (every relationship within the interval), the detailed
// garnishment register, and over a year of results the proportional service-time list, the
// work-number reports and the simplified-employment tables.
#include "bench/Sorok.h"

#include <filesystem>
#include <functional>

#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "masterdata/Rekordok.h"
#include "core/runtime/RunState.h"
#include "statistics/lists/AranyosSzolgIdo.h"
#include "statistics/lists/BeKilepLista.h"
#include "statistics/lists/TartKotLista.h"
#include "statistics/simplified/EgyszTabla.h"
#include "statistics/worknumbers/MunkaszamJelentesek.h"

namespace bench {

namespace {

// A year of results for the lists: one normal calculation a month for every relationship, with the
// calculation number of the generated calendars; every tenth relationship is simplified employment
// paid for days 3 to 7; May is split into two work numbers and a remainder. The relationship and
// month files are put back as they were found when it goes.
struct ListaEv {
  ListaEv() {
    const std::string jogvisz = EvFajl("JOGVISZ.DTA");
    Masol(jogvisz, mentes);
    std::vector<JVtype> jv = ReadAllRecords<JVtype>(jogvisz);
    for (size_t i = 0; i < jv.size(); ++i)
      if (i % 10 == 9) jv[i].jelleg = 48;
    Iras(jogvisz, jv);
    for (int ho = 1; ho <= 12; ++ho) {
      const std::string ut = EvFajl("BERJ" + HoSzoveg(ho) + ".DTA");
      if (std::filesystem::exists(ut))
        Masol(ut, ut + ".lista");
      else
        ujak.push_back(ut);
      std::vector<BJtype> e;
      for (const JVtype& j : jv) {
        BJtype r;
        r.ssz = j.ssz;
        r.jvssz = j.jvssz;
        r.JVMssz = 1;
        r.brutto = r.anyugdd = 180000 + j.ssz % 7 * 10000;
        if (j.jelleg == 48) {
          r.brutto = r.anyugdd = 0;
          r.efjell = 1;
          r.efkezd = "03";
          r.efvege = "07";
          r.kifizj = 25000;
        }
        e.push_back(r);
      }
      Iras(ut, e);
    }
    std::vector<MSZHtype> m;
    for (const JVtype& j : jv)
      for (const auto& [kod, arany] : {std::pair<const char*, double>{"M-100", 60}, {"M-200", 30}}) {
        MSZHtype r;
        r.ssz = j.ssz;
        r.jvssz = j.jvssz;
        r.kod = kod;
        r.arany = arany;
        m.push_back(r);
      }
    const std::string mszh = EvFajl("MSZH05.DTA");
    if (std::filesystem::exists(mszh))
      Masol(mszh, mszh + ".lista");
    else
      ujak.push_back(mszh);
    Iras(mszh, m);
  }
  ~ListaEv() {
    Masol(mentes, EvFajl("JOGVISZ.DTA"));
    std::filesystem::remove(mentes);
    std::vector<std::string> irtak{EvFajl("MSZH05.DTA")};
    for (int ho = 1; ho <= 12; ++ho) irtak.push_back(EvFajl("BERJ" + HoSzoveg(ho) + ".DTA"));
    for (const std::string& ut : irtak) {
      if (!std::filesystem::exists(ut + ".lista")) continue;
      Masol(ut + ".lista", ut);
      std::filesystem::remove(ut + ".lista");
    }
    for (const std::string& f : ujak) std::filesystem::remove(f);
  }
  ListaEv(const ListaEv&) = delete;
  ListaEv& operator=(const ListaEv&) = delete;

  template <class R>
  static void Iras(const std::string& ut, std::vector<R>& rekordok) {
    RecordFile f(R::kSize);
    f.Assign(ut);
    f.Rewrite();
    f.WriteBehind(true);
    for (R& r : rekordok) f.Write(r);
    f.Close();
  }

  std::string mentes = EvFajl("JOGVISZ.lista");
  std::vector<std::string> ujak;   // files missing before: removed again
};

}  // namespace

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
  Kimenet(s.muvelet + ".txt", NyomtatFajlNev());
  // The garnishment register, detailed: every garnishment with its movements.
  Sor t;
  t.muvelet = "detailed garnishment register";
  t.n = static_cast<long long>(ReadAllRecords<TKtype>(CegFajl("TARTASIKOT.DTA")).size());
  t.referencia = "cat of the files it reads";
  Meres(t, [] { TartKotLista(true); },
        [] { Cat({CegFajl("TARTASIKOT.DTA"), CegFajl("TARTKOTMOZG.DTA"), EvFajl("DOLGOZOK.DTA")}); });
  Kimenet(t.muvelet + ".txt", NyomtatFajlNev());
  // The lists over a year of results.
  const ListaEv ev;
  const std::vector<std::string> torzs = {EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")};
  const auto havi = [&torzs](std::vector<std::string> nevek) {
    std::vector<std::string> f = torzs;
    for (int ho = 1; ho <= 12; ++ho)
      for (const std::string& n : nevek) f.push_back(EvFajl(n + HoSzoveg(ho) + ".DTA"));
    return f;
  };
  std::vector<Sor> v{s, t};
  const auto sor = [&](const char* muvelet, const std::function<void()>& f, const std::vector<std::string>& olvas) {
    Sor r;
    r.muvelet = muvelet;
    r.n = c.jogviszonyok;
    r.referencia = "cat of the files it reads";
    Meres(r, f, [olvas] { Cat(olvas); });
    Kimenet(r.muvelet + ".txt", NyomtatFajlNev());
    v.push_back(std::move(r));
  };
  sor("proportional service-time list", [] { AranyosSzolgalatiIdo(); }, havi({"BERJ", "HMID"}));
  std::vector<std::string> mszFajlok = torzs;
  mszFajlok.push_back(EvFajl("MSZH05.DTA"));
  mszFajlok.push_back(EvFajl("BERJ05.DTA"));
  sor("gross by work number, one month", [] { MSZberek(5); }, mszFajlok);
  mszFajlok.pop_back();
  sor("split by work number, one month", [] { MSZmegosztas(5); }, mszFajlok);
  const std::vector<std::string> egysz = {EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("BERJ03.DTA")};
  sor("simplified employment, month table", [] { EFhaviOssz({3, "Március", "2015.12.31", false}); }, egysz);
  std::vector<std::string> egyszEv = havi({"BERJ"});
  egyszEv.erase(egyszEv.begin() + 2);   // no job entries
  sor("simplified employment, year table", [] { EFevesOssz({0, "", "2015.12.31", false}); }, egyszEv);
  return v;
}

}  // namespace bench
