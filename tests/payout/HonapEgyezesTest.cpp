// One month of a small company paid out through every printout and file that shows its money:
// the payslips, the pay register, the cash denomination list, the transfer summary, the bank
// file, the posting and the settlement of weekly payments must agree to the forint, so no
// employee is paid twice or short: with a weekly advance taken back, a relationship split over
// two work numbers whose codes share a prefix, and a garnishment typed above its remaining debt.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "core/files/Rekordok.h"
#include "core/print/NyomtUnit.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "payout/AdatFajlok.h"
#include "payout/paylists/FizetesiListak.h"
#include "payout/paylists/HetiElszamolas.h"
#include "payout/posting/KontirMotor.h"
#include "payout/transfers/TBankExpForm.h"
#include "payout/transfers/UtalasOsszesito.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/payslips/Berlap.h"
#include "platform/Os.h"
#include "tests/payout/UtalasAdatok.h"
#include "ui/Headless.h"

namespace h = ui::headless;
using namespace utalas_teszt;

namespace {

// The last number of a printed line ("197'309.00 Ft", "  84000"), separators dropped.
double UtolsoSzam(const std::string& sor) {
  std::string s = sor;
  if (const size_t ft = s.rfind(" Ft"); ft != std::string::npos) s = s.substr(0, ft);
  const size_t vege = s.find_last_of("0123456789");
  if (vege == std::string::npos) return 0;
  size_t eleje = vege;
  while (eleje > 0 && (std::isdigit(static_cast<unsigned char>(s[eleje - 1])) || s[eleje - 1] == '\'' ||
                       s[eleje - 1] == ','))
    --eleje;
  // Thousands are grouped with an apostrophe; the payslips' decimals follow a comma.
  std::string szam;
  for (char c : s.substr(eleje, vege - eleje + 1))
    if (std::isdigit(static_cast<unsigned char>(c))) szam += c;
    else if (c == ',') szam += '.';
  return std::stod(szam);
}

std::vector<std::string> Sorai(const std::string& t) {
  std::vector<std::string> v;
  std::istringstream be(t);
  for (std::string s; std::getline(be, s);) v.push_back(s);
  return v;
}

// The register's amounts after the name column.
std::vector<double> RegiszterOszlopok(const std::string& sor) {
  std::istringstream be(sor.substr(sor.find_first_of("0123456789-", 30)));
  std::vector<double> v;
  for (std::string s; be >> s;) {
    std::string d;
    for (char c : s)
      if (c != '\'') d += c;
    v.push_back(std::stod(d));
  }
  return v;
}

class HonapEgyezesTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::PreviewClosesAtOnce();
    MunkaDatum = "2015.04.08";
    PELTArek.nev = "Próba Kft.";
    PELTArek.adosz = "12345678-2-41";
    UTALfile.Assign(UtalFajl());
    Ceg c;
    c.Dolgozo(1, "Kovács");
    c.Dolgozo(2, "Nagy");
    c.Dolgozo(3, "Szabó");
    c.Ir();
    // Kovács: net 197,309, of which a weekly advance of 30,000 paid in cash on 13 March is taken
    //   back ("900129"); the 167,309 left goes over two accounts, 60 % then 40 %.
    // Nagy: net 250,000, of which 20,000 of "18031" travel items paid apart from the wage;
    //   accounts 100 % then a fixed 50,000; split 70 % to work number "A12", 30 % to "A1".
    // Szabó: net 150,000 less a garnishment; 30 % to the bank, the rest in cash. The operator
    //   typed 30,000 for a garnishment with 20,000 of debt left: the calculation takes 20,000.
    EvesParameterek2015();
    TKtype t;
    t.ssz = 3;
    t.hatsz = "V.123/2015";
    t.kedvn = "Gyámhivatal";
    t.banksz = "10032000-01234527-00000000";
    t.aktiv = true;
    t.ossz = 100000;
    t.hatra = 20000;
    t.hmin = 30000;
    kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {t});
    SzamfejtesKornyezet k;
    SzkriptesKerdes kerdes;
    kerdes.ertekek = {std::string("30000")};
    k.kerdes = &kerdes;
    k.honap = 3;
    k.jogviszony.ssz = 3;
    k.jogviszony.jvssz = 1;
    k.eredmeny = Netto(3, 150000);
    TartasiKotelezettseg(k);
    BJtype szabo = k.eredmeny;
    letiltas = szabo.egyeble;
    for (TKMtype& m : k.mozgasok) m.hanyadik = 1;
    kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), k.mozgasok);

    BJtype kovacs = Netto(1, 197309);
    kovacs.egyeble = 30000;
    Honap(3, {kovacs, Netto(2, 250000), szabo},
          {Tetel(2, "18031", 20000), Tetel(1, "900129", 30000), Tetel(2, "1101", 260000)});
    kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"),
                              {Szamla(1, "11773016-01234527-00000000", 0, 60), Szamla(1, "11600006-00000040-44556677", 0, 40),
                               Szamla(2, "10400078-50505050-00000000", 0, 100), Szamla(2, "10400078-60606080-00000000", 50000, 0),
                               Szamla(3, "11773016-77777777-00000000", 0, 30)});
    HBtype eloleg = HetiTetel(1, "2015.03.13", 30000, 0, 0);
    eloleg.visszavont = 30000;
    eloleg.vvdatum = "2015.04.08";
    kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {eloleg});
    MSZHtype a12, a1;
    a12.ssz = a1.ssz = 2;
    a12.jvssz = a1.jvssz = 1;
    a12.kod = "A12";
    a12.arany = 70;
    a1.kod = "A1";
    a1.arany = 30;
    kit::WriteRecords<MSZHtype>(MSZHFajl(3), {a12, a1});
  }

  double letiltas = 0;

  static FizetesiListaOpciok Opc() {
    FizetesiListaOpciok o;
    o.honap = 3;
    o.honapNev = "Március";
    o.datum = "2015.04.08";
    o.reszletes = false;
    return o;
  }
  static std::string Nyomtatas() { return kit::PrintFileText(NyomtatFajlNev()); }
  static std::string Sor(const std::string& t, const std::string& resz) {
    for (const std::string& s : Sorai(t))
      if (s.find(resz) != std::string::npos) return s;
    ADD_FAILURE() << "nincs sor: " << resz << "\n" << t;
    return "";
  }
};

TEST_F(HonapEgyezesTest, EveryPrintoutOfTheMonthAgreesToTheForint) {
  // Worked out by hand. Kovács: 197,309 - 30,000 of the advance = 167,309; 60 % of it is
  // 100,385.4 -> 100,385, the 40 % account takes the rest, 66,924. Nagy: 250,000 - 20,000 paid
  // apart = 230,000 may go to a bank, all of it to the 100 % account; the fixed account finds
  // nothing left. Szabó: the garnishment is the debt, 20,000; 30 % of 130,000 = 39,000, cash 91,000.
  ASSERT_EQ(letiltas, 20000);
  struct Elvart {
    const char* nev;
    double bank, keszpenz;
  } const elvart[] = {{"Kovács Anna", 167309, 0}, {"Nagy Anna", 230000, 0}, {"Szabó Anna", 39000, 91000}};
  const double bankOsszesen = 167309 + 230000 + 39000, keszpenzOsszesen = 91000;

  // The payslips: the transfers listed and the net payable at the end.
  const auto eredmenyek = kit::ReadRecords<BJtype>(BERJutvonal(3));
  ASSERT_EQ(eredmenyek.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    for (int nyelv : {1, 2}) {
      SCOPED_TRACE(std::string(elvart[i].nev) + (nyelv == 1 ? " bérlap" : " Lohnjournal"));
      NyomtatasKezdes();
      BerszamfejtoLap(RogzitettBerlap(3, eredmenyek[i]), nyelv);
      NyomtatasVege();
      const std::string t = Nyomtatas();
      double utalas = 0;
      for (const std::string& s : Sorai(t))
        if (s.find("Utalás bankszámlára (") != std::string::npos || s.find("Referenz auf ein Bankkonto (") != std::string::npos)
          utalas += UtolsoSzam(s);
      EXPECT_EQ(utalas, elvart[i].bank) << t;
      EXPECT_EQ(UtolsoSzam(Sor(t, nyelv == 1 ? "Nettó kifizetendő összesen:" : "Total netto :")), elvart[i].keszpenz) << t;
    }
  }

  // The pay register: "Utalás" and "Kifizetendő" of each line and of the totals.
  Berjegyzek(Opc());
  const std::string regiszter = Nyomtatas();
  for (const auto& e : elvart) {
    SCOPED_TRACE(std::string(e.nev) + " bérjegyzék");
    const auto o = RegiszterOszlopok(Sor(regiszter, e.nev));
    ASSERT_GE(o.size(), 12u) << regiszter;
    EXPECT_EQ(o[10], e.bank) << regiszter;
    EXPECT_EQ(o[11], e.keszpenz) << regiszter;
  }
  const auto ossz = RegiszterOszlopok(Sor(regiszter, "Összesen:"));
  ASSERT_GE(ossz.size(), 12u) << regiszter;
  EXPECT_EQ(ossz[10], bankOsszesen) << "bérjegyzék Utalás összesen\n" << regiszter;
  EXPECT_EQ(ossz[11], keszpenzOsszesen) << "bérjegyzék Kifizetendő összesen\n" << regiszter;

  // The cash denomination list: only Szabó is paid at the desk.
  h::QueueCancel();
  Cimletjegyzek(Opc());
  const std::string cimlet = Nyomtatas();
  EXPECT_EQ(cimlet.find("Kovács"), std::string::npos) << cimlet;
  EXPECT_EQ(cimlet.find("Nagy"), std::string::npos) << cimlet;
  EXPECT_EQ(UtolsoSzam(Sor(cimlet, "Összesen  ")), keszpenzOsszesen) << "címletjegyzék Kifizetés\n" << cimlet;

  // The pay register by work number: Nagy's two shares add up to his transfer, "A1" taking its
  // own 30 % only.
  double nagyBank = 0;
  for (const char* msz : {"A12", "A1"}) {
    FizetesiListaOpciok o = Opc();
    o.munkaszam = msz;
    Berjegyzek(o);
    const auto m = RegiszterOszlopok(Sor(Nyomtatas(), "Nagy Anna"));
    ASSERT_GE(m.size(), 12u);
    EXPECT_EQ(m[10], std::string(msz) == "A12" ? 161000 : 69000) << msz;
    nagyBank += m[10];
  }
  EXPECT_EQ(nagyBank, 230000) << "bérjegyzék munkaszámonként";

  // The transfer summary's employee transfers.
  UtalasOsszesitoOpciok u;
  u.honap = 3;
  const UtalasOsszesito osszesito = UtalasOsszesitoSzamitas(u);
  double kovacs = 0;
  for (const auto& t : osszesito.lakossagi)
    if (t.ssz == 1) kovacs += t.osszeg;
  EXPECT_EQ(kovacs, 167309) << "utalás összesítő, Kovács";
  EXPECT_EQ(osszesito.lakossagiOsszesen, bankOsszesen) << "utalás összesítő";
  // The garnishment goes to its beneficiary as the pay lost it.
  EXPECT_EQ(osszesito.letiltasOsszesen, letiltas) << "utalás összesítő, letiltás";
  double nagyUtalas = 0;
  for (const char* msz : {"A12", "A1"}) {
    UtalasOsszesitoOpciok um = u;
    um.munkaszam = msz;
    nagyUtalas += UtalasOsszesitoSzamitas(um).lakossagiOsszesen;
  }
  EXPECT_EQ(nagyUtalas, 230000) << "utalás összesítő munkaszámonként";

  // The bank file of the month: four items (the fixed account found nothing left), totalling what
  // the register transfers.
  const std::string mappa = RovidMappa() + "/IMPORT";
  auto& f = ui::Ablak<TBankExpForm>();
  f.melyik = 1;
  f.RBnormal.Checked = true;
  h::QueueNo();
  kit::WriteText(CegFajl("utal_bsz.dta"), "11773016-11111018-00000000\r\n");
  kit::Drive<TBankExpForm>([&](TBankExpForm& w) {
    h::Select(w.CBbank, 1);
    h::Fill(w.EUtvonal, mappa);
    h::Select(w.CBhonap, 3);
    h::Click(w.RendbenGomb);
    h::Click(w.BezarasGomb);
  });
  const std::string b = kit::ReadText(mappa + "/b_export.txt");
  const size_t zaro = b.rfind("\r\n03");
  ASSERT_NE(zaro, std::string::npos) << b;
  EXPECT_EQ(b.substr(zaro + 2, 8), "03000004") << "bankfájl tételszám";
  EXPECT_EQ(std::stod(b.substr(zaro + 10, 16)), bankOsszesen) << "bankfájl záró rekord összege";

  // The posting's bank line, on the company's rules as the company opening copies them.
  KONTtype szabaly;
  szabaly.kod = "BANK    ";
  szabaly.tartozik = "471";
  szabaly.kovetel = "384";
  kit::WriteRecords<KONTtype>(Utvonal(kKONTfajl), {szabaly});
  KontirMasolatokFrissitese(3);
  KontirTablaEpites(3, "", "", true, false);
  double bank = 0;
  for (const KONTSORtype& s : MunkaSorok())
    if (s.kod == "BANK    ") bank += s.osszeg;
  EXPECT_EQ(bank, bankOsszesen) << "kontírozás BANK sor";
  double tkot = 0;
  for (const KONTSORtype& s : MunkaSorok())
    if (s.kod == "TKOT    ") tkot += s.osszeg;
  EXPECT_EQ(tkot, letiltas) << "kontírozás TKOT sor";
  // Posted work number by work number: Nagy's wage and transfer reach the ledger once.
  double ber = 0, nagyKontir = 0;
  for (const char* msz : {"A12", "A1"}) {
    KontirTablaEpites(3, "", msz, true, false);
    for (const KONTSORtype& s : MunkaSorok()) {
      if (s.kod == "BANK    ") nagyKontir += s.osszeg;
      if (s.kod == "1101    ") ber += s.osszeg;
    }
  }
  EXPECT_EQ(nagyKontir, 230000) << "kontírozás munkaszámonként, BANK";
  EXPECT_EQ(ber, 260000) << "kontírozás munkaszámonként, alapbér";

  // The pay register's garnishment column and the payslip's garnishment lines: the same 20,000.
  Berjegyzek(Opc());
  EXPECT_EQ(RegiszterOszlopok(Sor(Nyomtatas(), "Összesen:")).at(9), letiltas) << "bérjegyzék Letiltás";
  double berlapLetiltas = 0;
  for (const LetiltasSor& l : BerlapLetiltasok(RogzitettBerlap(3, eredmenyek[2]))) berlapLetiltas += l.mozgas.osszeg;
  EXPECT_EQ(berlapLetiltas, letiltas) << "bérlap letiltás";

  // The settlement of weekly payments: Kovács's advance was paid in cash during the month, so the
  // month end pays his transfers alone, and nothing twice.
  ElszNyomt(3, "", ElszFeltolt(3));
  const std::string heti = Nyomtatas();
  const std::string kovacsSor = Sor(heti, "  Hóközi kifizetés:");
  EXPECT_EQ(kovacsSor, "  Hóközi kifizetés:  30'000 Hóközi utalás:       0 Hóvégi kifizetés:       0 Hóvégi utalás: 167'309")
      << heti;
  EXPECT_EQ(UtolsoSzam(kovacsSor), elvart[0].bank + elvart[0].keszpenz);
  // The month end pays what the register pays: its transfers and its cash (91,000); Nagy's
  // 20,000 paid apart from the wage is neither, and the garnishment stands on its own line.
  for (const std::string& sor : Sorai(heti)) {
    if (sor.starts_with("Hóközi kifizetés:")) {
      EXPECT_EQ(sor, "Hóközi kifizetés:  30'000  Hóközi utalás:       0   Hóvégi kifizetés:  91'000  Hóvégi utalás: "
                     "436'309");
      EXPECT_EQ(UtolsoSzam(sor), bankOsszesen) << "elszámolás, hóvégi utalás összesen\n" << heti;
    }
    if (sor.starts_with("Letiltás:")) { EXPECT_EQ(UtolsoSzam(sor), letiltas) << "elszámolás, letiltás összesen"; }
  }
  EXPECT_EQ(keszpenzOsszesen, 91000);
}

}  // namespace
