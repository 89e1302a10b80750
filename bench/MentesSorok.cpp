// The company backup: the whole year packed into CSOMAG.DCF, and that package unpacked again.
#include <cstdio>
#include <map>

#include "bench/Sorok.h"
#include "core/runtime/RunState.h"
#include "maintenance/backup/CegMentes.h"
#include "maintenance/backup/MentesKotetek.h"
#include "platform/Os.h"

namespace bench {

std::vector<Sor> MentesSorok(const Ceg&) {
  namespace os = platform::os;
  CsomagKijelzo csendes;
  const std::vector<std::string> fajlok = CegCsomagFajljai();
  long long bajtok = 0;
  for (const std::string& f : fajlok) {
    int64_t m = 0;
    if (os::FileSize(f, m) == 0) bajtok += m;
  }
  Sor s;
  s.muvelet = "company backup: pack the year into CSOMAG.DCF";
  s.n = static_cast<long long>(fajlok.size());
  s.referencia = "cat of the files it packs";
  Meres(s, [&] { CegCsomagKeszitese(CegCsomagUtvonal(), csendes); }, [&] { Cat(fajlok); });
  int64_t csomag = 0;
  os::FileSize(CegCsomagUtvonal(), csomag);
  s.megjegyzes = std::to_string(bajtok / 1024) + " KiB into " + std::to_string(csomag / 1024) + " KiB";

  // Unpacked beside the company, as a restore into an empty year folder.
  const std::string cel = os::Join(MunkaKonyvtar, "visszatoltes");
  os::MakeDir(cel);
  Sor t;
  t.muvelet = "company restore: unpack CSOMAG.DCF";
  t.n = static_cast<long long>(fajlok.size());
  t.referencia = "cat of the package";
  Meres(t, [&] { SzetPakol(CegCsomagUtvonal(), cel, csendes); }, [&] { Cat({CegCsomagUtvonal()}); });
  for (const std::string& n : os::ListDir(cel)) os::RemoveFile(os::Join(cel, n));
  std::remove(os::ToSystemPath(cel).c_str());

  // The backup window's save to a folder: the package made anew and written out as a volume
  // with its label files.
  const std::string mappa = os::Join(MunkaKonyvtar, "mentes_mappa");
  os::MakeDir(mappa);
  Sor u;
  u.muvelet = "backup window: save the year to a folder";
  u.n = static_cast<long long>(fajlok.size());
  u.referencia = "cat of the files it packs";
  // Every run after the first overwrites the previous run's volumes, as the operator allows.
  CsomagKijelzo igen;
  igen.kerdes = [](const std::string&) { return true; };
  bool ok = false;
  Meres(u, [&] {
    Becsomagolja(igen);
    FloppyraMasol({mappa, false}, CegCsomagUtvonal(), false, ok, igen);
  }, [&] { Cat(fajlok); });

  // Its restore, as far as it can run beside the office the later rows still use: the safety
  // package, the volume joined back, checked and unpacked as the restore does, the year into a
  // folder standing for the year's and the files kept outside the year into one standing for the
  // company's.
  const std::string ev = os::Join(MunkaKonyvtar, "visszatoltes_ev");
  const std::string ceg = os::Join(MunkaKonyvtar, "visszatoltes_ceg");
  os::MakeDir(ev);
  os::MakeDir(ceg);
  const auto fel = VisszatoltesiHelyek([&](Szint szint) { return szint == Szint::Ev ? ev : ceg; });
  const std::string joined = os::Join(MunkaKonyvtar, "visszatoltes.dcf");
  Sor v;
  v.muvelet = "backup window: restore the year from a folder";
  v.n = static_cast<long long>(fajlok.size());
  v.referencia = "cat of the files it packs";
  // Each run's safety package takes the next number of the day, as a second restore's does.
  std::vector<std::string> biztonsagiak;
  bool vissza = true;
  Meres(v, [&] {
    biztonsagiak.push_back(BiztonsagiCsomagKeszitese(csendes));
    if (!FloppyrolMasol({mappa, false}, joined, igen) || !CsomagVisszatoltese(joined, ev, fel, igen)) vissza = false;
  }, [&] { Cat(fajlok); });
  // A restore that brought nothing back measured nothing.
  if (!vissza && v.hiba.empty()) v.hiba = "the restore failed";
  if (!ok && u.hiba.empty()) u.hiba = "the save failed";
  for (const std::string& d : {mappa, ev, ceg}) {
    for (const std::string& n : os::ListDir(d)) os::RemoveFile(os::Join(d, n));
    std::remove(os::ToSystemPath(d).c_str());
  }
  os::RemoveFile(joined);
  for (const std::string& b : biztonsagiak) os::RemoveFile(b);
  return {s, t, u, v};
}

}  // namespace bench
