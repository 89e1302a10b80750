// The layers hold because a test reads every include, not because everyone remembers the order.
// Each top folder (ui/qt counts as its own) may include only the folders listed for it below;
// tests may include anything.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::map<std::string, std::set<std::string>>& Megengedett() {
  static const std::map<std::string, std::set<std::string>> m = [] {
    const std::set<std::string> alatt = {"platform", "ui", "core", "masterdata", "payroll"};
    std::map<std::string, std::set<std::string>> r = {
        {"platform", {}},
        {"ui", {"platform"}},
        {"ui/qt", {"ui", "platform"}},
        {"core", {"ui", "platform"}},
        {"masterdata", {"core", "ui", "platform"}},
        {"payroll", {"masterdata", "core", "ui", "platform"}},
    };
    // Side by side: each sits on payroll and none includes another.
    for (const char* oldal : {"taxexport", "payout", "certificates", "statistics", "maintenance"}) r[oldal] = alatt;
    std::set<std::string> minden = alatt;
    for (const auto& [reteg, _] : r) minden.insert(reteg);
    r["app"] = minden;
    return r;
  }();
  return m;
}

// The layer of a root-relative path: its first folder, or "ui/qt" for the Qt backend.
std::string Reteg(const std::string& ut) {
  if (ut.rfind("ui/qt/", 0) == 0) return "ui/qt";
  const size_t per = ut.find('/');
  return per == std::string::npos ? std::string() : ut.substr(0, per);
}

struct Include {
  std::string cel;  // the text between the quotes or angle brackets
  bool szogletes;   // <...>
};

std::vector<Include> Includeok(const fs::path& fajl) {
  std::vector<Include> r;
  std::ifstream be(fajl);
  std::string sor;
  while (std::getline(be, sor)) {
    const size_t eleje = sor.find_first_not_of(" \t");
    if (eleje == std::string::npos || sor.compare(eleje, 1, "#") != 0) continue;
    const size_t inc = sor.find("include", eleje);
    if (inc == std::string::npos) continue;
    const size_t nyito = sor.find_first_of("\"<", inc);
    if (nyito == std::string::npos) continue;
    const size_t zaro = sor.find(sor[nyito] == '"' ? '"' : '>', nyito + 1);
    if (zaro == std::string::npos) continue;
    r.push_back({sor.substr(nyito + 1, zaro - nyito - 1), sor[nyito] == '<'});
  }
  return r;
}

// Every include of the source tree under `gyoker` that points up or sideways, as
// "file -> include"; the transitional exceptions are left out.
std::vector<std::string> RetegSertesek(const fs::path& gyoker) {
  std::vector<std::string> r;
  for (const auto& [reteg, _] : Megengedett()) {
    const fs::path mappa = gyoker / reteg;
    if (!fs::is_directory(mappa)) continue;
    for (const auto& e : fs::recursive_directory_iterator(mappa)) {
      const std::string kit = e.path().extension().string();
      if (!e.is_regular_file() || (kit != ".h" && kit != ".cpp" && kit != ".inc")) continue;
      const std::string fajl = fs::relative(e.path(), gyoker).generic_string();
      const std::string sajat = Reteg(fajl);
      if (sajat != reteg) continue;  // ui/qt is walked as its own layer, not as part of ui
      const auto& szabad = Megengedett().at(sajat);
      for (const Include& inc : Includeok(e.path())) {
        std::string hiba;
        if (inc.szogletes) {
          // Qt belongs to its backend and to the program block that starts it.
          if (inc.cel.size() > 1 && inc.cel[0] == 'Q' && sajat != "ui/qt" && sajat != "app") hiba = inc.cel;
        } else {
          const std::string celReteg = Reteg(inc.cel);
          const bool retegbe = Megengedett().count(celReteg) > 0;
          if (retegbe && celReteg != sajat && !szabad.count(celReteg)) hiba = inc.cel;
          // A bare name ("Cp1250Tables.inc") lives beside its includer; a code table kept as a
          // readable source under data/ is compiled into the layer that shows it.
          const bool adat = inc.cel.rfind("data/", 0) == 0 && fs::exists(gyoker / inc.cel);
          if (!retegbe && !adat && !fs::exists(e.path().parent_path() / inc.cel)) hiba = inc.cel;
        }
        if (hiba.empty()) continue;
        const std::string sertes = fajl + " -> " + hiba;
        r.push_back(sertes);
      }
    }
  }
  std::sort(r.begin(), r.end());
  return r;
}

std::string Osszefuz(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& e : v) s += e + "\n";
  return s;
}

TEST(IncludeLayers, TheSourceTreeIncludesOnlyDownwards) {
  EXPECT_EQ(Osszefuz(RetegSertesek(SALVIX_SOURCE_DIR)), "");
}


class IncludeLayersFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    gyoker_ = fs::temp_directory_path() / ("salvix_layers_" + std::to_string(::getpid()));
    fs::remove_all(gyoker_);
  }
  void TearDown() override { fs::remove_all(gyoker_); }
  void Fajl(const std::string& ut, const std::string& tartalom) {
    fs::create_directories((gyoker_ / ut).parent_path());
    std::ofstream(gyoker_ / ut) << tartalom;
  }
  fs::path gyoker_;
};

TEST_F(IncludeLayersFixture, UpwardAndSidewaysIncludesAreCaught) {
  // Allowed: downward, within a layer, a neighbour file, Qt in its backend, the program block.
  Fajl("platform/Os.h", "#pragma once\n#include <string>\n#include \"Tabla.inc\"\n");
  Fajl("platform/Tabla.inc", "");
  Fajl("ui/Form.h", "#include \"platform/Os.h\"\n");
  Fajl("ui/qt/Backend.cpp", "#include <QWidget>\n#include \"ui/Form.h\"\n");
  Fajl("core/files/RecordFile.h", "#include \"ui/Form.h\"\n#include \"core/text/Szoveg.h\"\n");
  Fajl("masterdata/wageitems/Jogcim.h", "#include \"core/files/RecordFile.h\"\n");
  Fajl("payout/Utalas.cpp", "#include \"payroll/Bers.h\"\n#include \"masterdata/wageitems/Jogcim.h\"\n");
  Fajl("app/main.cpp", "#include <QApplication>\n#include \"ui/qt/Backend.h\"\n#include \"payout/Utalas.h\"\n");
  Fajl("tests/core/X.cpp", "#include \"app/main.h\"\n");
  EXPECT_EQ(Osszefuz(RetegSertesek(gyoker_)), "");

  // Each of these points up or sideways.
  Fajl("core/files/Rossz.cpp", "#include \"masterdata/wageitems/Jogcim.h\"\n");
  Fajl("ui/Rossz.h", "  #  include \"core/files/RecordFile.h\"\n");
  Fajl("ui/qt/Rossz.cpp", "#include \"core/print/Festes.h\"\n");
  Fajl("core/Rossz.h", "#include \"ui/qt/Backend.h\"\n#include <QString>\n");
  Fajl("payout/Rossz.cpp", "#include \"taxexport/Bevallas.h\"\n");
  Fajl("platform/Rossz.cpp", "#include \"app/main.h\"\n#include \"Nincs.h\"\n");
  EXPECT_EQ(Osszefuz(RetegSertesek(gyoker_)),
            "core/Rossz.h -> QString\n"
            "core/Rossz.h -> ui/qt/Backend.h\n"
            "core/files/Rossz.cpp -> masterdata/wageitems/Jogcim.h\n"
            "payout/Rossz.cpp -> taxexport/Bevallas.h\n"
            "platform/Rossz.cpp -> Nincs.h\n"
            "platform/Rossz.cpp -> app/main.h\n"
            "ui/Rossz.h -> core/files/RecordFile.h\n"
            "ui/qt/Rossz.cpp -> core/print/Festes.h\n");
}

}  // namespace
