// The bank export's own files written by two workstations at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/Windows.h"
#include "payout/EgyideuIrasok.h"
#include "payout/Rekordok.h"
#include "payout/transfers/BankExport.h"
#include "payout/transfers/TBankExpForm.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {
using kit::Jel;
using kit::Sor;

class EgyideuBankExport : public kit::EgyideuFixture {};
}  // namespace

// Both replace the export settings and the list whole: never a failure, the files always whole.
TEST_F(EgyideuBankExport, SettingsAndListWrittenTogetherAreNeverTornNorRefused) {
  Futtat({"bank export settings and list",
          [] {},
          [](int ki, int i) {
            KimenetMentes(1 + ki, "/tmp/" + Jel(ki, i));
            ReplaceTextFile(CegFajl("bankexpf.txt"), [&](TextFile& f) { f.WriteLn(Jel(ki, i)); });
            return true;
          },
          [](int, int, int) {
            if (kit::FileLength(CegFajl("utalasdt.dta")) != UTALDTtype::kSize) return std::string("settings torn");
            const std::string s = kit::ReadText(CegFajl("bankexpf.txt"));
            return s.rfind("K", 0) == 0 ? std::string() : std::string("list torn");
          }},
         150);
}

// Two workstations pressing "Rendben" in the bank export together, over and over: each press
// writes the company's export settings and sender account, and none is ever refused.
TEST_F(EgyideuBankExport, OkPressedTogetherNeverFails) {
  kit::WriteText(CegFajl("utal_bsz.dta"), "11773016-11111018-00000000\r\n");
  Sor s{"bank export \"Rendben\"", [] {},
        [](int ki, int) {
          bool jo = true;
          h::ClearLog();
          kit::Drive<TBankExpForm>([&](TBankExpForm& f) {
            for (int k = 0; k < 20; ++k) {
              h::Select(f.CBbank, 0);
              h::Fill(f.EUtvonal, "/tmp/" + Jel(ki, k));
              h::Click(f.RendbenGomb);
            }
            h::Click(f.BezarasGomb);
          });
          for (const std::string& m : h::Messages()) jo = jo && m == "Kérem, válasszon bankot!";
          if (!jo)
            for (const std::string& m : h::Messages())
              if (m != "Kérem, válasszon bankot!") std::fprintf(stderr, "%s\n", m.c_str());
          return jo;
        },
        [](int, int utolso, int db) { return utolso == db ? std::string() : std::string("a press failed"); }};
  Futtat(s, 1500);
}
