#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "KilepoTest.h"
#include "kit/FaultSweep.h"
#include "certificates/cards/BerKarton.h"
#include "certificates/cards/SzabadsagKarton.h"
#include "certificates/pension/NY29.h"
#include "certificates/pension/NyugdijAdatlap.h"
#include "certificates/picker/TobbJVnyomtatasok.h"
#include "core/files/CompanyLock.h"
#include "core/files/IoError.h"
#include "core/print/NyomtUnit.h"
#include "platform/Encoding.h"
#include "platform/Os.h"

namespace h = ui::headless;
namespace os = platform::os;

namespace {

// The papers read the year's files through local copies. Whichever read fails, once or from then
// on, and whether an earlier copy is there to be compared or not, a paper is the one a clean run
// prints, or none: it stops with a message naming the file it could not read. A month whose copy
// failed is never printed as a month without its leave.
class MasolatOlvasasHiba : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    Fizetes(1, 300000);
    // Unpaid leave in June (status 3) and paid leave in March: lost with their month's copy.
    for (int ho : {3, 6}) {
      HMIDtype m;
      m.ssz = 1;
      m.jvssz = 1;
      m.hanyadik = 1;
      for (int k = 0; k < HoNapszam(2015, ho); ++k) {
        m.nap[static_cast<size_t>(k)] = k + 1;
        m.tipus[static_cast<size_t>(k)] = k >= 7 && k <= 11 ? (ho == 6 ? 3 : 2) : 1;
      }
      hmid[static_cast<size_t>(ho - 1)] = {m};
    }
    DOLGSZABtype szab;
    szab.ssz = 1;
    szab.alapszab = 25;
    JVMtype munka;
    munka.ssz = 1;
    munka.jvssz = 1;
    munka.JVMkezd = "2015.01.01";
    munka.munkakor = "Könyvelő";
    munka.napiora = 8;
    Iras();
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{munka});
    kit::WriteRecords(EvFajl("DOLGSZAB.DTA"), std::vector<DOLGSZABtype>{szab});
  }

  std::string Nyomtat(const std::function<void()>& papir) {
    // A paper stopped halfway leaves its print file open, as the error handler finds it.
    if (NyomtatFile.IsOpen()) {
      try {
        NyomtatFile.Close();
      } catch (const std::exception&) {
      }
    }
    os::RemoveFile(NyomtatFajlNev());
    papir();
    return kit::FileLength(NyomtatFajlNev()) > 0 ? kit::PrintFileText(NyomtatFajlNev()) : "";
  }

  void Helyiek(bool maradnak) {
    if (!maradnak) std::filesystem::remove_all(platform::Cp1250ToUtf8(HelyiEvUtvonal()));
    std::filesystem::create_directories(platform::Cp1250ToUtf8(HelyiEvUtvonal()));
  }
};

TEST_F(MasolatOlvasasHiba, EveryPaperPrintsTheWholeYearOrStopsNamingTheFile) {
  const std::vector<JVtype> jvk = jogviszonyok;
  struct Papir {
    const char* nev;
    std::function<void()> nyomtat;
    const char* vanBenne;  // a text the clean paper holds from the copied months
  };
  const Papir papirok[] = {
      {"leave card", [&] { TobbSzabKartonNyomtatas(jvk); }, "06.08-06.12"},
      {"pension sheet", [&] { TobbNYENYInyomtatas(jvk, "2016.01.15"); }, "2015.06.08"},
      {"wage card", [&] { TobbKartonNyomtatas(jvk, "2016.01.15"); }, ""},
      {"pension statement", [&] { TobbNY29Nyomtatas(jvk); }, ""},
      {"contributions certificate", [&] { TobbJarulekIgazolas(jvk, "2015.07.03", false); }, ""},
  };
  for (const Papir& p : papirok) {
    SCOPED_TRACE(p.nev);
    h::Reset();
    Helyiek(false);
    std::string tiszta;
    try {
      tiszta = Nyomtat(p.nyomtat);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "clean run: " << e.what();
    }
    ASSERT_FALSE(tiszta.empty());
    if (*p.vanBenne) {
      EXPECT_NE(tiszta.find(p.vanBenne), std::string::npos) << tiszta;
    }
    const std::vector<std::string> tisztaUzenetek = h::Messages();
    const auto adatok = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
    int megallt = 0;
    for (const bool korabbiMasolat : {false, true}) {
      for (const bool tartos : {false, true}) {
        for (int n = 1;; ++n) {
          SCOPED_TRACE(std::string(korabbiMasolat ? "earlier copies, " : "no copies, ") +
                       (tartos ? "every read failing from read " : "failed read ") + std::to_string(n));
          try {
            h::Reset();
          } catch (const std::exception& e) {
            ADD_FAILURE() << "reset: " << e.what();
          }
          Helyiek(korabbiMasolat);
          int olvasas = 0;
          os::SetFaultHook([&](os::Op op, const std::string&) {
            if (op != os::Op::Read) return 0;
            ++olvasas;
            return olvasas == n || (tartos && olvasas > n) ? EIO : 0;
          });
          std::string szoveg, hiba;
          bool leallt = false;
          try {
            szoveg = Nyomtat(p.nyomtat);
          } catch (const OperationCancelled&) {
            leallt = true;
            if (!h::Messages().empty()) hiba = h::Messages().back();
          } catch (const std::exception& e) {
            // Shown by the error handler as it is.
            leallt = true;
            hiba = e.what();
          }
          os::ClearFaults();
          // A read the preview fails on is told by the error handler, and the paper is not shown.
          if (!leallt && h::Messages() != tisztaUzenetek) {
            leallt = true;
            hiba = h::Messages().back();
          }
          EXPECT_EQ(kit::SnapshotDifference(adatok, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");
          if (leallt) {
            ++megallt;
            EXPECT_NE(hiba.find("\"" + root), std::string::npos) << hiba;
          } else {
            EXPECT_EQ(szoveg, tiszta);
          }
          if (olvasas < n) break;
        }
      }
    }
    EXPECT_GT(megallt, 0);
  }
}

}  // namespace
