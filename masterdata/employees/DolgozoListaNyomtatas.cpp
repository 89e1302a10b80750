#include "masterdata/employees/DolgozoListaNyomtatas.h"

#include <cstdio>
#include <optional>
#include <tuple>

#include "core/print/NyomtathatoSzoveg.h"
#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/files/DolgozoRekordHelyek.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/SzemelySzovegek.h"

namespace {

// The file `f` names, created empty by `nyitas` when missing and closed again: its path.
std::string Letrehozva(RecordFile& f, void (*nyitas)()) {
  nyitas();
  f.Close();
  return f.Path();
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

// The main line of every list kind, the columns' headings its heading line.
const std::vector<Oszlop> kFoSor{
    {4, Igazitas::Jobb, -1, "", "SSz."},      {4, Igazitas::Jobb, -1, " ", "Nysz"},
    {36, Igazitas::BalVag, -1, " ", "Dolgozó neve"}, {4, Igazitas::BalVag, -1, " ", "FEOR"},
    {10, Igazitas::Jobb, -1, " ", "Adókártya"}, {9, Igazitas::BalVag, -1, " ", "TAJ szám"},
    {9, Igazitas::BalVag, -1, " ", "Törzsszám"}, {10, Igazitas::Bal, -1, " ", "Belépés"},
    {10, Igazitas::Bal, -1, " ", "Kilépés"},
};

std::string FoSor(int sorszam, const DOLGOZOKtype& d, const JVtype& jv, const JVMtype& m) {
  return SorSzoveg(kFoSor, {sorszam, d.ssz, DolgozoNev(d), m.FEOR, d.adoazon, d.tajszam, Torzsszam(d.torzs_sz),
                            jv.belep, jv.kilep});
}

// The rule under the heading and at the foot of a page, as wide as the main line.
std::string Szabaly() { return KarakterIsmetles(27, LathatoHossz(FejSor(kFoSor))); }

bool Szukitett(const DolgozoListaOpciok& o) { return o.kezd != "0000.00.00" || o.vege != "9999.99.99"; }

// The first lines of every list kind's page header: the standard header, the title with the
// page number, and the narrowing of the period when there is one.
void FejElso(const DolgozoListaOpciok& o, int oldal) {
  FejlecIras();
  NyomtatFile.WriteLn(NyomtKod8 + "Dolgozó lista  " + NyomtKod9 + "              Oldal:" +
                      JobbraIgazit(std::to_string(oldal), 2) + " Dátum: " + MunkaDatum);
  NyomtatFile.WriteLn();
  if (Szukitett(o))
    NyomtatFile.WriteLn(Kozepre("A kimutatás szűkítve " + o.kezd + " - " + o.vege + " időintervallumra", 80));
  NyomtatFile.WriteLn();
}

}  // namespace

void DolgozoListaNyomtatas(const DolgozoListaOpciok& o) {
  // Each file is opened (created empty when missing) as before, then read where the list gets to
  // it: the relationships one by one, the employee, the job entries and the standing items of
  // each through the places of its records, so a large office's files are never held whole.
  JOGCfile.Assign(EvFajl("BERTABLA.DTA"));
  const std::string dolgozoUt = Letrehozva(DOLGOZOKfile, DOLGOZOKnyitas);
  const std::string jvUt = Letrehozva(JOGVISZfile, JOGVISZnyitas);
  const std::string bertablaUt = Letrehozva(JOGCfile, JOGCnyitas);
  std::string munkaUt;
  {
    const std::string eredeti = JOGVMUNKfile.Path();
    if (!o.jogvmunk.empty()) JOGVMUNKfile.Assign(o.jogvmunk);
    munkaUt = Letrehozva(JOGVMUNKfile, JOGVMUNKnyitas);
    JOGVMUNKfile.Assign(eredeti);
  }
  if (RecordCount(jvUt, JVtype::kSize) == 0) return;

  // The list goes through the employees in one go: each file is read a piece at a time, its
  // stamp looked at once a piece rather than once an employee.
  constexpr auto kFutas = DolgozoRekordHelyek::Mod::Futas;
  DolgozoRekordHelyek dolgozoHelyek(dolgozoUt, DOLGOZOKtype::kSize, kFutas);
  DolgozoRekordHelyek munkaHelyek(munkaUt, JVMtype::kSize, kFutas);
  // The standing items are looked at only by the detailed list.
  std::optional<DolgozoRekordHelyek> tetelHelyek;
  if (o.reszletes) tetelHelyek.emplace(bertablaUt, JRtype::kSize, kFutas);

  TablaLeiras leiras(kFoSor, LapKeret(NYCONFrek), (o.reszletes ? 10 : 5) + (Szukitett(o) ? 1 : 0));
  leiras.fejlec = [&o](TablaJelentes& t, int oldal) {
    FejElso(o, oldal);
    if (o.reszletes) NyomtatFile.Write(NyomtKod1);
    NyomtatFile.WriteLn(NyomtKod6 + FejSor(t.Oszlopai()));
    if (o.reszletes) {
      NyomtatFile.WriteLn(NyomtKod2 + " (a) Leánykori ( születési ) neve             Anyja leánykori neve");
      NyomtatFile.WriteLn(" (b) Lakcím                                   Állandó lakás");
      NyomtatFile.WriteLn(" (c) Igazolv.sz. Születési hely               Szül.ideje Heti óra Bérsz.módja");
      NyomtatFile.WriteLn(" (d) Munkakör/beosztás                        Irsz Foglalkoztatás helye Alkalmazás minősége");
      NyomtatFile.WriteLn(" (e) Bruttó jövedelem");
    }
    NyomtatFile.WriteLn(Szabaly());
  };
  leiras.lablec = [](TablaJelentes&) { NyomtatFile.WriteLn(Szabaly()); };
  TablaJelentes lap(leiras);

  // Relationships of one employee follow each other: the employee and the job entries are read
  // once for them, the employee into the buffer the lines are made from (nothing else writes it
  // meanwhile).
  bool vanElozo = false, vanDolgozo = false;
  int32_t elozoSsz = 0;
  std::vector<JVMtype> bejegyzesek;
  JRtype tetel;
  int sorszam = 1;
  ForEachRecord(jvUt, JVtype::kSize, [](int64_t) {}, [&](const uint8_t* rekord) {
    JOGVISZrek.FromBytes(rekord);
    const JVtype& r = JOGVISZrek;
    if (!vanElozo || r.ssz != elozoSsz) {
      vanElozo = true;
      elozoSsz = r.ssz;
      vanDolgozo = false;
      dolgozoHelyek.Rekordjai(r.ssz, [&](const uint8_t* p) {
        if (vanDolgozo) return;
        DOLGOZOKrek.FromBytes(p);
        vanDolgozo = true;
      });
      bejegyzesek.clear();
      if (vanDolgozo) munkaHelyek.Rekordjai(r.ssz, [&](const uint8_t* p) { bejegyzesek.emplace_back().FromBytes(p); });
    }
    if (vanDolgozo) {
      JVMBetoltes(AdatEv + ".12.31", bejegyzesek);
    } else {
      DOLGOZOKalapertek();
      JOGVMUNKalapertek();
    }
    lap.Nyit();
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
      lap.Szoveg((o.reszletes ? NyomtKod1 : std::string()) + FoSor(sorszam++, d, jv, m));
      if (o.reszletes) {
        lap.Szoveg(NyomtKod2 + NyomtathatoSzoveg(" (a) " + BalraIgazitVag(SzuletesiNev(), 40) + " " + BalraIgazitVag(AnyjaNeve(), 40)));
        lap.Szoveg(" (b) " + NyomtathatoSzoveg(BalraIgazitVag(TartozkodasiCim(), 40) + " " + BalraIgazitVag(AllandoLakcim(), 40)));
        lap.Szoveg(" (c) " + NyomtathatoSzoveg(JobbraIgazit(d.szemszam, 11) + " " + BalraIgazit(d.szulhely, 20) + std::string(9, ' ') +
                 d.szulido + "    " + JobbraIgazit(KetTizedesPont(m.hetiora), 5) + " " + Bermod(m.bermod)));
        lap.Szoveg(" (d) " + NyomtathatoSzoveg(JobbraIgazit(m.munkakor, 30) + std::string(11, ' ') + JobbraIgazit(m.mhirsz, 4) + " " +
                 BalraIgazitVag(m.mhnev, 20) + " "));
        // The first of the relationship's basic wage items in file order.
        double brutto = 0;
        bool talalt = false;
        tetelHelyek->Rekordjai(jv.ssz, [&](const uint8_t* p) {
          if (talalt) return;
          tetel.FromBytes(p);
          if (tetel.jvssz == jv.jvssz && tetel.JVMssz == m.JVMssz && Kezdodik(tetel.kod, {"1101", "1201", "1401"})) {
            brutto = tetel.erteke;
            talalt = true;
          }
        });
        lap.Szoveg(brutto != 0 ? " (e) " + SzamFormaz(13, 2, brutto) + " Ft" : std::string(" (e) Nincs megadva"));
      }
    }
    lap.ToresHaTele(o.reszletes ? 4 : 0);
  });
  lap.Vege();
}

namespace {

std::string ListaSzam(int n) { return "(" + JobbraIgazit(std::to_string(n), 2) + ") "; }

std::string FizetesMod(int32_t m) {
  switch (m) {
    case 0: return "Havi díjas";
    case 1: return "Óradíjas";
    case 2: return "Teljesítmény";
    default: return "";
  }
}

std::string JobbrolLevag(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The blocks in the order of the header's titles, so that an entry's block numbers and the
// header's title numbers always name the same block. The voluntary pension fund has no data of
// its own: its block takes its number and prints no line.
enum class Blokk { Nev, AllLak, Bank, Onyp, Mnyp, Brutto, Szul, Statusz, Epenzt, Munkahely, Gyermek, Iskvegz, Cskmkp };

std::vector<Blokk> Bejelolt(const DolgozoListaOpciok& o) {
  std::vector<Blokk> v;
  const std::pair<bool, Blokk> mind[] = {{o.nev, Blokk::Nev},         {o.allLak, Blokk::AllLak},
                                         {o.bank, Blokk::Bank},       {o.onyp, Blokk::Onyp},
                                         {o.mnyp, Blokk::Mnyp},       {o.brutto, Blokk::Brutto},
                                         {o.szul, Blokk::Szul},       {o.statusz, Blokk::Statusz},
                                         {o.epenzt, Blokk::Epenzt},   {o.munkahely, Blokk::Munkahely},
                                         {o.gyermek, Blokk::Gyermek}, {o.iskvegz, Blokk::Iskvegz},
                                         {o.cskmkp, Blokk::Cskmkp}};
  for (const auto& [be, b] : mind)
    if (be) v.push_back(b);
  return v;
}

std::string ListaCim(Blokk b, int n) {
  const std::string s = ListaSzam(n);
  switch (b) {
    case Blokk::Nev: return s + "Leánykori ( születési ) neve             Anyja leánykori neve";
    case Blokk::AllLak: return s + "Lakcím                                   Állandó lakás";
    case Blokk::Bank: return s + "Bankszámla száma           DEV Utalás jellege                     Számlavezető bank";
    case Blokk::Onyp: return s + "Kód  Önkéntes nyugdíjpénztár neve             Pénztári azonosító";
    case Blokk::Mnyp: return s + "Kód  Magánnyugdíj pénztár neve                Pénztári azonosító";
    case Blokk::Brutto: return s + "Alapbér[Ft] Számf. módja ";
    case Blokk::Szul: return s + "Születési hely       Szül.ideje";
    case Blokk::Statusz:
      return s + "Foglalkoztatás minősége                  Heti/napi óra      Foglalkoztatás jellege";
    case Blokk::Epenzt:
      return s + "Egészségbiztosítási pénztár kódja és megnevezése Nyilvántart.szám    Belépés";
    case Blokk::Munkahely:
      return s + (EgyeniVallalkozo() ? "TEÁOR " : "FEOR  ") +
             " Munkakör/beosztás                        Irsz Foglalkoztatás helye Jogviszony kód";
    case Blokk::Gyermek: {
      const std::string t = BalraIgazit(s + "Gyermek neve         Szül.dátum", 48);
      return t + s + "Gyermek neve         Szül.dátum";
    }
    case Blokk::Iskvegz: return s + "Iskolai végzettége";
    case Blokk::Cskmkp: return s + "Csökkent munkaképesség adatai";
  }
  return s;
}

}  // namespace

void DElistaPRN(const DolgozoListaOpciok& o) {
  // Each file is opened (created empty when missing) as before, then read where the list gets to
  // it: the job entries one by one, the employee's records of every other file through their
  // places, so a large office's files are never held whole. The entries come by employee code, so
  // every file is read on in pieces as a run over the office reads it, its stamp looked at once a
  // piece rather than once for each of the seven look-ups of every entry.
  const std::string dolgozoUt = Letrehozva(DOLGOZOKfile, DOLGOZOKnyitas);
  const std::string jvUt = Letrehozva(JOGVISZfile, JOGVISZnyitas);
  std::string munkaUt;
  {
    const std::string eredeti = JOGVMUNKfile.Path();
    if (!o.jogvmunk.empty()) JOGVMUNKfile.Assign(o.jogvmunk);
    munkaUt = Letrehozva(JOGVMUNKfile, JOGVMUNKnyitas);
    JOGVMUNKfile.Assign(eredeti);
  }
  // The files of the ticked blocks only; each names nothing when its block is not ticked.
  auto helyek = [](bool kell, const std::string& ut, int meret) {
    std::optional<DolgozoRekordHelyek> h;
    if (!kell) return h;
    RecordFile f(meret);
    f.Assign(ut);
    OpenOrCreate(f);
    f.Close();
    h.emplace(ut, meret, DolgozoRekordHelyek::Mod::Futas);
    return h;
  };
  auto bertabla = helyek(o.brutto, EvFajl("BERTABLA.DTA"), JRtype::kSize);
  auto gyerekek = helyek(o.gyermek, EvFajl("DOLGSZAB.DTA"), DOLGSZABtype::kSize);
  auto bankok = helyek(o.bank, EvFajl("DOLGBANK.DTA"), DBtype::kSize);
  auto nyp = helyek(o.mnyp, EvFajl("DOLGNYP.DTA"), NYPtype::kSize);
  auto egp = helyek(o.epenzt, EvFajl("DOLGEGP.DTA"), EGPtype::kSize);
  DolgozoRekordHelyek dolgozoHelyek(dolgozoUt, DOLGOZOKtype::kSize, DolgozoRekordHelyek::Mod::Futas);
  DolgozoRekordHelyek jvHelyek(jvUt, JVtype::kSize, DolgozoRekordHelyek::Mod::Futas);

  const std::vector<Blokk> blokkok = Bejelolt(o);
  TablaLeiras leiras(kFoSor, LapKeret(NYCONFrek), 7 + (Szukitett(o) ? 1 : 0) + static_cast<int>(blokkok.size()));
  leiras.fejlec = [&o, &blokkok](TablaJelentes& t, int oldal) {
    FejElso(o, oldal);
    NyomtatFile.WriteLn(NyomtKod1 + NyomtKod6 + FejSor(t.Oszlopai()));
    NyomtatFile.Write(NyomtKod2);
    for (size_t k = 0; k < blokkok.size(); ++k) NyomtatFile.WriteLn(ListaCim(blokkok[k], static_cast<int>(k) + 1));
    NyomtatFile.WriteLn(Szabaly());
  };
  leiras.lablec = [](TablaJelentes&) { NyomtatFile.WriteLn(Szabaly()); };
  TablaJelentes lap(leiras);

  int sorszam = 1;
  int n = 0;
  size_t db = 0, e = 0;
  // Entries of one employee follow each other: the employee is read once for them.
  bool vanElozo = false;
  int32_t elozoSsz = 0;
  std::optional<DOLGOZOKtype> dolgozo;
  JVMtype m;
  ForEachRecord(munkaUt, JVMtype::kSize, [&](int64_t k) { db = static_cast<size_t>(k); }, [&](const uint8_t* rekord) {
    if (o.csik) o.csik(static_cast<int>(KerekitParosra(static_cast<double>(e) / static_cast<double>(db) * 100)));
    ++e;
    m.FromBytes(rekord);
    if (!vanElozo || m.ssz != elozoSsz) {
      vanElozo = true;
      elozoSsz = m.ssz;
      dolgozo.reset();
      dolgozoHelyek.Rekordjai(m.ssz, [&](const uint8_t* p) {
        if (!dolgozo) dolgozo.emplace().FromBytes(p);
      });
    }
    std::optional<JVtype> jogviszony;
    if (dolgozo)
      jvHelyek.Rekordjai(m.ssz, [&](const uint8_t* p) {
        if (jogviszony) return;
        JVtype j;
        j.FromBytes(p);
        if (j.jvssz == m.jvssz) jogviszony = std::move(j);
      });
    // An entry without its employee or its relationship is read with the defaults, never with
    // the record that happened to be read last.
    if (dolgozo) DOLGOZOKrek = *dolgozo;
    else DOLGOZOKalapertek();
    if (jogviszony) JOGVISZrek = *jogviszony;
    else JOGVISZalapertek();
    if (dolgozo) JOGVMUNKrek = m;
    else JOGVMUNKalapertek();
    lap.Nyit();
    JVtype& jv = JOGVISZrek;
    if (jv.kilep > o.vege) jv.kilep = UresDatum;
    if (jv.JVvege > o.vege) jv.JVvege = UresDatum;
    const bool kilepett = !DatumUres(jv.kilep);
    const bool egyszerusitett = jv.jelleg == 47 || jv.jelleg == 48;
    const bool kihagy = jv.belep > o.vege || (kilepett && jv.kilep < o.kezd) || (o.kilepettNelkul && kilepett) ||
                        (!Levag(o.irsz).empty() && Levag(o.irsz) != JOGVMUNKrek.mhirsz) ||
                        (egyszerusitett && !o.egyszerusitett) || (egyszerusitett && !jv.aktiv && o.csakAktiv) ||
                        (o.csakCsokkent && DOLGOZOKrek.csokkszaz == 0) ||
                        (o.utolsoErv && !kilepett && (!DatumUres(jv.JVvege) || !DatumUres(JOGVMUNKrek.JVMvege)));
    if (!kihagy) {
      const DOLGOZOKtype& d = DOLGOZOKrek;
      const JVMtype& b = JOGVMUNKrek;
      n = 1;
      lap.Szoveg(NyomtKod1 + FoSor(sorszam++, d, jv, b) + NyomtKod2);
      for (Blokk blokk : blokkok) {
        const std::string s = ListaSzam(n);
        switch (blokk) {
          case Blokk::Nev:
            lap.Szoveg(s + NyomtathatoSzoveg(BalraIgazitVag(SzuletesiNev(), 40) + " " + BalraIgazitVag(AnyjaNeve(), 40)));
            break;
          case Blokk::AllLak:
            lap.Szoveg(s + NyomtathatoSzoveg(BalraIgazitVag(TartozkodasiCim(), 40) + " " + BalraIgazitVag(AllandoLakcim(), 40)));
            break;
          case Blokk::Bank:
            for (const DBtype& a : bankok->Olvas<DBtype>(d.ssz)) {
              const std::string utalas = a.fixft != 0 ? "Fix összegű utalás: " + SzamFormaz(10, 0, a.fixft) + " Ft"
                                                      : "Százalékos utalás : " + SzamFormaz(10, 0, a.szaz) + " % ";
              lap.Szoveg(s + NyomtathatoSzoveg(SzamlaszamKiirva(a.szla) + " " + a.dev + " " + utalas + " " + a.bnev.substr(0, 20)));
            }
            break;
          case Blokk::Onyp: break;
          case Blokk::Mnyp:
            for (const NYPtype& a : nyp->Olvas<NYPtype>(d.ssz)) {
              lap.Szoveg(s + NyomtathatoSzoveg(BalraIgazit(a.kod, 4) + " " + BalraIgazit(a.nev.substr(0, 40), 40) + " " + a.nysz + " " +
                       a.kezd + " " + a.vege));
            }
            break;
          case Blokk::Brutto: {
            double ertek = 0;
            JRtype t;
            bertabla->Rekordjai(jv.ssz, [&](const uint8_t* p) {
              t.FromBytes(p);
              if (t.jvssz == jv.jvssz && t.JVMssz == b.JVMssz && Kezdodik(t.kod, {"1101", "1201", "1202", "1203", "1251"}))
                ertek = t.erteke;
            });
            lap.Szoveg(s + NyomtathatoSzoveg(SzamFormaz(11, 0, ertek) + " " + BalraIgazit(FizetesMod(b.bermod), 12)));
            break;
          }
          case Blokk::Szul: lap.Szoveg(s + NyomtathatoSzoveg(d.szulhely + " " + d.szulido)); break;
          case Blokk::Statusz: {
            const std::string orak = JobbraIgazit(AltalanosSzam(b.hetiora), 2) + " / " +
                                     JobbraIgazit(AltalanosSzam(b.napiora), 2) + " óra      ";
            lap.Szoveg(s + NyomtathatoSzoveg(BalraIgazit(JobbrolLevag(KodtablaTetel(JellegTabla(), jv.jelleg)), 40) + " " + orak + " " +
                     KodtablaTetel(MidoTabla(), b.mido)));
            break;
          }
          case Blokk::Epenzt:
            for (const EGPtype& a : egp->Olvas<EGPtype>(d.ssz)) {
              lap.Szoveg(s + NyomtathatoSzoveg(BalraIgazit(a.kod, 4) + " " + BalraIgazit(a.nev.substr(0, 40), 40) + " " + a.nysz + " " +
                       a.kezd));
            }
            break;
          case Blokk::Munkahely:
            lap.Szoveg(s + NyomtathatoSzoveg(BalraIgazit(b.FEOR, 8) + " " + JobbraIgazit(b.munkakor, 30) + std::string(11, ' ') +
                     JobbraIgazit(b.mhirsz, 4) + " " + JobbraIgazit(b.mhnev.substr(0, 20), 20) + " " + jv.azon));
            break;
          case Blokk::Gyermek: {
            DOLGSZABtype gy;
            bool van = false;
            gyerekek->Rekordjai(d.ssz, [&](const uint8_t* p) {
              if (!van) gy.FromBytes(p);
              van = true;
            });
            auto gyerek = [&](size_t i) {
              return " (" + std::to_string(n) + "." + std::to_string(i + 1) + ") " + gy.gynv[i] + " " + gy.gyns[i];
            };
            for (size_t k = 0; k < 10; k += 2) {
              std::string sor;
              if (!gy.gynv[k].empty()) sor = BalraIgazit(gyerek(k), 48);
              if (!gy.gynv[k + 1].empty()) sor += gyerek(k + 1);
              if (!sor.empty()) lap.Szoveg(NyomtathatoSzoveg(sor));
            }
            break;
          }
          case Blokk::Iskvegz:
            lap.Szoveg(s + (d.isk_vegz == 0 ? NyomtKod1 + "Nincs beállítva" + NyomtKod2
                                          : KodtablaTetel(IskVegzTabla(), d.isk_vegz)));
            break;
          case Blokk::Cskmkp:
            lap.Szoveg(d.csokkszaz != 0 ? "(" + JobbraIgazit(std::to_string(n), 2) + ") Csökkent munkaképesség : " +
                                            SzamFormaz(6, 2, d.csokkszaz) +
                                            "%   Következő felülvizsgálat : " + NyomtathatoSzoveg(d.orvFelulv)
                                      : "(" + JobbraIgazit(std::to_string(n), 2) + ")");
            break;
        }
        ++n;
      }
    }
    lap.ToresHaTele(n);
  });
  lap.Vege();
  if (o.csik) o.csik(0);
}
