#include "core/text/QFuggvenyekUnit.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"

// A percentage of another line can only be valued once that line has its amount, which may come
// from any step; so the calculation comes back here after each of them. A line valued before
// holds its amount and is passed over, so nothing is summed twice however often this runs.
void JogcimbolSzamol(SzamfejtesKornyezet& k) {
  BJtype& r = k.eredmeny;
  const bool kiva = k.config.adomod == 1;
  for (size_t i = 0; i < k.tetelek.size(); ++i) {
    JRtype& t = k.tetelek[i];
    if (!k.jelolt[i] || t.szamol != 3 || t.sz_ert != 0) continue;
    // A 14 % line is valued with the year's ceiling by the deductions' own step.
    if (KodKezdete(t.kod, "511") && (t.egyseg != 1 || t.ehoJel != 0)) continue;
    t.sz_alap = JogcimAlapSzamitas(k, i);
    double a = t.erteke * t.sz_alap;
    if (t.egyseg == 1) a /= 100;
    if (kiva && KodKezdete(t.kod, "2121")) t.sz_alap = a = 0;
    t.sz_ert = Kerekit(0, a);
    const double kod = SzamErtek(Levag(t.kod));
    if (kod == 2111) r.nyugdd += t.sz_ert;
    else if (kod == 2112) r.MNYP += t.sz_ert;
    else if (kod == 2121) r.szocado += t.sz_ert;
    else if (kod == 3111 || kod == 3112) r.egbiztd += t.sz_ert;
    else if (kod == 3113) r.MEPJD += t.sz_ert;
    else if (!t.noveli && !t.foglalk) r.egyeble += t.sz_ert;
  }
}
