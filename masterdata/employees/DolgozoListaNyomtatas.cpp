#include "masterdata/employees/DolgozoListaNyomtatas.h"

#include <cstdio>
#include <tuple>

#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"

namespace {

// Every record of the file `f` names, created empty by `nyitas` when missing.
template <class R>
std::vector<R> Mind(RecordFile& f, void (*nyitas)()) {
  nyitas();
  std::vector<R> v;
  for (const auto& raw : ReadAllRecordsRaw(f)) {
    R r;
    r.FromBytes(raw.data());
    v.push_back(std::move(r));
  }
  f.Close();
  return v;
}

std::string Torzsszam(const std::string& t) {
  auto resz = [&t](size_t tol, size_t db) { return tol < t.size() ? t.substr(tol, db) : std::string(); };
  return resz(0, 3) + resz(4, 5) + resz(10, 1);
}

std::string Bermod(int32_t m) {
  switch (m) {
    case 0: return "havidíj";
    case 1: return "óradíj";
    case 2: return "telj.bér";
    default: return "";
  }
}

std::string KetTizedesPont(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

bool Kezdodik(const std::string& s, std::initializer_list<const char*> elejek) {
  for (const char* e : elejek)
    if (s.starts_with(e)) return true;
  return false;
}

}  // namespace

std::string DolgozoListaFoSor(int sorszam) {
  const DOLGOZOKtype& d = DOLGOZOKrek;
  return JobbraIgazit(std::to_string(sorszam), 4) + " " + JobbraIgazit(std::to_string(d.ssz), 4) + " " +
         BalraIgazitVag(DolgozoNev(), 36) + " " + BalraIgazitVag(JOGVMUNKrek.FEOR, 4) + " " +
         JobbraIgazit(d.adoazon, 10) + " " + BalraIgazitVag(d.tajszam, 9) + " " +
         BalraIgazitVag(Torzsszam(d.torzs_sz), 9) + " " + JOGVISZrek.belep + " " + JOGVISZrek.kilep;
}

void DolgozoListaNyomtatas(const DolgozoListaOpciok& o) {
  JOGCfile.Assign(EvFajl("BERTABLA.DTA"));
  const auto dolgozok = Mind<DOLGOZOKtype>(DOLGOZOKfile, DOLGOZOKnyitas);
  const auto jogviszonyok = Mind<JVtype>(JOGVISZfile, JOGVISZnyitas);
  const auto bertabla = Mind<JRtype>(JOGCfile, JOGCnyitas);
  std::vector<JVMtype> bejegyzesek;
  {
    const std::string eredeti = JOGVMUNKfile.Path();
    if (!o.jogvmunk.empty()) JOGVMUNKfile.Assign(o.jogvmunk);
    bejegyzesek = Mind<JVMtype>(JOGVMUNKfile, JOGVMUNKnyitas);
    JOGVMUNKfile.Assign(eredeti);
  }
  if (jogviszonyok.empty()) return;

  // One pass over each file; the look-ups of the entries go through these.
  const RecordIndex<int32_t> dolgozoKod(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  std::unordered_map<int32_t, std::vector<JVMtype>> bejegyzesDolgozonkent;
  for (const JVMtype& m : bejegyzesek) bejegyzesDolgozonkent[m.ssz].push_back(m);
  using Kulcs = std::tuple<int32_t, int32_t, int32_t>;
  const RecordIndex<Kulcs> tetelek(bertabla, [](const JRtype& j) { return Kulcs{j.ssz, j.jvssz, j.JVMssz}; });

  const bool szukitett = o.kezd != "0000.00.00" || o.vege != "9999.99.99";
  const int fejSorok = (o.reszletes ? 10 : 5) + (szukitett ? 1 : 0);
  const std::string szabaly = KarakterIsmetles(27, 104);
  Paginator lap(
      LapKeret(NYCONFrek), fejSorok,
      [&](int oldal) {
        FejlecIras();
        NyomtatFile.WriteLn(NyomtKod8 + "Dolgozó lista  " + NyomtKod9 + "              Oldal:" +
                            JobbraIgazit(std::to_string(oldal), 2) + " Dátum: " + MunkaDatum);
        NyomtatFile.WriteLn();
        if (szukitett)
          NyomtatFile.WriteLn(Kozepre("A kimutatás szűkítve " + o.kezd + " - " + o.vege + " időintervallumra", 80));
        NyomtatFile.WriteLn();
        if (o.reszletes) NyomtatFile.Write(NyomtKod1);
        NyomtatFile.WriteLn(NyomtKod6 +
                            "SSz. Nysz Dolgozó neve                         FEOR Adókártya  TAJ szám  Törzsszám "
                            "Belépés    Kilépés   ");
        if (o.reszletes) {
          NyomtatFile.WriteLn(NyomtKod2 + " (a) Leánykori ( születési ) neve             Anyja leánykori neve");
          NyomtatFile.WriteLn(" (b) Lakcím                                   Állandó lakás");
          NyomtatFile.WriteLn(" (c) Igazolv.sz. Születési hely               Szül.ideje Heti óra Bérsz.módja");
          NyomtatFile.WriteLn(" (d) Munkakör/beosztás                        Irsz Foglalkoztatás helye Alkalmazás minősége");
          NyomtatFile.WriteLn(" (e) Bruttó jövedelem");
        }
        NyomtatFile.WriteLn(szabaly);
      },
      [&] { NyomtatFile.WriteLn(szabaly); });

  static const std::vector<JVMtype> nincsBejegyzes;
  int sorszam = 1;
  for (const JVtype& r : jogviszonyok) {
    JOGVISZrek = r;
    if (auto i = dolgozoKod.First(r.ssz)) {
      DOLGOZOKrek = dolgozok[*i];
      auto it = bejegyzesDolgozonkent.find(r.ssz);
      JVMBetoltes(AdatEv + ".12.31", it == bejegyzesDolgozonkent.end() ? nincsBejegyzes : it->second);
    } else {
      DOLGOZOKalapertek();
      JOGVMUNKalapertek();
    }
    lap.Open();
    JVtype& jv = JOGVISZrek;
    if (jv.kilep > o.vege) jv.kilep = UresDatum;
    const bool kilepett = !DatumUres(jv.kilep);
    const bool kihagy = (o.jvFajt > 0 && jv.jvfajt != o.jvFajt - 1) || jv.belep > o.vege ||
                        (kilepett && jv.kilep < o.kezd) || (o.kilepettNelkul && kilepett) ||
                        (o.csakAktiv && !jv.aktiv) || (!o.egyszerusitett && (jv.jelleg == 47 || jv.jelleg == 48)) ||
                        (!o.irsz.empty() && !JOGVMUNKrek.mhirsz.starts_with(o.irsz)) ||
                        (o.csakCsokkent && DOLGOZOKrek.csokkszaz == 0);
    if (!kihagy) {
      const DOLGOZOKtype& d = DOLGOZOKrek;
      const JVMtype& m = JOGVMUNKrek;
      lap.Line((o.reszletes ? NyomtKod1 : std::string()) + DolgozoListaFoSor(sorszam++));
      if (o.reszletes) {
        lap.Line(NyomtKod2 + " (a) " + BalraIgazitVag(SzuletesiNev(), 40) + " " + BalraIgazitVag(AnyjaNeve(), 40));
        lap.Line(" (b) " + BalraIgazitVag(TartozkodasiCim(), 40) + " " + BalraIgazitVag(AllandoLakcim(), 40));
        lap.Line(" (c) " + JobbraIgazit(d.szemszam, 11) + " " + BalraIgazit(d.szulhely, 20) + std::string(9, ' ') +
                 d.szulido + "    " + JobbraIgazit(KetTizedesPont(m.hetiora), 5) + " " + Bermod(m.bermod));
        lap.Line(" (d) " + JobbraIgazit(m.munkakor, 30) + std::string(11, ' ') + JobbraIgazit(m.mhirsz, 4) + " " +
                 BalraIgazitVag(m.mhnev, 20) + " ");
        double brutto = 0;
        for (size_t k : tetelek.All(Kulcs{jv.ssz, jv.jvssz, m.JVMssz}))
          if (Kezdodik(bertabla[k].kod, {"1101", "1201", "1401"})) {
            brutto = bertabla[k].erteke;
            break;
          }
        lap.Line(brutto != 0 ? " (e) " + SzamFormaz(13, 2, brutto) + " Ft" : std::string(" (e) Nincs megadva"));
      }
    }
    lap.BreakIfFull(o.reszletes ? 4 : 0);
  }
  lap.Finish();
}
