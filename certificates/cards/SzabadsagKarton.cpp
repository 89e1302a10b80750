/*
 * Prints the leave record card of each relationship: personal details, the entitlement table, then
 * the leave taken with its totals. SzabKartonokIrasa collects the data per relationship and calls
 * SzabKartonNyomt, which writes the upper part through SzabKartonLap, adds the table of leave days
 * and ends the page. The yearly entitlement comes from a rule that works on global records, so
 * these have to be set for each person before it is called. Lines are fixed-width text, and the
 * group widths must match the headings.
 */
#include "certificates/cards/SzabadsagKarton.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>

#include "certificates/common/KilepoAdatok.h"
#include "certificates/common/TorzsKereso.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/KiesoIdo.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "payroll/NyersRekordok.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }

std::string Szam(long long n, int szel) { return JobbraIgazit(std::to_string(n), szel); }

std::string Vizszintes(int n) { return std::string(static_cast<size_t>(n), doboz::kVizszintes); }

// Day statuses of paid and unpaid leave.
constexpr int32_t kFizetett = 2;
constexpr int32_t kFizetesNelkuli = 3;

// The leave-days table has a group per year: the data year and the three after it.
constexpr int kCsoportokSzama = 4;
// The first group is 26 wide and the three others 25; with three rules between them that is 26 +
// 75 + 3 = 104, the length of the horizontal lines.
constexpr int kElsoCsoport = 26;
constexpr int kTobbiCsoport = 25;
constexpr int kMinSorok = 12;

std::string Csoportok(const std::string& elso, const std::string& tobbi) {
  std::string s = elso;
  for (int i = 1; i < kCsoportokSzama; ++i) s += std::string(1, doboz::kFuggoleges) + tobbi;
  return s;
}

// Always 8 characters for a four-digit year: for data year 2015, a difference of 1 gives "  2016
// ". The rule with the years counts on this width to reach 104.
std::string Ev(int kulonbseg) { return "  " + std::to_string(std::atoi(AdatEv.c_str()) + kulonbseg) + "  "; }

// Prints children i and i + 1 side by side, so the calls with 0 and 2 cover the first four.
std::string GyermekSor(const DOLGSZABtype& r, size_t i) {
  auto egy = [&](size_t k) { return "Neve:  " + JobbraIgazit(r.gynv[k], 20) + " Szül. " + JobbraIgazit(r.gyns[k], 10); };
  return egy(i) + "         " + egy(i + 1);
}

void EntitlementTabla(const SzabKartonSzamok& s, const DOLGSZABtype& r) {
  const Keret k("");
  const Oszlopok fo{4, 42, 20, 28};
  const Oszlopok jogcim{4, 35, 6, 20, 14, 13};
  // Each finer division has to fill the wider column above it, rules included. Under the 35-wide
  // heading stand 5 and six times 4 with six rules (29 + 6); under the 14-wide one, three times 4
  // with two rules.
  const Oszlopok cimek{4, 5, 4, 4, 4, 4, 4, 4, 6, 20, 4, 4, 4, 13};
  k.Vonal(nullptr, &fo);
  k.Sor(fo, {" Év ", "     A fizetett szabadságnapok száma      ", "     Megjegyzés     ", "A fizetés nélküli szabadság-"});
  k.Sor(fo, {"", "", "", "       napok száma          "});
  k.Vonal(&fo, &jogcim);
  k.Sor(jogcim, {"", "       Jogcím szerint              ", " Össz.", "", "Jogcím szerint", ""});
  k.Vonal(&jogcim, &cimek);
  k.Sor(cimek, {"", "Átho-", "Alap", "Kieg", "", "", "", "Tan.", "", "", "", "", "", ""});
  k.Sor(cimek, {"", " zat ", "", "szab", "", "", "", "", "", "", "", "", "", ""});
  k.Vonal(&cimek, &cimek);
  // The supplement is what P leaves above Z, plus the recorded kieg, so that the printed parts add
  // up to the total. With P 30, Z 20, kieg 2 and nyito 5 the row shows 5, 20 and 12, and 37 in the
  // total column.
  const int kieg = s.P - s.Z + r.kieg;
  k.Sor(cimek, {AdatEv, Szam(r.nyito, 4) + " ", " " + Szam(s.Z, 2) + " ", " " + Szam(kieg, 2) + " ", "  0 ", "  0 ",
                "  0 ", "  0 ", " " + Szam(s.P + r.kieg + r.nyito, 3) + "  ", std::string(20, ' '), "  0 ", "  0 ",
                "  0 ", std::string(13, ' ')});
  for (int i = 0; i < 6; ++i) k.Sor(cimek, std::vector<std::string>(cimek.size()));
  k.Vonal(&cimek, nullptr);
}

}  // namespace

SzabKartonSzamok SzabKartonErtekek(const SzabKartonAdatok& a) {
  SzabKartonSzamok s;
  s.P = static_cast<int>(KerekitParosra(a.evesSzabadsag));
  const JVtype& jv = a.szemely.jogviszony;
  const std::string evEleje = AdatEv + ".01.01";
  const std::string evVege = AdatEv + ".12.31";
  // Dates are year.month.day text of fixed width, so comparing strings compares dates. An empty
  // date counts as no limit, and starting exactly on 01.01 is not a late start.
  const bool kesobbKezd = !DatumUres(jv.belep) && jv.belep > evEleje;
  const bool koraabbanVeg = !DatumUres(jv.kilep) && jv.kilep < evVege;
  if (kesobbKezd || koraabbanVeg) {
    // Only a part year is worked out: N is counted between the dates clipped to the data year, and
    // Z is 20 days in proportion to N. For a full year both keep the values SzabKartonSzamok
    // starts with.
    s.N = ElteltNapokSzab(kesobbKezd ? jv.belep : evEleje, koraabbanVeg ? jv.kilep : evVege);
    s.Z = static_cast<int>(Idoaranyos(20, s.N, IdoaranyosKerekites::Egesz));
  }
  s.K = static_cast<int>(std::count_if(a.szab.gynv.begin(), a.szab.gynv.end(), [](const std::string& n) { return !n.empty(); }));
  // Uses N, so it must come after the part-year step.
  s.gyermekKieg = static_cast<int>(Idoaranyos(a.szab.GYkieg, s.N, IdoaranyosKerekites::EgeszParosra));
  return s;
}

void SzabKartonLap(const SzabKartonAdatok& a) {
  const Szemely& sz = a.szemely;
  const DOLGSZABtype& r = a.szab;
  const SzabKartonSzamok s = SzabKartonErtekek(a);
  FejlecIras();
  Ir(NyomtKod8 + "SZABADSÁGNYILVÁNTARTÁS" + NyomtKod9);
  Ir("");
  Ir("");
  Ir("A munkavállaló neve      : " + sz.nev);
  Ir("Azonosító száma          : " + std::to_string(sz.dolgozo.ssz));
  Ir("Munkahelye (irányítószám): " + sz.munka.mhnev + " (" + JobbraIgazit(sz.munka.mhirsz, 4) + ")");
  Ir("Beosztása  (FEOR)        : " + sz.munka.munkakor + " (" + JobbraIgazit(sz.munka.FEOR, 4) + ")");
  Ir("Munkaviszonyának kezdete : " + sz.jogviszony.belep + " belépés ideje: " + sz.jogviszony.belep);
  if (const std::string okt = Levag(sz.dolgozo.okt_azon); !okt.empty()) Ir("Oktatási azonosító       : " + okt);
  Ir("");
  Ir("Eltartott gyermekek      : " + std::to_string(s.K) + "  Gyermekekre tekintettel kieg.szabadság: " +
     Szam(s.gyermekKieg, 2));
  Ir(NyomtKod6);
  Ir(GyermekSor(r, 0));
  Ir("");
  Ir(GyermekSor(r, 2));
  Ir("");
  bool volt = false;
  // Writes a line only for a number other than 0 and notes that it did, so the blank line after
  // the three calls appears only when there is something to set apart.
  auto napok = [&](const std::string& szoveg, int32_t n) {
    if (n == 0) return;
    Ir(szoveg + std::to_string(n) + " nap");
    volt = true;
  };
  napok("Szabaságmegváltásként kifizetett napok száma: ", r.megvaltott);
  napok("Korábbi munkáltatónál kivett betegszabadság napok száma: ", r.hozBetsz);
  napok("Korábban kivett szabadság napok száma: ", r.kivettszab);
  if (volt) Ir("");
  EntitlementTabla(s, r);
}

void SzabKartonNyomt(const SzabKartonAdatok& a) {
  SzabKartonLap(a);
  Ir("");
  const std::string v(1, doboz::kFuggoleges);
  Ir(Vizszintes(8) + " " + Ev(0) + " " + Vizszintes(17) + " " + Ev(1) + " " + Vizszintes(15) + " " + Ev(2) + " " +
     Vizszintes(16) + " " + Ev(3) + " " + Vizszintes(8));
  Ir(Csoportok("  tól-ig    Fizetett Fiz. ", " tól-ig    Fizetett Fiz. "));
  Ir(Csoportok("                 T   nélk ", "                T   nélk "));
  Ir(Csoportok("            nap nap  nap  ", "           nap nap  nap  "));
  Ir(Vizszintes(104));
  const std::string ures(kTobbiCsoport, ' ');
  long long fizetett = 0, nelkul = 0;
  int sorok = 0;
  for (const KIESOMUNtype& k : a.kiesok) {
    // Other absences in kiesok are skipped here as well, so a caller need not filter them
    // beforehand.
    if (k.allapot != kFizetett && k.allapot != kFizetesNelkuli) continue;
    const int n = ElteltNapokSzab(k.kezd, k.vege);
    const int f = k.allapot == kFizetett ? n : 0;
    const int u = k.allapot == kFizetesNelkuli ? n : 0;
    fizetett += f;
    nelkul += u;
    // Characters 5 to 9 of a date are its month and day: "2015.03.02" gives "03.02". Both dates
    // must have at least five characters, since substr throws beyond the end. The row comes to 24
    // characters and is padded to the group's 26.
    const std::string sor = k.kezd.substr(5, 5) + "-" + k.vege.substr(5, 5) + " " + Szam(f, 3) + " " + Szam(0, 3) + " " + Szam(u, 4);
    Ir(Csoportok(BalraIgazit(sor, kElsoCsoport), ures));
    ++sorok;
  }
  // Short lists are filled up with empty rows to twelve; longer ones are printed in full.
  for (; sorok < kMinSorok; ++sorok) Ir(Csoportok(std::string(kElsoCsoport, ' '), ures));
  Ir(Vizszintes(104));
  std::string osszesen = "Összesen:   " + Szam(fizetett, 3) + " " + Szam(0, 3) + " " + Szam(nelkul, 4);
  // 14 blanks and 12 characters of figures make 26, a 25-wide group with its rule, so the zeros
  // stand under the columns of the three later years.
  for (int i = 1; i < kCsoportokSzama; ++i) osszesen += std::string(14, ' ') + Szam(0, 3) + " " + Szam(0, 3) + " " + Szam(0, 4);
  Ir(osszesen);
  UrlapLapVege();
}

void SzabKartonokIrasa(const std::vector<JVtype>& jogviszonyok, const std::function<void(const std::string&)>& figyelmeztet) {
  // The leave records are found like the master data, each read when its relationship comes; of
  // the absence runs only the leave the card prints is kept.
  TorzsKereso torzs(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")), FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  KulcsosFajl szabadsagok(EvFajl("DOLGSZAB.DTA"), DOLGSZABtype::kSize, EgeszMezoHelye<DOLGSZABtype>("ssz"));
  const auto kiesok =
      KiesoIdokJogviszonyonkent([](int32_t allapot) { return allapot == kFizetett || allapot == kFizetesNelkuli; });
  DOLGSZABtype szabadsag;
  for (const JVtype& jv : jogviszonyok) {
    const DOLGOZOKtype* d = torzs.Dolgozo(jv.ssz);
    if (!d) continue;
    // The entitlement is computed by the leave records' own rule, which reads the current person.
    DOLGOZOKrek = *d;
    JOGVISZrek = jv;
    // The first record of an employee counts.
    const uint8_t* sp = szabadsagok.Elso(jv.ssz);
    if (sp) szabadsag.FromBytes(sp);
    // The buffer is reused and still holds the previous employee when no record is found, so the
    // null pointer, not the buffer, tells that there is none.
    const DOLGSZABtype* szab = sp ? &szabadsag : nullptr;
    // The reminder is left out for jelleg 47 and 48 and for both kinds of entrepreneur. It stops
    // nothing: the card is printed without a leave record too.
    if (!szab && jv.jelleg != 47 && jv.jelleg != 48 && !EgyeniVallalkozo(jv.jelleg) && !TarsasVallalkozo(jv.jelleg))
      figyelmeztet("Figyelem! A dolgozóhoz (" + std::to_string(d->ssz) + ") még nincs tárolt szabadság adat!\n" +
                   "Lépjen be a törzsadatok menüben a Dolgozók adatai menüpontba, majd rögzítse az alap adatokat!");
    SzabKartonAdatok a;
    a.evesSzabadsag = EvesSzabadsag(szab);
    // Read from the global record after EvesSzabadsag has run, not from the local buffer; keep
    // these two lines in this order.
    a.szab = DOLGSZABrek;
    a.szemely = SzemelyErtek(*d, jv, torzs.Munka(jv, AdatEv + ".12.31"));
    // Without leave in the year kiesok stays empty, and the table prints with twelve empty rows
    // and zero totals.
    if (const auto k = kiesok.find({jv.ssz, jv.jvssz}); k != kiesok.end()) a.kiesok = k->second;
    SzabKartonNyomt(a);
  }
}

void TobbSzabKartonNyomtatas(const std::vector<JVtype>& jogviszonyok) {
  for (const char* f : {"DOLGOZOK.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"}) FileHelyire(EvFajl(f));
  HaviFajlokLetrehozasa();
  // The switch is shared with the landscape wage card, so it is set explicitly before this job
  // starts.
  elforgatas = false;
  NyomtatasKezdes();
  SzabKartonokIrasa(jogviszonyok, [](const std::string& s) { ui::ShowMessage(s); });
  NyomtatasVege();
  NyomtatasMutatas();
}
