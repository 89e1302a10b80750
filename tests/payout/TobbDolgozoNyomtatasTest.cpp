// Printouts and exports over several people take each person from the records they read, never
// from whichever employee, relationship or account the shared buffers held last: a stranger left
// in the buffers must not appear on any line, a transfer ban left there must not stop a payment,
// and the buffers come back untouched.
#include <gtest/gtest.h>

#include <sstream>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "payout/paylists/FizetesiListak.h"
#include "payout/transfers/BankExport.h"
#include "payout/transfers/UtalasOsszesito.h"
#include "payout/weekly/HetiElszamoloLap.h"
#include "payroll/AdatFajlok.h"
#include "tests/payout/UtalasAdatok.h"

using namespace utalas_teszt;

namespace {

class TobbDolgozoNyomtatasTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::PreviewClosesAtOnce();
    MunkaDatum = "2015.04.08";
    UTALfile.Assign(UtalFajl());
    DOLGBANKfile.Assign(EvFajl("DOLGBANK.DTA"));
    TARTKOTfile.Assign(CegFajl("TARTASIKOT.DTA"));
    TARTKOTMOZGfile.Assign(CegFajl("TARTKOTMOZG.DTA"));
    TKBAfile.Assign(CegFajl("TKBA2015.DTA"));

    Ceg c;
    c.Dolgozo(1, "Kovács");
    c.Dolgozo(2, "Szabó");
    c.dolgozok[0].adoazon = "8111111111";
    c.dolgozok[1].adoazon = "8222222222";
    c.munkak[0].munkakor = "könyvelő";
    c.munkak[1].munkakor = "raktáros";
    c.Ir();
    Honap(3, {Netto(1, 100000), Netto(2, 200000)});
    kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(1, "11111111-11111111-00000000", 0, 100),
                                                       Szamla(2, "22222222-22222222-00000000", 0, 100)});
    kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"),
                              {HetiTetel(1, "2015.03.06", 30000, 0, 30000), HetiTetel(2, "2015.03.06", 40000, 0, 40000)});

    // A third person nobody asked for, barred from transfers, in every buffer a report could read.
    DOLGOZOKrek = DOLGOZOKtype{};
    DOLGOZOKrek.ssz = 9;
    DOLGOZOKrek.vez_nev1 = "Idegen";
    DOLGOZOKrek.ker_nev1 = "Péter";
    DOLGOZOKrek.adoazon = "8999999999";
    JOGVISZrek = JVtype{};
    JOGVISZrek.ssz = 9;
    JOGVISZrek.jvssz = 1;
    JOGVISZrek.banktilt = true;
    JOGVMUNKrek = JVMtype{};
    JOGVMUNKrek.munkakor = "portás";
    DOLGBANKrek = DBtype{};
    DOLGBANKrek.ssz = 9;
    DOLGBANKrek.szla = "99999999-99999999-00000000";
  }

  void TearDown() override {
    // Whatever ran, the buffers still hold the stranger.
    EXPECT_EQ(DOLGOZOKrek.vez_nev1, "Idegen");
    EXPECT_EQ(JOGVISZrek.ssz, 9);
    EXPECT_EQ(JOGVMUNKrek.munkakor, "portás");
    EXPECT_EQ(DOLGBANKrek.ssz, 9);
    kit::TestEnv::TearDown();
  }

  static FizetesiListaOpciok Opc() {
    FizetesiListaOpciok o;
    o.honap = 3;
    o.honapNev = "Március";
    o.datum = "2015.04.08";
    o.reszletes = false;
    return o;
  }

  static std::string Nyomtatas() { return kit::PrintFileText(NyomtatFajlNev()); }

  // The printed line naming `nev`; empty when there is none.
  static std::string Sor(const std::string& szoveg, const std::string& nev) {
    std::istringstream be(szoveg);
    for (std::string s; std::getline(be, s);)
      if (s.find(nev) != std::string::npos) return s;
    return {};
  }

  static void NincsIdegen(const std::string& szoveg) {
    EXPECT_EQ(szoveg.find("Idegen"), std::string::npos) << szoveg;
    EXPECT_EQ(szoveg.find("8999999999"), std::string::npos) << szoveg;
    EXPECT_EQ(szoveg.find("portás"), std::string::npos) << szoveg;
  }
};

TEST_F(TobbDolgozoNyomtatasTest, PayRegisterNamesAndPaysEachPerson) {
  Berjegyzek(Opc());
  const std::string t = Nyomtatas();
  NincsIdegen(t);
  // Each one's whole net pay goes to the bank: the ban of the stranger's relationship stops nothing.
  EXPECT_NE(Sor(t, "Kovács Anna").find("100'000"), std::string::npos) << t;
  EXPECT_NE(Sor(t, "Szabó Anna").find("200'000"), std::string::npos) << t;
}

TEST_F(TobbDolgozoNyomtatasTest, SignatureSheetsShowEachPersonsTaxNumberAndJob) {
  AlairoIv(Opc());
  std::string t = Nyomtatas();
  NincsIdegen(t);
  EXPECT_NE(Sor(t, "Kovács Anna").find("könyvelő             8111111111"), std::string::npos) << t;
  EXPECT_NE(Sor(t, "Szabó Anna").find("raktáros             8222222222"), std::string::npos) << t;

  HetiAlairoIv("2015.03.06", "");
  t = Nyomtatas();
  NincsIdegen(t);
  EXPECT_NE(Sor(t, "Kovács Anna").find("8111111111"), std::string::npos) << t;
  EXPECT_NE(Sor(t, "Szabó Anna").find("8222222222"), std::string::npos) << t;
}

TEST_F(TobbDolgozoNyomtatasTest, WeeklySettlementSheetsOfSeveralPeople) {
  Ceg c;  // only the relationships are needed to pick the sheets
  c.Dolgozo(1, "Kovács");
  c.Dolgozo(2, "Szabó");
  KijeloltekElszamoloLapjai("2015.03.06", "", c.jogviszonyok, {});
  const std::string t = Nyomtatas();
  NincsIdegen(t);
  const auto kovacs = t.find("Munkavállaló neve    : Kovács Anna");
  const auto szabo = t.find("Munkavállaló neve    : Szabó Anna");
  ASSERT_NE(kovacs, std::string::npos) << t;
  ASSERT_NE(szabo, std::string::npos) << t;
  EXPECT_LT(t.find("8111111111", kovacs), szabo);
  EXPECT_NE(t.find("Munkaköre            :  raktáros", szabo), std::string::npos) << t;
}

TEST_F(TobbDolgozoNyomtatasTest, TransferExportsNameEachPerson) {
  NyomtatasKezdes();
  std::vector<std::string> kimaradt;
  const auto lista = HetiAtutalasiLista("2015.03.01", "2015.03.31", {}, &kimaradt);
  NyomtatasVege();
  EXPECT_TRUE(kimaradt.empty());
  ASSERT_EQ(lista.size(), 4u);
  EXPECT_EQ(lista[1], "Kovács Anna\t11111111-11111111-00000000\t000000030000");
  EXPECT_EQ(lista[2], "Szabó Anna\t22222222-22222222-00000000\t000000040000");
  NincsIdegen(Nyomtatas());

  UtalasOsszesitoOpciok o;
  o.honap = 3;
  o.csakLakossagi = true;
  const UtalasOsszesito u = UtalasOsszesitoSzamitas(o);
  ASSERT_EQ(u.lakossagi.size(), 2u);
  EXPECT_EQ(u.lakossagi[0].nev, "Kovács Anna");
  EXPECT_EQ(u.lakossagi[0].osszeg, 100000);
  EXPECT_EQ(u.lakossagi[1].nev, "Szabó Anna");
  EXPECT_EQ(u.lakossagi[1].osszeg, 200000);
  EXPECT_TRUE(u.ervenyesSzamlaNelkul.empty());
}

}  // namespace
