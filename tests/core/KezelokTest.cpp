#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <filesystem>

#include "core/company/Kezelok.h"
#include "core/runtime/RunState.h"
#include "kit/Naplo.h"
#include "kit/TestEnv.h"
#include "core/files/AdatFajlok.h"
#include "platform/Encoding.h"
#include "ui/Messages.h"
#include "platform/Jelszo.h"

namespace {

JLSTtype Jog(int32_t o, int32_t c, int32_t r, bool igen) {
  JLSTtype j;
  j.kezelo = o;
  j.ceg = c;
  j.jog = r;
  j.engedelyezve = igen;
  return j;
}

bool Tartalmaz(const std::vector<uint8_t>& b, const std::string& s) {
  return std::search(b.begin(), b.end(), s.begin(), s.end()) != b.end();
}

class KezelokTest : public kit::TestEnv {};

}  // namespace

TEST(JogEllenorzesTabla, OrderRulesOfGeneralAndCompanyRecords) {
  constexpr int o = 3;
  struct Case {
    const char* name;
    std::vector<JLSTtype> jogok;
    int32_t ceg, jog;
    bool varhato;
  };
  const Case cases[] = {
      {"no records: every right allowed", {}, 5, 19, true},
      {"no records: access allowed", {}, 5, 0, true},
      {"general access record makes a general refusal stick in company 5",
       {Jog(o, 0, 0, true), Jog(o, 0, 19, false), Jog(o, 5, 19, true)}, 5, 19, false},
      {"without the general access record the company's own right decides",
       {Jog(o, 0, 19, false), Jog(o, 5, 19, true)}, 5, 19, true},
      {"access to every company outweighs a refused company",
       {Jog(o, 0, 0, true), Jog(o, 5, 0, false)}, 5, 0, true},
      {"the same, refusal first in the file",
       {Jog(o, 5, 0, false), Jog(o, 0, 0, true)}, 5, 0, true},
      {"a refused company without access to every company",
       {Jog(o, 0, 0, false), Jog(o, 5, 0, false)}, 5, 0, false},
      {"the company's access record decides when every-company access is refused",
       {Jog(o, 0, 0, false), Jog(o, 5, 0, true)}, 5, 0, true},
      {"refused every-company access alone refuses no company: a missing record allows",
       {Jog(o, 0, 0, false)}, 6, 0, true},
      {"a general right can be refused for one company",
       {Jog(o, 0, 0, true), Jog(o, 0, 19, true), Jog(o, 5, 19, false)}, 5, 19, false},
      {"a right refused in one company stays allowed in another",
       {Jog(o, 5, 19, false)}, 6, 19, true},
      {"the last general record of the right counts",
       {Jog(o, 0, 0, true), Jog(o, 0, 19, false), Jog(o, 0, 19, true)}, 5, 19, true},
      {"the first company record of the right counts",
       {Jog(o, 5, 19, false), Jog(o, 5, 19, true)}, 5, 19, false},
      {"another operator's records do not count",
       {Jog(o + 1, 0, 0, true), Jog(o + 1, 0, 19, false), Jog(o + 1, 5, 0, false)}, 5, 19, true},
      {"general right asked for every company", {Jog(o, 0, 19, false)}, 0, 19, false},
      {"the every-company line reads the general access record", {Jog(o, 0, 0, false)}, 0, 0, false},
      {"not-employed days: refused without a record", {}, 5, kNemAlkalmazottNapJog, false},
      {"not-employed days: refused with access to every company", {Jog(o, 0, 0, true)}, 5, kNemAlkalmazottNapJog,
       false},
      {"not-employed days: granted for every company",
       {Jog(o, 0, 0, true), Jog(o, 0, kNemAlkalmazottNapJog, true)}, 5, kNemAlkalmazottNapJog, true},
      {"not-employed days: granted in one company only",
       {Jog(o, 5, kNemAlkalmazottNapJog, true)}, 5, kNemAlkalmazottNapJog, true},
      {"not-employed days: a grant in one company is no grant in another",
       {Jog(o, 5, kNemAlkalmazottNapJog, true)}, 6, kNemAlkalmazottNapJog, false},
      {"not-employed days: a general refusal sticks",
       {Jog(o, 0, 0, true), Jog(o, 0, kNemAlkalmazottNapJog, false), Jog(o, 5, kNemAlkalmazottNapJog, true)}, 5,
       kNemAlkalmazottNapJog, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JogEllenorzes(c.jogok, o, c.ceg, c.jog), c.varhato);
  }
  // The system operator has every right whatever the file holds.
  EXPECT_TRUE(JogEllenorzes({Jog(kRendszerOperator, 5, 19, false)}, kRendszerOperator, 5, 19));
}

// The rights decision as a pass over the records in file order: the index must answer alike
// on any file, duplicates and every order included.
bool JogVegigolvasva(const std::vector<JLSTtype>& jogok, int32_t o, int32_t c, int32_t r) {
  bool valasz = true;
  if (r != 0) {
    bool altalanos = false;
    for (const auto& j : jogok) altalanos = altalanos || (j.kezelo == o && j.ceg == 0 && j.jog == 0);
    if (altalanos)
      for (const auto& j : jogok)
        if (j.kezelo == o && j.ceg == 0 && j.jog == r) valasz = j.engedelyezve;
    if (!valasz) return false;
    for (const auto& j : jogok)
      if (j.kezelo == o && j.ceg == c && j.jog == r) return j.engedelyezve;
    return valasz;
  }
  for (const auto& j : jogok) {
    if (j.kezelo != o || j.jog != 0) continue;
    if (j.ceg == c) valasz = j.engedelyezve;
    else if (j.ceg == 0 && c != 0 && j.engedelyezve) return true;
  }
  return valasz;
}

TEST(JogEllenorzesTabla, OneIndexAnswersEveryCompanyAsAPassOverTheFileWould) {
  std::mt19937 rng(11);
  for (int kor = 0; kor < 30; ++kor) {
    std::vector<JLSTtype> jogok;
    for (int k = 0; k < 40; ++k)
      jogok.push_back(Jog(1 + rng() % 3, rng() % 4, rng() % 3 == 0 ? 0 : rng() % 4, rng() % 2 == 0));
    const JogTabla tabla(jogok);
    for (int32_t o = 1; o <= 3; ++o)
      for (int32_t c = 0; c < 5; ++c)
        for (int32_t r = 0; r < 5; ++r) {
          SCOPED_TRACE(::testing::Message() << kor << ": " << o << "/" << c << "/" << r);
          EXPECT_EQ(tabla.Ellenorzes(o, c, r), JogVegigolvasva(jogok, o, c, r));
        }
  }
}

TEST_F(KezelokTest, JogTarolasChangesTheFirstRecordInPlaceAndAppendsNewOnes) {
  JogTarolas(2, 5, 19, false);
  JogTarolas(2, 0, 0, true);
  JogTarolas(2, 5, 19, true);  // in place, not a third record
  auto b = kit::ReadBytes(W + "/JLST.DTA");
  ASSERT_EQ(b.size(), 32u);
  const std::vector<uint8_t> elso = {5, 0, 0, 0,    // company
                                     2, 0, 0, 0,    // operator
                                     19, 0, 0, 0,   // right
                                     1,             // allowed
                                     0, 0, 0};      // reserved
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 16), elso);
  EXPECT_TRUE(JogEllenorzes(2, 5, 19));
  JogTarolas(2, 0, 19, false);
  EXPECT_FALSE(JogEllenorzes(2, 5, 19));
  EXPECT_TRUE(JogEllenorzes(2, 5, 18));
}

TEST(KezeloKodolas, ScramblesEveryCharacterAndReadsBack) {
  std::string nev = "Kovács Éva" + std::string(20, ' ');
  std::string k3, k7, vissza;
  KezeloKodol(3, nev, k3);
  KezeloKodol(7, nev, k7);
  EXPECT_EQ(k3.size(), nev.size());
  EXPECT_EQ(k3, k7);
  EXPECT_EQ(k3.find("Kov"), std::string::npos);
  EXPECT_EQ(k3.find(' '), std::string::npos);
  KezeloDekodol(3, k3, vissza);
  EXPECT_EQ(vissza, nev);
  std::string minden;
  for (int b = 0; b < 256; ++b) minden += static_cast<char>(b);
  KezeloKodol(1, minden, k3);
  KezeloDekodol(1, k3, vissza);
  EXPECT_EQ(vissza, minden);
}

TEST(JogNevek, CaptionsOfTheRights) {
  EXPECT_EQ(JogNev(0), "Hozzáférés engedélyezve");
  EXPECT_EQ(JogNev(19), "Bérszámfejtés");
  EXPECT_EQ(JogNev(23), "Adatimport");
  EXPECT_EQ(JogNev(24), "Nem alkalmazott nap módosítása");
  EXPECT_EQ(JogNev(25), "");
}

TEST_F(KezelokTest, OperatorFileHoldsScrambledNamesAndNoPasswordInClear) {
  ASSERT_EQ(KezeloFelvitel("  Kovács Anna ", " titok1 "), FelvitelEredmeny::Felveve);
  ASSERT_EQ(KezeloFelvitel("Nagy Béla", "titok1"), FelvitelEredmeny::Felveve);
  auto b = kit::ReadBytes(W + "/ULST.DTA");
  ASSERT_EQ(b.size(), 2u * 67u);
  EXPECT_FALSE(Tartalmaz(b, "titok"));
  EXPECT_FALSE(Tartalmaz(b, "Kovács"));
  EXPECT_EQ(b[0], 30);                   // name: length byte of the padded name
  EXPECT_EQ(b[31], 1);                   // operator number 1
  EXPECT_EQ(b[67 + 31], 2);              // operator number 2
  EXPECT_EQ(b[66], 1);                   // active
  auto k = KezelokBeolvasasa();
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(KezeloNeve(k[0]), "Kovács Anna");
  // The same password stored twice gives two different digests, each verifying.
  EXPECT_NE(k[0].jelszo, k[1].jelszo);
  EXPECT_TRUE(platform::JelszoEgyezik("titok1", k[0].jelszo));
  EXPECT_TRUE(platform::JelszoEgyezik("titok1", k[1].jelszo));
}

TEST_F(KezelokTest, LoginDecision) {
  KezeloFelvitel("Kovács Anna", "titok1");
  KezeloFelvitel("Nagy Béla", "jelszo2");
  KezeloFelvitel("Tiltott Tibor", "tt");
  KezeloFelvitel("Kovács Anna", "masik");  // same name, later in the file
  KezeloAktivAllitas(2, false);
  auto kezelok = KezelokBeolvasasa();
  struct Case {
    const char* name;
    std::string nev, jelszo;
    bool kod, mester;
    int32_t allapot;
    std::string kezeloNev;
  };
  const Case cases[] = {
      {"right name and password", "Nagy Béla", "jelszo2", false, false, 2, "Nagy Béla"},
      {"name ignores case and blanks", "  nAGY bÉLA ", "jelszo2", false, false, 2, "Nagy Béla"},
      {"password ignores surrounding blanks", "Nagy Béla", " jelszo2  ", false, false, 2, "Nagy Béla"},
      {"password letter case counts", "Nagy Béla", "JELSZO2", false, false, 0, "Nagy Béla"},
      {"another operator's password", "Nagy Béla", "titok1", false, false, 0, "Nagy Béla"},
      {"inactive operator with the right password", "Tiltott Tibor", "tt", false, false, 0, "Tiltott Tibor"},
      {"same name: the password picks the record", "Kovács Anna", "masik", false, false, 4, "Kovács Anna"},
      {"unknown name, trimmed", "  Senki ", "x", false, false, 0, "Senki"},
      {"access code of the day", "Senki", "4242", true, false, 100, "Elfelejtett jelszó"},
      {"master password, no operator matched", "Senki", "mester", true, true, 101, "Elfelejtett jelszó"},
      {"master password wins over a match", "Nagy Béla", "jelszo2", true, true, 101, "Nagy Béla"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = BelepesDontes(kezelok, c.nev, c.jelszo, c.kod, c.mester);
    EXPECT_EQ(e.allapot, c.allapot);
    EXPECT_EQ(e.kezeloNev, c.kezeloNev);
  }
}

TEST_F(KezelokTest, HundredthOperatorIsRefused) {
  // 99 records written directly: their contents do not matter to the limit.
  kit::WriteBytes(W + "/ULST.DTA", std::vector<uint8_t>(static_cast<size_t>(kMaxKezeloSzam) * 67, 0));
  EXPECT_EQ(KezeloFelvitel("Századik", "x"), FelvitelEredmeny::Betelt);
  EXPECT_EQ(kit::FileLength(W + "/ULST.DTA"), kMaxKezeloSzam * 67);
  EXPECT_EQ(KezeloFelvitel("   ", "x"), FelvitelEredmeny::UresNev);
}

TEST_F(KezelokTest, ModifyKeepsThePasswordWhenNoneIsGiven) {
  KezeloFelvitel("Kovács Anna", "titok1");
  std::string regi = KezelokBeolvasasa()[0].jelszo;
  ASSERT_TRUE(KezeloModositas(1, "Kovácsné Anna", ""));
  auto k = KezelokBeolvasasa()[0];
  EXPECT_EQ(KezeloNeve(k), "Kovácsné Anna");
  EXPECT_EQ(k.jelszo, regi);
  ASSERT_TRUE(KezeloModositas(1, "Kovácsné Anna", "uj"));
  EXPECT_TRUE(platform::JelszoEgyezik("uj", KezelokBeolvasasa()[0].jelszo));
  EXPECT_FALSE(KezeloModositas(7, "Senki", ""));
  EXPECT_FALSE(JelszoMentes(7, "x"));
}

// Every change of the operators and their rights is logged under the name of who made it, with
// the operator it concerns; no password ever reaches the log.
TEST_F(KezelokTest, OperatorChangesAreLoggedWithoutTheirSecrets) {
  KezeloNev = "Rendszergazda";
  KezeloFelvitel("Kovács Anna", "titok1");
  JogTarolas(1, 5, 4, false);
  JogTarolas(1, 0, 0, true);     // she had access already: stored, not logged
  KezeloAktivAllitas(0, false);
  KezeloAktivAllitas(0, false);  // no change: nothing to log
  KezeloAktivAllitas(0, true);
  KezeloModositas(1, "Kovácsné Anna", "");
  KezeloModositas(1, "Kovácsné Anna", "titok2");
  EXPECT_EQ(kit::NaploSorok(), (std::vector<std::string>{
                                   "Rendszergazda: Új kezelő felvéve: Kovács Anna",
                                   "Rendszergazda: Kovács Anna: jog 4 megvonva, cég 5",
                                   "Rendszergazda: Kezelő letiltva: Kovács Anna",
                                   "Rendszergazda: Kezelő aktiválva: Kovács Anna",
                                   "Rendszergazda: Kezelő átnevezve: Kovács Anna -> Kovácsné Anna",
                                   "Rendszergazda: Új jelszó: Kovácsné Anna",
                               }));
  for (const std::string& sor : kit::NaploSorok()) EXPECT_EQ(sor.find("titok"), std::string::npos);
}

TEST_F(KezelokTest, MenuItemsFollowTheRightsOfTheCurrentCompany) {
  KezeloFelvitel("Kovács Anna", "titok1");
  JogTarolas(1, 5, 19, false);
  std::map<int, bool> allapot;
  auto pont = [&](int jog, int kulcs) { return JogosMenupont{jog, [&, kulcs](bool e) { allapot[kulcs] = e; }}; };
  JogosMenupontokRegisztralasa({pont(19, 1), pont(12, 2), pont(kCsakRendszerOperatornak, 3), pont(kSohaNem, 4)});

  BelepesAllapot = 1;
  PELTArek.cegkod = 0;  // start-up: no company chosen yet
  MenupontokBeallitasa();
  EXPECT_TRUE(allapot[1]);
  EXPECT_TRUE(allapot[2]);
  EXPECT_FALSE(allapot[3]);
  EXPECT_FALSE(allapot[4]);

  PELTArek.cegkod = 5;  // company 5 chosen: payroll is refused there
  MenupontokBeallitasa();
  EXPECT_FALSE(allapot[1]);
  PELTArek.cegkod = 6;  // change of company: allowed again
  MenupontokBeallitasa();
  EXPECT_TRUE(allapot[1]);

  BelepesAllapot = kRendszerOperator;
  PELTArek.cegkod = 5;
  MenupontokBeallitasa();
  EXPECT_TRUE(allapot[1]);
  EXPECT_TRUE(allapot[3]);
  EXPECT_FALSE(allapot[4]);
  EXPECT_EQ(KezeloNev, "Sys Op");
}

// A name of the longest kind stays whole at the head of the line; the log's 50 characters cut
// what follows it.
TEST_F(KezelokTest, ARightIsLoggedOnlyWhenItChangesWithTheNameWhole) {
  const std::string hosszu = "Kovácsné Szentgyörgyi Annamári";   // 30 characters, the most a name takes
  ASSERT_EQ(hosszu.size(), 30u);
  KezeloFelvitel(hosszu, "titok1");
  KezeloNev = "Rendszergazda";
  struct Lepes {
    int32_t ceg, jog;
    bool engedelyezve;
    const char* naplo;   // the line logged, nullptr when none
  } lepesek[] = {
      {5, 4, true, nullptr},                     // allowed without a record: nothing changes
      {5, 4, true, nullptr},                     // the record holds it already
      {5, 4, false, ": jog 4 megvonva, cég 5"},
      {5, 4, false, nullptr},
      {0, 24, false, nullptr},                   // refused until granted
      {0, 24, true, ": jog 24 megadva, cég 0"},
  };
  for (const Lepes& l : lepesek) {
    SCOPED_TRACE(std::to_string(l.jog) + (l.engedelyezve ? " granted" : " refused"));
    const size_t elotte = kit::NaploSorok().size();
    JogTarolas(1, l.ceg, l.jog, l.engedelyezve);
    const auto naplo = kit::NaploSorok();
    EXPECT_EQ(JogEllenorzes(1, l.ceg, l.jog), l.engedelyezve);
    ASSERT_EQ(naplo.size(), elotte + (l.naplo ? 1 : 0));
    if (l.naplo) {
      EXPECT_EQ(naplo.back(), ("Rendszergazda: " + hosszu + l.naplo).substr(0, 15 + 50));
    }
  }
}

// A refusal by a right check is told and logged with the right's name.
TEST_F(KezelokTest, ARefusalByARightCheckIsToldAndLogged) {
  BelepesAllapot = 2;
  KezeloNev = "Kiss Anna";
  PELTArek.cegkod = 5;
  JogTarolas(2, 5, kAdatmentesJog, false);
  ui::headless::Reset();
  EXPECT_FALSE(KezeloJogaKeres(kAdatmentesJog));
  EXPECT_TRUE(KezeloJogaKeres(kNyomtatoJog));
  EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Ehhez nincs jogosultsága: \"Adatmentési műveletek\"."});
  EXPECT_EQ(kit::NaploSorok().back(), "Kiss Anna: Adatmentési műveletek: jog hiányzik");
}

// The logged-in operator's rights are kept between checks while the rights file keeps its stamp;
// what another workstation writes is seen at the next check, even a change that leaves the
// file's time as it was while that time is recent.
TEST_F(KezelokTest, KeptRightsFollowWhatAnotherWorkstationWrites) {
  namespace fs = std::filesystem;
  BelepesAllapot = 2;
  PELTArek.cegkod = 5;
  JogTarolas(2, 5, 19, true);
  JogTarolas(3, 5, 19, false);
  const fs::path ut = platform::Cp1250ToUtf8(WFajl("JLST.DTA"));
  // Another workstation flips the flag of operator 2's record in place, the length unchanged.
  const auto atiras = [&](bool engedelyezve, std::optional<fs::file_time_type> ido) {
    auto b = kit::ReadBytes(WFajl("JLST.DTA"));
    b[12] = engedelyezve ? 1 : 0;   // the first record is (company 5, operator 2, right 19): its flag
    kit::WriteBytes(WFajl("JLST.DTA"), b);
    if (ido) fs::last_write_time(ut, *ido);
  };
  const auto regen = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(ut, regen);
  EXPECT_TRUE(KezeloJoga(19));
  EXPECT_TRUE(KezeloJoga(19));   // kept
  atiras(false, std::nullopt);
  EXPECT_FALSE(KezeloJoga(19));
  // Written twice within one tick of the file system's clock: the stamp stays, the change is seen.
  const auto most = fs::last_write_time(ut);
  atiras(true, most);
  EXPECT_TRUE(KezeloJoga(19));
  atiras(false, most);
  EXPECT_FALSE(KezeloJoga(19));
  // Another operator logs in on this workstation: his own records decide.
  BelepesAllapot = 3;
  EXPECT_FALSE(KezeloJoga(19));
  EXPECT_TRUE(KezeloJoga(18));
}

// Kata is switched off, or her record is gone, on another workstation while she works: from the
// next check on she has no right at all, whatever her rights records say; each refusal that
// tells says so once and logs one line. With no active operator left the program would be
// entered without a login, so she keeps what anyone starting it would have. The last operator
// number a company can hold, 99, is an operator like the second.
TEST_F(KezelokTest, AnOperatorSwitchedOffOrRemovedHasNoRightFromTheNextCheck) {
  struct Eset {
    const char* nev;
    std::function<void()> valtozas;
    bool marad;
    int32_t szam = 2;  // Kata's operator number
  };
  const size_t kMeret = ULSTtype::kSize;
  const Eset esetek[] = {
      {"switched off", [] { KezeloAktivAllitas(1, false); }, false},
      {"record removed",
       [&] {
         auto b = kit::ReadBytes(WFajl("ULST.DTA"));
         b.erase(b.begin() + static_cast<std::ptrdiff_t>(kMeret), b.begin() + static_cast<std::ptrdiff_t>(2 * kMeret));
         kit::WriteBytes(WFajl("ULST.DTA"), b);
       },
       false},
      {"every operator switched off", [] { KezeloAktivAllitas(0, false), KezeloAktivAllitas(1, false); }, true},
      {"operator 99 switched off", [] { KezeloAktivAllitas(kMaxKezeloSzam - 1, false); }, false, kMaxKezeloSzam},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::filesystem::remove(platform::Cp1250ToUtf8(WFajl("ULST.DTA")));
    ASSERT_EQ(KezeloFelvitel("Rendszergazda", "egy"), FelvitelEredmeny::Felveve);
    for (int32_t n = 2; n < e.szam; ++n)
      ASSERT_EQ(KezeloFelvitel("Kezelo " + std::to_string(n), "j" + std::to_string(n)), FelvitelEredmeny::Felveve);
    ASSERT_EQ(KezeloFelvitel("Kata", "ketto"), FelvitelEredmeny::Felveve);
    BelepesAllapot = e.szam;
    KezeloNev = "Kata";
    PELTArek.cegkod = 5;
    JogTarolas(e.szam, 5, kFeladasJog, true);
    ASSERT_TRUE(KezeloJoga(kFeladasJog));
    e.valtozas();
    ui::headless::Reset();
    const size_t naplo = kit::NaploSorok().size();
    EXPECT_EQ(KezeloJoga(kFeladasJog), e.marad);
    EXPECT_EQ(KezeloJogaCegNelkul(kFeladasJog), e.marad);
    EXPECT_EQ(JogEllenorzes(e.szam, 5, 0), e.marad) << "the access to the company";
    EXPECT_TRUE(JogEllenorzes(1, 5, kFeladasJog)) << "another operator's rights, as the operators window shows them";
    EXPECT_EQ(KezeloJogaKeres(kFeladasJog), e.marad);
    EXPECT_EQ(CegHozzaferesKeres(), e.marad);
    EXPECT_EQ(AblakJogaKeres({kFeladasJog}), e.marad);
    const auto sorok = kit::NaploSorok();
    if (e.marad) {
      EXPECT_TRUE(ui::headless::Messages().empty());
      EXPECT_EQ(sorok.size(), naplo);
    } else {
      // Three refusals that tell, each once: never a right's name, never twice within one.
      EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>(3, kKiesettKezeloUzenet));
      EXPECT_EQ(std::vector<std::string>(sorok.begin() + static_cast<std::ptrdiff_t>(naplo), sorok.end()),
                std::vector<std::string>(3, std::string("Kata: ") + kKiesettKezeloNaplo));
    }
  }
}
