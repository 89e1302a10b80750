/*
 * Pins the fixed code lists that stored records refer to, so that an edit which shifts, drops or
 * rewords an entry shows up as a failure. Two kinds of table are covered. Position tables are
 * plain lists read by index through KodtablaTetel, while code tables are searched by the code's
 * value through KodSzoveg. The tests only read the tables, share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "masterdata/codes/Kodtablak.h"

// The stored positions index these lists, so their lengths and the texts at known positions are
// the data format.
TEST(Kodtablak, LengthsAndPositionsAreThoseTheFilesStore) {
  struct Case {
    const char* name;
    const Kodtabla& tabla;
    size_t hossz;
    // Counted from zero: the sex table has 3 entries, so position 2 is its last one, "Nő".
    int pozicio;
    const char* szoveg;
  } cases[] = {
      {"sex", NemTabla(), 3, 2, "Nő"},
      {"pension status", NyugdijasStatuszTabla(), 11, 10, "10 - Balettművészeti életjáradékban részesül"},
      {"identity document", SzigFajtaTabla(), 2, 1, "Útlevél"},
      {"tax mode", AdozasModTabla(), 4, 2, "Hatósági(egyszerűsített)"},
      {"education", IskVegzTabla(), 9, 8, "Egyetem"},
      {"titles", TitulusTabla(), 11, 5, "IFJ.DR"},
      {"public space: head not alphabetical", KozteruletJellegTabla(), 177, 4, "utca"},
      {"public space: post box", KozteruletJellegTabla(), 177, 9, "postafiók"},
      {"public space: lot number", KozteruletJellegTabla(), 177, 66, "hrsz."},
      {"public space: last", KozteruletJellegTabla(), 177, 176, "zug"},
      {"citizenship: first", AllampolgarsagTabla(), 236, 0, "AD Andorra "},
      {"citizenship: Germany", AllampolgarsagTabla(), 236, 53, "DE Németország "},
      {"citizenship: Hungary", AllampolgarsagTabla(), 236, 92, "HU Magyarország "},
      {"citizenship: Serbia is XS", AllampolgarsagTabla(), 236, 229, "XS Szerbia "},
      {"citizenship: EU last", AllampolgarsagTabla(), 236, 235, "EU Európai Közösség "},
      {"kinds: double blank kept", JellegTabla(), 56, 31, "Segítő családtag - megszűnt  (24) 31"},
      {"kinds: last", JellegTabla(), 56, 55, "Szociális szövetkezeti tag munkavégzésre irányuló jogviszony (17) 55"},
      {"kind 47 caption", JellegTabla(), 56, 47, "Eü. pénzbeli ellátás(AM könyv) (98) 47"},
      {"kind 47 insurance code differs", JellegBiztKodTabla(), 56, 47, "60"},
      {"kind 3 insurance code", JellegBiztKodTabla(), 56, 3, "35"},
      {"special kinds", JvFajtaTabla(), 10, 9, "EKHO"},
      {"contribution base", JTenyTabla(), 3, 2, "Egyéb összeg(itt megadható)"},
      {"family allowance", CsalkedvTabla(), 3, 1, "Igénybe veszi SZJA+JÁRULÉK"},
      {"base prompt", SpecAlapBekeresTabla(), 2, 1, "Bekéri az alapot"},
      {"training contract", TanszerzFajtaTabla(), 3, 0, "gyakorlati képzés"},
      {"EKHO limit", EKHOhatarTabla(), 3, 2, "125 millió Ft"},
      {"first marriage", ElsohazasFajtaTabla(), 3, 2, "Megosztva"},
      {"position", FmodTabla(), 2, 1, "Szellemi"},
      {"pay method", BermodTabla(), 5, 4, "Óra+telj.%"},
      {"working time", MidoTabla(), 4, 3, "Eseti munkavégzés"},
      {"education needed", VegzIgenyTabla(), 3, 0, "Nincs kiválasztva / Dolgozó adatai szerint"},
      {"frame pay", MkszamTabla(), 2, 1, "Órák elszámolása havonként"},
      {"deducted from: typo kept", MibolTabla(), 12, 5, "Dolgozói nyugdíjbizosítási. alap"},
      {"base computed", SzamolTabla(), 19, 18, "Adóalap - adóalap kiegészítés nélkül"},
      {"cost: typo kept", KtsgtipTabla(), 4, 1, "A 10% költséghányad alkalamzásával került megállapításra"},
      {"garnishment kinds", TartozasFajtaTabla(), 7, 6, "VH rendbírság"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The length is checked beside the text because an entry added after the known position would
    // leave that text where it was.
    EXPECT_EQ(c.tabla.size(), c.hossz);
    // The whole text is compared, so the trailing blank of "AD Andorra " counts as part of the
    // entry.
    EXPECT_EQ(KodtablaTetel(c.tabla, c.pozicio), c.szoveg);
  }
  // With 56 entries the valid positions are 0 to 55. Both the first position past the end and a
  // negative one give an empty text.
  EXPECT_EQ(KodtablaTetel(JellegTabla(), 56), "");
  EXPECT_EQ(KodtablaTetel(JellegTabla(), -1), "");
}

// Entry 550 is a fragment without a job code, and it pushes every later entry one place on: 07003
// stands at 549 but 07004 at 551. Removing it would make each stored position above 550 point at
// the wrong job.
TEST(Kodtablak, EarlyRetirementListKeepsItsExtraEntry) {
  const auto& t = KorkedvTabla();
  // An assertion that stops the test, because the lines below index the table directly up to 739.
  ASSERT_EQ(t.size(), 740u);
  struct Case {
    int pozicio;
    const char* eleje;  // the job code readers take from the first five characters
  } cases[] = {
      {1, "01001"},   {141, "01141"}, {142, "02001"}, {543, "06002"}, {547, "07001"},
      {549, "07003"}, {550, "szelf"}, {551, "07004"}, {560, "07013"}, {561, "08001"},
      {564, "09001"}, {565, "10001"}, {708, "14001"}, {739, "14032"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pozicio);
    EXPECT_EQ(t[static_cast<size_t>(c.pozicio)].substr(0, 5), c.eleje);
  }
  EXPECT_EQ(t[0], "Nem korkedvezményes munkakör");
  EXPECT_EQ(t[550], "szelfaktorfonás)");
  EXPECT_EQ(t[739], "14032 harcálláspont-technikus");
  EXPECT_EQ(t[2], "01002");  // a title the list does not carry: the code alone
}

// Here the number is a code and not a position: 96 and 98 are found in a table of only 48 entries,
// and two codes may share one text. A code the table lacks, such as 12, gives an empty text.
TEST(Kodtablak, CodeTablesLookUpByCode) {
  EXPECT_EQ(KodSzoveg(BiztKodTabla(), 20), "munkaviszony");
  EXPECT_EQ(KodSzoveg(BiztKodTabla(), 96), "Egyszerűsített foglalkoztatás");
  EXPECT_EQ(KodSzoveg(BiztKodTabla(), 98), "Egyszerűsített foglalkoztatás");
  EXPECT_EQ(KodSzoveg(BiztKodTabla(), 12), "");
  EXPECT_EQ(BiztKodTabla().size(), 48u);
  EXPECT_EQ(KodSzoveg(NyugdijpenztarTabla(), 0), "Állami nyugdíj rendszer");
  EXPECT_EQ(KodSzoveg(NyugdijpenztarTabla(), 102), "Első Országos Iparszövetségi Nyugdíjpénztár");
  EXPECT_EQ(KodSzoveg(EgeszsegpenztarTabla(), 13), "Budai Egészségpénztár ");
  EXPECT_EQ(KodSzoveg(EgeszsegpenztarTabla(), 7), "MKB Egészsépénztár");
  // Zero has no special meaning to the look-up. The pension fund table has an entry for it and
  // this one does not.
  EXPECT_EQ(KodSzoveg(EgeszsegpenztarTabla(), 0), "");
}

// Every citizenship carries its Hungarian name after its code, in the order the records rely on.
TEST(Kodtablak, EveryCitizenshipHasItsNameInTheStoredOrder) {
  const std::string kodok =
      "AD AE AF AG AI AL AM AN AO AQ AR AS AT AU AW AZ BA BB BD BE BF BG BH BI BJ BM BN BO BR BS BT BV BW BY BZ CA CC "
      "CD CF CG CH CI CK CL CM CN CO CR CU CV CX CY CZ DE DJ DK DM DO DZ EC EE EG ER ES ET FI FJ FK FM FO FR GA GB GD "
      "GE GH GI GL GM GN GQ GR GS GT GU GW GY HK HM HN HR HT HU ID IE IL IN IO IQ IR IS IT JM JO JP KE KG KH KI KM KN "
      "KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MD ME MG MH MK ML MM MN MO MP MR MS MT MU MV MW MX MY MZ NA "
      "NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM PN PS PT PW PY QA RO RU RW SA SB SC SD SE SG SH SI "
      "SK SL SM SN SO SR ST SV SY SZ TC TD TF TG TH TJ TK TL TM TN TO TR TT TV TW TZ UA UG UM US UY UZ VA VC VE VG VI "
      "VN VU WF WS XC XK XL XS YE YT ZA ZM ZW EU";
  const Kodtabla& t = AllampolgarsagTabla();
  // Each code takes two letters and a blank, except the last, which has no blank after it: 236 * 3
  // - 1 = 707 characters. Stopping here on a mismatch keeps the loop from cutting past the end of
  // the list.
  ASSERT_EQ(t.size() * 3 - 1, kodok.size());
  for (size_t i = 0; i < t.size(); ++i) {
    SCOPED_TRACE(t[i]);
    // Entry i starts at character 3 * i, so entry 53 is compared with the two letters at 159,
    // "DE". EU comes after ZW, so sorting the table by code would move the stored positions.
    EXPECT_EQ(t[i].substr(0, 2), kodok.substr(i * 3, 2));
    // The code and its two blanks take 4 bytes, so more than 5 leaves at least two for the name,
    // and an entry with only a code fails.
    EXPECT_GT(t[i].size(), 5u);  // code, blank, a name, trailing blank
    EXPECT_EQ(t[i][2], ' ');
    EXPECT_EQ(t[i].back(), ' ');
  }
}
