#include <string>

#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/worktime/Munkaido.h"

namespace {

const char kTappenzKod[] = "16019";

// The appended line starts from a line's defaults: nothing of the last line read may leak into it.
JRtype TappenzSor(const SzamfejtesKornyezet& k, double tp, double osszeg) {
  JRtype t = SzamitottJogcim(k, kTappenzKod, "Munkáltató által fizetett táppénz");
  t.jovtip = 1;
  t.noveli = true;
  t.szamol = 15;
  t.szorzo = tp;
  t.sz_ert = osszeg;
  t.sz_alap = Kerekit(2, osszeg / tp);
  // Sick pay paid by the employer bears the pension contribution like the insurer's does.
  t.NYJalap = 100;
  t.SZJAalp = 100;
  return t;
}

}  // namespace

void TappenzSzamitas(SzamfejtesKornyezet& k) {
  for (const JRtype& t : k.tetelek)
    if (KodKezdete(t.kod, kTappenzKod) && t.szamol == 8) return;  // typed by the operator
  BJtype& r = k.eredmeny;
  const double C = k.munkaido.napszamlalo[szamlalo::NaptariNap];
  const double tp = k.munkaido.napszamlalo[szamlalo::TappenzNap];
  if (C == 0 || tp == 0) {
    k.kerdes->Uzenet("A hónap naptári napjainak vagy táppénzes napjainak száma nulla, táppénzt nem tudok számolni!");
    return;
  }
  if (r.atlagker == 0) {
    // A cancelled window leaves the average as it was.
    if (const auto napi = k.kerdes->AtlagNapi(k)) r.atlagker = Kerekit(2, C * *napi);
  }
  r.tappenz = Kerekit(0, r.atlagker / C * tp * k.dolgozo.tappenzszaz / 100);
  const double plafon =
      Kerekit(0, MinimalBer * evesallando::kTappenzPlafonSzorzo / evesallando::kHaviNapok * tp);
  if (r.tappenz > plafon &&
      k.kerdes->IgenNem("A táppénz napi összege legfeljebb a minimálbér kétszeresének 1/30-a lehet (" +
                        SzamTagol(2, '\'', plafon) + ")! Korrigáljam?"))
    r.tappenz = plafon;
  if (r.tappenz != 0) r.tappenz = OtreKerekit(k, r.tappenz);

  for (JRtype& t : k.tetelek)
    if (KodKezdete(t.kod, kTappenzKod)) {
      // The totals follow the line: only the difference is added, so a recalculation does not
      // count the sick pay twice.
      const double kulonbseg = r.tappenz - t.sz_ert;
      t.szorzo = tp;
      t.sz_ert = r.tappenz;
      t.sz_alap = Kerekit(2, r.tappenz / tp);
      r.brutto += kulonbseg;
      r.adoalap += kulonbseg;
      r.anyugdd += Kerekit(0, t.NYJalap / 100 * kulonbseg);
      return;
    }
  SzamitottJogcimHozzaadas(k, TappenzSor(k, tp, r.tappenz));
  r.brutto += r.tappenz;
  r.adoalap += r.tappenz;
  r.anyugdd += r.tappenz;
}
