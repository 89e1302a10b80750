/*
 * Checks that a password digest verifies only for the password it was made from, and only under
 * the cost in force. That cost is a setting shared by all calls, so the last test puts it back
 * after switching it.
 */
#include <gtest/gtest.h>

#include "platform/Jelszo.h"

using platform::JelszoEgyezik;
using platform::JelszoKivonat;

TEST(Jelszo, SamePasswordTwiceGivesTwoDigestsThatBothVerify) {
  std::string a = JelszoKivonat("titok");
  std::string b = JelszoKivonat("titok");
  // Equal passwords give different digests, so a stored one can only be checked through
  // JelszoEgyezik, not by comparing strings.
  EXPECT_NE(a, b);
  EXPECT_EQ(a.size(), platform::kJelszoKivonatHossz);
  EXPECT_EQ(a.find("titok"), std::string::npos);
  EXPECT_TRUE(JelszoEgyezik("titok", a));
  EXPECT_TRUE(JelszoEgyezik("titok", b));
}

TEST(Jelszo, OnlyTheSamePasswordMatches) {
  const std::string k = JelszoKivonat("Tükörfúrógép");
  struct Case { const char* name; std::string jelszo; std::string kivonat; bool egyezik; };
  // Blanks around the stored digest are tolerated, but the typed password must match exactly.
  const Case cases[] = {
      {"same", "Tükörfúrógép", k, true},
      {"field padded with blanks", "Tükörfúrógép", "  " + k + "   ", true},
      {"letter case matters", "tükörfúrógép", k, false},
      {"one letter more", "Tükörfúrógépp", k, false},
      {"empty typed", "", k, false},
      {"a clear-text field is no digest", "titok", "titok", false},
      {"empty field", "", "", false},
      {"digest with a broken salt", "Tükörfúrógép", k.substr(0, 3) + "!" + k.substr(4), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JelszoEgyezik(c.jelszo, c.kivonat), c.egyezik);
  }
  // An empty password matches its own digest, unlike the empty field above.
  EXPECT_TRUE(JelszoEgyezik("", JelszoKivonat("")));
}

// The test programs hash with a cheap cost; the program's own cost is checked here: the digests
// it makes are yescrypt's standard cost, and a digest of one cost does not verify under another.
TEST(Jelszo, TheProgramHashesWithTheStandardCost) {
  ASSERT_STRNE(platform::JelszoKoltseg(), platform::kProgramJelszoKoltseg) << "the tests run at the cheap cost";
  // Made before the switch, so it carries the cheap cost.
  const std::string olcso = JelszoKivonat("titok");
  platform::OlcsoJelszoKoltsegTesztekhez(false);
  EXPECT_STREQ(platform::JelszoKoltseg(), "$y$j9T$");
  const std::string program = JelszoKivonat("titok");
  EXPECT_TRUE(JelszoEgyezik("titok", program));
  EXPECT_FALSE(JelszoEgyezik("titok", olcso));
  // Back at the cheap cost the two results swap, and later tests stay fast.
  platform::OlcsoJelszoKoltsegTesztekhez(true);
  EXPECT_FALSE(JelszoEgyezik("titok", program));
  EXPECT_TRUE(JelszoEgyezik("titok", olcso));
}
