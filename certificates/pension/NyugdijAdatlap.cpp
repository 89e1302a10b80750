/*
 * Builds and prints the yearly pension-insurance sheet of each relationship in a list. NYENYIev
 * opens the year's sources once; for each relationship it gathers the matching records into one
 * NYENYIadatok value, and the page is written from that value, the global employer record and the
 * data year. The insured period is worked out first, because the proportional days, the job line,
 * the working-time line and the fund lookup all take their dates from it. Dates are compared as
 * text, which works only while they have the fixed form "YYYY.MM.DD".
 */
#include "certificates/pension/NyugdijAdatlap.h"

#include <algorithm>
#include <optional>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/print/Urlap.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/KiesoIdo.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/Messages.h"

// NYENYIev calls this once, in its constructor, so it must be connected before that object is
// made; a later change reaches only the next one.
std::function<BevallasiMunkaltato()> BevallasiMunkaltatoAdatai;

namespace {

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }

// Takes the month from the sixth and seventh characters: "2015.03.20" gives 3. A text too short to
// hold a month gives 0, so a loop up to that month does not run.
int Honapja(const std::string& d) { return d.size() >= 7 ? std::atoi(d.substr(5, 2).c_str()) : 0; }

// The day needs no padding in HoUtolso, since no month has fewer than 28 days; both texts can
// therefore be compared directly with stored dates.
std::string HoElso(int ho) { return AdatEv + "." + HoSzoveg(ho) + ".01"; }
std::string HoUtolso(int ho) { return AdatEv + "." + HoSzoveg(ho) + "." + std::to_string(HonapNapjai(ho)); }

// Partnership members (kinds 1 and 6) and sole traders have no proportional service time.
bool NincsAranyosIdo(int32_t jelleg) { return jelleg == 1 || jelleg == 6 || EgyeniVallalkozo(jelleg); }

// Benefits whose days count as service: accident sick pay, infant-care fee, military and
// reservist service, unpaid leave for child care, GYED, GYES, GYET, nursing fee.
bool SzolgalatiNap(int32_t allapot) {
  return allapot == 12 || allapot == 13 || (allapot >= 18 && allapot <= 24);
}

// The periods without insurance or pay the sheet lists.
bool Szunetelteto(int32_t allapot) { return allapot == 3 || allapot == 5 || allapot == 7 || allapot > 10; }

std::string NyugdijCimSor(const std::string& ev) { return NyomtKod8 + std::string(16, ' ') + "NYENYI " + ev + NyomtKod9; }

// Lists the periods Szunetelteto accepts and opens continuation pages as needed. It accepts all
// statuses above 10, so the benefits that count as service days are listed here as well. Whatever
// Lap prints afterwards goes on the page opened last.
void Szunetek(const NYENYIadatok& a) {
  const DOLGOZOKtype& d = a.szemely.dolgozo;
  const int lapSorok = NYCONFrek.Maxsor > 0 ? NYCONFrek.Maxsor : 56;
  // The counter enters at 39 for the first page. With 56 lines a page, the break comes after the
  // 18th period printed, when the counter reaches 57, and after every 51 periods on later pages.
  int sor = 39;
  for (const KIESOMUNtype& k : a.kiesok) {
    if (!Szunetelteto(k.allapot)) continue;
    Ir("  " + k.kezd + " - " + k.vege + " " + TavolletNev(k.allapot));
    if (++sor <= lapSorok) continue;
    UrlapLapVege();
    FejlecIras();
    Ir(NyugdijCimSor(AdatEv));
    Ir("");
    Ir("  Foglalkoztató neve    : " + NyomtathatoSzoveg(PELTArek.nev));
    Ir("  Foglalkoztató címe    : " + NyomtathatoSzoveg(PELTArek.cim));
    Ir("  Név                   : " + BalraIgazitVag(a.szemely.nev, 40));
    Ir("  Adóazonosító          : " + BalraIgazitVag(d.adoazon, 10) + " TAJ: " + d.tajszam);
    // Six lines of heading were written above, from the title to the identifiers; a line added
    // there has to be counted here.
    sor = 6;
  }
}

void Lap(const NYENYIadatok& a) {
  const Szemely& sz = a.szemely;
  const DOLGOZOKtype& d = sz.dolgozo;
  const JVtype& jv = sz.jogviszony;
  const NYENYIidoszak i = NYENYIbiztositasiIdo(a);
  const bool egyeni = EgyeniVallalkozo(jv.jelleg);

  FejlecIras();
  Ir(NyugdijCimSor(AdatEv));
  Ir("");
  Ir("  Folyószámlaszám       : " + a.munkaltato.torzsszam);
  Ir("  Foglalkoztató adószáma: " + a.munkaltato.adoszam);
  Ir("  Foglalkoztató neve    : " + NyomtathatoSzoveg(PELTArek.nev));
  Ir("  Foglalkoztató címe    : " + CegCime());
  Ir(std::string("  TB kifizetőhely       : ") + (a.kifizetohely ? "IGEN" : "NEM"));
  Ir("");
  const char* neme = d.neme == 1 ? "Férfi" : d.neme == 2 ? "Nő" : "";
  Ir("  Név             : " + BalraIgazitVag(sz.nev, 40) + " Neme: " + neme);
  Ir("  Cím             : " + sz.allandoLakcim);
  // The identifiers are what the insurer files the sheet under: printed, not left for the pen.
  Ir("  TAJ             : " + d.tajszam);
  Ir("  Adóazonosító    : " + d.adoazon);
  Ir("  Szül. dátum/hely: " + JobbraIgazit(d.szulido, 10) + "  " + d.szulhely);
  Ir("  Állampolgárság  : " + d.allamp);
  Ir("  Anyja neve      : " + sz.anyjaNeve);
  Ir("");
  const std::string kod = BiztKodJellegbol(jv.jelleg);
  Ir("  Foglalkoztatás jellege   : " + kod + "   " + BiztKodSzoveg(kod));
  Ir("  Biztosításban töltött idő: " + i.tol + " - " + i.ig + " Naptári napok: " + std::to_string(i.naptariNapok) +
     " nap");
  if (!NincsAranyosIdo(jv.jelleg)) {
    const int aranyos = NYENYIaranyosNapok(a, i.tol, i.ig);
    // The line is left out only when both counts are exactly 365, a full year served in full. A
    // calendar count of 366 does not match, so such a year prints its proportional days.
    if (!(i.naptariNapok == 365 && aranyos == 365))
      Ir("  Arányos szolgálati idő   : " + std::to_string(aranyos) + " nap");
  }
  Ir("");

  Keret k("  ");
  // Each heading cell spans two value cells and the border between them: 14+13+1 = 28, 11+11+1 =
  // 23, 14+13+1 = 28. The rules join up only while these sums hold.
  const Oszlopok fej{28, 23, 28}, ertek{14, 13, 11, 11, 14, 13};
  k.Vonal(nullptr, &fej);
  k.Sor(fej, {"   Nyugdíjjárulék köteles   ", "    Nyugdíj járulék    ", " Szociális hozzájárulási adó"});
  k.Sor(fej, {"   jövedelem      jutalom   ", "   levont   befizetett ", "     alapja     bef.összege "});
  k.Vonal(&fej, &ertek);
  const BJtype& t = i.ev;
  // Adds a space on both sides, so the number widths below are two less than the columns: 12 for
  // 14, 11 for 13, 9 for 11.
  auto c = [](double x, int szel) { return " " + SzamFormaz(szel, 0, x) + " "; };
  // The withheld and the paid-in column both print nyugdd, and the social contribution base is
  // printed as 0 when no tax was charged on it.
  k.Sor(ertek, {c(t.anyugdd, 12), c(0, 11), c(t.nyugdd, 9), c(t.nyugdd, 9), c(t.szocado == 0 ? 0 : t.TBalap, 12),
                c(t.szocado, 11)});
  k.Vonal(&ertek, nullptr);
  Ir("");

  Ir(egyeni ? "  Munkakör, foglalkozás    TEÁOR    Megnevezése" : "  Munkakör, foglalkozás    FEOR     Megnevezése");
  // A sole trader's activity code is printed whole.
  const std::string munkaKod = egyeni ? BalraIgazit(sz.munka.FEOR, 8) : BalraIgazitVag(sz.munka.FEOR, 8);
  Ir("  " + i.tol + " - " + i.ig + "  " + munkaKod + " " + sz.munka.munkakor);
  Ir("");
  const char* ido = sz.munka.mido == 1 ? "teljes munkaidő" : sz.munka.mido == 2 ? "rész munkaidős" : "";
  Ir("  Munkaidő " + i.tol + "-" + i.ig + " Heti " + SzamFormaz(5, 2, sz.munka.hetiora) + " óra, " + ido);
  Ir("");

  // The fund membership is looked up on the exit date if there is one, even one outside the data
  // year, else on the last insured day.
  const std::string fordulo = DatumUres(jv.kilep) ? i.ig : jv.kilep;
  const std::optional<NYPtype> p = KotelezoPenztar(a.penztarak, d.ssz, fordulo);
  Ir("  Magánnyugdíjpénztár: " + (p ? NyomtathatoSzoveg(p->kod + " " + p->nev) : std::string("----")));
  Ir("  Tagsági viszony    : " + (p ? p->kezd + "-" + p->vege : std::string("----")));
  Ir("");
  Ir("  Biztosítás szüneteltetése, munkabérrel ellátatlanság");
  Szunetek(a);

  Ir("");
  Ir("  Megjegyzés: ");
  Ir("");
  Ir("");
  Ir("     " + BalraIgazit(NyomtathatoSzoveg(Levag(PELTArek.varos)) + ", " + a.kelte, 35) + " A munkáltató aláírása:  __________________");
  Ir("");
  Ir("");
  Ir("     Az adatlapot átvettem.                 A dolgozó aláírása:  __________________");
}

std::vector<JVMtype> Bejegyzesek(const std::string& ut) {
  if (!FajlLetezik(ut)) return {};
  return ReadAllRecords<JVMtype>(ut);
}

}  // namespace

// Adds up the year's results and cuts the employment to the data year. In 2015, someone who
// entered in 2014, has not left and has results up to September gets 2015.01.01 - 2015.09.30. An
// exit on 2015.06.15 ends the period that day whatever the results say, while one in 2016 leaves
// the end to the last month with a result.
NYENYIidoszak NYENYIbiztositasiIdo(const NYENYIadatok& a) {
  const JVtype& jv = a.szemely.jogviszony;
  NYENYIidoszak i;
  for (int ho = 1; ho <= 12; ++ho)
    for (const BJtype& r : a.eredmenyek[static_cast<size_t>(ho - 1)]) {
      if (r.ssz != jv.ssz || r.jvssz != jv.jvssz) continue;
      BJosszead(i.ev, r);
      // Months are visited in ascending order, so the last assignment is the latest month with a
      // result.
      i.utolsoHo = ho;
    }
  // Without a result in the year the results end with the year, not on a day 0 of month 0 that
  // no date check would pass.
  std::string vege = i.utolsoHo > 0 ? HoUtolso(i.utolsoHo) : AdatEv + ".12.31";
  const bool kilepett = !DatumUres(jv.kilep);
  if (kilepett && jv.kilep < vege) vege = jv.kilep;
  const std::string evEleje = AdatEv + ".01.01", evVege = AdatEv + ".12.31";
  i.tol = jv.belep > evEleje ? jv.belep : evEleje;
  i.ig = kilepett && jv.kilep < evVege ? jv.kilep : vege;
  i.naptariNapok = ElteltNapokSzab(i.tol, i.ig);
  return i;
}

// Days times gross over minimum wage, rounded, plus the benefit days: with 30 days, a gross of
// 52500, a minimum of 105000 and 2 benefit days it is 15 + 2 = 17. The total is then held to the
// calendar days between the two dates.
int NYENYIaranyosNapok(const NYENYIadatok& a, const std::string& tol, const std::string& ig) {
  if (!DatumEvben(tol) || !DatumEvben(ig) || DatumUres(tol) || DatumUres(ig)) {
    ui::ShowMessage("Hibás dátum: " + tol + "-" + ig + " Dolgozó: " + Levag(a.szemely.nev));
    return 0;
  }
  const JVtype& jv = a.szemely.jogviszony;
  double napok = 0, plusz = 0, brutto = 0, minimum = 0;
  for (int ho = 1; ho <= Honapja(ig) && ho <= 12; ++ho) {
    const size_t h = static_cast<size_t>(ho - 1);
    // The earnings' ratio applies to the insured period's own days, a month's part inside it
    // measured against as many thirtieths of the minimum wage.
    const std::string elso = HoElso(ho), utolso = HoUtolso(ho);
    // The later start and the earlier end give the part of the month inside the period. When they
    // cross, the month adds neither days nor minimum wage.
    const std::string t = std::max(tol, elso), v = std::min(ig, utolso);
    const int sajatNapok = t <= v ? ElteltNapokSzab(t, v) : 0;
    napok += sajatNapok;
    // A fully covered month counts one whole minimum wage, whether it has 28 or 31 days. A partial
    // one counts thirtieths: 10 days at 105000 give 35000.
    if (tol <= elso && ig >= utolso)
      minimum += MinimalBer;
    else if (sajatNapok > 0)
      minimum += static_cast<double>(KerekitParosra(sajatNapok * MinimalBer / 30));
    for (const BJtype& r : a.eredmenyek[h])
      if (r.ssz == jv.ssz && r.jvssz == jv.jvssz) brutto += r.brutto;
    for (const HMIDtype& m : a.munkaido[h]) {
      if (m.ssz != jv.ssz || m.jvssz != jv.jvssz) continue;
      plusz += m.napszamlalo[7] + m.napszamlalo[8];
      for (int32_t allapot : m.tipus)
        if (SzolgalatiNap(allapot)) plusz += 1;
    }
  }
  // Holds the ratio at 1, so a gross above the minimum wage earns no extra days.
  if (brutto > minimum) brutto = minimum;
  // No month of minimum wage to measure against: no proportional days, only the benefit days.
  const double arany = minimum != 0 ? static_cast<double>(KerekitParosra(napok * brutto / minimum)) : 0;
  int eredmeny = static_cast<int>(arany + plusz);
  if (FejlesztoGep())
    ui::ShowMessage("Arányos napok (" + tol + "-" + ig + ") NYENYI: ossz min: " + AltalanosSzam(minimum) +
                    " ossz brutto: " + AltalanosSzam(brutto) + " napszam: " + AltalanosSzam(napok) +
                    " plusznapok: " + AltalanosSzam(plusz) + " arányos napok: " + std::to_string(eredmeny));
  // Comes after the developer message, so the sums can be seen for these kinds too, although their
  // result is 0.
  if (NincsAranyosIdo(jv.jelleg)) return 0;
  return std::min(eredmeny, ElteltNapokSzab(tol, ig));
}

void NYENYIlap(const NYENYIadatok& a) { Urlap<NYENYIadatok>({Lap}).Peldany(a); }

// KilepoEv is asked for the results only; the working time is read through this class's own
// monthly readers.
NYENYIev::NYENYIev()
    : ev_(std::nullopt, KilepoReszek{.eredmenyek = true, .munkaido = false, .letiltasok = false, .tetelek = false}),
      kiesok_(KiesoIdokJogviszonyonkent()) {
  // The readers are added in month order, so index h in Adatok belongs to month h + 1.
  for (int ho = 1; ho <= 12; ++ho) munkaido_.emplace_back(FrissHelyiMasolat(HMIDutvonal(ho)), HMIDtype::kSize, DolgozoRekordHelyek::Mod::Futas);
  if (BevallasiMunkaltatoAdatai) munkaltato_ = BevallasiMunkaltatoAdatai();
  else munkaltato_.adoszam = PELTArek.adosz;
}

NYENYIadatok NYENYIev::Adatok(const Szemely& sz, const std::string& kelte) const {
  const JVtype& jv = sz.jogviszony;
  const KilepoAdatok k = ev_.Adatok(sz, KilepoTagsag{jv.ssz, jv.jvssz, {}});
  NYENYIadatok a;
  a.szemely = sz;
  // An employee may have several relationships; only the records of this one may reach its sheet,
  // or days and sums would be counted twice.
  for (size_t h = 0; h < 12; ++h)
    for (const BJtype& r : k.eredmenyek[h])
      if (r.jvssz == jv.jvssz) a.eredmenyek[h].push_back(r);
  a.penztarak = k.penztarak;
  for (size_t h = 0; h < munkaido_.size(); ++h)
    munkaido_[h].Rekordjai(jv.ssz, [&](const uint8_t* p) {
      HMIDtype r;
      r.FromBytes(p);
      if (r.jvssz == jv.jvssz) a.munkaido[h].push_back(std::move(r));
    });
  if (const auto m = kiesok_.find({jv.ssz, jv.jvssz}); m != kiesok_.end()) a.kiesok = m->second;
  a.munkaltato = munkaltato_;
  a.kifizetohely = CONFIGrek.kifizetohely;
  a.kelte = kelte;
  return a;
}

void TobbNYENYInyomtatas(const std::vector<JVtype>& jogviszonyok, const std::string& kelte) {
  for (const char* f : {"DOLGOZOK.DTA", "JOGVISZ.DTA", "DOLGNYP.DTA", "JOGVMUNK.DTA"}) FileHelyire(EvFajl(f));
  HaviFajlokLetrehozasa();
  std::vector<DOLGOZOKtype> dolgozok;
  if (const std::string ut = FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")); FajlLetezik(ut))
    dolgozok = ReadAllRecords<DOLGOZOKtype>(ut);
  const auto dolgozoja = DolgozokKodSzerint(dolgozok);
  // Not const, because the lookup by employee below adds an empty entry for someone without job
  // records.
  auto munkai = MunkakDolgozonkent(Bejegyzesek(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA"))));
  // Made after the files were fetched and the monthly files created, since its constructor already
  // opens them.
  const NYENYIev ev;
  elforgatas = false;
  NyomtatasKezdes();
  for (const JVtype& jv : jogviszonyok) {
    const auto d = dolgozoja.find(jv.ssz);
    if (d == dolgozoja.end()) continue;
    // An empty exit date is harmless here: its first four characters are an empty text, which
    // differs from the year, so 31 December is taken.
    const std::string nap = jv.kilep.substr(0, 4) == AdatEv ? jv.kilep : AdatEv + ".12.31";
    NYENYIlap(ev.Adatok(SzemelyErtek(*d->second, jv, ErvenyesMunka(jv, nap, munkai[jv.ssz])), kelte));
  }
  NyomtatasVege();
  NyomtatasMutatas();
}
