// Payees' names as a clerk may have stored them, through the bank window's three exports: a name
// is never read as a section marker, and every chosen item is in the file with its amount, or the
// export refuses, names the person and writes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/Rekordok.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "payout/AdatFajlok.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "payout/transfers/TBankExpForm.h"
#include "platform/Os.h"
#include "tests/payout/UtalasAdatok.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace h = ui::headless;
using namespace utalas_teszt;

namespace {

const char* const kKovacs = "11773016-01234527-00000000";
const char* const kNagy = "10400078-50505050-        ";
const char* const kSzabo = "11600006-00000040-44556677";
const char* const kKuldo = "11773016-11111018-00000000";

HBtype Heti(int32_t ssz, double utalva) {
  HBtype t;
  t.ssz = ssz;
  t.jvssz = 1;
  t.sorszam = 1;
  t.datum = "2015.03.06";
  t.vvdatum = UresDatum;
  t.elszam = utalva + 5000;
  t.utalva = utalva;
  return t;
}

class BankNevek : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::PreviewClosesAtOnce();
    UTALfile.Assign(UtalFajl());
    MunkaDatum = "2015.03.10";
    PELTArek.adosz = "12345678-2-41";
    PELTArek.nev = "Minta Kft.";
    mappa = RovidMappa() + "/IMPORT";
    kit::WriteText(CegFajl("utal_bsz.dta"), std::string(kKuldo) + "\r\n");
  }
  // The company with employee 1 under `nev` (family name; given name "Anna"), Nagy and Szabó
  // beside: February's net pay 163,750 / 180,000 / 114,750, advances of 14,000 and 12,000.
  void Ceg(const std::string& nev) {
    utalas_teszt::Ceg c;
    c.Dolgozo(1, nev);
    c.Dolgozo(2, "Nagy");
    c.Dolgozo(3, "Szabó");
    c.Ir();
    Honap(2, {Netto(1, 163750), Netto(2, 180000), Netto(3, 114750)});
    kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(1, kKovacs, 0, 100), Szamla(2, kNagy, 0, 100),
                                                       Szamla(3, kSzabo, 0, 100)});
    kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {Heti(1, 14000), Heti(2, 12000)});
  }
  // Nothing of an earlier export left: the output folder and the records of what was sent.
  void Tiszta() {
    std::filesystem::remove_all(platform::os::ToSystemPath(mappa));
    for (const std::string& f : {Utvonal(kHaviFeladasFajl), Utvonal(kHetiFeladasFajl)})
      std::filesystem::remove(platform::os::ToSystemPath(f));
    h::Reset();
  }
  void Megnyit(int melyik, std::function<void(TBankExpForm&)> script) {
    auto& f = ui::Ablak<TBankExpForm>();
    f.melyik = melyik;
    f.RBnormal.Checked = true;
    f.RBszelektiv.Checked = false;
    kit::Drive<TBankExpForm>([&](TBankExpForm& w) {
      h::Select(w.CBbank, 2);
      h::Fill(w.EUtvonal, mappa);
      script(w);
      h::Click(w.BezarasGomb);
    });
  }
  std::string mappa;
};

enum class Mod { Havi, Szelektiv, Heti };

}  // namespace

// Each name through the monthly export (normal, and selective with everyone ticked) and the
// weekly one. Worked by hand: the month sends 163,750 + 180,000 + 114,750 = 458,500 Ft in 3
// items, the week 14,000 + 12,000 = 26,000 Ft in 2; the trailer is "03", the count in 6 and the
// total in 16 digits. A name the bank cannot take refuses the whole batch, naming the person with
// the control byte shown, and no file and no record is written.
//
// A name typed with a combining accent reaches the data composed (the desktop edge composes it,
// see the Qt tests): "Gábor" is its stored form. A Cyrillic letter or an emoji is refused where it
// is typed and never reaches the data.
TEST_F(BankNevek, EveryChosenItemIsInTheFileOrTheExportRefusesAndNamesThePerson) {
  const struct {
    std::string nev;
    std::string latszo;  // how a refusal shows the name; empty: the name is sent
  } esetek[] = {
      {"[Dr] Kovacs", ""},
      {"[VEGE] Kovacs", ""},
      {"[VEGE]", ""},
      {"[LAKOSSAGI]", ""},
      {"Gábor", ""},
      {"Kovacs\rIfy", "Kovacs<CR>Ify Anna"},
      {"Kovacs\nIfy", "Kovacs<LF>Ify Anna"},
      {"Kovacs\r\nIfy", "Kovacs<CR><LF>Ify Anna"},
      {"Kovacs\tIfy", "Kovacs<TAB>Ify Anna"},
      {std::string("Kovacs\0Ify", 10), "Kovacs<0x00>Ify Anna"},
  };
  for (const auto& e : esetek) {
    for (Mod mod : {Mod::Havi, Mod::Szelektiv, Mod::Heti}) {
      const std::string mi = ui::VezerlokLathatoan(e.nev) + (mod == Mod::Havi ? " havi" : mod == Mod::Szelektiv ? " szelektív" : " heti");
      SCOPED_TRACE(mi);
      Ceg(e.nev);
      Tiszta();
      h::QueueNo();  // "Megjelenítsem?" after a normal export
      if (mod == Mod::Heti) {
        Megnyit(2, [](TBankExpForm& f) {
          h::Fill(f.EKezd, "2015.03.01");
          h::Fill(f.EVege, "2015.03.10");
          h::Click(f.RendbenGomb);
        });
      } else {
        Megnyit(1, [&](TBankExpForm& f) {
          h::Select(f.CBhonap, 2);
          if (mod == Mod::Szelektiv) {
            h::Click(f.RBszelektiv);
            h::Click(f.LakossagiBetoltesGomb);
            ASSERT_EQ(f.Lista.Items.Count(), 3);
            h::Click(f.MindenkitGomb);
          }
          h::Click(f.RendbenGomb);
        });
      }
      const std::string b = mappa + "/b_export.txt";
      if (!e.latszo.empty()) {
        EXPECT_TRUE(h::WasShownContaining(e.latszo + ": a névben vezérlőkarakter")) << kit::ShownLog();
        EXPECT_FALSE(h::WasShownContaining("Az export elkészült"));
        EXPECT_FALSE(kit::Exists(b));
        EXPECT_FALSE(kit::Exists(mappa + "/c01.dat"));
        EXPECT_FALSE(kit::Exists(Utvonal(kHaviFeladasFajl)));
        EXPECT_FALSE(kit::Exists(Utvonal(kHetiFeladasFajl)));
        h::Reset();
        continue;
      }
      ASSERT_TRUE(kit::Exists(b)) << kit::ShownLog();
      std::vector<std::string> tetelek;
      std::string zaro;
      for (const std::string& s : SzovegSorai(kit::ReadText(b))) {
        if (s.starts_with("02")) tetelek.push_back(s);
        if (s.starts_with("03")) zaro = s;
      }
      const std::string nev = BalraIgazit(WinbolDOS852(e.nev + " Anna"), 35);
      if (mod == Mod::Heti) {
        ASSERT_EQ(tetelek.size(), 2u);
        EXPECT_EQ(tetelek[0].substr(16, 10), "0000014000");
        EXPECT_EQ(tetelek[0].substr(74, 35), nev);
        EXPECT_EQ(tetelek[1].substr(16, 10), "0000012000");
        EXPECT_EQ(zaro, "03000002" "0000000000026000");
        // The record of what was sent names exactly the written items, by their serials.
        const auto sorok = SzovegSorai(kit::ReadText(Utvonal(kHetiFeladasFajl)));
        ASSERT_EQ(sorok.size(), 2u);
        EXPECT_TRUE(sorok[0].starts_with("1;1;1;2015.03.06;")) << sorok[0];
        EXPECT_TRUE(sorok[1].starts_with("2;1;1;2015.03.06;")) << sorok[1];
      } else {
        ASSERT_EQ(tetelek.size(), 3u);
        EXPECT_EQ(tetelek[0].substr(16, 10), "0000163750");
        EXPECT_EQ(tetelek[0].substr(74, 35), nev);
        EXPECT_EQ(tetelek[1].substr(16, 10), "0000180000");
        EXPECT_EQ(tetelek[2].substr(16, 10), "0000114750");
        EXPECT_EQ(zaro, "03000003" "0000000000458500");
        // The month's record holds the batch line and one line per item.
        EXPECT_EQ(SzovegSorai(kit::ReadText(Utvonal(kHaviFeladasFajl))).size(), 4u);
      }
      EXPECT_TRUE(h::WasShownContaining("Az export elkészült")) << kit::ShownLog();
      h::Reset();
    }
  }
}

// A TAB in a name is the name's fault, never its second half read as the account; the item
// line's account and amount are its last two fields.
TEST(AtutalasiSor, ATabInANameIsTheNamesFault) {
  AtutalasiTetel t;
  const std::string h = TetelBontas(std::string("Kovacs\tIfy\t") + kKovacs + "\t000000163750", t);
  EXPECT_EQ(t.nev, "Kovacs\tIfy");
  EXPECT_EQ(h, "a névben vezérlőkarakter (sortörés, tabulátor) van (Kovacs<TAB>Ify)");
  EXPECT_TRUE(AtutalasiSor("[VEGE]\t" + std::string(kKovacs) + "\t000000001000"));
  EXPECT_FALSE(AtutalasiSor("[VEGE]"));
  const auto s = SzakaszSzures({"[TARTKOT]", "[VEGE] X\t1\t1", "[LAKOSSAGI]", "[VEGE]\t2\t2", "[VEGE]", "Y\t3\t3"},
                               false, true, true);
  EXPECT_EQ(s, (std::vector<std::string>{"[TARTKOT]", "[VEGE] X\t1\t1", "[LAKOSSAGI]", "[VEGE]\t2\t2"}));
}
