#include <gtest/gtest.h>

#include "Bevallas1508Kit.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"
#include "payroll/domain/BerEredmeny.h"
#include "platform/Encoding.h"
namespace {

// The March return of a small company: a full-time clerk with a sick week, a cafeteria item and
// a practical-training trainer's line; a part-time worker on half the minimum wage who leaves on
// the 20th and has a second, occasional relationship.
class Golden1508 : public Bevallas1508 {
 protected:
  void Ceg() {
    abev.csalgazd = "12-34567-8";
    abev.lev_irsz = "1111";
    abev.lev_varos = "Budapest";
    abev.lev_jell = 9;
    abev.lev_hazsz = "123";

    DOLGOZOKtype nagy = Dolgozo(1, "Nagy", "Éva");
    nagy.neme = 2;
    nagy.vez_nev3 = "Fehér";
    DOLGOZOKtype kovacs = Dolgozo(2, "Kovács", "Péter");
    kovacs.titulus1 = "dr.";
    dolgozok = {nagy, kovacs};
    DOLGSZABtype sz;
    sz.ssz = 1;
    sz.megoszt = 1;
    szabadsagok = {sz};

    JVtype& jv1 = Jogviszony(1, 1, 0, "0-20-150101-001");
    jv1.csalkedv = 1;
    JVtype& jv2 = Jogviszony(2, 1, 2, "0-20-140901-001");
    jv2.belep = "2014.09.01";
    jv2.kilep = "2015.03.20";
    JVMtype& m2 = Munka(2, 1);
    m2.FEOR = "9112    ";
    m2.mido = 2;
    m2.napiora = 4;
    m2.hetiora = 20;
    JVtype& jv3 = Jogviszony(2, 2, 4, "0-40-150301-002");
    jv3.belep = "2015.03.01";
    JVMtype& m3 = Munka(2, 2);
    m3.mido = 3;

    BJtype r1 = Eredmeny(1, 1, 300000);
    r1.EgyebSzochoKedv = 27000;  // "4405": 27 % of its ceiling, 100,000
    r1.Szakk = 3000;             // which it leaves out of the contribution: 1.5 % of 200,000
    r1.anyugdd = 300000;
    r1.euszolg = 0;
    r1.csalkedv = 10000;
    r1.CafjSZJA = 1904;
    r1.CafjEHO27 = 3213;
    BJtype r2 = Eredmeny(2, 1, 52500);
    BJtype r3 = Eredmeny(2, 2, 20000);
    eredmenyek = {r1, r2, r3};
    JRtype jutalom = Tetel(1, 1, "8501", 10000);
    JRtype gyakorlat = Tetel(1, 1, "4405", 27000, 150000);
    tetelek = {Tetel(1, 1, "1101", 300000), jutalom, gyakorlat, Tetel(2, 1, "1101", 52500),
               Tetel(2, 2, "1201", 20000)};

    HMIDtype h1;
    h1.ssz = 1;
    h1.jvssz = 1;
    h1.JVMssz = 1;
    h1.hanyadik = 1;
    NapokRacsba(h1, 2015, 3, naptipus::Ledolgozott);
    for (int nap = 9; nap <= 13; ++nap) h1.tipus[static_cast<size_t>(NapCellaIndex(h1, nap))] = naptipus::Tappenz;
    NapTipusSzamlalas(h1);
    HMIDtype h2 = h1;
    h2.ssz = 2;
    NapokRacsba(h2, 2015, 3, naptipus::Ledolgozott);
    for (int nap = 21; nap <= 31; ++nap) h2.tipus[static_cast<size_t>(NapCellaIndex(h2, nap))] = naptipus::NemJogviszony;
    NapTipusSzamlalas(h2);
    munkaidok = {{3, {h1, h2}}};
  }

  void Hasonlit(const std::string& kapott, const std::string& nev) {
    EXPECT_TRUE(kit::MatchesGolden(kapott, "taxexport/data/1508/" + nev));
  }
};

TEST_F(Golden1508, MarchOfASmallCompany) {
  Ceg();
  Export();
  for (const char* nev : {"IMP1508A_marcius.IMP", "I1508M0001.IMP", "I1508M0002.IMP", "IMPLIST_marcius.TXT",
                          "hozzaadas_lista.txt"})
    Hasonlit(Fajl(nev), nev);
  // The service-time list, as text the way the preview shows it.
  Hasonlit(platform::Cp1250ToUtf8(kit::PrintFileText(NyomtatFajlNev())), "szolgalati_ido_lista.txt");
  EXPECT_EQ(k.Lista1, (std::vector<std::string>{"ÁNYK konfiguráció beolvasása", "Exportálva: IMP1508A_marcius.IMP",
                                                "1508A export elkészült: Minta Kft. 3. hónap",
                                                "Exportálva: I1508M0001.IMP", "1508M export elkészült: Nagy Éva",
                                                "Exportálva: I1508M0002.IMP",
                                                "1508M export elkészült: dr. Kovács Péter"}));
}

}  // namespace#include "kit/Golden.h"

