// What the README says of the source tree stays true as files come and go: the compiler runs of a
// build from a clean clone, and the map of the code naming every folder that holds sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kGyoker = SALVIX_SOURCE_DIR;

// The folders of the program's libraries and of the program file.
const std::vector<std::string> kProgramMappak = {"platform", "ui", "core", "masterdata", "payroll", "taxexport",
                                                 "payout", "certificates", "statistics", "maintenance", "app"};

std::string Szoveg(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Every source file `./run.sh` compiles: the program with its libraries and the reference files'
// generator, as paths from the checkout.
std::vector<std::string> ProgramForrasai() {
  std::vector<std::string> r;
  for (const std::string& m : kProgramMappak)
    for (const auto& e : fs::recursive_directory_iterator(kGyoker / m))
      if (e.is_regular_file() && e.path().extension() == ".cpp") r.push_back(fs::relative(e.path(), kGyoker).string());
  r.push_back("data/generator/main.cpp");
  return r;
}

// Compiler runs without a compiler cache: one per batch, one per file in none, and one per file
// with compile options of its own, which the build keeps out of its batch.
size_t KotegesForditasok(const std::vector<std::string>& forrasok) {
  std::map<std::string, std::string> koteg;
  std::istringstream lista(Szoveg(kGyoker / "scripts" / "unity-batches.txt"));
  for (std::string sor; std::getline(lista, sor);) {
    if (sor.empty() || sor[0] == '#') continue;
    std::istringstream s(sor);
    std::string k, f;
    s >> k >> f;
    koteg[f] = k;
  }
  std::set<std::string> kulon;
  const std::string cmake = Szoveg(kGyoker / "CMakeLists.txt");
  const std::regex tulajdonsag(R"(set_source_files_properties\(([^)]*?)PROPERTIES COMPILE_OPTIONS)");
  for (std::sregex_iterator i(cmake.begin(), cmake.end(), tulajdonsag), v; i != v; ++i) {
    std::istringstream nevek((*i)[1].str());
    for (std::string n; nevek >> n;) kulon.insert(n);
  }
  std::set<std::string> kotegek;
  size_t egyedul = 0;
  for (const std::string& f : forrasok) {
    const auto k = koteg.find(f);
    if (k == koteg.end() || kulon.count(f)) ++egyedul;
    else kotegek.insert(k->second);
  }
  return kotegek.size() + egyedul;
}

}  // namespace

TEST(Readme, CountsTheCompilerRunsOfTheProgramAsTheBuildMakesThem) {
  const std::string readme = Szoveg(kGyoker / "README.md");
  std::smatch m;
  const std::regex allitas(R"((\d+) compiler runs in place of (\d+) for the program)");
  ASSERT_TRUE(std::regex_search(readme, m, allitas));
  const std::vector<std::string> forrasok = ProgramForrasai();
  EXPECT_EQ(std::stoul(m[2].str()), forrasok.size());
  EXPECT_EQ(std::stoul(m[1].str()), KotegesForditasok(forrasok));
}

// A top folder stands at the line's start ("payroll/"), its sub-folders indented beneath it, some
// lines naming two ("simplified/, simplifiedform/").
TEST(Readme, MapOfTheCodeNamesEveryFolderThatHoldsSources) {
  const std::string readme = Szoveg(kGyoker / "README.md");
  const size_t eleje = readme.find("\nplatform/ ");
  ASSERT_NE(eleje, std::string::npos);
  const size_t vege = readme.find("```", eleje);
  std::istringstream terkep(readme.substr(eleje + 1, vege - eleje - 1));
  std::set<std::string> nevezett;
  std::string felso;
  const std::regex mappa(R"(^\s*(([a-z0-9/]+/)(, [a-z0-9/]+/)*))");
  for (std::string sor; std::getline(terkep, sor);) {
    std::smatch m;
    if (!std::regex_search(sor, m, mappa)) continue;
    std::istringstream nevek(m[1].str());
    for (std::string n; std::getline(nevek, n, ',');) {
      n = n.substr(n.find_first_not_of(' '));
      n.pop_back();
      if (sor[0] != ' ') felso = n;
      nevezett.insert(sor[0] != ' ' ? n : felso + "/" + n);
    }
  }
  std::set<std::string> hianyzik;
  for (const std::string& f : ProgramForrasai()) {
    const std::string m = fs::path(f).parent_path().string();
    if (m.find('/') != std::string::npos && m.rfind("data/", 0) != 0 && !nevezett.count(m)) hianyzik.insert(m);
  }
  EXPECT_EQ(hianyzik, std::set<std::string>{});
}
