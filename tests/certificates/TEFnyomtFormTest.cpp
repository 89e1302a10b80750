/*
 * Drives the window that prints the papers of a simplified engagement, here two days in June 2015.
 * The fixture sets up the same engagement in the lists to be written to file and in the global
 * current records. Kattintas writes the files, opens the window for month 6, clicks one button and
 * returns the printed text, so a test makes its changes first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/common/KilepoAdatok.h"
#include "certificates/leavers/TKilepoForm.h"
#include "certificates/simplifiedform/TEFnyomtForm.h"
#include "core/print/NyomtUnit.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "payroll/AdatFajlok.h"

namespace h = ui::headless;

namespace {

class EgyszNyomtatasok : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    jv.jelleg = 47;
    jv.belep = "2015.06.03";
    jv.kilep = "2015.06.04";
    // The list and the current record are copies, so they must be taken after jv has its kind and
    // dates.
    jogviszonyok[0] = jv;
    JOGVISZrek = jv;
    JOGVMUNKrek = JVMtype{};
    // Six hours on each of the two days make the 12 in the payment list's total.
    JOGVMUNKrek.napiora = 6;
    BJtype r;
    r.ssz = 1;
    r.jvssz = 1;
    r.efjell = 2;
    r.efkezd = "03";
    r.efvege = "04";
    r.kifizj = 20000;
    r.kozteher = 1000;
    // Index 5 is June, the month 6 that Kattintas opens the window with.
    berj[5].push_back(r);
    BERJrek = r;
    MunkaDatum = "2015.06.15";
  }
  // Opens the window as the payroll run does and clicks `gomb`.
  std::string Kattintas(ui::Button TEFnyomtForm::*gomb) {
    Iras();
    // The script has to be registered before the window is opened, since it runs while the window
    // is showing.
    kit::Drive<TEFnyomtForm>([&](TEFnyomtForm& f) {
      EXPECT_EQ(f.EDatum.Text, "2015.06.15");
      h::Click(f.*gomb);
      f.Close();
    });
    EgyszerusitettNyomtatasokMegnyitasa(6);
    return kit::Exists(NyomtatFajlNev()) ? kit::PrintFileText(NyomtatFajlNev()) : "";
  }
};

TEST_F(EgyszNyomtatasok, OpeningCertifiesTheEngagementAlone) {
  // The copy differs in its serial alone, so it shares the identifier and would be a candidate for
  // merging; still only relationship 1 may be certified.
  JVtype masik = jv;
  masik.jvssz = 2;
  jogviszonyok.push_back(masik);
  const std::string szoveg = Kattintas(&TEFnyomtForm::SzerzGomb);
  const auto egybe = kit::ReadRecords<JVtype>(EgybeJVutvonal());
  ASSERT_EQ(egybe.size(), 1u);
  EXPECT_EQ(egybe[0].jvssz, 1);
  // Two dates are kept apart: the leavers' window holds the exit day, 4 June, while the paper is
  // dated 15 June as in EDatum.
  EXPECT_EQ(ui::Ablak<TKilepoForm>().Ekelt.Text, "2015.06.04");
  EXPECT_NE(szoveg.find("Kelt: Budapest, 2015 év június hó 15.nap"), std::string::npos);
  EXPECT_NE(szoveg.find("Munkaviszony vége:                 <b>2015.06.04"), std::string::npos);
}

TEST_F(EgyszNyomtatasok, PaymentListAndCertificate) {
  std::string szoveg = Kattintas(&TEFnyomtForm::BitBtn1);
  EXPECT_NE(szoveg.find("KIFIZETÉSI JEGYZÉK"), std::string::npos);
  EXPECT_NE(szoveg.find("Összesen:  2 nap     12           20'000 Ft           1'000 Ft"), std::string::npos);
  szoveg = Kattintas(&TEFnyomtForm::OsszevontGomb);
  EXPECT_NE(szoveg.find("FOGLALKOZTATÁS IGAZOLÁSA"), std::string::npos);
}

// Kind 3 gets the income data sheet alone; another kind the employer's certificate and the
// maintenance data sheet too.
TEST_F(EgyszNyomtatasok, AdHocPapersByKind) {
  for (int jelleg : {3, 47}) {
    // Only the current record changes; the list keeps 47, so the choice of papers has to follow
    // the current record.
    JOGVISZrek.jelleg = jelleg;
    const std::string szoveg = Kattintas(&TEFnyomtForm::EsetiGomb);
    SCOPED_TRACE(jelleg);
    EXPECT_NE(szoveg.find("megszűnésének időpontja : 2015.06.04"), std::string::npos);
    EXPECT_EQ(szoveg.find("TARTÁSI KÖTELEZETTSÉGEKRŐL") != std::string::npos, jelleg != 3);
  }
}

}  // namespace
