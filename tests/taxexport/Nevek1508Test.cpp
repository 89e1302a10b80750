// Employees' names as a clerk may have stored them, in the return's employee file: each stays on
// its own field line, whatever it begins with or holds.
#include <gtest/gtest.h>

#include "Bevallas1508Kit.h"

// The names of the bank export's table. Control bytes are dropped (the form filler has no
// escaping: a line break would make a field line of its own); the typographic signs Windows-1250
// keeps at 0x80..0x9F are written plain: en dash "-", euro sign "EUR". A name composed from a
// letter and its combining accent reaches the data as the one letter ("Gábor").
TEST_F(Bevallas1508, ANameStaysOnItsOwnFieldLineWhateverItHolds) {
  const struct {
    std::string nev;
    std::string sor;
  } esetek[] = {
      {"[Dr] Kovacs", "14807=[Dr] Kovacs"},
      {"[VEGE] Kovacs", "14807=[VEGE] Kovacs"},
      {"Kovacs\rIfy", "14807=KovacsIfy"},
      {"Kovacs\nIfy", "14807=KovacsIfy"},
      {"Kovacs\r\nIfy", "14807=KovacsIfy"},
      {"Kovacs\tIfy", "14807=KovacsIfy"},
      {std::string("Kovacs\0Ify", 10), "14807=KovacsIfy"},
      {"Gábor", "14807=Gábor"},
      {"Kiss–Nagy", "14807=Kiss-Nagy"},
      {"Euró€", "14807=EuróEUR"},
      {"Šťastná", "14807=Šťastná"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.sor);
    dolgozok = {Dolgozo(1, e.nev, "Anna")};
    jogviszonyok.clear();
    munkak.clear();
    eredmenyek.clear();
    Jogviszony(1, 1, 0);
    eredmenyek.push_back(Eredmeny(1, 1, 200000));
    Export();
    const std::string d = Dolgozoi(1);
    // One field line of the name, and every line a field line: nothing split off.
    EXPECT_EQ(Darab(d, "14807="), 1);
    EXPECT_NE(d.find("\r\n" + e.sor + "\r\n"), std::string::npos);
    for (const std::string& s : Sorok(d)) EXPECT_NE(s.find('='), std::string::npos) << s;
  }
}
