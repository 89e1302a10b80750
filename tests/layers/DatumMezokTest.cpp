// A date field looks the same in every window: an empty one shows the blank date "    .  .  "
// the records hold, never "____.__.__" in one window and blanks in the next. So every date field
// takes the one shared mask, and no window spells a date mask of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The date masks a window could spell: year, month and day with points or the date separator.
std::vector<std::string> SajatDatumMaszkok(const fs::path& gyoker) {
  const std::regex datum(R"re("!?[09#]{4}[./\\]+[09#]{2}[./\\]+[09#]{2};[0-9];.")re");
  std::vector<std::string> r;
  for (const char* m : {"platform", "ui", "core", "masterdata", "payroll", "taxexport", "payout", "certificates",
                        "statistics", "maintenance", "app"}) {
    for (const auto& e : fs::recursive_directory_iterator(gyoker / m)) {
      const std::string k = e.path().extension().string();
      if (!e.is_regular_file() || (k != ".h" && k != ".cpp")) continue;
      if (e.path().filename() == "KodlapokDatumok.h" || e.path().parent_path().filename() == "ui") continue;
      std::ifstream f(e.path());
      std::ostringstream s;
      s << f.rdbuf();
      const std::string t = s.str();
      for (std::sregex_iterator i(t.begin(), t.end(), datum), v; i != v; ++i)
        r.push_back(fs::relative(e.path(), gyoker).string() + ": " + i->str());
    }
  }
  return r;
}

}  // namespace

TEST(DatumMezok, EveryDateFieldTakesTheOneSharedMask) {
  EXPECT_EQ(SajatDatumMaszkok(SALVIX_SOURCE_DIR), std::vector<std::string>{});
}
