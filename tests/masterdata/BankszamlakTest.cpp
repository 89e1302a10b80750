/*
 * Checks an employee's bank accounts from the file functions up to the windows. Accounts are
 * written straight into the yearly file, then read, moved, deleted or saved through the program's
 * functions, and the file is read back to compare. The percentage rule is tried first on bare
 * lists and then in the account list and its editor, opened from the employee list. Windows open
 * inside a click, so handlers and answers are queued before the click that needs them. The fixture
 * sets the working date to 2015.05.10, which decides which accounts count and what start date a
 * new one gets.
 */
#include <gtest/gtest.h>

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/bankaccounts/BankszamlaAdatok.h"
#include "masterdata/bankaccounts/TDBlapForm.h"
#include "masterdata/bankaccounts/TDolgBankForm.h"
#include "masterdata/employees/TDRform.h"

namespace h = ui::headless;

namespace {

// The start date is not set here, so it comes from DOLGBANKalapertek(); the list row expected
// below shows it as 2015.01.01. Without a vege the account has no end.
DBtype Szamla(int32_t ssz, const std::string& szla, float szaz, const std::string& vege = UresDatum) {
  DOLGBANKalapertek();
  DBtype r = DOLGBANKrek;
  r.ssz = ssz;
  r.szla = szla;
  r.szaz = szaz;
  r.vege = vege;
  return r;
}

// The first group of eight digits is enough to tell the accounts apart, so the file order can be
// compared as a short list.
std::vector<std::string> Szamlaszamok(const std::string& utvonal) {
  std::vector<std::string> v;
  for (const auto& r : kit::ReadRecords<DBtype>(utvonal)) v.push_back(r.szla.substr(0, 8));
  return v;
}

// DOLGOZOKrek stays set to employee 7, Kovács Anna, for the whole test, because the windows take
// their employee from it.
class BankszamlaTeszt : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    BelepesAllapot = 101;
    MunkaDatum = "2015.05.10";
    DOLGOZOKalapertek();
    DOLGOZOKrek.ssz = 7;
    DOLGOZOKrek.vez_nev1 = "Kovács";
    DOLGOZOKrek.ker_nev1 = "Anna";
  }
  std::string F() { return EvFajl("DOLGBANK.DTA"); }
};

}  // namespace

TEST_F(BankszamlaTeszt, PercentagesOfTheWorkingMonthAddUpToAtMostHundred) {
  const auto a = Szamla(7, "11111111-22222222-33333333", 60);
  // Employee 8's 60 % must not count: the total for employee 7 is 60 + 60 = 120, not 180.
  kit::WriteRecords<DBtype>(F(), {a, Szamla(8, "99999999-00000000-00000000", 60), Szamla(7, "44444444-00000000-00000000", 60)});
  EXPECT_TRUE(SzazalekTullepes(Bankszamlak(7)));
  EXPECT_FLOAT_EQ(SzazalekOsszeg(Bankszamlak(7)), 120);
  // The relationship loaded last does not hide the accounts from the test.
  JOGVISZrek.banktilt = true;
  EXPECT_TRUE(SzazalekTullepes(Bankszamlak(7)));
  EXPECT_TRUE(JOGVISZrek.banktilt);
  // Ending one before the working month leaves 60 %.
  kit::WriteRecords<DBtype>(F(), {a, Szamla(7, "44444444-00000000-00000000", 60, "2015.04.30")});
  // The account that ended on 2015.04.30 lies before the working month of May, so only 60 is left
  // in the sum. It is still returned by Bankszamlak(), as the row checked next shows.
  EXPECT_FALSE(SzazalekTullepes(Bankszamlak(7)));
  EXPECT_EQ(BankListaSor(Bankszamlak(7)[1].rekord, 1),
            "44444444-00000000-00000000 2015.01.01-2015.04.30         0  60,00%    HUF      [1]");
}

// The field keeps three groups; a 16-digit account is listed and asked about without the hyphen
// of the third, and its deletion waits for a "Nem" under Enter.
TEST_F(BankszamlaTeszt, ASixteenDigitAccountIsShownWithoutATrailingHyphen) {
  kit::WriteRecords<DBtype>(F(), {Szamla(7, "10032000-06055912-        ", 100)});
  kit::Drive<TDolgBankForm>([](TDolgBankForm& f) {
    ASSERT_EQ(f.Lista.Items.Count(), 1);
    // The number column is 26 characters wide. This account fills 17 of them, and blanks replace
    // the hyphen and the empty third group, so the date still starts in its usual column.
    EXPECT_EQ(f.Lista.Items[0].substr(0, 38), "10032000-06055912          2015.01.01-");
    h::Select(f.Lista, 0);
    // The answer must be queued first, because the question is asked during the click.
    h::QueueNo();
    h::Click(f.TorlesGomb);
    ASSERT_FALSE(h::Log().empty());
    EXPECT_EQ(h::Log().back().text, "\"10032000-06055912\" bankszámla törlése. Mehet?");
    EXPECT_TRUE(h::Log().back().defaultNo);
    f.Close();
  });
  EXPECT_EQ(kit::ReadRecords<DBtype>(F()).size(), 1u);
}

// The limit needs a small tolerance, but one below 0.01: rounding noise around 100 must pass,
// while 60 + 40.01 = 100.01 must be refused.
TEST_F(BankszamlaTeszt, ASplitOfExactlyHundredIsAccepted) {
  struct Case {
    const char* name;
    std::vector<float> szazalekok;
    bool tul;
  } cases[] = {
      {"60 and 40", {60, 40}, false},
      // In single precision these three add up to a hair above 100.
      {"0.01, 64.41 and 35.58", {0.01f, 64.41f, 35.58f}, false},
      {"60 and 40.01", {60, 40.01f}, true},
      {"100 alone", {100}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<DBtype> v;
    for (float sz : c.szazalekok) v.push_back(Szamla(7, "11111111-22222222-33333333", sz));
    kit::WriteRecords<DBtype>(F(), v);
    EXPECT_EQ(SzazalekTullepes(Bankszamlak(7)), c.tul);
  }
}

TEST_F(BankszamlaTeszt, MovesSwapWithTheEmployeesOwnNeighbourFoundByItsBytes) {
  const auto a1 = Szamla(7, "11111111-00000000-00000000", 0), b = Szamla(8, "22222222-00000000-00000000", 0),
             a2 = Szamla(7, "33333333-00000000-00000000", 0);
  kit::WriteRecords<DBtype>(F(), {a1, b, a2});
  // The account at position 2 moves up. Position 1 belongs to employee 8 and is skipped, so it
  // changes places with position 0 and employee 8's account stays where it was.
  EXPECT_TRUE(BankszamlaMozgatas(a2, 2, true));
  EXPECT_EQ(Szamlaszamok(F()), (std::vector<std::string>{"33333333", "22222222", "11111111"}));
  EXPECT_FALSE(BankszamlaMozgatas(a2, 0, true));  // already first of the employee's
  // A stale record number: found again by its bytes.
  EXPECT_TRUE(BankszamlaMozgatas(a2, 2, false));
  EXPECT_EQ(Szamlaszamok(F()), (std::vector<std::string>{"11111111", "22222222", "33333333"}));
  // An account another workstation changed is not moved.
  auto masik = a1;
  // One differing field is enough for the bytes to match no stored record, so the move is refused.
  masik.szaz = 50;
  EXPECT_FALSE(BankszamlaMozgatas(masik, 0, false));
}

TEST_F(BankszamlaTeszt, DeletionKeepsACopyAndTheOrderAndChangesNeedTheSameRecord) {
  const auto a = Szamla(7, "11111111-00000000-00000000", 0), b = Szamla(7, "22222222-00000000-00000000", 0),
             c = Szamla(8, "33333333-00000000-00000000", 0);
  kit::WriteRecords<DBtype>(F(), {a, b, c});
  // Position 0 holds another account, so the deletion has to find the right one at 1. The
  // remaining two keep their order.
  EXPECT_EQ(BankszamlaTorles(b, 0), BankMuveletEredmeny::Kesz);  // found at 1
  EXPECT_EQ(Szamlaszamok(F()), (std::vector<std::string>{"11111111", "33333333"}));
  ASSERT_EQ(kit::ReadRecords<DBtype>(BankTorloltFajl()).size(), 1u);
  const auto tarolt = b.ToBytes();
  // The copy must equal the record byte for byte. This also shows that the file consists of bare
  // records, so an offset in the first record is an offset in the file.
  EXPECT_EQ(kit::ReadBytes(BankTorloltFajl()), std::vector<uint8_t>(tarolt.begin(), tarolt.end()));
  EXPECT_EQ(BankszamlaTorles(b, 1), BankMuveletEredmeny::NemTalalhato);

  DBtype uj = a;
  // 16777217 is 2^24 + 1 and lies halfway between two singles; it rounds to the even one,
  // 16777216, which is expected below.
  uj.fixft = 16777217.0f;
  uj.szaz = 0;
  OlvasottRekord<DBtype> olvasott;
  olvasott.Olvasva(a);
  int64_t n = 1;
  // The save starts from the wrong position 1, finds the record as it was read at 0 and sets n to
  // that place.
  EXPECT_EQ(BankszamlaVisszairas(uj, n, olvasott), VisszairasEredmeny::Irva);
  EXPECT_EQ(n, 0);
  const auto bajtok = kit::ReadBytes(F());
  EXPECT_FLOAT_EQ(rec::GetSingle(&bajtok[168]), 16777216.0f);  // fixft: a 4-byte single
  // The remembered state is set back to a, but the file now holds uj. The save must notice this
  // and write nothing over it.
  olvasott.Olvasva(a);
  EXPECT_EQ(BankszamlaVisszairas(uj, n, olvasott), VisszairasEredmeny::Valtozott);  // changed meanwhile

  // The work file of an employee without a code keeps no copy of what is deleted.
  const auto w = Szamla(0, "44444444-00000000-00000000", 0);
  BankszamlaFelvetel(const_cast<DBtype&>(w));
  // Accounts of code 0 live in a file of their own, reached through BankFajl(0). Deleting there
  // must leave the list of deleted accounts at the one entry made above.
  EXPECT_EQ(Szamlaszamok(BankFajl(0)), (std::vector<std::string>{"44444444"}));
  EXPECT_EQ(BankszamlaTorles(w, 0), BankMuveletEredmeny::Kesz);
  EXPECT_TRUE(kit::ReadRecords<DBtype>(BankFajl(0)).empty());
  EXPECT_EQ(kit::ReadRecords<DBtype>(BankTorloltFajl()).size(), 1u);
}

TEST_F(BankszamlaTeszt, EditorRulesAndTheCloseCheck) {
  // The test goes in through the employee list, so the employee must be on file to have a row to
  // select.
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {DOLGOZOKrek});
  kit::Drive<TDRform>([](TDRform& l) {
    h::Select(l.Lista, 0);
    h::OnShow<TDolgBankForm>([](TDolgBankForm& f) {
      EXPECT_EQ(f.ENev.Text, "Kovács Anna");
      h::OnShow<TDBlapForm>([](TDBlapForm& e) {
        EXPECT_EQ(e.Eszaz.Text, "100");
        EXPECT_EQ(e.Ekezd.Text, "2015.05.10");
        EXPECT_FALSE(e.RogzitesGomb.Enabled);  // neither number nor IBAN
        h::Fill(e.Eszla, "111111112222222233333333");
        h::Fill(e.EDEV, "EU");
        h::Fill(e.Efixft, "5000");
        // Clicking into another field leaves the amount field and sets off the checks: "EU"
        // becomes "HUF", and the 100 % offered for a new account gives way to the fixed 5000.
        h::Click(e.Eszaz);
        EXPECT_TRUE(e.RogzitesGomb.Enabled);
        EXPECT_EQ(e.EDEV.Text, "HUF");
        EXPECT_TRUE(h::WasShown("Egyszerre nem lehet fix összeg és % ! A százalékos utalást nullázom!"));
        EXPECT_EQ(e.Eszaz.Text, "0");
        h::Click(e.RogzitesGomb);
      });
      h::Click(f.HozzaadGomb);
      ASSERT_EQ(f.Lista.Items.Count(), 1);
      h::OnShow<TDBlapForm>([](TDBlapForm& e) {
        EXPECT_EQ(e.Efixft.Text, "5000");
        EXPECT_EQ(e.LEgyseg.Caption, "Ft");
        h::Fill(e.Efixft, "0");
        // 120 is cut back to 100 and stored. The deleted copy read at the end shows this as 100 %
        // in EUR with no fixed amount.
        h::Fill(e.Eszaz, "120");
        h::Fill(e.EDEV, "EUR");
        h::Click(e.RogzitesGomb);
        EXPECT_TRUE(h::WasShown("A százalék nem lehet nagyobb, mint 100! Módosítom!"));
      });
      h::Select(f.Lista, 0);
      h::Click(f.ModositGomb);
      // A second account of 60 % on top of the 100 %: told on the fill, and closing is refused.
      h::OnShow<TDBlapForm>([](TDBlapForm& e) {
        // An IBAN alone is enough to save. The 60 % goes on top of 100, so the list stands at 160
        // until an account is deleted.
        h::Fill(e.EIBAN, "HU12345678901234567890123456");
        h::Fill(e.Eszaz, "60");
        h::Click(e.RogzitesGomb);
      });
      h::Click(f.HozzaadGomb);
      EXPECT_TRUE(
          h::WasShown("Rosszul van megadva a %-os terhelés, mert az érték nagyobb, mint 100! Kérem, javítsa!"));
      h::Click(f.BezarasGomb);
      EXPECT_TRUE(h::WasShown("A listában a százalékos utalások összege legfeljebb 100 lehet! Kérem, javítsa!"));
      EXPECT_TRUE(f.Showing());
      h::Select(f.Lista, 0);
      h::QueueYes();
      // Deleting the 100 % account leaves 60, and only then does the window agree to close.
      h::Click(f.TorlesGomb);
      EXPECT_EQ(f.Lista.Items.Count(), 1);
      h::Click(f.BezarasGomb);
      EXPECT_FALSE(f.Showing());
    });
    h::Click(l.BankszamlakGomb);
  });
  auto v = kit::ReadRecords<DBtype>(EvFajl("DOLGBANK.DTA"));
  ASSERT_EQ(v.size(), 1u) << kit::ShownLog();
  // An account given by IBAN keeps an empty number with its two hyphens, while the IBAN is stored
  // in groups of four.
  EXPECT_EQ(v[0].szla, "        -        -        ");
  EXPECT_EQ(v[0].IBAN, "HU12-3456-7890-1234-5678-9012-3456");
  EXPECT_FLOAT_EQ(v[0].szaz, 60);
  auto t = kit::ReadRecords<DBtype>(EvFajl("DBANTORL.DTA"));
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].dev, "EUR");
  EXPECT_FLOAT_EQ(t[0].szaz, 100);
  EXPECT_EQ(t[0].fixft, 0);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(BankszamlaTeszt, PercentageAndFixedAmountAreNeverStoredTogetherButAsTwoAccounts) {
  // Adds one account through the editor: DOLGBANKrek must hold the new record before the window
  // opens, and pozicio -1 makes the save append it. The percentage is filled in before the amount,
  // so when both are given the amount is the later entry and the one kept.
  auto felvitel = [](const char* szla, const char* szaz, const char* fixft) {
    DOLGBANKrek = UjBankszamla(7);
    kit::Drive<TDBlapForm>([&](TDBlapForm& e) {
      e.pozicio = -1;
      h::Fill(e.Eszla, szla);
      h::Fill(e.Eszaz, szaz);
      h::Fill(e.Efixft, fixft);
      h::Click(e.RogzitesGomb);
    });
  };
  felvitel("111111110000000000000000", "2", "3000");
  EXPECT_TRUE(h::WasShown("Egyszerre nem lehet fix összeg és % ! A százalékos utalást nullázom!"));
  felvitel("222222220000000000000000", "2", "0");
  auto v = kit::ReadRecords<DBtype>(F());
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].fixft, 3000);
  EXPECT_EQ(v[0].szaz, 0);  // the percentage went, not the whole entry
  EXPECT_EQ(v[1].fixft, 0);
  EXPECT_FLOAT_EQ(v[1].szaz, 2);

  // A foreign currency names the unit of the fixed amount when the account is opened again.
  DOLGBANKrek = v[0];
  // Only the record in memory gets the foreign currency; the file still says HUF. That is what
  // makes the last check meaningful, since a save on Esc would bring EUR into the file.
  DOLGBANKrek.dev = "EUR";
  kit::Drive<TDBlapForm>([](TDBlapForm& e) {
    EXPECT_EQ(e.LEgyseg.Caption, "EUR");
    EXPECT_EQ(e.Efixft.Text, "3000");
    h::Press(e.Eszla, ui::VK_ESCAPE);
    EXPECT_FALSE(e.Showing());
  });
  EXPECT_EQ(kit::ReadRecords<DBtype>(F())[0].dev, "HUF");  // Esc stored nothing
  EXPECT_TRUE(kit::AllAnswered());
}
