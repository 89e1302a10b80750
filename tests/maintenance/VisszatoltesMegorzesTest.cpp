#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/company/FelbehagyottMunkak.h"
#include "core/files/CompanyLock.h"
#include "core/files/Rekordok.h"
#include "core/files/SzovegFajl.h"
#include "core/files/VisszatoltesMegorzes.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/FaultSweep.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "maintenance/backup/CegMentes.h"
#include "maintenance/backup/MentesKotetek.h"
#include "maintenance/backupform/TMForm.h"
#include "maintenance/sysinfo/RendInfo.h"
#include "masterdata/AdatFajlok.h"
#include "payout/AdatFajlok.h"
#include "payout/Penzszabalyok.h"
#include "payout/transfers/BankExport.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "payout/transfers/UtalasTabla.h"
#include "payout/weekly/HetiBerTar.h"
#include "payroll/engine/HetiVisszavonas.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace os = platform::os;
namespace h = ui::headless;

namespace {

using Bajtok = std::vector<uint8_t>;

CsoportosFejlec Fejlec() {
  CsoportosFejlec f;
  f.adoszam = "12345678-2-41";
  f.telephely = TelephelyKod("0AB");
  f.keszites = "2015.05.10";
  f.kuldoSzamla = "11773016-11111018-00000000";
  f.kuldes = "2015.05.11";
  f.cegnev = "Próba Kft.";
  return f;
}

// Tóth's April pay, as the transfer list gives it with its calculation's key.
const std::string kToth = "Tóth Béla\t11773016-11111078-12345678\t214185";
const std::string kTothKulcs = "12/1/4/1";

// A weekly advance of employee 12 paid on 6 March, 14,000 of it by bank transfer.
HBtype Eloleg() {
  HETIBERalapertek();
  HBtype t = HETIBERrek;
  t.ssz = 12;
  t.jvssz = 1;
  t.sorszam = 1;
  t.datum = "2015.03.06";
  t.elszam = 14000;
  t.utalva = 14000;
  return t;
}

class VisszatoltesMegorzesTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany("CEG1");
    AdatEv = "2015";
    MunkaDatum = "2015.05.12";
    KezeloNev = "Kezelő 1.";
    PELTArek.nev = "Próba Kft.";
    RendInfoForras().gep = [] { return platform::sysinfo::Gep{}; };
    RendInfoForras().nyomtatok = [] { return std::vector<std::string>{}; };
    VisszatoltesUtaniMegnyitas() = [this](const std::string&) { ++ujranyitas; };
    for (const char* m : {"/A", "/B", "/MENTES"}) os::MakeDir(root + m);
    DOLGOZOKalapertek();
    DOLGOZOKtype d = DOLGOZOKrek;
    d.ssz = 12;
    d.vez_nev1 = "Tóth";
    d.ker_nev1 = "Béla";
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {d});
    JOGVISZalapertek();
    JVtype j = JOGVISZrek;
    j.ssz = 12;
    j.jvssz = 1;
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {j});
    // The register's first line, nothing transferred yet.
    kit::WriteRecords<UTALtype>(EvFajl("UTAL2015.DTA"), {UTALsorAlapertek(1)});
  }
  void TearDown() override {
    VisszatoltesUtaniMegnyitas() = nullptr;
    TestEnv::TearDown();
  }
  // April's batch of Tóth's pay into folder `m`; `valasz` answers the question about an item sent
  // before, whose texts are kept in `ismetelt`.
  CsoportosEredmeny Aprilis(const std::string& m, bool valasz = false) {
    CsoportosBeallitas b;
    b.honap = 4;
    b.haviNaplo = EvFajl("HAVIUTAL.TXT");
    b.ismeteltek = [this, valasz](const std::vector<std::string>& t) {
      ismetelt = t;
      return valasz ? IsmeteltValasz::Egesz : IsmeteltValasz::Nem;
    };
    b.kulcsok = {"", kTothKulcs};
    ismetelt.clear();
    ExclusiveLock zar(CegUtvonal());
    return CsoportosAtutalasIras(m, Fejlec(), "2015.05.12", {"[LAKOSSAGI]", kToth}, b);
  }
  // The weekly export's record of the advance sent, as the export writes it with the batch.
  void ElolegElkuldve(const HBtype& t) {
    kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {t});
    kit::WriteText(EvFajl("HETIUTAL.TXT"), HetiFeladasSor(t, "2015.03.07 10:00", root + "/A/h01.dat") + "\r\n");
  }
  // The package chosen through "Visszatöltés E-mail-ből", "Igen" to its question.
  void Visszatoltes(const std::string& csomag) {
    h::QueueFile(csomag);
    h::QueueYes();  // Biztosan ezt szeretné?
    kit::Drive<TMForm>([](TMForm& f) {
      h::Click(f.EmailbolGomb);
      h::Click(f.BezarasGomb);
    });
  }
  // What the restore's question said.
  std::string Kerdes() const {
    for (const auto& s : h::Log())
      if (s.text.find("Biztosan ezt szeretné?") != std::string::npos) return s.text;
    return {};
  }
  CsomagKijelzo csendes;
  std::vector<std::string> ismetelt;
  int ujranyitas = 0;
};

// What left the company since the backup is outside its data. For every record of money that
// left — a monthly batch, a weekly batch, a weekly advance sent (and withdrawn since by a March
// recorded after the backup), a tax transfer recorded as paid — a backup, the act, a restore of the
// backup, and the act again: the restore names what it keeps in its question before anything
// changes and says afterwards that it kept it, and the act again sends or pays nothing twice; the
// advance is withdrawn by the month again in full.
TEST_F(VisszatoltesMegorzesTest, WhatLeftTheCompanySinceTheBackupStaysAcrossARestore) {
  struct Eset {
    const char* nev;
    std::function<void()> elotte;   // the company at the backup beyond its base
    std::function<void()> tett;     // the act after the backup
    std::string megnevezve;         // in the question and the closing message
    std::function<void()> ujra;     // the act again, and what it must find
  };
  const Eset esetek[] = {
      {"a monthly batch (HAVIUTAL.TXT)", [] {},
       [&] { ASSERT_TRUE(Aprilis(root + "/A").ok); },
       "havi banki utalás (04. hó): " + root + "/A/c01.dat, 1 tétel, 214'185 Ft",
       [&] {
         // Into another folder: named as sent, "Nem" leaves it out and nothing is written.
         const CsoportosEredmeny e = Aprilis(root + "/B");
         ASSERT_EQ(ismetelt.size(), 1u);
         EXPECT_NE(ismetelt[0].find("már elküldve 214'185 Ft"), std::string::npos) << ismetelt[0];
         EXPECT_FALSE(e.ok);
         EXPECT_FALSE(kit::Exists(root + "/B/c01.dat"));
       }},
      {"a weekly batch (HETIUTAL.TXT)", [] { kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {Eloleg()}); },
       [&] { ElolegElkuldve(Eloleg()); },
       "heti banki utalás: 12. dolgozó 2015.03.06 14'000 Ft, feladva 2015.03.07 10:00",
       [] {
         // The weekly export finds it sent and leaves it out unless asked.
         const auto nevek = HetiMarFeladottak("2015.03.01", "2015.03.31");
         ASSERT_EQ(nevek.size(), 1u);
         EXPECT_EQ(nevek[0].kulcs, HetiTetelKulcs(Eloleg()));
       }},
      {"a weekly advance sent, then withdrawn by a March recorded since (HETIBER.DTA)", [] {},
       [&] {
         HBtype t = Eloleg();
         ElolegElkuldve(t);
         t.visszavont = 14000;
         t.vvdatum = "2015.04.02";
         kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {t});
         kit::WriteBytes(EvFajl("BERJ03.DTA"), Bajtok(672, 1));
       },
       "elküldött heti bérelőleg: 12. dolgozó 2015.03.06 14'000 Ft (a havi számfejtés visszavonja)",
       [] {
         // March goes with the restore; the advance stays, open in full for March to withdraw.
         EXPECT_FALSE(kit::Exists(EvFajl("BERJ03.DTA")));
         const auto tetelek = kit::ReadRecords<HBtype>(EvFajl("HETIBER.DTA"));
         ASSERT_EQ(tetelek.size(), 1u);
         EXPECT_EQ(HetiTetelKulcs(tetelek[0]), HetiTetelKulcs(Eloleg()));
         EXPECT_EQ(HetiElolegNetto(tetelek[0].elszam, tetelek[0].adojarulek, tetelek[0].levonas) - tetelek[0].visszavont,
                   14000);
         EXPECT_EQ(tetelek[0].vvdatum, UresDatum);
         EXPECT_EQ(HetiMarFeladottak("2015.03.01", "2015.03.31").size(), 1u);
       }},
      // 14,000 went; the advance was corrected to 14,500 since: named with what the bank got.
      {"a weekly advance sent, then corrected (HETIBER.DTA)", [] {},
       [&] {
         HBtype t = Eloleg();
         ElolegElkuldve(t);
         t.utalva = 14500;
         kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {t});
       },
       "elküldött heti bérelőleg: 12. dolgozó 2015.03.06 14'000 Ft (most 14'500 Ft; a havi számfejtés visszavonja)",
       [] {
         // 14,000 went, 14,500 is due: the 500 is still owed.
         const auto nevek = HetiMarFeladottak("2015.03.01", "2015.03.31");
         ASSERT_EQ(nevek.size(), 1u);
         EXPECT_EQ(nevek[0].kuldott, 14000);
         EXPECT_EQ(nevek[0].jar, 14500);
       }},
      {"a tax transfer recorded as paid (UTAL2015.DTA)", [] {},
       [] {
         UTALtype r = UTALsorAlapertek(1);
         r.ertek[2][utal::Utalt] = 471;
         r.ertek[2][utal::Arany] = UtalasiArany(471, EsedekesOsszeg(r, 2));
         kit::WriteRecords<UTALtype>(EvFajl("UTAL2015.DTA"), {r});
       },
       "adóutalás: 1. " + Levag(UTALsorAlapertek(1).nev) + ", 3. hó: utalt összeg 471",
       [] {
         const auto sorok = kit::ReadRecords<UTALtype>(EvFajl("UTAL2015.DTA"));
         ASSERT_EQ(sorok.size(), 1u);
         EXPECT_EQ(sorok[0].ertek[2][utal::Utalt], 471);
         EXPECT_EQ(sorok[0].ertek[2][utal::Arany], UtalasiArany(471, EsedekesOsszeg(sorok[0], 2)));
         EXPECT_EQ(sorok[0].ertek[3][utal::Utalt], 0);
       }},
  };
  const auto alap = kit::TakeSnapshot({W, P});
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::RestoreSnapshot({W, P}, alap);
    h::Reset();
    ujranyitas = 0;
    e.elotte();
    Becsomagolja(csendes);
    const std::string mentes = root + "/MENTES/mentes.dcf";
    kit::WriteBytes(mentes, kit::ReadBytes(CegCsomagUtvonal()));
    e.tett();
    Visszatoltes(mentes);
    EXPECT_EQ(ujranyitas, 1);
    const std::string kerdes = Kerdes();
    EXPECT_NE(kerdes.find("A mentés óta a bankba vagy az adóhatósághoz került pénzt a visszatöltés nem veszi vissza, "
                          "ezért ezek nyilvántartása megmarad:\n"),
              std::string::npos)
        << kerdes;
    EXPECT_NE(kerdes.find(e.megnevezve), std::string::npos) << kerdes;
    EXPECT_TRUE(h::WasShownContaining("A visszatöltés megtartotta a mentés óta a bankba vagy az adóhatósághoz került pénz "
                                      "nyilvántartását"));
    EXPECT_TRUE(h::WasShownContaining(e.megnevezve));
    e.ujra();
    EXPECT_TRUE(kit::AllAnswered());
  }
}

// Nothing kept when nothing left since the backup: a restore over the same records asks no more
// than it did, and "Nem" to its question leaves the records as they are.
TEST_F(VisszatoltesMegorzesTest, ARecordUnchangedSinceTheBackupIsNotNamedAndNemChangesNothing) {
  ASSERT_TRUE(Aprilis(root + "/A").ok);
  Becsomagolja(csendes);
  const std::string mentes = root + "/MENTES/mentes.dcf";
  kit::WriteBytes(mentes, kit::ReadBytes(CegCsomagUtvonal()));
  Visszatoltes(mentes);
  EXPECT_EQ(Kerdes().find("nyilvántartása megmarad"), std::string::npos) << Kerdes();
  EXPECT_FALSE(h::WasShownContaining("A visszatöltés megtartotta"));

  ASSERT_TRUE(Aprilis(root + "/B", true).ok);
  const auto elotte = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
  h::Reset();
  h::QueueFile(mentes);
  kit::Drive<TMForm>([](TMForm& f) {
    h::Click(f.EmailbolGomb);
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AskedWithNemUnderEnter("havi banki utalás (04. hó): " + root + "/B/c01.dat"));
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");
}

// A weekly item given serial 1 after the backup and deleted unsent leaves only the count of
// serials given. The restore takes nothing of money back and names nothing, but the count stays:
// the next item is 2, never 1 again.
TEST_F(VisszatoltesMegorzesTest, AWeeklySerialGivenSinceTheBackupIsNeverGivenAgain) {
  Becsomagolja(csendes);
  const std::string mentes = root + "/MENTES/mentes.dcf";
  kit::WriteBytes(mentes, kit::ReadBytes(CegCsomagUtvonal()));
  const auto uj = [] {
    HBtype t = Eloleg();
    t.sorszam = 0;
    OlvasottRekord<HBtype> o;
    EXPECT_EQ(HetiTetelTarolas(t, 12, 1, o), HetiTarolas::Felveve);
    return t.sorszam;
  };
  ASSERT_EQ(uj(), 1);
  ASSERT_EQ(HetiTetelTorles(12, 1, 1), HetiTorles::Torolve);
  Visszatoltes(mentes);
  EXPECT_EQ(ujranyitas, 1);
  EXPECT_EQ(Kerdes().find("nyilvántartása megmarad"), std::string::npos) << Kerdes();
  EXPECT_EQ(uj(), 2);
}

// The restore that keeps a batch sent since fails at every write, flush and rename in turn: the
// company's files, the kept record with them, are as before or as after.
TEST_F(VisszatoltesMegorzesTest, ARestoreKeepingWhatLeftFaultSweep) {
  Becsomagolja(csendes);
  const std::string mentes = root + "/MENTES/mentes.dcf";
  kit::WriteBytes(mentes, kit::ReadBytes(CegCsomagUtvonal()));
  ASSERT_TRUE(Aprilis(root + "/A").ok);
  ElolegElkuldve(Eloleg());
  // What the restore takes back: the relationships changed since.
  kit::WriteBytes(EvFajl("JOGVISZ.DTA"), Bajtok(408, 1));
  kit::FaultSweep s{"restore keeping what left",
                    {CegUtvonal()},
                    {"SALVIX.LCK", "rendinfo.txt", "*.MEN", "CSOMAG.DCF"},
                    [this, mentes] {
                      ExclusiveLock zar(CegUtvonal());
                      CsomagKijelzo k;
                      k.uzenet = [](const std::string&) {};
                      CsomagVisszatoltese(mentes, k);
                    },
                    [] { FelbehagyottMunkakRendezese(); },
                    {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  EXPECT_GT(r.cases, 5);
  EXPECT_EQ(r.consistent, r.cases);
  for (const auto& f : r.faults) ADD_FAILURE() << f;
  // However it ended, April's batch and the advance sent are still recorded.
  EXPECT_NE(kit::ReadText(EvFajl("HAVIUTAL.TXT")).find(root + "/A/c01.dat"), std::string::npos);
  EXPECT_EQ(kit::ReadRecords<HBtype>(EvFajl("HETIBER.DTA")).size(), 1u);
}

// The backup was taken while the monthly batches' record was being written: its last line is cut
// (an item without its account, name and file). At the restore every line written since stays,
// each on a line of its own: the cut line, then the whole item, then the next batch - the whole
// item never glued onto the cut one, where no later reading would find either.
TEST(VisszatoltesMegorzesSorok, ACutLastLineOfTheBackupKeepsTheNextLineOnALineOfItsOwn) {
  const std::string fej1 = "03;/home/berszamfejto/export/UTAL0001.TXT",
                    tetel1 = "03;T\t2015.04.02 09:05\t1/1/1/L\t150000\t117730001234567800000000\tKovács Anna\t"
                             "/home/berszamfejto/export/UTAL0001.TXT",
                    vagott = tetel1.substr(0, 40),
                    fej2 = "03;/home/berszamfejto/export/UTAL0002.TXT",
                    tetel2 = "03;T\t2015.04.03 10:00\t2/1/1/L\t200000\t117730001234567900000000\tNagy Béla\t"
                             "/home/berszamfejto/export/UTAL0002.TXT";
  const std::string mentett = fej1 + "\r\n" + vagott;
  const std::string mostani = fej1 + "\r\n" + tetel1 + "\r\n" + fej2 + "\r\n" + tetel2 + "\r\n";
  const MegorzendoFajl* havi = nullptr;
  for (const MegorzendoFajl& f : MegorzendoFajlok())
    if (f.fajl == &kHaviFeladasFajl) havi = &f;
  ASSERT_NE(havi, nullptr);
  MegorzesForras forras;
  forras.mentett = [&](const AdatFajl& a) -> std::optional<std::string> {
    if (&a == &kHaviFeladasFajl) return mentett;
    return std::nullopt;
  };
  forras.mostani = [&](const AdatFajl& a) -> std::optional<std::string> {
    if (&a == &kHaviFeladasFajl) return mostani;
    return std::nullopt;
  };
  const MegorzesEredmeny e = havi->egyesites(forras);
  ASSERT_TRUE(e.bajtok.has_value());
  EXPECT_EQ(*e.bajtok, fej1 + "\r\n" + vagott + "\r\n" + tetel1 + "\r\n" + fej2 + "\r\n" + tetel2 + "\r\n");
  EXPECT_EQ(e.megtartva.size(), 2u);
}

}  // namespace
