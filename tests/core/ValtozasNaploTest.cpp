#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/HibaKezelo.h"
#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

namespace os = platform::os;

class ValtozasNaploTest : public kit::TestEnv {};

// From the nth write on every write fails (a disk that stays full): a change committed before it
// stays in the journal, as the attempt to complete it at once fails too.
void IrasokHibasak(int n, int err = EIO) {
  auto db = std::make_shared<int>(0);
  os::SetFaultHook([=](os::Op op, const std::string&) { return op == os::Op::Write && ++*db >= n ? err : 0; });
}

// A workstation stopped after committing a calculation and writing its lines, before its result:
// a local copy taken before the next change or opening holds the whole calculation (the change is
// carried out first), never the lines without their result.
TEST_F(ValtozasNaploTest, ACopyTakenWhileACommittedChangeIsPendingHoldsItWhole) {
  MakeCompany();
  const std::string eredmenyek = EvFajl("BERJ03.DTA"), sorok = EvFajl("BERD03.DTA");
  kit::WriteBytes(eredmenyek, {});
  kit::WriteBytes(sorok, {});
  TobbFajlosValtozas v(CegUtvonal(), "rögzítés");
  v.Iras(sorok, 8, 0, std::vector<uint8_t>(16, 6));
  v.Hossz(sorok, 8, 2);
  v.Iras(eredmenyek, 8, 0, std::vector<uint8_t>(8, 5));
  v.Hossz(eredmenyek, 8, 1);
  IrasokHibasak(3);  // the journal and the lines are written, the result is not
  EXPECT_THROW(v.Vegrehajtas(), ElkotelezettValtozasHiba);
  os::ClearFaults();
  ASSERT_TRUE(FuggoValtozasVan(CegUtvonal()));
  ASSERT_EQ(kit::FileLength(sorok), 16);
  ASSERT_EQ(kit::FileLength(eredmenyek), 0);

  for (const std::string& ut : {sorok, eredmenyek}) EXPECT_NO_THROW(FileHelyire(ut)) << ut;
  EXPECT_EQ(kit::ReadBytes(HelyiEvUtvonal() + "/BERD03.DTA"), std::vector<uint8_t>(16, 6));
  EXPECT_EQ(kit::ReadBytes(HelyiEvUtvonal() + "/BERJ03.DTA"), std::vector<uint8_t>(8, 5));
  EXPECT_FALSE(FuggoValtozasVan(CegUtvonal()));
}

// The journal is written in place over the one before it. A write cut short anywhere (its first k
// bytes new, the rest still the earlier, emptied journal) commits nothing, and never brings the
// earlier change back over what others wrote since; only the whole new journal is carried out.
TEST_F(ValtozasNaploTest, AJournalWrittenOverAnEarlierOneCountsOnlyWhole) {
  const std::string m = W + "/CEG";
  ASSERT_EQ(os::MakeDir(m), 0);
  const std::string ut = m + "/ADAT.DTA", naplo = ValtozasNaploUtvonal(m);
  auto valtozas = [&](uint8_t b) {
    TobbFajlosValtozas v(m, "ugyanaz");  // the same name: both journals are of one length
    v.Iras(ut, 4, 0, std::vector<uint8_t>(4, b));
    v.Hossz(ut, 4, 1);
    v.Vegrehajtas();
  };
  valtozas(1);
  ASSERT_FALSE(FuggoValtozasVan(m));
  const std::vector<uint8_t> regi = kit::ReadBytes(naplo);
  IrasokHibasak(2);  // the journal is written, the file is not
  EXPECT_THROW(valtozas(2), ElkotelezettValtozasHiba);
  os::ClearFaults();
  ASSERT_TRUE(FuggoValtozasVan(m));
  const std::vector<uint8_t> uj = kit::ReadBytes(naplo);
  ASSERT_EQ(uj.size(), regi.size());

  const std::vector<uint8_t> masike(4, 7);  // what another workstation wrote since
  for (size_t k = 0; k <= uj.size(); ++k) {
    SCOPED_TRACE(k);
    std::vector<uint8_t> b(uj.begin(), uj.begin() + static_cast<long>(k));
    b.insert(b.end(), regi.begin() + static_cast<long>(k), regi.end());
    kit::WriteBytes(naplo, b);
    kit::WriteBytes(ut, masike);
    const auto jel = FuggoValtozasBefejezese(m);
    // The journals end alike (sum aside): a cut in that tail leaves the new one whole.
    EXPECT_EQ(kit::ReadBytes(ut), b == uj ? std::vector<uint8_t>(4, 2) : masike);
    EXPECT_EQ(jel.has_value(), b == uj);
    EXPECT_FALSE(FuggoValtozasVan(m));
  }
  // The body new and the header still the emptied one's: nothing was committed.
  std::vector<uint8_t> b(regi.begin(), regi.begin() + 34);
  b.insert(b.end(), uj.begin() + 34, uj.end());
  kit::WriteBytes(naplo, b);
  kit::WriteBytes(ut, masike);
  EXPECT_FALSE(FuggoValtozasBefejezese(m).has_value());
  EXPECT_EQ(kit::ReadBytes(ut), masike);
}

// A change reaching past the largest file the program writes is refused before anything is
// written: committed, its journal would be refused after a crash, with the change half done.
TEST_F(ValtozasNaploTest, AChangePastTheLargestFileIsRefusedBeforeItsCommit) {
  const std::string m = W + "/CEG";
  ASSERT_EQ(os::MakeDir(m), 0);
  const std::string ut = m + "/ADAT.DTA", masik = m + "/MASIK.DTA";
  kit::WriteBytes(ut, {1, 2, 3, 4});
  TobbFajlosValtozas v(m, "túl nagy");
  v.Iras(masik, 4, 0, {5, 5, 5, 5});
  v.Iras(ut, 4, (int64_t{1} << 29) - 1, {9, 9, 9, 9, 9, 9, 9, 9});  // ends 4 bytes past 2 GiB
  try {
    v.Vegrehajtas();
    FAIL() << "committed";
  } catch (const IoError& e) {
    EXPECT_EQ(e.Path(), ut);
  }
  EXPECT_FALSE(FuggoValtozasVan(m));
  EXPECT_FALSE(kit::Exists(ValtozasNaploUtvonal(m)));
  EXPECT_FALSE(kit::Exists(masik));
  EXPECT_EQ(kit::ReadBytes(ut), (std::vector<uint8_t>{1, 2, 3, 4}));
}

// The journal's two sums (its own, and the header's over it) end on any byte: a committed change
// whose journal is of every length modulo a word is carried out, and the files get its records.
TEST_F(ValtozasNaploTest, ACommittedJournalOfAnyLengthIsCarriedOut) {
  const std::string m = W + "/CEG";
  ASSERT_EQ(os::MakeDir(m), 0);
  const std::string ut = m + "/ADAT.DTA";
  for (size_t hossz = 0; hossz <= 9; ++hossz) {
    SCOPED_TRACE(hossz);
    const std::string jel(hossz, 'j');
    kit::WriteBytes(ut, {1, 1, 1, 1});
    const uint8_t b = static_cast<uint8_t>(10 + hossz);
    {
      TobbFajlosValtozas v(m, jel);
      v.Iras(ut, 4, 0, std::vector<uint8_t>(4, b));
      v.Hossz(ut, 4, 1);
      IrasokHibasak(2);  // committed, not carried out
      EXPECT_THROW(v.Vegrehajtas(), ElkotelezettValtozasHiba);
      os::ClearFaults();
    }
    ASSERT_EQ(kit::ReadBytes(ut), (std::vector<uint8_t>{1, 1, 1, 1}));
    EXPECT_EQ(FuggoValtozasBefejezese(m), std::optional<std::string>(jel));
    EXPECT_EQ(kit::ReadBytes(ut), std::vector<uint8_t>(4, b));
    EXPECT_FALSE(FuggoValtozasVan(m));
  }
}

// A failure after the commit: the change is completed at once when a second attempt gets through
// (nothing to report, nothing pending); when it does not, the error says the change is made, and
// the error handler shows that as it is, never as a failure to report.
TEST_F(ValtozasNaploTest, AFailureAfterTheCommitIsCompletedOrToldAsMade) {
  const std::string m = W + "/CEG";
  ASSERT_EQ(os::MakeDir(m), 0);
  const std::string ut = m + "/ADAT.DTA";
  for (const int hibas : {2, 3}) {  // the file's write, the journal's emptying
    SCOPED_TRACE(hibas);
    kit::WriteBytes(ut, {1, 1, 1, 1});
    TobbFajlosValtozas v(m, "egyszer");
    v.Iras(ut, 4, 0, {5, 5, 5, 5});
    v.Hossz(ut, 4, 1);
    os::FailNthCall(os::Op::Write, hibas, ENOSPC);
    EXPECT_NO_THROW(v.Vegrehajtas());
    os::ClearFaults();
    EXPECT_EQ(kit::ReadBytes(ut), (std::vector<uint8_t>{5, 5, 5, 5}));
    EXPECT_FALSE(FuggoValtozasVan(m));
  }
  kit::WriteBytes(ut, {1, 1, 1, 1});
  TobbFajlosValtozas v(m, "tele");
  v.Iras(ut, 4, 0, {6, 6, 6, 6});
  v.Hossz(ut, 4, 1);
  IrasokHibasak(2, ENOSPC);
  try {
    v.Vegrehajtas();
    ADD_FAILURE() << "no error";
  } catch (const ElkotelezettValtozasHiba& e) {
    EXPECT_EQ(e.Code(), iocode::WriteFault);
    EXPECT_EQ(std::string(e.what()).rfind(e.Eredeti(), 0), 0u);
    EXPECT_NE(std::string(e.what()).find("A változás ennek ellenére megtörtént"), std::string::npos);
    ui::headless::Reset();
    HibaKezelo(e);
    EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{e.what()});
  }
  os::ClearFaults();
  EXPECT_TRUE(FuggoValtozasVan(m));
  EXPECT_EQ(FuggoValtozasBefejezese(m), std::optional<std::string>("tele"));
  EXPECT_EQ(kit::ReadBytes(ut), (std::vector<uint8_t>{6, 6, 6, 6}));
}

// A journal an earlier version left by a crash (created for its change alone, the whole file the
// journal) is still carried out, and removed as that version removed it.
TEST_F(ValtozasNaploTest, AJournalOfTheEarlierLayoutIsStillCarriedOut) {
  const std::string m = W + "/CEG";
  ASSERT_EQ(os::MakeDir(m), 0);
  const std::string ut = m + "/ADAT.DTA", naplo = ValtozasNaploUtvonal(m);
  kit::WriteBytes(ut, {1, 1, 1, 1});
  {
    TobbFajlosValtozas v(m, "regi");
    v.Iras(ut, 4, 0, {5, 5, 5, 5});
    v.Hossz(ut, 4, 1);
    IrasokHibasak(2);
    EXPECT_THROW(v.Vegrehajtas(), ElkotelezettValtozasHiba);
    os::ClearFaults();
  }
  // The earlier layout is the journal without the header in front of it.
  const std::vector<uint8_t> b = kit::ReadBytes(naplo);
  ASSERT_GT(b.size(), 34u);
  kit::WriteBytes(naplo, std::vector<uint8_t>(b.begin() + 34, b.end()));
  ASSERT_TRUE(FuggoValtozasVan(m));
  EXPECT_EQ(FuggoValtozasBefejezese(m), std::optional<std::string>("regi"));
  EXPECT_EQ(kit::ReadBytes(ut), (std::vector<uint8_t>{5, 5, 5, 5}));
  EXPECT_FALSE(kit::Exists(naplo));
}

}  // namespace
