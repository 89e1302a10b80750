// The bank export window driven as the operator does: its settings files, the monthly, the
// selective and the weekly export, and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

#include "core/files/CompanyLock.h"
#include "core/files/IoError.h"
#include "core/files/Rekordok.h"
#include "core/print/NyomtUnit.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Children.h"
#include "kit/Naplo.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "masterdata/bankaccounts/BankszamlaAdatok.h"
#include "payout/transfers/BankExport.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "payout/transfers/MitHovaUtaljak.h"
#include "payout/transfers/TBankExpForm.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/results/Eredmenyek.h"
#include "platform/Os.h"
#include "tests/payout/UtalasAdatok.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace h = ui::headless;
using namespace utalas_teszt;

namespace {

std::string B(int n) { return std::string(static_cast<size_t>(n), ' '); }

// An account that takes the whole net pay.
DBtype Szamla(int32_t ssz, const std::string& szla) { return utalas_teszt::Szamla(ssz, szla, 0, 100); }

HBtype Heti(int32_t ssz, const std::string& datum, double utalva) {
  HBtype t;
  t.ssz = ssz;
  t.jvssz = 1;
  t.sorszam = 1;
  t.datum = datum;
  t.vvdatum = UresDatum;
  t.elszam = utalva + 5000;
  t.utalva = utalva;
  return t;
}

// The last line of the question about items an earlier batch sent.
const std::string kMitKuldjek = "Mit küldjek el? Különbözetet: csak ami a korábbi feladáson felül még jár; Egészet: a teljes összeget újra; Nem: kimaradnak ebből a feladásból";
const char* const kNincsMitKuldeni =
    "Nincs mit elküldeni a bankba: a feladásban egy tétel sincs, ezért fájl sem készült.";
const char* const kMindElkuldve = "Nincs mit elküldeni a bankba: a feladás minden tételét egy korábbi feladás már "
                                  "tartalmazza, ezért fájl sem készült.";
const char* const kKovacs = "11773016-01234527-00000000";
const char* const kKuldo = "11773016-11111018-00000000";
const char* const kNagy = "10400078-50505050-        ";

class BankExportTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::PreviewClosesAtOnce();
    UTALfile.Assign(UtalFajl());
    MunkaDatum = "2015.03.10";
    PELTArek.adosz = "12345678-2-41";
    PELTArek.nev = "Minta Kft.";
    Ceg c;
    c.Dolgozo(1, "Kovács");
    c.Dolgozo(2, "Nagy");
    c.Ir();
    Honap(2, {Netto(1, 250000), Netto(2, 180000)});
    kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(1, kKovacs), Szamla(2, kNagy)});
    mappa = RovidMappa() + "/IMPORT";
  }
  // The window as the menu opens it, with the output folder and format chosen.
  void Megnyit(int melyik, int bank, std::function<void(TBankExpForm&)> script) {
    // A bank refuses a file sent from no account: the company's own is set up first.
    if (!kit::Exists(CegFajl("utal_bsz.dta"))) kit::WriteText(CegFajl("utal_bsz.dta"), std::string(kKuldo) + "\r\n");
    auto& f = ui::Ablak<TBankExpForm>();
    f.melyik = melyik;
    f.RBnormal.Checked = true;
    f.RBszelektiv.Checked = false;
    kit::Drive<TBankExpForm>([&](TBankExpForm& w) {
      h::Select(w.CBbank, bank);
      h::Fill(w.EUtvonal, mappa);
      script(w);
      h::Click(w.BezarasGomb);
    });
  }
  // The weekly export's script: the range typed, then "Rendben".
  static std::function<void(TBankExpForm&)> HetiIdoszak(const char* kezd, const char* vege) {
    return [=](TBankExpForm& f) {
      h::Fill(f.EKezd, kezd);
      h::Fill(f.EVege, vege);
      h::Click(f.RendbenGomb);
    };
  }
  // How the question names one earlier sending of an item: its date, the batch's time (the clock
  // fixed at 2015.03.10 09:30) and file.
  std::string Feladva(const char* datum, const char* fajl) const {
    return std::string("(") + datum + ", feladva 2015.03.10 09:30, " + mappa + "/" + fajl + ")";
  }
  // Kovács's weekly advance of 14,000 by bank (5,000 more in cash) sent in the batch c01.dat on
  // 2015.03.10, the week's range 2015.03.01 to 2015.03.10; the item as stored.
  HBtype ElkuldottHetiEloleg() {
    kit::FixToday(2015, 3, 10, 9, 30);
    const HBtype kovacs = Heti(1, "2015.03.06", 14000);
    kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {kovacs});
    h::Reset();
    h::QueueNo();
    Megnyit(2, 1, HetiIdoszak("2015.03.01", "2015.03.10"));
    return kovacs;
  }
  std::vector<std::string> Tetelek() {
    std::vector<std::string> r;
    for (const std::string& s : SzovegSorai(kit::ReadText(mappa + "/b_export.txt")))
      if (s.starts_with("02")) r.push_back(s);
    return r;
  }
  std::string mappa;
};

// What the window said and asked, for a failure's report.
std::string Naplo() {
  std::string s;
  for (const auto& l : h::Log()) s += "[" + l.text + "]\n";
  return s;
}

TEST_F(BankExportTest, ActivationProposesThePreviousMonthAndCreatesTheSettings) {
  // A user's home of a real machine, short enough for the stored folder's 64 characters wherever
  // the temporary folder lies.
  home = RovidMappa() + "/home";
  ASSERT_EQ(platform::os::MakeDir(home), 0);
  ::setenv("HOME", home.c_str(), 1);
  struct Eset {
    const char* datum;
    int honap;
  } esetek[] = {{"2015.01.15", 12}, {"2015.07.01", 6}, {"2015.03.10", 2}};
  for (const Eset& e : esetek) {
    MunkaDatum = e.datum;
    kit::Drive<TBankExpForm>([&](TBankExpForm& f) {
      EXPECT_EQ(f.CBhonap.ItemIndex, e.honap) << e.datum;
      h::Click(f.BezarasGomb);
    });
  }
  EXPECT_EQ(kit::ReadText(CegFajl("utal_bsz.dta")), "00000000-00000000-00000000\r\n");
  const auto k = kit::ReadRecords<UTALDTtype>(CegFajl("utalasdt.dta"));
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0].formatum, 1);
  // The proposed folder is one of this computer, in the user's home, and made at once.
  EXPECT_EQ(k[0].utvonal, home + "/import/");
  EXPECT_TRUE(kit::Exists(home + "/import"));
  EXPECT_EQ(kit::FileLength(CegFajl("utalasdt.dta")), 72);

  auto& f = ui::Ablak<TBankExpForm>();
  f.melyik = 2;
  MunkaDatum = "2015.03.10";
  kit::Drive<TBankExpForm>([](TBankExpForm& w) {
    EXPECT_EQ(w.Caption, "Heti előleg feladása bankprogram felé");
    EXPECT_TRUE(w.EKezd.Enabled);
    EXPECT_EQ(w.EVege.Text, "2015.03.10");
    EXPECT_FALSE(w.CBhonap.Enabled);
    h::Click(w.BezarasGomb);
  });
  f.melyik = 1;
  f.RBnormal.Checked = true;
  kit::Drive<TBankExpForm>([](TBankExpForm& w) {
    EXPECT_EQ(w.Caption, "Havi adatok feladása bankprogram felé");
    EXPECT_FALSE(w.EKezd.Enabled);
    EXPECT_TRUE(w.CBlakossagi.Checked);
    EXPECT_FALSE(w.CBjarulek.Checked || w.CBtartkot.Checked || w.CBkilepettis.Checked);
    EXPECT_FALSE(w.Lista.Enabled);
    h::Click(w.RBszelektiv);
    EXPECT_TRUE(w.Lista.Enabled && w.LakossagiBetoltesGomb.Enabled);
    EXPECT_FALSE(w.CBlakossagi.Enabled);
    h::Click(w.BezarasGomb);
  });
}

TEST_F(BankExportTest, SiteIdentifierAndSenderAccountAreKept) {
  kit::Drive<TBankExpForm>([](TBankExpForm& f) {
    h::Fill(f.ETazon, "AB");
    h::Click(f.EKuldes);
    EXPECT_TRUE(h::WasShown("Hibás telephely azonosító! 3 karakteren kell megadni!"));
    EXPECT_EQ(f.ETazon.Text, "");
    h::Fill(f.ETazon, "0ab");
    h::Click(f.EKuldes);
    f.Eszlaszam.SetFocus();
    f.Eszlaszam.Text = "11773016-11111018-        ";
    h::Click(f.EKuldes);
    h::Click(f.BezarasGomb);
  });
  EXPECT_EQ(kit::ReadText(CegFajl("bank_exp_tazon.txt")), "0AB\r\n");
  EXPECT_EQ(kit::ReadText(CegFajl("utal_bsz.dta")), "11773016-11111018-        \r\n");
  kit::Drive<TBankExpForm>([](TBankExpForm& f) {
    EXPECT_EQ(f.ETazon.Text, "0AB");
    EXPECT_EQ(f.Eszlaszam.Text, "11773016-11111018-        ");
    h::Click(f.BezarasGomb);
  });
}

// A file the bank export decides by that cannot be looked at is no file missing: the sender
// account is not set back to zeros, and an earlier export's number is not taken again for a
// new one written over it.
TEST_F(BankExportTest, AFileThatCannotBeLookedAtIsNoFileMissing) {
  kit::WriteText(CegFajl("utal_bsz.dta"), "11773016-11111018-        \r\n");
  {
    kit::LookFails nincsValasz(CegFajl("utal_bsz.dta"));
    EXPECT_THROW(KuldoSzamlaBetoltes(), IoError);
  }
  EXPECT_EQ(kit::ReadText(CegFajl("utal_bsz.dta")), "11773016-11111018-        \r\n");
  ASSERT_EQ(platform::os::MakeDir(mappa), 0);
  kit::WriteText(mappa + "/c01.dat", "fej\r\n");
  kit::WriteText(mappa + "/t01.dat", "tetel\r\n");
  for (const char* nev : {"/c01.dat", "/t01.dat"}) {
    SCOPED_TRACE(nev);
    kit::LookFails nincsValasz(mappa + nev);
    EXPECT_THROW(KovetkezoFeladasSzam(mappa), IoError);
    EXPECT_THROW(FelbemaradtFeladasok(mappa), IoError);
  }
  EXPECT_EQ(KovetkezoFeladasSzam(mappa), 2);
}

TEST_F(BankExportTest, MonthlyExportInTheRaiffeisenFormat) {
  kit::WriteText(CegFajl("bank_exp_tazon.txt"), "0AB\r\n");
  h::QueueNo();
  Megnyit(1, 4, [](TBankExpForm& f) {
    h::Select(f.CBhonap, 2);
    h::Click(f.RendbenGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
  EXPECT_TRUE(h::WasShown("Az export elkészült. Adatfájl: \"" + mappa + "/b_export.txt\" Megjelenítsem?"));
  {
    const auto sorok = kit::NaploSorok();
    const std::string bejegyzes = "Banki feladás: " + mappa + "/c01.dat";
    EXPECT_TRUE(std::any_of(sorok.begin(), sorok.end(),
                            [&](const std::string& s) { return s.find(bejegyzes) != std::string::npos; }))
        << "the write is logged";
  }
  const std::string b = kit::ReadText(mappa + "/b_export.txt");
  EXPECT_EQ(kit::ReadText(mappa + "/Raiffeisen_feladas.121"), b);
  EXPECT_EQ(b.substr(0, 34), "01ATUTAL0A12345678T0AB201503100001");
  const auto t = Tetelek();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].substr(16, 34), "0000250000117730160123452700000000");
  EXPECT_EQ(t[0].substr(74, 35), "Kov\xA0" "cs Anna" + B(24));
  EXPECT_EQ(t[1].substr(16, 34), "00001800001040007850505050" + B(8));
  EXPECT_NE(b.find("03000002" "0000000000430000\r\n\x1A"), std::string::npos);
  // The format and folder are kept; the boxes stay as the operator left them.
  const auto k = kit::ReadRecords<UTALDTtype>(CegFajl("utalasdt.dta"));
  EXPECT_EQ(k.at(0).formatum, 4);
  EXPECT_EQ(k.at(0).utvonal, mappa);
  EXPECT_FALSE(ui::Ablak<TBankExpForm>().CBjarulek.Checked);
}

// A folder of a Windows installation, stored or typed, names nothing here: the proposal stands in
// rather than a folder called "C:\IMPORT" in the current one.
TEST_F(BankExportTest, AWindowsFolderGivesWayToTheProposal) {
  UTALDTtype r;
  r.formatum = 2;
  r.utvonal = "C:\\IMPORT\\";
  kit::WriteRecords(CegFajl("utalasdt.dta"), std::vector<UTALDTtype>{r});
  EXPECT_EQ(KimenetBetoltes().utvonal, home + "/import/");
  EXPECT_EQ(KimenetBetoltes().formatum, 2);
  kit::Drive<TBankExpForm>([](TBankExpForm& w) {
    h::Fill(w.EUtvonal, "D:\\BANK");
    h::Press(w.EUtvonal, ui::VK_TAB);   // the field is left; a leave for "Bezárás" would store nothing
    h::Click(w.BezarasGomb);
  });
  EXPECT_EQ(ui::Ablak<TBankExpForm>().EUtvonal.Text, home + "/import/");
}

// Half exports an earlier failure left in the folder are named after the export, so the office
// does not send them; the first one's number is taken again, whole.
TEST_F(BankExportTest, HalfExportsInTheFolderAreNamed) {
  ASSERT_EQ(platform::os::MakeDir(mappa), 0);
  kit::WriteText(mappa + "/c01.dat", "fej\r\n");
  kit::WriteText(mappa + "/t03.dat", "tetel\r\n");
  h::QueueNo();
  Megnyit(1, 4, [](TBankExpForm& f) {
    h::Select(f.CBhonap, 2);
    h::Click(f.RendbenGomb);
  });
  EXPECT_TRUE(h::WasShownContaining("félbeszakadt feladás hiányos fájljai vannak, ezeket ne küldje el a bankba:\r"
                                    "t03.dat (a c03.dat hiányzik)"));
  EXPECT_FALSE(h::WasShownContaining("c01.dat ("));
  EXPECT_EQ(Tetelek().size(), 2u);
  EXPECT_EQ(kit::ReadText(mappa + "/c01.dat").substr(0, 2), "01");
  EXPECT_TRUE(kit::Exists(mappa + "/t01.dat"));
}

TEST_F(BankExportTest, TheSummaryLeftOnEmployeesOnlyStillExportsThem) {
  // An earlier summary run for the employees' transfers alone has no tax or garnishment section;
  // the bank export makes its own list with every section, so nothing is lost.
  kit::WriteText(CegFajl("bankexpf.txt"), "[LAKOSSAGI]\r\n[VEGE]\r\n");
  h::QueueNo();
  Megnyit(1, 1, [](TBankExpForm& f) { h::Click(f.RendbenGomb); });
  EXPECT_EQ(Tetelek().size(), 2u);
  EXPECT_FALSE(kit::Exists(mappa + "/Raiffeisen_feladas.121"));
}

TEST_F(BankExportTest, RefusalsWriteNothing) {
  Megnyit(1, 0, [](TBankExpForm& f) { h::Click(f.RendbenGomb); });
  EXPECT_TRUE(h::WasShown("Kérem, válasszon bankot!"));
  Megnyit(1, 1, [](TBankExpForm& f) {
    h::Select(f.CBhonap, 0);
    h::Click(f.RendbenGomb);
  });
  EXPECT_TRUE(h::WasShown("Válassz hónapot!"));
  Megnyit(2, 4, [](TBankExpForm& f) { h::Click(f.RendbenGomb); });
  EXPECT_EQ(h::Messages().size(), 3u);
  Megnyit(2, 1, [](TBankExpForm& f) {
    h::Click(f.RBszelektiv);
    h::Click(f.RendbenGomb);
  });
  EXPECT_TRUE(h::WasShownContaining("Ennél a feladásnál még nem elérhető ez a szolgáltatás."));
  EXPECT_FALSE(kit::Exists(mappa + "/b_export.txt"));
  // A sender account cut short would go into every file's header.
  Megnyit(1, 1, [](TBankExpForm& f) {
    const std::string jo = f.Eszlaszam.Text;
    f.Eszlaszam.Text = "12      -        -        ";
    h::Click(f.RendbenGomb);
    EXPECT_TRUE(f.Showing());
    h::Click(f.Eszlaszam);
    f.Eszlaszam.Text = jo;
    h::Click(f.EUtvonal);
  });
  EXPECT_TRUE(h::WasShownContaining("\"Bankszámla\" hibás: \"12      -        -        \""));
  EXPECT_FALSE(kit::Exists(mappa + "/b_export.txt"));

  // A wrong account in the month's transfers: every wrong line is named, no file is made.
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(1, "11773016-0123456X-00000000"), Szamla(2, kNagy)});
  Megnyit(1, 1, [](TBankExpForm& f) { h::Click(f.RendbenGomb); });
  EXPECT_TRUE(h::WasShownContaining("Kovács Anna: a bankszámlaszámban nem csak számjegyek vannak"));
  EXPECT_FALSE(kit::Exists(mappa + "/b_export.txt"));
  EXPECT_FALSE(kit::Exists(mappa + "/c01.dat"));
  // One stored before typed accounts were checked, with a wrong check digit: the bank would send
  // the money back.
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(1, "11773016-11111110-00000099"), Szamla(2, kNagy)});
  Megnyit(1, 1, [](TBankExpForm& f) { h::Click(f.RendbenGomb); });
  EXPECT_TRUE(h::WasShownContaining("Kovács Anna: a bankszámlaszám ellenőrző számjegye hibás (11773016-11111110-00000099)"));
  EXPECT_FALSE(kit::Exists(mappa + "/b_export.txt"));
  EXPECT_TRUE(kit::AllAnswered());
}

// The company's own account heads every bank file: nothing typed, zeros alone or a wrong check
// digit is refused naming the field, and no file is made; the account an export went with is the
// one the next export offers.
TEST_F(BankExportTest, TheOwnAccountIsCheckedAndKept) {
  struct Eset {
    const char* szamla;
    bool elfogadva;
  } esetek[] = {{"        -        -        ", false},
                {"00000000-00000000-00000000", false},
                {"11773016-11111019-        ", false},
                {"11773016-11111110-00000099", false},
                {"11773016-11111110-00000094", true}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.szamla);
    h::Reset();
    h::QueueNo();   // "Megjelenítsem?" after an export
    Megnyit(1, 1, [&](TBankExpForm& f) {
      h::Select(f.CBhonap, 2);
      f.Eszlaszam.SetFocus();
      f.Eszlaszam.Text = e.szamla;
      h::Click(f.RendbenGomb);
    });
    EXPECT_EQ(kit::Exists(mappa + "/b_export.txt"), e.elfogadva);
    EXPECT_EQ(h::WasShownContaining("A(z) \"Bankszámla\" "), !e.elfogadva);
    EXPECT_EQ(kit::AllAnswered(), e.elfogadva) << kit::ShownLog();
  }
  EXPECT_NE(kit::ReadText(mappa + "/b_export.txt").find("117730161111111000000094"), std::string::npos);
  kit::Drive<TBankExpForm>([](TBankExpForm& f) {
    EXPECT_EQ(f.Eszlaszam.Text, "11773016-11111110-00000094");
    h::Click(f.BezarasGomb);
  });
}

TEST_F(BankExportTest, SelectiveExportTakesTheTickedEmployeesOnly) {
  Megnyit(1, 2, [](TBankExpForm& f) {
    h::Click(f.RBszelektiv);
    // Before the list is built nothing is ticked: nothing to send, and no file.
    h::Click(f.RendbenGomb);
  });
  EXPECT_TRUE(h::WasShown(kNincsMitKuldeni)) << Naplo();
  EXPECT_FALSE(h::WasShownContaining("Az export elkészült"));
  EXPECT_FALSE(kit::Exists(mappa + "/b_export.txt"));
  EXPECT_FALSE(kit::Exists(mappa + "/c01.dat"));

  Megnyit(1, 2, [](TBankExpForm& f) {
    h::Click(f.RBszelektiv);
    h::Click(f.LakossagiBetoltesGomb);
    ASSERT_EQ(f.Lista.Items.Count(), 2);
    EXPECT_EQ(f.ListaElem.Caption, "2 tétel");
    // A 16-digit account without the hyphen of its empty third group.
    EXPECT_EQ(f.Lista.Items[1],
              "   2  1 Nagy Anna                  könyvelő         10400078-50505050             180'000");
    h::Click(f.MindenkitGomb);
    h::Click(f.SenkitGomb);
    h::ClickCheck(f.Lista, 1);
    EXPECT_EQ(f.ListaElem.Caption, "2/2 tétel");
    h::Click(f.RendbenGomb);
  });
  const auto t = Tetelek();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].substr(16, 10), "0000180000");
  EXPECT_EQ(t[0].substr(2, 6), "000001");
  const std::string lista = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(lista.find("Utalások lakossági bankszámlára"), std::string::npos);
  EXPECT_NE(lista.find("   2  1 Nagy Anna"), std::string::npos);
  EXPECT_EQ(lista.find("Kovács"), std::string::npos);
  EXPECT_NE(lista.find(BalraIgazit("Összesen: ", 86) + SzamFormaz(16, 0, 180000)), std::string::npos);
}

// A batch of the folder that no record places in a month (made before the record was kept) and
// that holds exactly this month's payments is not sent again by a key pressed in passing: the
// export asks, "Nem" by default, and "Nem" writes nothing. Changed payments are a new batch and
// are written unasked.
TEST_F(BankExportTest, AMonthAlreadyExportedIsOnlySentAgainWhenTheOperatorSaysSo) {
  const auto havi = [](TBankExpForm& f) {
    h::Select(f.CBhonap, 2);
    h::Click(f.RendbenGomb);
  };
  const std::string kerdes = "A(z) február havi utalás már elkészült (c01.dat, 430'000 Ft). Újra elkészítsem?";
  h::QueueNo();
  Megnyit(1, 4, havi);
  EXPECT_FALSE(h::WasShown(kerdes));
  const std::string elso = kit::ReadText(mappa + "/b_export.txt");
  ASSERT_EQ(platform::os::RemoveFile(EvFajl("HAVIUTAL.TXT")), 0);
  h::Reset();
  h::QueueNo();
  Megnyit(1, 4, havi);
  EXPECT_TRUE(h::WasShown(kerdes)) << Naplo();
  EXPECT_FALSE(h::WasShownContaining("Az export elkészült"));
  EXPECT_FALSE(kit::Exists(mappa + "/c02.dat"));
  EXPECT_EQ(kit::ReadText(mappa + "/b_export.txt"), elso);
  EXPECT_EQ(kit::ReadText(mappa + "/Raiffeisen_feladas.121"), elso);
  EXPECT_TRUE(kit::AllAnswered());
  EXPECT_TRUE(h::Log().back().defaultNo);
  h::QueueYes();
  h::QueueNo();
  Megnyit(1, 4, havi);
  EXPECT_TRUE(kit::Exists(mappa + "/c02.dat") && kit::Exists(mappa + "/t02.dat"));
  ASSERT_EQ(platform::os::RemoveFile(EvFajl("HAVIUTAL.TXT")), 0);
  h::Reset();
  Honap(2, {Netto(1, 250000), Netto(2, 180001)});
  h::QueueNo();
  Megnyit(1, 4, havi);
  EXPECT_FALSE(h::WasShownContaining("havi utalás már elkészült"));
  EXPECT_TRUE(kit::Exists(mappa + "/c03.dat"));
  EXPECT_TRUE(kit::AllAnswered());
}

// "Kilépett dolgozók bank utalása is" starts unticked; a leaver's pay it leaves out is named with
// the sum before anything is written, and the operator may take it in.
TEST_F(BankExportTest, ALeaversTransferLeftOutIsNamedWithItsSum) {
  Ceg c;
  c.Dolgozo(1, "Kovács");
  c.Dolgozo(2, "Nagy");
  c.Dolgozo(3, "Kilépő").kilep = "2015.02.20";
  c.Ir();
  Honap(2, {Netto(1, 250000), Netto(2, 180000), Netto(3, 66989)});
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"),
                            {Szamla(1, kKovacs), Szamla(2, kNagy), Szamla(3, "11773016-99999999-00000000")});
  const std::string kerdes =
      "Figyelem! A \"Kilépett dolgozók bank utalása is\" nincs bejelölve, ezért az alábbi kilépett dolgozók utalása "
      "kimarad a banki feladásból:\rKilépő Anna (3/1) 11773016-99999999-00000000 66'989 Ft\rÖsszesen: 66'989 Ft\r"
      "Feladjam az ő utalásukat is?";
  const auto havi = [](TBankExpForm& f) {
    EXPECT_FALSE(f.CBkilepettis.Checked);
    h::Select(f.CBhonap, 2);
    h::Click(f.RendbenGomb);
  };
  h::QueueNo();
  h::QueueNo();
  Megnyit(1, 1, havi);
  EXPECT_TRUE(h::WasShown(kerdes)) << Naplo();
  EXPECT_EQ(Tetelek().size(), 2u);
  EXPECT_NE(kit::ReadText(mappa + "/b_export.txt").find("03000002" "0000000000430000"), std::string::npos);
  EXPECT_TRUE(kit::AllAnswered());

  // (The month's first batch already sends the other two: they go again on purpose here.)
  h::Reset();
  h::QueueYes();
  h::QueueChoice("Egészet");
  h::QueueNo();
  Megnyit(1, 1, havi);
  EXPECT_TRUE(h::WasShown(kerdes)) << Naplo();
  EXPECT_TRUE(ui::Ablak<TBankExpForm>().CBkilepettis.Checked);
  EXPECT_EQ(Tetelek().size(), 3u);
  EXPECT_NE(kit::ReadText(mappa + "/b_export.txt").find("03000003" "0000000000496989"), std::string::npos);
  EXPECT_NE(kit::ReadText(CegFajl("bankexpf.txt")).find("Kilépő Anna\t11773016-99999999-00000000\t000000066989"),
            std::string::npos);
  EXPECT_TRUE(kit::AllAnswered());

  // Ticked from the start: nothing is left out, nothing is asked about the leavers.
  h::Reset();
  h::QueueChoice("Egészet");
  h::QueueNo();
  Megnyit(1, 1, [](TBankExpForm& f) {
    h::Select(f.CBhonap, 2);
    h::Click(f.CBkilepettis);
    h::Click(f.RendbenGomb);
  });
  EXPECT_FALSE(h::WasShownContaining("kimarad a banki feladásból"));
  EXPECT_TRUE(kit::AllAnswered());
}

// Taking the leavers in builds the month's list a second time: whom it leaves out for want of an
// account is told once, and names those of both builds (a leaver without an account shows only in
// the second).
TEST_F(BankExportTest, TheMissingAccountWarningComesOnceARun) {
  Ceg c;
  c.Dolgozo(1, "Kovács");
  c.Dolgozo(2, "Nagy");
  c.Dolgozo(3, "Kilépő").kilep = "2015.02.20";
  c.Dolgozo(4, "Távozó").kilep = "2015.02.10";
  c.Ir();
  Honap(2, {Netto(1, 250000), Netto(2, 180000), Netto(3, 66989), Netto(4, 12000)});
  DBtype rossz = Szamla(2, kNagy);
  rossz.kezd = "2015.13.01";  // typed wrong: valid in no month
  DBtype rosszKilepo = Szamla(4, "11773016-88888888-00000000");
  rosszKilepo.kezd = "2015.13.01";
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"),
                            {Szamla(1, kKovacs), rossz, Szamla(3, "11773016-99999999-00000000"), rosszKilepo});
  h::QueueYes();  // the leavers go too
  h::QueueNo();   // no preview
  Megnyit(1, 1, [](TBankExpForm& f) {
    h::Select(f.CBhonap, 2);
    h::Click(f.RendbenGomb);
  });
  std::vector<std::string> figyelmeztetesek;
  for (const std::string& m : h::Messages())
    if (m.find("nincs a hónapra érvényes bankszámlája") != std::string::npos) figyelmeztetesek.push_back(m);
  ASSERT_EQ(figyelmeztetesek.size(), 1u) << Naplo();
  EXPECT_TRUE(figyelmeztetesek[0].ends_with("utalásból:\rNagy Anna (2)\rTávozó Anna (4)")) << figyelmeztetesek[0];
  EXPECT_EQ(Tetelek().size(), 2u);
  EXPECT_TRUE(kit::AllAnswered());

  // Answered "Nem", the list is built once and warns once too.
  h::Reset();
  h::QueueNo();
  h::QueueNo();
  Megnyit(1, 1, [](TBankExpForm& f) {
    h::Select(f.CBhonap, 2);
    h::Click(f.RendbenGomb);
  });
  figyelmeztetesek.clear();
  for (const std::string& m : h::Messages())
    if (m.find("nincs a hónapra érvényes bankszámlája") != std::string::npos) figyelmeztetesek.push_back(m);
  ASSERT_EQ(figyelmeztetesek.size(), 1u) << Naplo();
  EXPECT_TRUE(figyelmeztetesek[0].ends_with("utalásból:\rNagy Anna (2)")) << figyelmeztetesek[0];
}

// The weekly export over a range that overlaps an earlier run names the items that run sent, and
// when; they stay out unless the operator sends them again (the payroll's taking an advance back
// meanwhile does not make it another item).
TEST_F(BankExportTest, AWeeklyRangeOverlappingAnEarlierRunNamesWhatWasSent) {
  kit::FixToday(2015, 3, 10, 9, 30);
  HBtype kovacs = Heti(1, "2015.03.06", 14000);
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {kovacs, Heti(2, "2015.03.13", 6000)});
  const auto heti = HetiIdoszak;
  h::QueueNo();
  Megnyit(2, 1, heti("2015.03.01", "2015.03.10"));
  EXPECT_FALSE(h::WasShownContaining("már elküldte"));
  ASSERT_EQ(Tetelek().size(), 1u);

  kovacs.visszavont = 14000;
  kovacs.vvdatum = "2015.03.31";
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {kovacs, Heti(2, "2015.03.13", 6000)});
  const std::string kerdes = "Az időszak alábbi tételeit egy korábbi feladás már elküldte a bankprogramnak:\r"
                             "Kovács Anna (1) 2015.03.06 már elküldve 14'000 Ft " + Feladva("2015.03.06", "c01.dat") +
                             ", most 14'000 Ft\r" + kMitKuldjek;
  h::Reset();
  h::QueueNo();
  h::QueueNo();
  Megnyit(2, 1, heti("2015.03.01", "2015.03.15"));
  EXPECT_TRUE(h::WasShown(kerdes)) << Naplo();
  auto t = Tetelek();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].substr(16, 10), "0000006000");
  EXPECT_TRUE(kit::AllAnswered());

  // Sent again on purpose: both go, and both are remembered as sent by this batch; the question
  // names every sending of an item.
  h::Reset();
  h::QueueChoice("Egészet");
  h::QueueNo();
  Megnyit(2, 1, heti("2015.03.01", "2015.03.15"));
  EXPECT_TRUE(h::WasShownContaining("Nagy Anna (2) 2015.03.13 már elküldve 6'000 Ft " +
                                    Feladva("2015.03.13", "c02.dat") + ", most 6'000 Ft"));
  EXPECT_EQ(Tetelek().size(), 2u);
  const std::string naplo = kit::ReadText(EvFajl("HETIUTAL.TXT"));
  EXPECT_NE(naplo.find("1;1;1;2015.03.06;000000014000;2015.03.10 09:30;" + mappa + "/c03.dat\r\n"), std::string::npos) << naplo;
  EXPECT_TRUE(kit::AllAnswered());
  h::Reset();
  h::QueueNo();
  Megnyit(2, 1, heti("2015.03.01", "2015.03.15"));
  EXPECT_TRUE(h::WasShownContaining("Kovács Anna (1) 2015.03.06 már elküldve 14'000 Ft " +
                                    Feladva("2015.03.06", "c01.dat") + ", 14'000 Ft " + Feladva("2015.03.06", "c03.dat") +
                                    ", most 14'000 Ft, túlfizetés 14'000 Ft"))
      << Naplo();
  EXPECT_TRUE(h::WasShown(kMindElkuldve)) << Naplo();
  EXPECT_TRUE(kit::AllAnswered());
}

// A weekly item is its serial: an advance of 14,000 sent, then corrected and stored again under its
// serial (as the weekly window saves a change, date and all), is the money already sent. The next
// export names what went and what is due by bank now, and asks as the monthly batch does:
// "Különbözetet" sends only what is due beyond what went, "Egészet" the whole again, Enter nothing;
// what stays owed, or went beyond what is due, is told by name.
TEST_F(BankExportTest, ACorrectedWeeklyAdvanceIsOfferedItsDifference) {
  const std::string nev = "Kovács Anna (1) 2015.03.07";
  const std::string kihagyva = "A banki feladás nem készült el, fájl sem készült: minden tételét egy korábbi feladás "
                               "már tartalmazza.\rEgy korábbi feladás miatt nem ment el a bankba, pedig még jár:\r";
  const std::string tobbet = "A korábbi feladásokkal együtt többet utalt, mint ami jár (a túlfizetést vissza kell kérni):\r";
  struct Eset {
    const char* mi;
    double utalva, visszavont;  // the item as corrected; what March took back of it
    const char* valasz;         // nullptr: Enter
    std::string most;           // the question's end of the item's line
    std::string uzenet;         // shown after it
    const char* kuldve;         // the amount field of the one item sent, or nullptr
  } esetek[] = {
      // 14,500 due, 14,000 went: 500 owed.
      {"up, Enter", 14500, 0, nullptr, "most 14'500 Ft, különbözet 500 Ft", kihagyva + nev + ": 500 Ft", nullptr},
      {"up, difference", 14500, 0, "Különbözetet", "most 14'500 Ft, különbözet 500 Ft", "", "0000000500"},
      // The whole 14,500 again: 14,000 + 14,500 = 28,500 for 14,500, 14,000 too much.
      {"up, whole", 14500, 0, "Egészet", "most 14'500 Ft, különbözet 500 Ft", tobbet + nev + ": 14'000 Ft", "0000014500"},
      // 13,500 due, 14,000 went: nothing to send; the month takes back the 14,000 that went.
      {"down, difference", 13500, 0, "Különbözetet", "most 13'500 Ft, túlfizetés 500 Ft", kMindElkuldve, nullptr},
      // March took back what was paid, the 5,000 cash part and the 14,000 that went (19,000), and
      // paid the rest itself: nothing is due by bank.
      {"up, March recorded", 14500, 19000, "Különbözetet",
       "most 14'000 Ft (a tételen 14'500 Ft áll, de a hónap számfejtése a kifizetett 19'000 Ft-ot vonta vissza, a "
       "többit a havi bér fizette)",
       kMindElkuldve, nullptr},
      // March took back 5,000 + 14,500 = 19,500 (an older version's withdrawal at the corrected
      // amount): 19,500 − 5,000 − 14,000 = 500 is owed.
      {"up, March took 14,500", 14500, 19500, "Különbözetet", "most 14'500 Ft, különbözet 500 Ft", "", "0000000500"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mi);
    for (const char* f : {"c01.dat", "t01.dat", "c02.dat", "t02.dat", "b_export.txt"}) std::filesystem::remove(mappa + "/" + f);
    std::filesystem::remove(EvFajl("HETIUTAL.TXT"));
    HBtype kovacs = ElkuldottHetiEloleg();
    const auto heti = HetiIdoszak("2015.03.01", "2015.03.10");
    ASSERT_EQ(Tetelek().size(), 1u) << Naplo();
    const std::string naplo = kit::ReadText(EvFajl("HETIUTAL.TXT"));

    kovacs.utalva = e.utalva;
    kovacs.elszam = e.utalva + 5000;
    kovacs.datum = "2015.03.07";
    kovacs.visszavont = e.visszavont;
    kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {kovacs});
    h::Reset();
    if (e.valasz) h::QueueChoice(e.valasz);
    else h::QueueNo();  // the question: Enter
    if (e.kuldve) h::QueueNo();
    Megnyit(2, 1, heti);
    const std::string kerdes = "Az időszak alábbi tételeit egy korábbi feladás már elküldte a bankprogramnak:\r" + nev +
                               " már elküldve 14'000 Ft " + Feladva("2015.03.06", "c01.dat") + ", " + e.most + "\r" + kMitKuldjek;
    bool alapNem = false;
    for (const auto& l : h::Log()) alapNem = alapNem || (l.text == kerdes && l.defaultNo);
    EXPECT_TRUE(alapNem) << Naplo();
    if (!e.kuldve) {
      EXPECT_TRUE(h::WasShown(e.uzenet)) << Naplo();
      EXPECT_FALSE(kit::Exists(mappa + "/c02.dat"));
      EXPECT_EQ(kit::ReadText(EvFajl("HETIUTAL.TXT")), naplo);
    } else {
      const auto t = Tetelek();
      ASSERT_EQ(t.size(), 1u) << Naplo();
      EXPECT_EQ(t[0].substr(16, 10), e.kuldve);
      EXPECT_TRUE(h::WasShownContaining("Az export elkészült. Adatfájl: \"" + mappa + "/b_export.txt\"" +
                                        (e.uzenet.empty() ? std::string() : "\r" + e.uzenet + "\r") + " Megjelenítsem?"))
          << Naplo();
      // The record names the batch with what it sent.
      EXPECT_EQ(kit::ReadText(EvFajl("HETIUTAL.TXT")),
                naplo + "1;1;1;2015.03.07;00" + e.kuldve + ";2015.03.10 09:30;" + mappa +
                    "/c02.dat\r\n");
    }
    EXPECT_TRUE(kit::AllAnswered());
  }
}

// Kovács's March is recorded (net 131,000, nothing taken back: the 20,000 bank advance was not yet
// sent). Sent now, it would pay 131,000 + 20,000 for a net of 111,000: the weekly batch leaves it
// out, names it with March's calculation, and sends Nagy's 14,000, whose March is not recorded.
TEST_F(BankExportTest, TheWeeklyBatchLeavesOutAnAdvanceOfARecordedMonth) {
  kit::FixToday(2015, 3, 10, 9, 30);
  Honap(3, {Netto(1, 131000)});
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {Heti(1, "2015.03.06", 20000), Heti(2, "2015.03.06", 14000)});
  h::Reset();
  h::QueueNo();
  Megnyit(2, 1, HetiIdoszak("2015.03.01", "2015.03.10"));
  EXPECT_TRUE(h::WasShownContaining(
      "Az alábbi heti tételek nem kerültek a banki utalásba, mert a hónapjuk számfejtése már rögzítve van:\r"
      "Kovács Anna (1) 2015.03.06 20'000 Ft: A 2015.03. hónapnak rögzített számfejtése van (1.)"))
      << Naplo();
  const auto t = Tetelek();
  ASSERT_EQ(t.size(), 1u) << Naplo();
  EXPECT_EQ(t[0].substr(16, 10), "0000014000");
  const std::string naplo = kit::ReadText(EvFajl("HETIUTAL.TXT"));
  EXPECT_EQ(naplo.find("1;1;1;"), std::string::npos) << naplo;
  EXPECT_NE(naplo.find("2;1;1;2015.03.06;"), std::string::npos) << naplo;

  // Nagy's March is recorded now too: asked about his 14,000 sent, "Egészet" sends nothing, names
  // it with his calculation, and tells of no overpayment, since nothing went.
  for (const char* f : {"c01.dat", "t01.dat", "b_export.txt"}) std::filesystem::remove(mappa + "/" + f);
  Honap(3, {Netto(1, 131000), Netto(2, 180000)});
  h::Reset();
  h::QueueChoice("Egészet");
  Megnyit(2, 1, HetiIdoszak("2015.03.01", "2015.03.10"));
  EXPECT_TRUE(h::WasShownContaining("Nagy Anna (2) 2015.03.06 14'000 Ft: A 2015.03. hónapnak rögzített számfejtése van (1.)"))
      << Naplo();
  EXPECT_FALSE(h::WasShownContaining("többet utalt")) << Naplo();
  EXPECT_FALSE(kit::Exists(mappa + "/c02.dat"));
  EXPECT_EQ(kit::ReadText(EvFajl("HETIUTAL.TXT")), naplo);
  EXPECT_TRUE(kit::AllAnswered());
}

// After the difference went, the item is named with both sendings and nothing is left to send; the
// month takes back what went, 14,000 + 500.
TEST_F(BankExportTest, AWeeklyDifferenceSentIsCountedWithWhatWentFirst) {
  HBtype kovacs = ElkuldottHetiEloleg();
  const auto heti = HetiIdoszak("2015.03.01", "2015.03.10");
  kovacs.utalva = 14500;
  kovacs.elszam = 19500;
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {kovacs});
  EXPECT_EQ(ElolegNyitott(3, 1, 1), 5000 + 14000);  // the cash part and what went
  h::Reset();
  h::QueueChoice("Különbözetet");
  h::QueueNo();
  Megnyit(2, 1, heti);
  ASSERT_EQ(Tetelek().size(), 1u) << Naplo();
  EXPECT_EQ(ElolegNyitott(3, 1, 1), 5000 + 14000 + 500);
  h::Reset();
  h::QueueChoice("Különbözetet");
  Megnyit(2, 1, heti);
  EXPECT_TRUE(h::WasShownContaining("Kovács Anna (1) 2015.03.06 már elküldve 14'000 Ft " +
                                    Feladva("2015.03.06", "c01.dat") + ", 500 Ft " + Feladva("2015.03.06", "c02.dat") +
                                    ", most 14'500 Ft\r"))
      << Naplo();
  EXPECT_TRUE(h::WasShown(kMindElkuldve)) << Naplo();
  EXPECT_TRUE(kit::AllAnswered());
}

// A line the list made with its calculation's key finds only that calculation's entry: two
// calculations of one employee paying the same amount to the same account are two entries.
TEST(BankExportLista, ATransferFindsItsEntryByNameAccountAndAmount) {
  DUTALtype d;
  d.nev = BalraIgazit("Nagy-Szentgyörgyi-Vámbéry-Hollósi Erzséb", 40);
  d.szla = "10400078-50505050-        ";
  d.osszeg = 180000;
  d.ssz = 7;
  d.jvssz = 1;
  d.hanyadik = 2;
  struct Eset {
    const char* nev;
    std::string sor;
    bool egyezik;
    std::string kulcs = "";  // the calculation the line pays, where the list keyed it
  } esetek[] = {
      {"its own calculation", "Nagy-Szentgyörgyi-Vámbéry-Hollósi E\t10400078-50505050\t000000180000", true, "7/1/2"},
      {"another calculation, same account and amount", "Nagy-Szentgyörgyi-Vámbéry-Hollósi E\t10400078-50505050\t000000180000",
       false, "7/1/1"},
      // The transfer list keeps 35 characters of the name, as many as the bank's field holds.
      {"long name as the list cuts it", "Nagy-Szentgyörgyi-Vámbéry-Hollósi E\t10400078-50505050-        \t000000180000", true},
      {"account without its blank group", "Nagy-Szentgyörgyi-Vámbéry-Hollósi E\t10400078-50505050\t000000180000", true},
      {"other amount", "Nagy-Szentgyörgyi-Vámbéry-Hollós\t10400078-50505050\t000000180001", false},
      {"other account", "Nagy-Szentgyörgyi-Vámbéry-Hollós\t10400078-50505081\t000000180000", false},
      {"other name", "Nagy Anna\t10400078-50505050\t000000180000", false},
  };
  for (const Eset& e : esetek) EXPECT_EQ(ValaszthatoEgyezik(e.sor, e.kulcs, d), e.egyezik) << e.nev;
}

TEST_F(BankExportTest, WeeklyAdvanceIsSentOnceSplitOverTheAccounts) {
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"),
                            {utalas_teszt::Szamla(1, kKovacs, 0, 60),
                             utalas_teszt::Szamla(1, "11600006-00000040-44556677", 0, 40), Szamla(2, kNagy)});
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {Heti(1, "2015.03.06", 20000), Heti(2, "2015.03.06", 0),
                                                   Heti(2, "2015.02.27", 15000), Heti(9, "2015.03.06", 1000)});
  h::QueueNo();
  Megnyit(2, 3, HetiIdoszak("2015.03.01", "2015.03.10"));
  EXPECT_TRUE(kit::AllAnswered());
  EXPECT_EQ(kit::ReadText(CegFajl("bankexpf.txt")),
            "[LAKOSSAGI]\r\n"
            "Kovács Anna\t11773016-01234527-00000000\t000000012000\r\n"
            "Kovács Anna\t11600006-00000040-44556677\t000000008000\r\n"
            "[VEGE]\r\n");
  EXPECT_EQ(kit::ReadText(CegFajl("excelexp.txt")), "");
  const auto t = Tetelek();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].substr(16, 34), "0000008000116000060000004044556677");
  EXPECT_EQ(kit::ReadText(mappa + "/b_export.txt").substr(18, 4), B(4));
  const std::string lista = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(lista.find("       Feladás bank programnak        Dátum: 2015.03.10 Oldal:   1"), std::string::npos);
  EXPECT_NE(lista.find("       Vége a legyűjtésnek"), std::string::npos);
  // An advance with a bank part and no valid account is named, not silently left out.
  DBtype lejart = Szamla(2, kNagy);
  lejart.vege = "2015.02.28";
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {lejart});
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {Heti(2, "2015.03.06", 5000)});
  const std::string elozo = kit::ReadText(mappa + "/b_export.txt");
  h::Reset();
  Megnyit(2, 3, HetiIdoszak("2015.03.01", "2015.03.10"));
  EXPECT_TRUE(h::WasShownContaining("nincs a dátumra érvényes bankszámlája"));
  EXPECT_TRUE(h::WasShownContaining("(2) 2015.03.06"));
  // ... and with it the batch has no item: nothing is sent, the last batch stays.
  EXPECT_TRUE(h::WasShown(kNincsMitKuldeni)) << Naplo();
  EXPECT_FALSE(h::WasShownContaining("Az export elkészült"));
  EXPECT_EQ(kit::ReadText(mappa + "/b_export.txt"), elozo);
  EXPECT_FALSE(kit::Exists(mappa + "/c02.dat"));

  // No advances at all: only the section marker, and no batch.
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {});
  h::Reset();
  Megnyit(2, 3, [](TBankExpForm& f) { h::Click(f.RendbenGomb); });
  EXPECT_EQ(kit::ReadText(CegFajl("bankexpf.txt")), "[LAKOSSAGI]\r\n");
  EXPECT_TRUE(h::WasShown(kNincsMitKuldeni)) << Naplo();
  EXPECT_EQ(kit::ReadText(mappa + "/b_export.txt"), elozo);
  EXPECT_TRUE(kit::AllAnswered());
}

// One month sent in three batches into one folder: the leaver taken in by the second batch, an
// account mended before the third. Each later batch names the money an earlier batch of the month
// already sends (name, account as every list shows it, amount, the earlier batch) and leaves it out
// on "Nem", the default; "Igen" sends it again.
TEST_F(BankExportTest, ALaterBatchOfTheMonthNamesWhatAnEarlierOneSendsAndLeavesItOut) {
  Ceg c;
  c.Dolgozo(1, "Kovács");
  c.Dolgozo(2, "Nagy");
  c.Dolgozo(3, "Kilépő").kilep = "2015.02.20";
  c.Ir();
  Honap(2, {Netto(1, 250000), Netto(2, 180000), Netto(3, 89319)});
  const char* const kKilepo = "11773016-12345676-        ";
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(1, kKovacs), Szamla(2, kNagy), Szamla(3, kKilepo)});
  const auto havi = [](TBankExpForm& f) {
    h::Select(f.CBhonap, 2);
    h::Click(f.RendbenGomb);
  };
  const auto ismetlesKerdes = [](const std::vector<std::string>& tetelek) {
    std::string s = "Az alábbi tételeket a(z) február havi utalás egy korábbi feladása már tartalmazza:";
    for (const std::string& t : tetelek) s += "\r" + t;
    return s + "\r" + kMitKuldjek;
  };
  const auto tetelFej = [&] {
    std::vector<std::string> r;
    for (const std::string& t : Tetelek()) r.push_back(t.substr(16, 34));
    return r;
  };

  // 1: the leaver left out ("Nem"): Kovács and Nagy. The leaver's 16-digit account is shown
  // without a hyphen standing alone at its end.
  h::QueueNo();
  h::QueueNo();
  Megnyit(1, 1, havi);
  EXPECT_TRUE(h::WasShownContaining("\rKilépő Anna (3/1) 11773016-12345676 89'319 Ft\r")) << Naplo();
  EXPECT_FALSE(h::WasShownContaining("Az alábbi tételeket"));
  EXPECT_EQ(tetelFej(), (std::vector<std::string>{"0000250000117730160123452700000000",
                                                  "00001800001040007850505050" + B(8)}));
  EXPECT_TRUE(kit::AllAnswered());

  // 2: the leaver taken in; Kovács and Nagy are named and stay out.
  h::Reset();
  h::QueueYes();
  h::QueueNo();
  h::QueueNo();
  Megnyit(1, 1, havi);
  const std::string masodik =
      ismetlesKerdes({"Kovács Anna 11773016-01234527-00000000 már elküldve 250'000 Ft (c01.dat), most 250'000 Ft",
                      "Nagy Anna 10400078-50505050 már elküldve 180'000 Ft (c01.dat), most 180'000 Ft"});
  EXPECT_TRUE(h::WasShown(masodik)) << Naplo();
  for (const auto& l : h::Log()) {
    if (l.text == masodik) {
      EXPECT_TRUE(l.defaultNo);
    }
  }
  EXPECT_TRUE(h::WasShownContaining("Az export elkészült"));
  EXPECT_EQ(tetelFej(), std::vector<std::string>{"00000893191177301612345676" + B(8)});
  EXPECT_NE(kit::ReadText(mappa + "/b_export.txt").find("03000001" "0000000000089319"), std::string::npos);
  EXPECT_TRUE(kit::AllAnswered());

  // 3: Nagy's account mended: his pay is still the one c01 sent, named with the account it would
  // go to now; with every item sent, no batch.
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"),
                            {Szamla(1, kKovacs), Szamla(2, "11600006-00000040-44556677"), Szamla(3, kKilepo)});
  h::Reset();
  h::QueueYes();
  h::QueueNo();
  Megnyit(1, 1, havi);
  EXPECT_TRUE(h::WasShown(ismetlesKerdes(
      {"Kovács Anna 11773016-01234527-00000000 már elküldve 250'000 Ft (c01.dat), most 250'000 Ft",
       "Nagy Anna 11600006-00000040-44556677 már elküldve 180'000 Ft (c01.dat), most 180'000 Ft",
       "Kilépő Anna 11773016-12345676 már elküldve 89'319 Ft (c02.dat), most 89'319 Ft"})))
      << Naplo();
  EXPECT_TRUE(h::WasShownContaining("a feladás minden tételét egy korábbi feladás már tartalmazza")) << Naplo();
  EXPECT_FALSE(kit::Exists(mappa + "/c03.dat"));
  EXPECT_TRUE(kit::AllAnswered());

  // 4: "Egészet": all three go again, on purpose.
  h::Reset();
  h::QueueYes();
  h::QueueChoice("Egészet");
  h::QueueNo();
  Megnyit(1, 1, havi);
  EXPECT_EQ(Tetelek().size(), 3u);
  EXPECT_TRUE(kit::Exists(mappa + "/c03.dat"));
  EXPECT_TRUE(kit::AllAnswered());
}

// A pay corrected after its batch went (the calculation deleted and done again with a raise) is
// the same item: the next batch names it with both amounts, whatever folder it goes to (another
// workstation's default) and whether or not the earlier files are still there; "Nem", under
// Enter, leaves it out, so the bank never gets both.
TEST_F(BankExportTest, ACorrectedPayIsNamedWithBothAmountsWhereverTheBatchGoes) {
  const auto havi = [](TBankExpForm& f) {
    h::Select(f.CBhonap, 2);
    h::Click(f.RendbenGomb);
  };
  h::QueueNo();
  Megnyit(1, 1, havi);
  ASSERT_TRUE(kit::Exists(mappa + "/c01.dat")) << Naplo();
  const std::string elso = mappa;
  Honap(2, {Netto(1, 262500), Netto(2, 180000)});
  const std::string masik = RovidMappa() + "/MASIK";
  struct Eset {
    const char* nev;
    std::string mappa;
    std::string fajl;     // the earlier batch as the question names it
    bool elvitt;          // the bank program took the earlier files away first
    std::string nincs;    // the batch that must not appear
  } esetek[] = {
      {"the same folder", elso, "c01.dat", false, "/c02.dat"},
      {"another workstation's folder", masik, elso + "/c01.dat", false, "/c01.dat"},
      {"the earlier files moved away", elso, "c01.dat", true, "/c01.dat"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    if (e.elvitt) {
      for (const char* f : {"/c01.dat", "/t01.dat", "/b_export.txt"}) ASSERT_EQ(platform::os::RemoveFile(elso + f), 0);
    }
    h::Reset();
    mappa = e.mappa;
    h::QueueNo();  // the question: Enter
    Megnyit(1, 1, havi);
    const std::string kerdes =
        "Az alábbi tételeket a(z) február havi utalás egy korábbi feladása már tartalmazza:\rKovács Anna "
        "11773016-01234527-00000000 már elküldve 250'000 Ft (" + e.fajl + "), most 262'500 Ft, különbözet 12'500 "
        "Ft\rNagy Anna 10400078-50505050 már elküldve 180'000 Ft (" + e.fajl + "), most 180'000 Ft\r" + kMitKuldjek;
    bool alapNem = false;
    for (const auto& l : h::Log()) alapNem = alapNem || (l.text == kerdes && l.defaultNo);
    EXPECT_TRUE(alapNem) << Naplo();
    // 262,500 - 250,000 = 12,500 is owed and did not go: the clerk is told so, by name.
    EXPECT_TRUE(h::WasShown("A banki feladás nem készült el, fájl sem készült: minden tételét egy korábbi feladás "
                            "már tartalmazza.\rEgy korábbi feladás miatt nem ment el a bankba, pedig még jár:\r"
                            "Kovács Anna: 12'500 Ft"))
        << Naplo();
    EXPECT_FALSE(h::WasShownContaining("Nincs mit elküldeni"));
    EXPECT_FALSE(kit::Exists(e.mappa + e.nincs));
    EXPECT_TRUE(kit::AllAnswered());
  }
}

// Kovács's February pay went in c01 and a second calculation of his (a later one, or a one-off) in
// c02; then calculation 1 was deleted and done again, and got number 3. The redone pay is the one
// c01 sent: the next export names it with both amounts beside calculation 2's, "Nem" under Enter,
// and nothing goes to the bank twice. A second pay of the month is the month's pay grown: asked
// about with its difference; a one-off is money of its own.
TEST_F(BankExportTest, ACalculationDeletedAndDoneAgainIsNamedWithBothAmounts) {
  const auto havi = [](TBankExpForm& f) {
    h::Select(f.CBhonap, 2);
    h::Click(f.RendbenGomb);
  };
  for (int modszer : {0, 1}) {
    SCOPED_TRACE(modszer);
    mappa = RovidMappa() + "/IMPORT" + std::to_string(modszer);
    platform::os::RemoveFile(EvFajl("HAVIUTAL.TXT"));
    BJtype k1 = Netto(1, 214185), nagy = Netto(2, 180000);
    k1.rogzido = nagy.rogzido = "2015.03.01 10:00:00";
    Honap(2, {k1, nagy});
    kit::WriteRecords<BJtype>(TBRJutvonal(2), {});
    h::Reset();
    h::QueueNo();
    Megnyit(1, 1, havi);
    ASSERT_TRUE(kit::Exists(mappa + "/c01.dat")) << Naplo();

    BJtype k2 = Netto(1, 50000);
    k2.hanyadik = 2;
    k2.modszer = modszer;
    k2.rogzido = "2015.03.02 11:00:00";
    Honap(2, {k1, nagy, k2});
    h::Reset();
    h::QueueChoice("Különbözetet");
    h::QueueNo();
    Megnyit(1, 1, havi);
    // 214,185 + 50,000 = 264,185 due for the pay, 214,185 sent: the difference is the 50,000.
    if (modszer == 0) {
      EXPECT_TRUE(h::WasShownContaining("\rKovács Anna 11773016-01234527-00000000 már elküldve 214'185 Ft (c01.dat), "
                                        "most 264'185 Ft (1. számfejtés 214'185 Ft, 2. számfejtés 50'000 Ft), "
                                        "különbözet 50'000 Ft\r")) << Naplo();
    }
    ASSERT_EQ(Tetelek().size(), 1u) << Naplo();
    EXPECT_EQ(Tetelek()[0].substr(16, 10), "0000050000");

    BJtype torolt = k1;
    torolt.torlido = "2015.03.05 08:00:00";
    torolt.torlesSzam = 2;
    kit::WriteRecords<BJtype>(TBRJutvonal(2), {torolt});
    BJtype k3 = Netto(1, 194714);
    k3.hanyadik = 3;
    k3.rogzido = "2015.03.05 08:01:00";
    Honap(2, {nagy, k2, k3});
    h::Reset();
    h::QueueNo();  // the question: Enter
    Megnyit(1, 1, havi);
    // A pay: 50,000 + 194,714 = 244,714 due, 214,185 + 50,000 = 264,185 sent, 19,471 over.
    const std::string kerdes =
        "Az alábbi tételeket a(z) február havi utalás egy korábbi feladása már tartalmazza:\r"
        "Nagy Anna 10400078-50505050 már elküldve 180'000 Ft (c01.dat), most 180'000 Ft\r" +
        std::string(modszer == 0
                        ? "Kovács Anna 11773016-01234527-00000000 már elküldve 214'185 Ft (c01.dat), 50'000 Ft "
                          "(c02.dat), most 244'714 Ft (2. számfejtés 50'000 Ft, 3. számfejtés 194'714 Ft), "
                          "túlfizetés 19'471 Ft\r"
                        : "Kovács Anna 11773016-01234527-00000000 már elküldve 50'000 Ft (c02.dat), most 50'000 Ft\r"
                          "Kovács Anna 11773016-01234527-00000000 már elküldve 214'185 Ft (c01.dat), most 194'714 "
                          "Ft, túlfizetés 19'471 Ft\r") +
        kMitKuldjek;
    bool alapNem = false;
    for (const auto& l : h::Log()) alapNem = alapNem || (l.text == kerdes && l.defaultNo);
    EXPECT_TRUE(alapNem) << Naplo();
    // 214,185 sent against 194,714 due: 19,471 to be asked back.
    EXPECT_TRUE(h::WasShown(std::string(kMindElkuldve) + "\rA korábbi feladásokkal együtt többet utalt, mint "
                            "ami jár (a túlfizetést vissza kell kérni):\rKovács Anna: 19'471 Ft"))
        << Naplo();
    EXPECT_FALSE(kit::Exists(mappa + "/c03.dat"));
    EXPECT_TRUE(kit::AllAnswered());
  }
}

// What was sent is known by the numbers the payroll gave, never by a clock or an amount: each row
// is a clerk's month through the window, every figure worked by hand in its comment. A deletion
// notes the highest number its relationship had then; the stamps below disagree with the order on
// purpose (two workstations whose working dates differ, one whose fixed date did not move over
// midnight). Each row's last export is answered as `valaszok` says and checked for what it named,
// what its batch sent and what its closing message said.
TEST_F(BankExportTest, APaymentIsKnownByItsCalculationsNumberNeverByAClockOrAnAmount) {
  TARTKOTfile.Assign(CegFajl("TARTASIKOT.DTA"));
  TARTKOTMOZGfile.Assign(CegFajl("TARTKOTMOZG.DTA"));
  TKBAfile.Assign(CegFajl("TKBA2015.DTA"));
  const auto szamitas = [](int32_t hanyadik, double netto, const std::string& rogzido, int32_t modszer = 0) {
    BJtype r = Netto(1, netto);
    r.hanyadik = hanyadik;
    r.modszer = modszer;
    r.rogzido = rogzido;
    return r;
  };
  const auto torolt = [](BJtype r, int32_t jelzett, const std::string& torlido) {
    r.torlido = torlido;
    r.torlesSzam = jelzett;
    return r;
  };
  // Kovács alone: every line named is his or his garnishment's.
  const auto ho = [&](const std::vector<BJtype>& el, const std::vector<BJtype>& torolve) {
    Honap(2, el);
    kit::WriteRecords<BJtype>(TBRJutvonal(2), torolve);
  };
  // A movement of VH-33: the calculation that deducted it, its month and relationship.
  struct Mozgas {
    int32_t hanyadik;
    double osszeg;
    int32_t ho = 2;
    int32_t jvssz = 1;
  };
  // The garnishment VH-33 and its movements, each of the calculation that deducted it.
  const auto letiltas = [](const std::vector<Mozgas>& mozgasok) {
    TKtype tk;
    tk.ssz = 1;
    tk.hatsz = "VH-33";
    tk.kedvn = "Végrehajtó Iroda";
    tk.banksz = "12010020-11112222-00000000";
    kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {tk});
    std::vector<TKMtype> v;
    for (const Mozgas& x : mozgasok) {
      TKMtype m;
      m.ssz = 1;
      m.ev = 2015;
      m.ho = x.ho;
      m.hatsz = tk.hatsz;
      m.osszeg = x.osszeg;
      m.jvssz = x.jvssz;
      m.hanyadik = x.hanyadik;
      v.push_back(m);
    }
    kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), v);
  };
  // VH-33 of February split between two beneficiaries: calculation `hanyadik`'s shares.
  const std::string kGyam = kNagy;
  const auto bontas = [&](int32_t hanyadik, double vegrehajto, double gyam) {
    std::vector<TKBtype> v;
    for (const auto& [nev, szamla, osszeg] : {std::tuple<const char*, std::string, double>{"Végrehajtó Iroda",
                                                                                           "12010020-11112222-00000000",
                                                                                           vegrehajto},
                                              {"Gyámhivatal", kGyam, gyam}}) {
      TKBtype b;
      b.ssz = 1;
      b.jvssz = 1;
      b.hanyadik = hanyadik;
      b.ev = 2015;
      b.ho = 2;
      b.hatsz = "VH-33";
      b.kedvn = nev;
      b.banksz = szamla;
      b.osszeg = osszeg;
      v.push_back(b);
    }
    kit::WriteRecords<TKBtype>(CegFajl("TKBA2015.DTA"), v);
  };
  // One export of month `honap`: the answers queued, then the batch's amount fields (none when no
  // batch was written).
  const auto kuld = [&](const std::vector<std::string>& valaszok, bool tartkot = false, int honap = 2) {
    h::Reset();
    platform::os::RemoveFile(mappa + "/b_export.txt");
    for (const std::string& v : valaszok) h::QueueChoice(v);
    h::QueueNo();  // "Megjelenítsem?"
    Megnyit(1, 1, [tartkot, honap](TBankExpForm& f) {
      h::Select(f.CBhonap, honap);
      f.CBtartkot.Checked = tartkot;
      h::Click(f.RendbenGomb);
    });
    std::vector<std::string> r;
    if (kit::Exists(mappa + "/b_export.txt"))
      for (const std::string& t : Tetelek()) r.push_back(t.substr(16, 10));
    return r;
  };
  const std::string kov = "Kovács Anna 11773016-01234527-00000000 már elküldve ";
  const std::string vh = "Végrehajtó Iroda (VH-33) 12010020-11112222-00000000 már elküldve ";
  struct Eset {
    const char* nev;
    std::function<void()> elotte;   // the month and its earlier batches
    std::vector<std::string> valaszok;
    bool tartkot;
    std::string kerdes;             // a line the question names
    std::vector<std::string> ment;  // what the last batch sent
    std::string zaras;              // what the closing message says
    int honap = 2;                  // the month of the last batch
  } esetek[] = {
      // Pay 1 (150,650) sent in c01; deleted on the workstation dated 2015.04.10 and done again
      // (136,650) on the one dated 2015.04.09. The redo is numbered 2, above the 1 noted: asked.
      // 150,650 - 136,650 = 14,000 went beyond what is due.
      {"two workstations with different working dates",
       [&] {
         ho({szamitas(1, 150650, "2015.04.08 10:00:00")}, {});
         kuld({});
         ho({szamitas(2, 136650, "2015.04.09 10:05:00")},
            {torolt(szamitas(1, 150650, "2015.04.08 10:00:00"), 1, "2015.04.10 10:00:00")});
       },
       {"Nem"}, false, kov + "150'650 Ft (c01.dat), most 136'650 Ft, túlfizetés 14'000 Ft", {},
       "Kovács Anna: 14'000 Ft"},
      // One workstation whose date is fixed at 2015.04.10: deleted at 23:58, done again after
      // midnight, stamped 00:03 of the same date. Numbered 2: asked, and the same 150,650 is not
      // sent again on Enter.
      {"one workstation across midnight with a fixed date",
       [&] {
         ho({szamitas(1, 150650, "2015.04.10 09:00:00")}, {});
         kuld({});
         ho({szamitas(2, 150650, "2015.04.10 00:03:00")},
            {torolt(szamitas(1, 150650, "2015.04.10 09:00:00"), 1, "2015.04.10 23:58:00")});
       },
       {"Nem"}, false, kov + "150'650 Ft (c01.dat), most 150'650 Ft", {}, ""},
      // A one-off (2, 65,500) stamped 2015.04.12 was sent in c02; pay 1 was then deleted on a
      // workstation dated 2015.04.10 (noted 2) and redone as 3. The one-off is other money: the
      // redo holds c01's 150,650 and is asked about.
      {"a one-off stamped later is no redo",
       [&] {
         ho({szamitas(1, 150650, "2015.04.08 10:00:00")}, {});
         kuld({});
         ho({szamitas(1, 150650, "2015.04.08 10:00:00"), szamitas(2, 65500, "2015.04.12 08:00:00", 1)}, {});
         kuld({});
         ho({szamitas(2, 65500, "2015.04.12 08:00:00", 1), szamitas(3, 150650, "2015.04.10 08:05:00")},
            {torolt(szamitas(1, 150650, "2015.04.08 10:00:00"), 2, "2015.04.10 08:00:00")});
       },
       {"Nem"}, false, kov + "150'650 Ft (c01.dat), most 150'650 Ft", {}, ""},
      // Calculation 1 deducted 49,714 (c01), the one-off 2 deducted 21,615 (c02, the difference of
      // the debt's 71,329); 1 deleted and done again at 30 %: 3 deducts 45,195. The debt's money is
      // one: asked, and on Enter the bank gets nothing more: 49,714 + 21,615 = 71,329 sent against
      // 21,615 + 45,195 = 66,810 deducted, 4,519 beyond, which the closing message names.
      {"a garnishment redone at another rate",
       [&] {
         letiltas({{1, 49714}});
         ho({szamitas(1, 150000, "2015.04.08 10:00:00")}, {});
         kuld({}, true);
         letiltas({{1, 49714}, {2, 21615}});
         ho({szamitas(1, 150000, "2015.04.08 10:00:00"), szamitas(2, 65500, "2015.04.09 10:00:00", 1)}, {});
         kuld({"Különbözetet"}, true);
         letiltas({{2, 21615}, {3, 45195}});
         ho({szamitas(2, 65500, "2015.04.09 10:00:00", 1), szamitas(3, 150000, "2015.04.07 10:00:00")},
            {torolt(szamitas(1, 150000, "2015.04.08 10:00:00"), 2, "2015.04.10 10:00:00")});
       },
       {"Nem"}, true,
       vh + "49'714 Ft (c01.dat), 21'615 Ft (c02.dat), most 66'810 Ft (2. számfejtés 21'615 Ft, 3. számfejtés "
            "45'195 Ft), túlfizetés 4'519 Ft",
       {},
       "Végrehajtó Iroda (VH-33): 4'519 Ft"},
      // 78,600 sent in c01; the pay corrected to 85,150 (deleted, done again as 2). "Különbözetet"
      // sends 85,150 - 78,600 = 6,550 to the same account.
      {"a corrected pay sent as its difference",
       [&] {
         ho({szamitas(1, 78600, "2015.04.08 10:00:00")}, {});
         kuld({});
         ho({szamitas(2, 85150, "2015.04.08 11:00:00")},
            {torolt(szamitas(1, 78600, "2015.04.08 10:00:00"), 1, "2015.04.08 10:30:00")});
       },
       {"Különbözetet"}, false, kov + "78'600 Ft (c01.dat), most 85'150 Ft, különbözet 6'550 Ft", {"0000006550"},
       ""},
      // The same answered "Egészet": 85,150 goes whole, and 78,600 + 85,150 - 85,150 = 78,600
      // went beyond what is due, named to be asked back.
      {"a corrected pay sent whole",
       [&] {
         ho({szamitas(1, 78600, "2015.04.08 10:00:00")}, {});
         kuld({});
         ho({szamitas(2, 85150, "2015.04.08 11:00:00")},
            {torolt(szamitas(1, 78600, "2015.04.08 10:00:00"), 1, "2015.04.08 10:30:00")});
       },
       {"Egészet"}, false, kov + "78'600 Ft (c01.dat), most 85'150 Ft, különbözet 6'550 Ft", {"0000085150"},
       "Kovács Anna: 78'600 Ft"},
      // c01 paid the pay (1) and a 65,500 one-off (2); both deleted; the pay redone (3) and sent
      // again on purpose; the one-off redone (4). c01's one-off is still 4's: asked.
      {"a redone one-off after a resent replacement",
       [&] {
         ho({szamitas(1, 150650, "2015.04.08 10:00:00"), szamitas(2, 65500, "2015.04.08 10:01:00", 1)}, {});
         kuld({});
         const std::vector<BJtype> t{torolt(szamitas(1, 150650, "2015.04.08 10:00:00"), 2, "2015.04.09 10:00:00"),
                                     torolt(szamitas(2, 65500, "2015.04.08 10:01:00", 1), 2, "2015.04.09 10:01:00")};
         ho({szamitas(3, 150650, "2015.04.09 11:00:00")}, t);
         kuld({"Egészet"});
         ho({szamitas(3, 150650, "2015.04.09 11:00:00"), szamitas(4, 65500, "2015.04.09 11:05:00", 1)}, t);
       },
       {"Nem"}, false, kov + "65'500 Ft (c01.dat), most 65'500 Ft", {}, ""},
      // VH-33 has 10,000 left: pay 1 deducts it and c01 sends it. Pay 1 deleted (the debt 10,000
      // again), a one-off 2 deducts the freed 10,000 and the redo 3 nothing: the debt's 10,000 went
      // once, so it is asked about and not sent again; the one-off's 65,500 is new money.
      {"a freed debt taken by a one-off, with the redo",
       [&] {
         letiltas({{1, 10000}});
         ho({szamitas(1, 150000, "2015.04.08 10:00:00")}, {});
         kuld({}, true);
         letiltas({{2, 10000}});
         ho({szamitas(2, 65500, "2015.04.09 10:00:00", 1), szamitas(3, 150000, "2015.04.09 10:05:00")},
            {torolt(szamitas(1, 150000, "2015.04.08 10:00:00"), 1, "2015.04.09 09:00:00")});
       },
       {"Nem"}, true, vh + "10'000 Ft (c01.dat), most 10'000 Ft", {"0000065500"}, ""},
      // The same debt deducted by the employee's second relationship: 10,000 went, 10,000 due;
      // that relationship's own pay (50,000) is new money.
      {"a freed debt taken by another relationship, with the redo",
       [&] {
         letiltas({{1, 10000}});
         ho({szamitas(1, 150000, "2015.04.08 10:00:00")}, {});
         kuld({}, true);
         letiltas({{1, 10000, 2, 2}});
         Ceg c;
         c.Dolgozo(1, "Kovács");
         c.Dolgozo(2, "Nagy");
         c.jogviszonyok.push_back(c.jogviszonyok[0]);
         c.jogviszonyok.back().jvssz = 2;
         c.munkak.push_back(c.munkak[0]);
         c.munkak.back().jvssz = 2;
         c.Ir();
         BJtype masodik = Netto(1, 50000);
         masodik.jvssz = 2;
         ho({szamitas(2, 150000, "2015.04.09 10:05:00"), masodik},
            {torolt(szamitas(1, 150000, "2015.04.08 10:00:00"), 1, "2015.04.09 09:00:00")});
       },
       {"Nem"}, true, vh + "10'000 Ft (c01.dat), most 10'000 Ft", {"0000050000"}, ""},
      // Deducted by March's pay after February's redo took nothing: March's batch holds the debt's
      // 10,000 of c01 (February) against March's 10,000, and sends March's pay of 150,000 alone.
      {"a freed debt taken by the next month, with the redo",
       [&] {
         letiltas({{1, 10000}});
         ho({szamitas(1, 150000, "2015.04.08 10:00:00")}, {});
         kuld({}, true);
         letiltas({{1, 10000, 3}});
         ho({szamitas(2, 150000, "2015.04.09 10:05:00")},
            {torolt(szamitas(1, 150000, "2015.04.08 10:00:00"), 1, "2015.04.09 09:00:00")});
         Honap(3, {Netto(1, 150000)});
       },
       {"Nem"}, true, vh + "10'000 Ft (c01.dat), most 10'000 Ft", {"0000150000"}, "", 3},
      // Pay 1 (150,650) and one-off 2 (65,500) sent in c01; a restore took the one-off away (no
      // deleted store holds it) and it was recorded again as 3: c01's line says it was a one-off's.
      {"a one-off restored away and recorded again",
       [&] {
         ho({szamitas(1, 150650, "2015.04.08 10:00:00"), szamitas(2, 65500, "2015.04.08 10:01:00", 1)}, {});
         kuld({});
         ho({szamitas(1, 150650, "2015.04.08 10:00:00"), szamitas(3, 65500, "2015.04.10 10:00:00", 1)}, {});
       },
       {"Nem"}, false, kov + "65'500 Ft (c01.dat), most 65'500 Ft", {}, ""},
      // The same one-off deducting 21,615 for VH-33 (its net 65,500 - 21,615 = 43,885): neither
      // the bailiff's 21,615 nor the employee's 43,885 goes again.
      {"a one-off with a garnishment restored away and recorded again",
       [&] {
         letiltas({{2, 21615}});
         ho({szamitas(1, 150650, "2015.04.08 10:00:00"), szamitas(2, 43885, "2015.04.08 10:01:00", 1)}, {});
         kuld({}, true);
         letiltas({{3, 21615}});
         ho({szamitas(1, 150650, "2015.04.08 10:00:00"), szamitas(3, 43885, "2015.04.10 10:00:00", 1)}, {});
       },
       {"Nem"}, true, vh + "21'615 Ft (c01.dat), most 21'615 Ft", {}, ""},
      // VH-33's 20,000 sent as 12,000 to the bailiff and 8,000 to the guardianship office; the pay
      // redone after a new order split it 8,000 / 12,000. Each beneficiary is its own money: the
      // office is owed 12,000 - 8,000 = 4,000, which goes; the bailiff got 12,000 - 8,000 = 4,000 over.
      {"a split changed between a pay and its redo, the total equal",
       [&] {
         letiltas({{1, 20000}});
         bontas(1, 12000, 8000);
         ho({szamitas(1, 150000, "2015.04.08 10:00:00")}, {});
         kuld({}, true);
         letiltas({{2, 20000}});
         bontas(2, 8000, 12000);
         ho({szamitas(2, 150000, "2015.04.09 10:05:00")},
            {torolt(szamitas(1, 150000, "2015.04.08 10:00:00"), 1, "2015.04.09 09:00:00")});
       },
       {"Különbözetet"}, true,
       "Gyámhivatal (VH-33) 10400078-50505050 már elküldve 8'000 Ft (c01.dat), most 12'000 Ft, különbözet "
       "4'000 Ft",
       {"0000004000"}, "Végrehajtó Iroda (VH-33): 4'000 Ft"},
      // Higher, 26,000 as 10,000 / 16,000: the office gets 16,000 - 8,000 = 8,000; the bailiff
      // 12,000 - 10,000 = 2,000 over.
      {"a split changed between a pay and its redo, the total higher",
       [&] {
         letiltas({{1, 20000}});
         bontas(1, 12000, 8000);
         ho({szamitas(1, 150000, "2015.04.08 10:00:00")}, {});
         kuld({}, true);
         letiltas({{2, 26000}});
         bontas(2, 10000, 16000);
         ho({szamitas(2, 150000, "2015.04.09 10:05:00")},
            {torolt(szamitas(1, 150000, "2015.04.08 10:00:00"), 1, "2015.04.09 09:00:00")});
       },
       {"Különbözetet"}, true,
       "Gyámhivatal (VH-33) 10400078-50505050 már elküldve 8'000 Ft (c01.dat), most 16'000 Ft, különbözet "
       "8'000 Ft",
       {"0000008000"}, "Végrehajtó Iroda (VH-33): 2'000 Ft"},
      // Lower, 14,000 as 6,000 / 8,000: the office has its 8,000; the bailiff 12,000 - 6,000 =
      // 6,000 over; nothing goes.
      {"a split changed between a pay and its redo, the total lower",
       [&] {
         letiltas({{1, 20000}});
         bontas(1, 12000, 8000);
         ho({szamitas(1, 150000, "2015.04.08 10:00:00")}, {});
         kuld({}, true);
         letiltas({{2, 14000}});
         bontas(2, 6000, 8000);
         ho({szamitas(2, 150000, "2015.04.09 10:05:00")},
            {torolt(szamitas(1, 150000, "2015.04.08 10:00:00"), 1, "2015.04.09 09:00:00")});
       },
       {"Különbözetet"}, true,
       "Végrehajtó Iroda (VH-33) 12010020-11112222-00000000 már elküldve 12'000 Ft (c01.dat), most 6'000 Ft, "
       "túlfizetés 6'000 Ft",
       {}, "Végrehajtó Iroda (VH-33): 6'000 Ft"},
      // Pay 1 (183,750) sent; a second calculation with a -20,000 premium nets -13,100: the month
      // is 183,750 - 13,100 = 170,650, and 13,100 went beyond it.
      {"a correction below nothing after a sent pay",
       [&] {
         ho({szamitas(1, 183750, "2015.04.08 10:00:00")}, {});
         kuld({});
         ho({szamitas(1, 183750, "2015.04.08 10:00:00"), szamitas(2, -13100, "2015.04.09 10:00:00")}, {});
       },
       {"Nem"}, false, kov + "183'750 Ft (c01.dat), most 170'650 Ft, túlfizetés 13'100 Ft", {},
       "Kovács Anna: 13'100 Ft"},
      // Pay 1 (105,455) sent; deleted and not done again. A batch of Nagy's one-off (20,000) names
      // the 105,455 the month no longer owes.
      {"money sent for a calculation the month no longer holds",
       [&] {
         BJtype nagy = Netto(2, 180000);
         ho({szamitas(1, 105455, "2015.04.08 10:00:00"), nagy}, {});
         kuld({});
         BJtype egyszeri = Netto(2, 20000);
         egyszeri.hanyadik = 2;
         egyszeri.modszer = 1;
         ho({nagy, egyszeri}, {torolt(szamitas(1, 105455, "2015.04.08 10:00:00"), 1, "2015.04.09 09:00:00")});
       },
       {"Nem"}, false, "Nagy Anna 10400078-50505050 már elküldve 180'000 Ft (c01.dat), most 180'000 Ft",
       {"0000020000"}, "Kovács Anna: 105'455 Ft"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    platform::os::RemoveFile(EvFajl("HAVIUTAL.TXT"));
    kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {});
    kit::WriteRecords<TKBtype>(CegFajl("TKBA2015.DTA"), {});
    Honap(3, {});
    mappa = RovidMappa() + "/" + std::to_string(&e - esetek);
    e.elotte();
    const auto ment = kuld(e.valaszok, e.tartkot, e.honap);
    EXPECT_TRUE(h::WasShownContaining("\r" + e.kerdes + "\r")) << Naplo();
    for (const auto& l : h::Log())
      if (l.text.find(e.kerdes) != std::string::npos) {
        EXPECT_EQ(l.gombok, (std::vector<std::string>{"Különbözetet", "Egészet", "Nem"}));
        EXPECT_TRUE(l.defaultNo);
      }
    EXPECT_EQ(ment, e.ment) << Naplo();
    if (!e.zaras.empty()) {
      EXPECT_TRUE(h::WasShownContaining("\r" + e.zaras)) << Naplo();
    }
    EXPECT_EQ(h::UnansweredCount(), 0) << Naplo();
  }
}

// The selective export takes each ticked entry's own line: Kovács's pay (1) and a one-off (2) of
// the same 100,000 to the same account are two entries; ticking the second sends 100,000 once,
// recorded under calculation 2. A redo of the pay after its deletion is then asked about as in the
// monthly export.
TEST_F(BankExportTest, TheSelectiveExportChoosesALineByItsCalculation) {
  BJtype p = Netto(1, 100000), o = Netto(1, 100000);
  o.hanyadik = 2;
  o.modszer = 1;
  Honap(2, {p, o});
  const auto szelektiv = [](int pipa) {
    return [pipa](TBankExpForm& f) {
      h::Select(f.CBhonap, 2);
      h::Click(f.RBszelektiv);
      h::Click(f.LakossagiBetoltesGomb);
      ASSERT_EQ(f.Lista.Items.Count(), 2);
      h::ClickCheck(f.Lista, pipa);
      h::Click(f.RendbenGomb);
    };
  };
  h::Reset();
  Megnyit(1, 2, szelektiv(1));
  ASSERT_EQ(Tetelek().size(), 1u) << Naplo();
  EXPECT_EQ(Tetelek()[0].substr(16, 10), "0000100000");
  EXPECT_NE(kit::ReadText(EvFajl("HAVIUTAL.TXT")).find("\t1/1/2#E\t0000100000\t"), std::string::npos);

  // Pay 1 sent now, then deleted (noted 2) and done again as 3 on a workstation dated earlier.
  h::Reset();
  Megnyit(1, 2, szelektiv(0));
  ASSERT_TRUE(kit::Exists(mappa + "/c02.dat")) << Naplo();
  BJtype torolt = p;
  torolt.torlesSzam = 2;
  torolt.torlido = "2015.04.10 10:00:00";
  kit::WriteRecords<BJtype>(TBRJutvonal(2), {torolt});
  BJtype uj = Netto(1, 100000);
  uj.hanyadik = 3;
  uj.rogzido = "2015.04.09 10:00:00";
  Honap(2, {o, uj});
  h::Reset();
  h::QueueNo();
  Megnyit(1, 2, [](TBankExpForm& f) {
    h::Select(f.CBhonap, 2);
    h::Click(f.RBszelektiv);
    h::Click(f.LakossagiBetoltesGomb);
    ASSERT_EQ(f.Lista.Items.Count(), 2);
    h::ClickCheck(f.Lista, 1);
    h::Click(f.RendbenGomb);
  });
  EXPECT_TRUE(h::WasShownContaining("\rKovács Anna 11773016-01234527-00000000 már elküldve 100'000 Ft (c02.dat), most "
                                    "100'000 Ft\r"))
      << Naplo();
  EXPECT_FALSE(kit::Exists(mappa + "/c03.dat"));
}

// Pay 1 (150,650) went in c01, was deleted and redone as 2; a second pay of the month, 3
// (150,650), is recorded: 301,300 is due and 150,650 went. Ticked one calculation at a time, the
// selective export holds each against the whole month: 3 sends its 150,650, and 2 after it finds
// 150,650 + 150,650 = 301,300 sent, nothing more due, whichever it is.
TEST_F(BankExportTest, TheSelectiveExportHoldsEachTickAgainstTheWholeMonth) {
  BJtype k1 = Netto(1, 150650);
  Honap(2, {k1});
  h::Reset();
  h::QueueNo();
  Megnyit(1, 1, [](TBankExpForm& f) {
    h::Select(f.CBhonap, 2);
    h::Click(f.RendbenGomb);
  });
  ASSERT_EQ(Tetelek().size(), 1u) << Naplo();
  BJtype torolt = k1;
  torolt.torlesSzam = 1;
  torolt.torlido = "2015.04.10 10:00:00";
  kit::WriteRecords<BJtype>(TBRJutvonal(2), {torolt});
  BJtype k2 = Netto(1, 150650), k3 = Netto(1, 150650);
  k2.hanyadik = 2;
  k3.hanyadik = 3;
  Honap(2, {k2, k3});
  const auto szelektiv = [this](int pipa) {
    h::Reset();
    platform::os::RemoveFile(mappa + "/b_export.txt");
    h::QueueNo();  // the question on what went, when asked: Enter
    h::QueueNo();  // "Megjelenítsem?"
    Megnyit(1, 1, [pipa](TBankExpForm& f) {
      h::Select(f.CBhonap, 2);
      h::Click(f.RBszelektiv);
      h::Click(f.LakossagiBetoltesGomb);
      ASSERT_EQ(f.Lista.Items.Count(), 2);
      h::ClickCheck(f.Lista, pipa);
      h::Click(f.RendbenGomb);
    });
  };
  szelektiv(1);
  ASSERT_TRUE(kit::Exists(mappa + "/b_export.txt")) << Naplo();
  ASSERT_EQ(Tetelek().size(), 1u);
  EXPECT_EQ(Tetelek()[0].substr(16, 10), "0000150650");
  const std::string nevezve = "\rKovács Anna 11773016-01234527-00000000 már elküldve 150'650 Ft (c01.dat), 150'650 Ft "
                              "(c02.dat), most 301'300 Ft\r";
  for (int pipa : {0, 1}) {
    SCOPED_TRACE(pipa);
    szelektiv(pipa);
    EXPECT_TRUE(h::WasShownContaining(nevezve)) << Naplo();
    EXPECT_TRUE(h::WasShown(kMindElkuldve)) << Naplo();
    EXPECT_FALSE(kit::Exists(mappa + "/b_export.txt"));
    h::Reset();
  }
  EXPECT_FALSE(kit::Exists(mappa + "/c03.dat"));
}

// A colleague deletes Kovács's calculation (250,000), or re-values Nagy's (180,000 -> 80,000), after
// the list was made and before the batch is written: the export stops, naming whose calculation
// changed, and nothing goes to the bank; the list made again sends what stands. The selective
// export between "Lista betöltése" and "Rendben", the normal one while its leavers' question stands.
TEST_F(BankExportTest, ACalculationDeletedOrReValuedSinceTheListStopsTheBatch) {
  const std::string eleje =
      "A banki feladás nem készült el, a bankba semmi nem ment: a lista elkészítése óta az alábbiak számfejtését "
      "törölték vagy újraértékelték, így a lista már nem azt mutatja, ami jár:\r";
  BJtype nagy80 = Netto(2, 80000);
  struct Eset {
    const char* nev;
    std::vector<BJtype> kozben;  // the month after the colleague's change
    std::string kiMaradt;        // whose calculation changed
    std::string ment;            // the amount field the list made again sends for Nagy
  } esetek[] = {
      {"deleted", {Netto(2, 180000)}, "Kovács Anna", "0000180000"},
      {"re-valued", {Netto(1, 250000), nagy80}, "Nagy Anna", "0000080000"},
  };
  for (const bool szelektiv : {true, false})
    for (const Eset& e : esetek) {
      SCOPED_TRACE(std::string(e.nev) + (szelektiv ? " selective" : " normal"));
      Ceg c;
      c.Dolgozo(1, "Kovács");
      c.Dolgozo(2, "Nagy");
      c.Dolgozo(3, "Kilépő").kilep = "2015.02.20";
      c.Ir();
      Honap(2, {Netto(1, 250000), Netto(2, 180000), Netto(3, 66989)});
      kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"),
                                {Szamla(1, kKovacs), Szamla(2, kNagy), Szamla(3, "11773016-99999999-00000000")});
      platform::os::RemoveFile(EvFajl("HAVIUTAL.TXT"));
      mappa = RovidMappa() + "/IMPORT-" + e.nev + (szelektiv ? "-sz" : "-n");
      std::vector<BJtype> kozben = e.kozben;
      kozben.push_back(Netto(3, 66989));
      // The colleague is another process: the month changed under the company's lock, as a deletion
      // changes it.
      const auto kollega = [&] {
        EXPECT_EQ(kit::RunInOwnGroup(
                      [&] {
                        ExclusiveLock zar(CegUtvonal());
                        Honap(2, kozben);
                        return true;
                      },
                      60000),
                  0);
      };
      h::Reset();
      if (szelektiv) {
        Megnyit(1, 2, [&](TBankExpForm& f) {
          h::Select(f.CBhonap, 2);
          h::Click(f.RBszelektiv);
          h::Click(f.LakossagiBetoltesGomb);
          ASSERT_EQ(f.Lista.Items.Count(), 3);
          h::ClickCheck(f.Lista, 0);
          h::ClickCheck(f.Lista, 1);
          kollega();
          h::Click(f.RendbenGomb);
        });
      } else {
        h::OnQuestion([&](const std::string& szoveg) {
          if (szoveg.starts_with("Figyelem! A \"Kilépett dolgozók")) kollega();
          return false;
        });
        Megnyit(1, 1, [](TBankExpForm& f) {
          h::Select(f.CBhonap, 2);
          h::Click(f.RendbenGomb);
        });
      }
      EXPECT_TRUE(h::WasShown(eleje + e.kiMaradt + "\rKészítse el újra a listát!")) << Naplo();
      EXPECT_FALSE(kit::Exists(mappa + "/c01.dat"));
      EXPECT_FALSE(kit::Exists(EvFajl("HAVIUTAL.TXT")));
      EXPECT_FALSE(h::WasShownContaining("Az export elkészült"));

      // Made again, the list sends what stands.
      h::Reset();
      if (szelektiv) {
        Megnyit(1, 2, [&](TBankExpForm& f) {
          h::Select(f.CBhonap, 2);
          h::Click(f.RBszelektiv);
          h::Click(f.LakossagiBetoltesGomb);
          for (int i = 0; i < f.Lista.Items.Count(); ++i)
            if (f.Lista.Items[i].find("Nagy") != std::string::npos) h::ClickCheck(f.Lista, i);
          h::Click(f.RendbenGomb);
        });
      } else {
        h::QueueNo();  // the leaver stays out
        h::QueueNo();  // no preview
        Megnyit(1, 1, [](TBankExpForm& f) {
          h::Select(f.CBhonap, 2);
          h::Click(f.RendbenGomb);
        });
      }
      ASSERT_TRUE(kit::Exists(mappa + "/c01.dat")) << Naplo();
      bool nagyMent = false;
      for (const std::string& t : Tetelek()) nagyMent = nagyMent || t.substr(16, 10) == e.ment;
      EXPECT_TRUE(nagyMent) << Naplo();
    }
}

// A record of what was sent that is a link to nowhere is no empty record: the export stops naming
// it, sends nothing and leaves the link as it was, the monthly and the weekly alike.
TEST_F(BankExportTest, ARecordThatIsALinkToNowhereStopsTheExport) {
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {Heti(1, "2015.03.06", 14000)});
  for (int melyik : {1, 2}) {
    SCOPED_TRACE(melyik);
    const std::string naplo = EvFajl(melyik == 1 ? "HAVIUTAL.TXT" : "HETIUTAL.TXT");
    ASSERT_EQ(::symlink((root + "/nincs-ilyen.txt").c_str(), naplo.c_str()), 0);
    h::Reset();
    Megnyit(melyik, 1, [](TBankExpForm& f) {
      if (f.melyik == 1) h::Select(f.CBhonap, 2);
      else {
        h::Fill(f.EKezd, "2015.03.01");
        h::Fill(f.EVege, "2015.03.10");
      }
      h::Click(f.RendbenGomb);
    });
    EXPECT_TRUE(h::WasShownContaining("A banki feladások nyilvántartását (" + naplo + ") nem tudom olvasni, ezért a "
                                      "feladás nem készült el"))
        << Naplo();
    EXPECT_FALSE(kit::Exists(mappa + "/c01.dat"));
    char cel[256] = {};
    EXPECT_GT(::readlink(naplo.c_str(), cel, sizeof cel - 1), 0);
    platform::os::RemoveFile(naplo);
  }
}

// A record of what was sent that cannot be read stops the export with a message naming it, the
// monthly and the weekly alike; nothing is written.
TEST_F(BankExportTest, ARecordThatCannotBeReadIsNamed) {
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {Heti(1, "2015.03.06", 14000)});
  for (int melyik : {1, 2}) {
    SCOPED_TRACE(melyik);
    const std::string naplo = EvFajl(melyik == 1 ? "HAVIUTAL.TXT" : "HETIUTAL.TXT");
    kit::WriteText(naplo, "");
    h::Reset();
    {
      kit::LookFails nem(naplo);
      Megnyit(melyik, 1, [](TBankExpForm& f) {
        if (f.melyik == 1) h::Select(f.CBhonap, 2);
        else {
          h::Fill(f.EKezd, "2015.03.01");
          h::Fill(f.EVege, "2015.03.10");
        }
        h::Click(f.RendbenGomb);
      });
    }
    EXPECT_TRUE(h::WasShownContaining("A banki feladások nyilvántartását (" + naplo + ") nem tudom olvasni, ezért a "
                                      "feladás nem készült el"))
        << Naplo();
    EXPECT_FALSE(h::WasShownContaining("I/O error")) << Naplo();
    EXPECT_FALSE(kit::Exists(mappa + "/c01.dat"));
    EXPECT_TRUE(kit::AllAnswered());

    // A folder in the record's place is named as one, not as a right missing.
    platform::os::RemoveFile(naplo);
    ASSERT_EQ(platform::os::MakeDir(naplo), 0);
    h::Reset();
    Megnyit(melyik, 1, [](TBankExpForm& f) {
      if (f.melyik == 1) h::Select(f.CBhonap, 2);
      else {
        h::Fill(f.EKezd, "2015.03.01");
        h::Fill(f.EVege, "2015.03.10");
      }
      h::Click(f.RendbenGomb);
    });
    EXPECT_TRUE(h::WasShownContaining("(" + naplo + ") nem tudom olvasni, ezért a feladás nem készült el, a bankba "
                                      "semmi nem ment. A fájl helyén egy mappa áll.\r"))
        << Naplo();
    EXPECT_FALSE(kit::Exists(mappa + "/c01.dat"));
    std::filesystem::remove(naplo);
  }
}

// What was sent is read and written only while this workstation holds the company exclusively,
// the monthly record and the weekly one alike: another workstation's batch cannot come between
// the check and the write.
TEST_F(BankExportTest, TheRecordsOfWhatWasSentAreTouchedOnlyUnderTheCompanysLock) {
  namespace os = platform::os;
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {Heti(1, "2015.03.06", 14000)});
  for (int melyik : {1, 2}) {
    SCOPED_TRACE(melyik);
    const std::string naplo = EvFajl(melyik == 1 ? "HAVIUTAL.TXT" : "HETIUTAL.TXT");
    int hivas = 0, zarolva = 0;
    os::SetFaultHook([&](os::Op, const std::string& ut) {
      if (ut.starts_with(naplo)) {
        ++hivas;
        zarolva += HoldsExclusive(CegUtvonal());
      }
      return 0;
    });
    // Twice: the first batch writes the record, the second reads it back and adds to it.
    for (int i = 0; i < 2; ++i) {
      h::Reset();
      // The second run sends its items again, on purpose.
      h::QueueChoice("Egészet");
      h::QueueNo();
      Megnyit(melyik, 1, [](TBankExpForm& f) {
        if (f.melyik == 1) h::Select(f.CBhonap, 2);
        else {
          h::Fill(f.EKezd, "2015.03.01");
          h::Fill(f.EVege, "2015.03.10");
        }
        h::Click(f.RendbenGomb);
      });
      ASSERT_TRUE(h::WasShownContaining("Az export elkészült")) << Naplo();
    }
    os::ClearFaults();
    EXPECT_GT(hivas, 4);
    EXPECT_EQ(zarolva, hivas);
    EXPECT_FALSE(HoldsExclusive(CegUtvonal()));
  }
}

// A record of what was sent whose last line is cut before its end (a backup taken while it was
// being written, restored with nothing written since): the next batch's lines begin on lines of
// their own, the monthly record and the weekly one alike - never glued onto the cut line, where
// no later export would find the items it sent.
TEST_F(BankExportTest, ARecordEndingInACutLineGetsTheNextBatchOnLinesOfTheirOwn) {
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {Heti(1, "2015.03.06", 14000)});
  for (int melyik : {1, 2}) {
    SCOPED_TRACE(melyik);
    const std::string naplo = EvFajl(melyik == 1 ? "HAVIUTAL.TXT" : "HETIUTAL.TXT");
    const std::string vagott = melyik == 1 ? "02;T\t2015.02.27 08:00\t7/1/1\t00000" : "7;1;1;2015.02.27;0000";
    kit::WriteText(naplo, vagott);
    h::Reset();
    h::QueueNo();
    Megnyit(melyik, 1, [](TBankExpForm& f) {
      if (f.melyik == 1) h::Select(f.CBhonap, 2);
      else {
        h::Fill(f.EKezd, "2015.03.01");
        h::Fill(f.EVege, "2015.03.10");
      }
      h::Click(f.RendbenGomb);
    });
    ASSERT_TRUE(h::WasShownContaining("Az export elkészült")) << Naplo();
    const std::string szoveg = kit::ReadText(naplo);
    ASSERT_TRUE(szoveg.starts_with(vagott + "\r\n")) << szoveg;
    // The batch's first line follows on a line of its own: its batch line or the weekly item.
    EXPECT_TRUE(szoveg.compare(vagott.size() + 2, 3, melyik == 1 ? "02;" : "1;1") == 0) << szoveg;
    EXPECT_TRUE(szoveg.ends_with("\r\n")) << szoveg;
  }
}

// The leaver left out and the only other account not yet valid in the month: no item, so no file
// and no "elkészült".
TEST_F(BankExportTest, ABatchWithoutItemsIsNotWritten) {
  Ceg c;
  c.Dolgozo(1, "Kovács");
  c.Dolgozo(3, "Kilépő").kilep = "2015.02.20";
  c.Ir();
  Honap(2, {Netto(1, 250000), Netto(3, 89319)});
  DBtype marciusTol = Szamla(1, kKovacs);
  marciusTol.kezd = "2015.03.01";
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {marciusTol, Szamla(3, "11773016-12345676-        ")});
  h::QueueNo();
  Megnyit(1, 1, [](TBankExpForm& f) {
    h::Select(f.CBhonap, 2);
    h::Click(f.RendbenGomb);
  });
  EXPECT_TRUE(h::WasShownContaining("kimarad a banki feladásból")) << Naplo();
  EXPECT_TRUE(h::WasShown(kNincsMitKuldeni)) << Naplo();
  EXPECT_FALSE(h::WasShownContaining("Az export elkészült"));
  for (const char* f : {"/b_export.txt", "/c01.dat", "/t01.dat"}) EXPECT_FALSE(kit::Exists(mappa + f)) << f;
  EXPECT_TRUE(kit::AllAnswered());
}

// An employee whose last account was deleted before his pay went is paid in cash: a batch left
// with nothing to send names him, unless the record already holds the pay whole, the deleted
// account took nothing of the month, or it was another employee's.
TEST_F(BankExportTest, ABatchLeftEmptyNamesThePayADeletedAccountTurnedToCash) {
  const std::string keszpenz =
      std::string(kNincsMitKuldeni) +
      "\rFigyelem! Az alábbi dolgozók utolsó bankszámláját törölték, mielőtt a hónap utalását elküldték volna, így "
      "a bérük készpénzes lett:\rKovács Anna (1)";
  // Kovács's February pay is 250,000 (260,000 less the 10,000 pension contribution).
  struct Eset {
    const char* nev;
    std::vector<DBtype> toroltek;
    int64_t elkuldve;  // sent before as his pay; 0: nothing
    bool nevezi;
  } esetek[] = {
      {"nothing sent", {Szamla(1, kKovacs)}, 0, true},
      {"sent one forint short", {Szamla(1, kKovacs)}, 249999, true},
      {"sent whole", {Szamla(1, kKovacs)}, 250000, false},
      {"ended in January", {utalas_teszt::Szamla(1, kKovacs, 0, 100, "2015.01.31")}, 0, false},
      {"another employee's", {Szamla(2, kNagy)}, 0, false},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    h::Reset();
    platform::os::RemoveFile(EvFajl("HAVIUTAL.TXT"));
    std::filesystem::remove_all(mappa);
    Honap(2, {Netto(1, 250000)});
    kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {});
    kit::WriteRecords<DBtype>(BankTorloltFajl(), e.toroltek);
    if (e.elkuldve) {
      ASSERT_EQ(platform::os::MakeDir(mappa), 0);
      CsoportosFejlec f;
      f.adoszam = PELTArek.adosz;
      f.telephely = TelephelyKod("");
      f.keszites = f.kuldes = "2015.03.05";
      f.kuldoSzamla = kKuldo;
      f.cegnev = PELTArek.nev;
      CsoportosBeallitas b;
      b.honap = 2;
      b.haviNaplo = EvFajl("HAVIUTAL.TXT");
      b.kulcsok = {"", SzamitasKulcs(1, 1, 1)};
      const std::string ft = std::to_string(e.elkuldve);
      ASSERT_TRUE(CsoportosAtutalasIras(mappa, f, "2015.03.10",
                                        {"[LAKOSSAGI]", "Kovács Anna\t" + std::string(kKovacs) + "\t" +
                                                            std::string(12 - ft.size(), '0') + ft},
                                        b)
                      .ok);
    }
    Megnyit(1, 1, [](TBankExpForm& f) {
      h::Select(f.CBhonap, 2);
      h::Click(f.RendbenGomb);
    });
    EXPECT_EQ(h::WasShown(keszpenz), e.nevezi) << Naplo();
    if (!e.nevezi) {
      EXPECT_FALSE(h::WasShownContaining("készpénzes lett")) << Naplo();
    }
    EXPECT_FALSE(h::WasShownContaining("Az export elkészült"));
  }
}

// "Az export elkészült" comes only once the batch's renames are on the disk: the export folder
// (and for the weekly export the year folder of "HETIUTAL.TXT") is flushed after its last rename
// and before the message. A failed flush leaves the batch in and says so, never "elkészült".
TEST_F(BankExportTest, TheBatchIsOnTheDiskBeforeItsMessage) {
  namespace os = platform::os;
  struct Eset {
    const char* nev;
    int melyik;
    std::string mappa;  // the folder whose flush must precede the message
  };
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {Heti(1, "2015.03.06", 14000)});
  const Eset esetek[] = {{"monthly", 1, mappa}, {"weekly", 2, EvUtvonal()}};
  const auto futas = [&](int melyik) {
    Megnyit(melyik, 1, [](TBankExpForm& f) {
      if (f.melyik == 1) h::Select(f.CBhonap, 2);
      else {
        h::Fill(f.EKezd, "2015.03.01");
        h::Fill(f.EVege, "2015.03.10");
      }
      h::Click(f.RendbenGomb);
    });
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    h::Reset();
    size_t utolsoAtnevezes = 0, lepes = 0;
    std::vector<std::pair<size_t, bool>> flushok;  // step, and whether the message was shown by then
    os::SetFaultHook([&](os::Op op, const std::string& ut) {
      ++lepes;
      if (op == os::Op::Rename && os::DirName(ut) == e.mappa) utolsoAtnevezes = lepes;
      if (op == os::Op::Sync && ut == e.mappa) flushok.emplace_back(lepes, h::WasShownContaining("Az export elkészült"));
      return 0;
    });
    h::QueueNo();
    futas(e.melyik);
    os::ClearFaults();
    ASSERT_TRUE(h::WasShownContaining("Az export elkészült")) << Naplo();
    ASSERT_FALSE(flushok.empty());
    EXPECT_GT(flushok.back().first, utolsoAtnevezes);
    EXPECT_FALSE(flushok.back().second);
    EXPECT_TRUE(kit::AllAnswered());
  }

  // The export folder's last flush fails: the files are in place and the clerk is told what failed.
  // (c01 and c02 are the runs above; the month's items go again, on purpose, as c03 and c04.)
  const size_t flushSzam = [&] {
    size_t n = 0;
    os::SetFaultHook([&](os::Op op, const std::string& ut) {
      n += op == os::Op::Sync && ut == mappa;
      return 0;
    });
    h::Reset();
    h::QueueChoice("Egészet");  // the month's items again, on purpose
    h::QueueNo();
    futas(1);
    os::ClearFaults();
    return n;
  }();
  size_t n = 0;
  os::SetFaultHook([&](os::Op op, const std::string& ut) { return op == os::Op::Sync && ut == mappa && ++n == flushSzam ? EIO : 0; });
  h::Reset();
  h::QueueChoice("Egészet");
  futas(1);
  os::ClearFaults();
  EXPECT_EQ(n, flushSzam);
  EXPECT_FALSE(h::WasShownContaining("Az export elkészült"));
  EXPECT_TRUE(h::WasShownContaining("A banki feladás fájljai (c04.dat, t04.dat, b_export.txt) a helyükön vannak, de "
                                    "utánuk hiba történt:\rA mappa lemezre írását a rendszer nem erősítette meg"))
      << Naplo();
  EXPECT_TRUE(h::WasShownContaining("nézze meg, megvan-e a(z) c04.dat!\rI/O error")) << Naplo();
  EXPECT_TRUE(kit::Exists(mappa + "/c04.dat"));
  EXPECT_EQ(kit::ReadText(mappa + "/t04.dat"), kit::ReadText(mappa + "/t03.dat"));
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace

// A whole office's second batch repeats every payment: the question names the first twenty and
// counts the rest, so the box stays within the screen; a short list is named whole.
TEST(BankExportKerdes, TheRepeatedItemsQuestionNamesTwentyAndCountsTheRest) {
  std::vector<std::string> tetelek;
  for (int i = 1; i <= 25; ++i) tetelek.push_back("Dolgozó " + std::to_string(i) + " 1'000 Ft (c01.dat)");
  const std::string hosszu = IsmeteltTetelekKerdes(6, tetelek);
  EXPECT_NE(hosszu.find("június havi utalás"), std::string::npos);
  EXPECT_NE(hosszu.find("\rDolgozó 20 1'000 Ft (c01.dat)\rÉs további 5 tétel.\rMit küldjek el?"),
            std::string::npos);
  EXPECT_EQ(hosszu.find("Dolgozó 21 "), std::string::npos);
  tetelek.resize(20);
  const std::string rovid = IsmeteltTetelekKerdes(6, tetelek);
  EXPECT_NE(rovid.find("\rDolgozó 20 1'000 Ft (c01.dat)\rMit küldjek el?"), std::string::npos);
  EXPECT_EQ(rovid.find("további"), std::string::npos);
}

// A whole office's list in a message names twenty and counts the rest where it is built, so that
// what the box asks or says last stays on the screen; a question's sum is still of them all.
TEST(BankExportKerdes, EveryListOfTheExportNamesTwentyAndCountsTheRest) {
  std::vector<std::string> nevek;
  std::vector<LakossagiTetel> kilepettek;
  for (int i = 1; i <= 1000; ++i) {
    nevek.push_back("Dolgozó " + std::to_string(i));
    LakossagiTetel t;
    t.ssz = i;
    t.jvssz = 1;
    t.nev = "Dolgozó " + std::to_string(i);
    t.szamla = "1177301601234527";
    t.osszeg = 1000;
    kilepettek.push_back(t);
  }
  const struct {
    const char* mi;
    std::string szoveg;
    std::string tobbi;  // the line counting the rest
    std::string utolso;
  } esetek[] = {
      {"kilépettek", KilepettekKerdes(kilepettek), "és további 980 utalás", "Feladjam az ő utalásukat is?"},
      {"heti már feladott", HetiMarFeladottakKerdes(nevek), "És további 980 tétel.", kMitKuldjek},
      {"heti számla nélkül", HetiSzamlaNelkulFigyelmeztetes(nevek), "és további 980 tétel", "és további 980 tétel"},
      {"havi számla nélkül", SzamlaNelkulFigyelmeztetes(nevek), "és további 980 dolgozó", "és további 980 dolgozó"},
      {"hibás adat", HibasAdatUzenet(nevek), "és további 980 hibás adat", "és további 980 hibás adat"},
      {"félbemaradt", FelbemaradtFigyelmeztetes(nevek), "és további 980 fájl", "és további 980 fájl"},
      {"ismételt", IsmeteltTetelekKerdes(6, nevek), "És további 980 tétel.", kMitKuldjek},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.mi);
    std::vector<std::string> sorok;
    for (size_t p = 0;;) {
      const size_t q = e.szoveg.find('\r', p);
      sorok.push_back(e.szoveg.substr(p, q == std::string::npos ? std::string::npos : q - p));
      if (q == std::string::npos) break;
      p = q + 1;
    }
    EXPECT_LE(sorok.size(), kFelsoroltTetelek + 4);
    EXPECT_NE(e.szoveg.find("Dolgozó 20"), std::string::npos);
    EXPECT_EQ(e.szoveg.find("Dolgozó 21"), std::string::npos);
    EXPECT_NE(std::find(sorok.begin(), sorok.end(), e.tobbi), sorok.end());
    EXPECT_EQ(sorok.back(), e.utolso);
    // What the box shows is the text as built: nothing is left for the box to cut.
    EXPECT_EQ(ui::DobozbaFero(e.szoveg), e.szoveg);
  }
  EXPECT_NE(esetek[0].szoveg.find("\rÖsszesen: 1'000'000 Ft\r"), std::string::npos);
}
