/*
 * Finds which later calculations hold sick-leave days beyond the yearly limit, and words the
 * changes between two such counts. The first function keeps a running total from January and lists
 * the months after the changed one. The second pairs two of its lists by month and serial alone,
 * so both must belong to the same relationship.
 */
#include "payroll/engine/KesobbiBetegszabadsag.h"

#include <algorithm>
#include <cmath>

#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"

std::vector<KesobbiBetegszabadsag> KesobbiBetegszabadsagok(int honap, int32_t ssz, int32_t jvssz, double keret,
                                                           int32_t sajatNapok) {
  std::vector<KesobbiBetegszabadsag> ki;
  int32_t eddig = 0;
  for (int ho = 1; ho <= 12; ++ho) {
    // The extra days join after the changed month's stored ones and before any later month is
    // measured against the limit.
    if (ho == honap + 1) eddig += sajatNapok;
    for (const HMIDtype& h : DolgozoMunkaidoi(HMIDutvonal(ho), ssz)) {
      if (h.ssz != ssz || h.jvssz != jvssz || h.hanyadik == 0) continue;
      const int32_t napok = h.napszamlalo[szamlalo::BetegSzabNap];
      if (ho > honap && napok > 0) {
        // With 10 days before, 8 here and a limit of 15, 3 fall beyond; with 20 before, the clamp
        // holds it at 8.
        const double tul = std::clamp(eddig + napok - keret, 0.0, static_cast<double>(napok));
        // A part day beyond the limit counts as a whole one; the small subtraction keeps rounding
        // noise from adding a day.
        ki.push_back({ho, h.hanyadik, napok, static_cast<int32_t>(std::ceil(tul - 1e-9))});
      }
      eddig += napok;
    }
  }
  return ki;
}

std::vector<std::string> KesobbiBetegszabadsagUzenetek(int32_t ssz, int32_t jvssz,
                                                       const std::vector<KesobbiBetegszabadsag>& elotte,
                                                       const std::vector<KesobbiBetegszabadsag>& utana,
                                                       double keret, double betegszaz) {
  std::vector<std::string> ki;
  for (const KesobbiBetegszabadsag& u : utana) {
    // A calculation missing from the earlier list counts as having had no days beyond the limit.
    int32_t volt = 0;
    for (const KesobbiBetegszabadsag& e : elotte)
      if (e.honap == u.honap && e.hanyadik == u.hanyadik) volt = e.tul;
    if (volt == u.tul) continue;
    BJtype r;
    bool van = false;
    for (const BJtype& b : DolgozoEredmenyei(BERJutvonal(u.honap), ssz))
      if (b.ssz == ssz && b.jvssz == jvssz && b.hanyadik == u.hanyadik) {
        r = b;
        van = true;
      }
    if (!van) continue;
    // The sick-leave pay of the days that moved across the limit, as the calculation valued a day.
    const double kulonbseg = Kerekit(0, std::abs(u.tul - volt) * r.tavoldij * betegszaz / 100);
    std::string s = "A(z) " + std::to_string(ssz) + "/" + std::to_string(jvssz) + " jogviszony " + HonapNev(u.honap) +
                    "i " + std::to_string(u.hanyadik) + ". számfejtésének " + std::to_string(u.napok) +
                    " betegszabadság-napjából most " + std::to_string(u.tul) + " esik az éves " +
                    AltalanosSzam(keret) + " napon túl (eddig " + std::to_string(volt) + "): " +
                    SzamTagol(0, '\'', kulonbseg) + " Ft betegszabadság-díj " +
                    (u.tul > volt ? "már nem jár (táppénz jár helyette)" : "járna még") + "; ";
    s += Lezart(r) ? "lezárt, adatai maradnak." : "nem számoltam újra: törölje és számfejtse újra.";
    ki.push_back(std::move(s));
  }
  return ki;
}
