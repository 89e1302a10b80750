#include "payout/posting/JogcimHaviOsszesito.h"

#include <cmath>
#include <tuple>

#include "core/files/AdatFajlok.h"
#include "core/files/RecordIndex.h"
#include "core/files/RekordRendezes.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payout/posting/KontirMotor.h"
#include "payout/spreadsheet/HaviFajlok.h"
#include "payroll/AdatFajlok.h"

namespace {

std::string OsszesitoMezo(const std::string& s, int szel) { return BalraIgazitVag(s, szel); }

// The percentage of a wage item counted in percent: its value as a plain number and "%".
std::string SzazalekOszlop(const std::string& kod, const std::vector<JRtype>& jogcimek,
                           const RecordIndex<std::string>& index) {
  const auto i = index.First(kod);
  if (!i || jogcimek[*i].egyseg != 1) return {};
  return AltalanosSzam(jogcimek[*i].erteke) + "%";
}

}  // namespace

void JogcimHaviOsszesito(const JogcimOsszesitoOpciok& o, const std::function<void(int)>& csik) {
  KontirMasolatokFrissitese(o.honap);
  const std::string irsz = Levag(o.irsz);
  const std::string msz = Levag(o.msz);
  if (o.munkaszamra) {
    MunkaIras({});
    for (const MSZAMOKtype& m : ReadAllRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA")))
      KontirTablaEpites(o.honap, irsz, Levag(m.kod), false, false);
  } else {
    KontirTablaEpites(o.honap, irsz, msz, true, false);
  }
  const auto sorok = MunkaSorok();
  const auto jogcimek = ReadAllRecords<JRtype>(EvFajl("JOGC" + AdatEv + ".DTA"));
  const RecordIndex<std::string> jogcimIndex(jogcimek, [](const JRtype& j) { return j.kod; });

  NyomtatasKezdes();
  std::string szukites;
  if (!irsz.empty() && !msz.empty())
    szukites = "\"" + irsz + "\" irányító és \"" + msz + "\" munkaszámra.";
  else if (!irsz.empty())
    szukites = "\"" + irsz + "\" irányítószámra.";
  else if (!msz.empty())
    szukites = "\"" + msz + "\" munkaszámra.";
  const std::string vonal = std::string(8, ' ') + std::string(87, '-');
  // Wage item, its name, work number, percentage, amount, the debit and the credit account.
  TablaLeiras leiras({{8, Igazitas::BalVag, -1, std::string(8, ' ')},
                      {33, Igazitas::BalVag},
                      {8, Igazitas::BalVag},
                      {6, Igazitas::Jobb},
                      {11, Igazitas::Jobb, 0},
                      {8},
                      {8}},
                     LapKeret(NYCONFrek), szukites.empty() ? 5 : 6);
  leiras.fejlec = [&](TablaJelentes&, int oldal) {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod1 + "      Jogcímek havi összesítése " + AdatEv + ". év " + std::to_string(o.honap) +
                        ". hó" + NyomtKod2 + "   Dátum: " + o.datum + " Oldal:" + JobbraIgazit(std::to_string(oldal), 2));
    if (!szukites.empty()) NyomtatFile.WriteLn(Kozepre("Legyűjtés szűkítve " + szukites, 80));
    NyomtatFile.WriteLn(NyomtKod6);
    NyomtatFile.WriteLn("        Jogcím   Megnevezés                       Munkaszám %érték Összesen Ft Tartozik Követel");
    NyomtatFile.WriteLn(vonal);
  };
  leiras.lablec = [&vonal](TablaJelentes&) { NyomtatFile.WriteLn(vonal + NyomtKod7); };
  TablaJelentes tabla(leiras);
  for (size_t i = 0; i < sorok.size(); ++i) {
    if (csik) csik(static_cast<int>(std::lround(100.0 * static_cast<double>(i + 1) / static_cast<double>(sorok.size()))));
    const KONTSORtype& s = sorok[i];
    tabla.Sor({s.kod, s.nev, s.munkaszam, SzazalekOszlop(s.kod, jogcimek, jogcimIndex), s.osszeg, s.tartozik,
               s.kovetel});
    tabla.ToresHaTele();
  }
  tabla.Vege();
  NyomtatasVege();
}

void BerszamfejtesekOsszListaja(int honap, const std::string& honapNev) {
  const std::string nev = "BERJ" + HoSzoveg(honap) + ".DTA";
  HaviFajlLetrehozas(BERJfile, BERJnyitas, nev);
  // Ordered here, on a copy: the month file is shared and stays in the order the payroll left it.
  const auto eredmenyek = ReadAllRecords<BJtype>(EvFajl(nev));
  std::vector<std::string> kulcsok;
  char buf[32];
  for (const BJtype& e : eredmenyek) {
    std::snprintf(buf, sizeof buf, "%011lld%011lld", static_cast<long long>(e.ssz) + 5000000000LL,
                  static_cast<long long>(e.jvssz) + 5000000000LL);
    kulcsok.push_back(buf);
  }
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"));
  const RecordIndex<int32_t> dolgozoIndex(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });

  NyomtatasKezdes();
  const std::string vonal(86, '-');
  Paginator lap(
      NYCONFrek.Maxsor, 4,
      [&](int oldal) {
        NyomtatFile.WriteLn(BalraIgazit("Rögzített számfejtések " + AdatEv + ". " + Levag(honapNev), 55) +
                            "         Oldal: " + JobbraIgazit(std::to_string(oldal), 2));
        NyomtatFile.WriteLn();
        NyomtatFile.WriteLn(" Hó SSz. Dkód Dolgozó neve                   Bruttó Kifizetői Betegsz.  Táppénz Jelleg");
        NyomtatFile.WriteLn(vonal);
      },
      [&] { NyomtatFile.WriteLn(vonal); });
  auto osszeg = [](double v) { return SzamFormaz(8, 0, v); };
  for (int64_t i : StabilSorrend(kulcsok)) {
    const BJtype& e = eredmenyek[static_cast<size_t>(i)];
    std::string nevSzoveg = "Törölték a dolgozót!!! HIBA!!!!";
    if (auto d = dolgozoIndex.First(e.ssz)) nevSzoveg = DolgozoNev(dolgozok[*d]);
    lap.Line(JobbraIgazit(std::to_string(honap), 3) + " " +
             (e.hanyadik == 0 ? std::string(4, ' ') : JobbraIgazit(std::to_string(e.hanyadik), 4)) + " " +
             JobbraIgazit(std::to_string(e.ssz), 4) + " " + OsszesitoMezo(nevSzoveg, 29) + " " + osszeg(e.brutto) + " " +
             osszeg(e.kifizj) + " " + osszeg(e.betegsz) + " " + osszeg(e.tappenz) + " " +
             (e.modszer != 0 ? "EGYEDI" : "NORMÁL"));
    lap.BreakIfFull();
  }
  lap.Finish();
  NyomtatasVege();
}
