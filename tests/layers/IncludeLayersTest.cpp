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

// --- Inside a layer ---
// A sub-folder that holds a window (a class on ui::Form) is a window folder; one without a window
// is a routine folder. A window folder may use a routine folder; a routine folder never includes
// from a window folder, so a calculation, an export or a file layer never drags the screen in
// behind it. The same goes for a layer's own top folder. ui, its Qt backend and the program block
// are windows through and through and are left out.
const std::vector<std::string>& AlRetegek() {
  static const std::vector<std::string> r = {"platform", "core", "masterdata", "payroll", "taxexport",
                                             "payout", "certificates", "statistics", "maintenance"};
  return r;
}

bool Forras(const fs::path& p) {
  const std::string k = p.extension().string();
  return k == ".h" || k == ".cpp" || k == ".inc";
}

// The root-relative folders of the layers that hold a window.
std::set<std::string> AblakMappak(const fs::path& gyoker) {
  std::set<std::string> r;
  for (const std::string& reteg : AlRetegek()) {
    if (!fs::is_directory(gyoker / reteg)) continue;
    for (const auto& e : fs::recursive_directory_iterator(gyoker / reteg)) {
      if (!e.is_regular_file() || e.path().extension() != ".h") continue;
      std::ifstream be(e.path());
      const std::string szoveg((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
      if (szoveg.find("public ui::Form") != std::string::npos)
        r.insert(fs::relative(e.path().parent_path(), gyoker).generic_string());
    }
  }
  return r;
}

// Routines that still sit in a folder beside their window and are used from routine folders:
// "routine folder -> header". None may be added; each goes when its routine moves out.
const std::set<std::string>& RegiAtnyulasok() {
  static const std::set<std::string> r = {
      "core/runtime -> core/settings/Telepites.h",
      "payroll/domain -> payroll/worktime/Munkaido.h",
      "payroll/engine -> payroll/results/Eredmenyek.h",
      "payroll/engine -> payroll/results/NettoKifizetes.h",
      "payroll/engine -> payroll/worktime/Munkaido.h",
      "taxexport/notices -> taxexport/exportwindow/AbevExportok.h",
  };
  return r;
}

struct Egyseg {
  std::string mappa;                 // root-relative folder
  std::vector<std::string> includok; // quoted includes of its .h and .cpp
};

// Every unit (a .h/.cpp pair, by its path without the extension) of the layers' routine folders.
std::map<std::string, Egyseg> RutinEgysegek(const fs::path& gyoker, const std::set<std::string>& ablakos) {
  std::map<std::string, Egyseg> r;
  for (const std::string& reteg : AlRetegek()) {
    if (!fs::is_directory(gyoker / reteg)) continue;
    for (const auto& e : fs::recursive_directory_iterator(gyoker / reteg)) {
      if (!e.is_regular_file() || !Forras(e.path())) continue;
      const std::string mappa = fs::relative(e.path().parent_path(), gyoker).generic_string();
      if (ablakos.count(mappa)) continue;
      auto& egyseg = r[fs::relative(e.path(), gyoker).replace_extension().generic_string()];
      egyseg.mappa = mappa;
      for (const Include& inc : Includeok(e.path()))
        if (!inc.szogletes) egyseg.includok.push_back(inc.cel);
    }
  }
  return r;
}

std::string Mappaja(const std::string& ut) {
  const size_t per = ut.rfind('/');
  return per == std::string::npos ? std::string() : ut.substr(0, per);
}

// Includes from a routine folder into a window folder of its own layer, as "unit -> include" (the
// old ones left out); the layers among themselves are the first test's business.
std::vector<std::string> AblakraMutatoRutinok(const fs::path& gyoker) {
  const auto ablakos = AblakMappak(gyoker);
  std::vector<std::string> r;
  for (const auto& [egyseg, e] : RutinEgysegek(gyoker, ablakos))
    for (const std::string& cel : e.includok) {
      if (!ablakos.count(Mappaja(cel)) || Reteg(cel) != Reteg(egyseg) || RegiAtnyulasok().count(e.mappa + " -> " + cel))
        continue;
      r.push_back(egyseg + " -> " + cel);
    }
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

// The units of the routine folders that reach themselves again through their includes (a .h and
// its .cpp count as one unit): two routines that need each other are one routine in two files, or
// a third one waits to be drawn out of them.
std::vector<std::string> KorbenRutinok(const fs::path& gyoker) {
  const auto egysegek = RutinEgysegek(gyoker, AblakMappak(gyoker));
  std::map<std::string, std::set<std::string>> el;
  for (const auto& [egyseg, e] : egysegek)
    for (const std::string& cel : e.includok) {
      const std::string c = fs::path(cel).replace_extension().generic_string();
      if (c != egyseg && egysegek.count(c)) el[egyseg].insert(c);
    }
  std::vector<std::string> r;
  for (const auto& [kezdo, _] : egysegek) {
    std::set<std::string> latott;
    std::vector<std::string> verem(el[kezdo].begin(), el[kezdo].end());
    bool kor = false;
    while (!verem.empty() && !kor) {
      const std::string u = verem.back();
      verem.pop_back();
      if (u == kezdo) kor = true;
      if (!latott.insert(u).second) continue;
      for (const auto& v : el[u]) verem.push_back(v);
    }
    if (kor) r.push_back(kezdo);
  }
  return r;
}

TEST(IncludeLayers, RoutineFoldersIncludeNoWindowFolder) {
  EXPECT_EQ(Osszefuz(AblakraMutatoRutinok(SALVIX_SOURCE_DIR)), "");
}

TEST(IncludeLayers, NoRoutinesIncludeEachOtherInACircle) {
  EXPECT_EQ(Osszefuz(KorbenRutinok(SALVIX_SOURCE_DIR)), "");
}

TEST_F(IncludeLayersFixture, ARoutineFolderReachingIntoAWindowFolderIsCaught) {
  Fajl("payroll/engine/Dij.h", "#pragma once\n");
  Fajl("payroll/engine/Dij.cpp", "#include \"payroll/engine/Dij.h\"\n#include \"masterdata/domain/Nev.h\"\n");
  Fajl("masterdata/domain/Nev.h", "#pragma once\n");
  Fajl("payroll/calculation/TDijForm.h", "#include \"payroll/engine/Dij.h\"\nclass TDijForm : public ui::Form {};\n");
  Fajl("payroll/calculation/TDijForm.cpp", "#include \"payroll/calculation/TDijForm.h\"\n");
  EXPECT_EQ(Osszefuz(AblakraMutatoRutinok(gyoker_)), "");
  EXPECT_EQ(Osszefuz(KorbenRutinok(gyoker_)), "");

  // The fee's routine moved beside its window: the engine now reaches into a window folder.
  Fajl("payroll/calculation/Tavolleti.h", "#pragma once\n");
  Fajl("payroll/engine/Brutto.cpp", "#include \"payroll/calculation/Tavolleti.h\"\n");
  EXPECT_EQ(Osszefuz(AblakraMutatoRutinok(gyoker_)), "payroll/engine/Brutto -> payroll/calculation/Tavolleti.h\n");

  // Two routines whose .cpp include each other's header, and a longer round.
  Fajl("taxexport/m1508/Export.h", "#pragma once\n");
  Fajl("taxexport/m1508/Export.cpp", "#include \"taxexport/m1508/Lapok.h\"\n");
  Fajl("taxexport/m1508/Lapok.h", "#include \"taxexport/m1508/Export.h\"\n");
  Fajl("core/files/A.h", "#include \"core/text/B.h\"\n");
  Fajl("core/text/B.cpp", "#include \"core/runtime/C.h\"\n");
  Fajl("core/runtime/C.h", "#include \"core/files/A.h\"\n");
  EXPECT_EQ(Osszefuz(KorbenRutinok(gyoker_)),
            "core/files/A\ncore/runtime/C\ncore/text/B\ntaxexport/m1508/Export\ntaxexport/m1508/Lapok\n");
}

}  // namespace
