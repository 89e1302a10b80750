// A build without a compiler cache compiles each batch of scripts/unity-batches.txt as one unit:
// every file then sees the file-local helpers, the headers, the using-directives and the macros of
// the files before it. Two helpers of one name in a batch would mostly fail to compile, but an
// overload that fits another file's call better would be taken silently. So a batch holds no
// file-local name twice, no file whose local name repeats a name declared elsewhere (a header an
// earlier file includes could bring that name in), and no file with a using at namespace scope or
// a macro.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The library folders whose files may be batched (ui/qt is compiled file by file).
const std::vector<std::string>& KonyvtarMappak() {
  static const std::vector<std::string> r = {"platform", "ui", "core", "masterdata", "payroll", "taxexport",
                                             "payout", "certificates", "statistics", "maintenance", "app"};
  return r;
}

struct FajlNevei {
  std::set<std::string> helyi;            // names of internal linkage at namespace scope
  std::set<std::string> kulso;            // other namespace-scope names it declares
  std::vector<std::string> kiszivargok;   // using-directives and declarations at namespace scope, macros
};

bool Azonosito(const std::string& t) {
  return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
}

bool AzonositoKar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text with comments and literals emptied; a preprocessor line becomes a line break, and a
// #define is kept aside.
std::string Tisztit(const std::string& t, std::vector<std::string>& makrok) {
  std::string r;
  size_t i = 0;
  bool sorEleje = true;
  const size_t n = t.size();
  while (i < n) {
    const char c = t[i];
    if (t.compare(i, 2, "//") == 0) {
      i = t.find('\n', i);
      if (i == std::string::npos) i = n;
      continue;
    }
    if (t.compare(i, 2, "/*") == 0) {
      const size_t z = t.find("*/", i + 2);
      i = z == std::string::npos ? n : z + 2;
      r += ' ';
      continue;
    }
    if (sorEleje && c == '#') {
      size_t z = i;
      while (true) {
        z = t.find('\n', z);
        if (z == std::string::npos) { z = n; break; }
        if (z > 0 && t[z - 1] == '\\') { ++z; continue; }
        break;
      }
      std::string sor = t.substr(i + 1, z - i - 1);
      sor.erase(0, sor.find_first_not_of(" \t"));
      if (sor.rfind("define", 0) == 0) makrok.push_back("#" + sor.substr(0, sor.find_first_of("( \t", 7)));
      i = z;
      continue;
    }
    if (c == 'R' && i + 1 < n && t[i + 1] == '"' && (i == 0 || !AzonositoKar(t[i - 1]))) {
      const size_t nyito = t.find('(', i + 2);
      const std::string zaro = ")" + t.substr(i + 2, nyito - i - 2) + "\"";
      const size_t z = t.find(zaro, nyito);
      i = z == std::string::npos ? n : z + zaro.size();
      r += "\"\"";
      sorEleje = false;
      continue;
    }
    // A quote after a digit separates digits (1'000).
    if (c == '"' || (c == '\'' && !(i > 0 && std::isdigit(static_cast<unsigned char>(t[i - 1]))))) {
      size_t j = i + 1;
      while (j < n && t[j] != c) j += t[j] == '\\' ? 2 : 1;
      i = j + 1;
      r += c;
      r += c;
      sorEleje = false;
      continue;
    }
    if (c == '\n') sorEleje = true;
    else if (c != ' ' && c != '\t' && c != '\r') sorEleje = false;
    r += c;
    ++i;
  }
  return r;
}

std::vector<std::string> Tokenek(const std::string& s) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (std::isspace(static_cast<unsigned char>(c))) { ++i; continue; }
    if (AzonositoKar(c)) {
      size_t j = i;
      while (j < s.size() && AzonositoKar(s[j])) ++j;
      r.push_back(s.substr(i, j - i));
      i = j;
    } else if (s.compare(i, 2, "::") == 0) {
      r.push_back("::");
      i += 2;
    } else {
      r.push_back(std::string(1, c));
      ++i;
    }
  }
  return r;
}

const std::set<std::string>& Kulcsszavak() {
  static const std::set<std::string> k = {"if", "for", "while", "switch", "return", "sizeof", "alignof",
                                          "decltype", "static_assert", "noexcept", "catch", "throw", "new",
                                          "delete", "typeid", "alignas", "requires"};
  return k;
}

// A fundamental type before '(' is a function type in a template argument ("std::function<void()>"),
// not the name being declared.
const std::set<std::string>& Alaptipusok() {
  static const std::set<std::string> k = {"void", "bool", "char", "int", "long", "short", "unsigned", "signed",
                                          "float", "double", "auto"};
  return k;
}

// The name a namespace-scope declaration (its tokens up to ';' or '{') declares, if any.
void Rogzit(std::vector<std::string> d, bool helyiTer, FajlNevei& r) {
  // Attributes and template heads say nothing about the name.
  for (size_t i = 0; i + 1 < d.size();) {
    if (d[i] == "[" && d[i + 1] == "[") {
      size_t j = i + 2;
      while (j + 1 < d.size() && !(d[j] == "]" && d[j + 1] == "]")) ++j;
      d.erase(d.begin() + static_cast<long>(i), d.begin() + static_cast<long>(std::min(j + 2, d.size())));
    } else {
      ++i;
    }
  }
  while (!d.empty() && d[0] == "template") {
    size_t k = 1;
    int melyseg = 0;
    for (; k < d.size(); ++k) {
      if (d[k] == "<") ++melyseg;
      if (d[k] == ">" && --melyseg == 0) break;
    }
    d.erase(d.begin(), d.begin() + static_cast<long>(std::min(k + 1, d.size())));
  }
  if (d.empty()) return;
  std::set<std::string>& cel = helyiTer ? r.helyi : r.kulso;
  if (d[0] == "using") {
    if (d.size() > 2 && d[2] == "=") cel.insert(d[1]);
    else {
      std::string s;
      for (const auto& t : d) s += (s.empty() || t == "::" || s.back() == ':' ? "" : " ") + t;
      r.kiszivargok.push_back(s);
    }
    return;
  }
  if (d[0] == "typedef") {
    for (auto it = d.rbegin(); it != d.rend(); ++it)
      if (Azonosito(*it)) { cel.insert(*it); break; }
    return;
  }
  if (d[0] == "namespace" || d[0] == "friend" || d[0] == "extern") return;
  if (d[0] == "struct" || d[0] == "class" || d[0] == "union" || d[0] == "enum") {
    size_t k = 1;
    while (k < d.size() && (d[k] == "class" || d[k] == "struct")) ++k;
    // A type's own declaration; "struct flock Zar(...)" declares a function, read on below.
    if (k < d.size() && Azonosito(d[k]) && (k + 1 == d.size() || d[k + 1] == ":" || d[k + 1] == "final")) {
      cel.insert(d[k]);
      return;
    }
  }
  int zarojel = 0;
  for (size_t j = 0; j < d.size(); ++j) {
    const std::string& t = d[j];
    if (t == "(") ++zarojel;
    if (t == ")") --zarojel;
    long k;
    if (Alaptipusok().count(t)) continue;
    if (zarojel == 0 && j + 1 < d.size() && d[j + 1] == "(" && Azonosito(t) && !Kulcsszavak().count(t)) {
      k = static_cast<long>(j);  // a function, or a variable built by a constructor call
    } else if (zarojel == 0 && (t == "=" || t == "[")) {
      k = static_cast<long>(j) - 1;  // a variable
    } else if (j + 1 == d.size()) {
      k = static_cast<long>(j);  // a variable, or a braced one
    } else {
      continue;
    }
    if (k < 0 || !Azonosito(d[k]) || Kulcsszavak().count(d[k])) return;
    // Members defined out of line and operators name nothing at namespace scope.
    if (k > 0 && (d[k - 1] == "operator" || d[k - 1] == "::" || d[k - 1] == "~")) return;
    bool statikus = false;
    for (long i = 0; i < k; ++i) statikus = statikus || d[i] == "static";
    (helyiTer || statikus ? r.helyi : r.kulso).insert(d[k]);
    return;
  }
}

FajlNevei Nevek(const std::string& szoveg) {
  FajlNevei r;
  const std::vector<std::string> tok = Tokenek(Tisztit(szoveg, r.kiszivargok));
  enum Hatokor { Nevtelen, Nevter, Blokk };
  std::vector<Hatokor> verem;
  int blokkok = 0;
  std::vector<std::string> d;
  int zarojel = 0;
  auto nevtelenben = [&] {
    for (Hatokor h : verem)
      if (h == Nevtelen) return true;
    return false;
  };
  // A macro call at namespace scope often ends without a ';' ("SALVIX_RECORD(X)"): what follows
  // it starts a declaration of its own.
  auto makro = [&] {
    if (d.size() < 2 || d[1] != "(" || d[0].size() < 2) return false;
    for (char c : d[0])
      if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '_')
        return false;
    return true;
  };
  bool makroVege = false;
  for (const std::string& t : tok) {
    if (blokkok == 0 && makroVege && t != ";" && t != "{") d.clear();
    makroVege = false;
    // Braces within parentheses: a default argument "= {}", a lambda passed on.
    if (blokkok == 0 && zarojel > 0 && (t == "{" || t == "}")) {
      d.push_back(t);
      continue;
    }
    if (t == "{") {
      if (blokkok == 0 && zarojel == 0) {
        size_t e = !d.empty() && d[0] == "inline" ? 1 : 0;
        if (d.size() > e && d[e] == "namespace") {
          verem.push_back(d.size() == e + 1 ? Nevtelen : Nevter);
          d.clear();
          continue;
        }
        if (!d.empty() && d[0] == "extern") {
          verem.push_back(Nevter);
          d.clear();
          continue;
        }
        Rogzit(d, nevtelenben(), r);
        d.clear();
      }
      verem.push_back(Blokk);
      ++blokkok;
      continue;
    }
    if (t == "}") {
      if (!verem.empty()) {
        if (verem.back() == Blokk) --blokkok;
        verem.pop_back();
      }
      if (blokkok == 0) d.clear();
      continue;
    }
    if (blokkok > 0) continue;
    if (t == "(") ++zarojel;
    if (t == ")" && --zarojel == 0 && makro()) makroVege = true;
    if (t == ";" && zarojel == 0) {
      Rogzit(d, nevtelenben(), r);
      d.clear();
      continue;
    }
    d.push_back(t);
  }
  return r;
}

// A file's names, those of the tables it includes as text ("Tablak.inc") among them.
FajlNevei FajlNevek(const fs::path& gyoker, const fs::path& p) {
  std::ifstream be(p);
  std::stringstream ss;
  ss << be.rdbuf();
  FajlNevei r = Nevek(ss.str());
  std::istringstream sorok(ss.str());
  std::string sor;
  while (std::getline(sorok, sor)) {
    const size_t inc = sor.find("#include \"");
    if (inc == std::string::npos) continue;
    const size_t z = sor.find('"', inc + 10);
    const std::string cel = sor.substr(inc + 10, z == std::string::npos ? std::string::npos : z - inc - 10);
    if (cel.size() > 2 && cel.compare(cel.size() - 2, 2, ".h") == 0) continue;
    for (const fs::path& hol : {p.parent_path() / cel, gyoker / cel}) {
      if (!fs::is_regular_file(hol)) continue;
      const FajlNevei t = FajlNevek(gyoker, hol);
      r.helyi.insert(t.helyi.begin(), t.helyi.end());
      r.kulso.insert(t.kulso.begin(), t.kulso.end());
      r.kiszivargok.insert(r.kiszivargok.end(), t.kiszivargok.begin(), t.kiszivargok.end());
      break;
    }
  }
  return r;
}

// Everything wrong with the batches of the tree under `gyoker`, a line each.
std::vector<std::string> KotegHibak(const fs::path& gyoker) {
  std::vector<std::string> hibak;
  // Names a batched file's helper could be mistaken for: whatever a header or another library file
  // declares at namespace scope.
  std::set<std::string> kulso;
  for (const std::string& m : KonyvtarMappak()) {
    if (!fs::is_directory(gyoker / m)) continue;
    for (const auto& e : fs::recursive_directory_iterator(gyoker / m)) {
      if (!e.is_regular_file()) continue;
      const std::string k = e.path().extension().string();
      // A text-included table counts with its includer.
      if (k != ".h" && k != ".cpp") continue;
      FajlNevei n = FajlNevek(gyoker, e.path());
      kulso.insert(n.kulso.begin(), n.kulso.end());
      if (k == ".h") kulso.insert(n.helyi.begin(), n.helyi.end());
    }
  }
  std::map<std::string, std::set<std::string>> kotegek;
  std::set<std::string> latott;
  std::ifstream lista(gyoker / "scripts" / "unity-batches.txt");
  std::string sor;
  while (std::getline(lista, sor)) {
    if (sor.empty() || sor[0] == '#') continue;
    std::istringstream s(sor);
    std::string koteg, fajl, tobb;
    if (!(s >> koteg >> fajl) || (s >> tobb)) {
      hibak.push_back("unreadable line: " + sor);
      continue;
    }
    if (!fs::is_regular_file(gyoker / fajl)) hibak.push_back(fajl + ": no such file");
    if (!latott.insert(fajl).second) hibak.push_back(fajl + ": in two batches");
    kotegek[koteg].insert(fajl);
  }
  for (const auto& [koteg, fajlok] : kotegek) {
    std::map<std::string, std::string> kie;  // local name -> the batch file declaring it
    for (const std::string& fajl : fajlok) {
      const FajlNevei n = FajlNevek(gyoker, gyoker / fajl);
      for (const std::string& k : n.kiszivargok) hibak.push_back(koteg + ": " + fajl + " leaks " + k);
      for (const std::string& h : n.helyi) {
        auto [it, uj] = kie.emplace(h, fajl);
        if (!uj) hibak.push_back(koteg + ": " + h + " is local to both " + it->second + " and " + fajl);
        if (kulso.count(h)) hibak.push_back(koteg + ": " + fajl + " has a local " + h + ", a name declared elsewhere");
      }
    }
  }
  return hibak;
}

std::string Osszefuz(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& e : v) s += e + "\n";
  return s;
}

TEST(UnityBatches, NoBatchedFileCanTakeAnotherFilesHelper) {
  EXPECT_EQ(Osszefuz(KotegHibak(SALVIX_SOURCE_DIR)), "");
}

TEST(UnityBatches, NamesOfFileScopeAreFound) {
  const FajlNevei n = Nevek(
      "#include <x>\n"
      "#define KETSZER(x) ((x) * 2)\n"
      "namespace {\n"
      "// void Megjegyzes(int);\n"
      "const char* kSzoveg = \"void Szoveg(int) { }\";\n"
      "struct Sor { int Hossz() const; };\n"
      "template <typename T, int N = 2>\n"
      "[[maybe_unused]] T Dupla(T x) { auto f = [](int y) { return y; }; return x * N; }\n"
      "std::string Osszeg(double x) { if (x > 1'000) return R\"(})\"; return {}; }\n"
      "std::vector<std::function<void()>>& Visszaallitok() { static std::vector<std::function<void()>> v; return v; }\n"
      "const std::map<int, int> kTabla = {{1, 2}};\n"
      "}  // namespace\n"
      "using namespace doboz;\n"
      "SALVIX_RECORD(EFTABtype)\n"
      "namespace {\n"
      "bool Egyszerusitett(int32_t jelleg) { return jelleg == 47; }\n"
      "}\n"
      "static int Szamlalo(int a, int b);\n"
      "static struct flock Zar(int fd) { struct flock z {}; return z; }\n"
      "namespace os { int Kulso(int); }\n"
      "int Sor::Hossz() const { return 0; }\n"
      "void Nyilvanos() { int belso = 0; }\n");
  EXPECT_EQ(n.helyi, (std::set<std::string>{"Dupla", "Egyszerusitett", "Osszeg", "Sor", "Szamlalo", "Visszaallitok",
                                            "Zar", "kSzoveg", "kTabla"}));
  EXPECT_EQ(n.kulso, (std::set<std::string>{"Kulso", "Nyilvanos"}));
  EXPECT_EQ(n.kiszivargok, (std::vector<std::string>{"#define KETSZER", "using namespace doboz"}));
}

class UnityBatchesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    gyoker_ = fs::temp_directory_path() / ("salvix_unity_" + std::to_string(::getpid()));
    fs::remove_all(gyoker_);
    Fajl("core/Szam.h", "#pragma once\nstd::string Szam(double x);\n");
  }
  void TearDown() override { fs::remove_all(gyoker_); }
  void Fajl(const std::string& ut, const std::string& tartalom) {
    fs::create_directories((gyoker_ / ut).parent_path());
    std::ofstream(gyoker_ / ut) << tartalom;
  }
  std::string Hibak(const std::string& lista) {
    Fajl("scripts/unity-batches.txt", "# batches\n" + lista);
    return Osszefuz(KotegHibak(gyoker_));
  }
  fs::path gyoker_;
};

TEST_F(UnityBatchesFixture, ABatchThatCouldMixUpHelpersIsRefused) {
  Fajl("core/A.cpp", "namespace {\nint Ir(int x) { return x; }\n}\nint A() { return Ir(1); }\n");
  Fajl("core/B.cpp", "namespace {\nlong Ir(long x) { return x; }\n}\nlong B() { return Ir(1); }\n");
  Fajl("core/C.cpp", "namespace {\nstd::string Szam(int x) { return {}; }\n}\nvoid C() { Szam(1); }\n");
  Fajl("core/D.cpp", "#include \"core/Szam.h\"\nvoid D() { Szam(1); }\n");
  Fajl("core/E.cpp", "using namespace std;\nvoid E() {}\n");
  Fajl("core/F.cpp", "#define HOSSZ 3\nvoid F() {}\n");
  Fajl("core/G.cpp", "static int Ir(int x) { return x; }\n");
  // Names hidden behind a default "{}" and in a table included as text count as well.
  Fajl("core/H.cpp", "namespace {\nint Ir(int x, std::string s = {}) { return x; }\n}\n");
  Fajl("core/I.cpp", "#include \"core/Tabla.inc\"\n");
  Fajl("core/Tabla.inc", "static int Ir(int x) { return x; }\n");

  EXPECT_EQ(Hibak("core-1 core/A.cpp\ncore-1 core/D.cpp\ncore-2 core/B.cpp\n"), "");
  EXPECT_EQ(Hibak("core-1 core/A.cpp\ncore-1 core/B.cpp\ncore-1 core/G.cpp\ncore-2 core/H.cpp\ncore-2 core/I.cpp\n"),
            "core-1: Ir is local to both core/A.cpp and core/B.cpp\n"
            "core-1: Ir is local to both core/A.cpp and core/G.cpp\n"
            "core-2: Ir is local to both core/H.cpp and core/I.cpp\n");
  // D's call of the header's Szam(double) would take C's Szam(int); placed after D, C would see
  // the header and its own calls could take the header's Szam.
  EXPECT_EQ(Hibak("core-1 core/C.cpp\ncore-1 core/D.cpp\n"),
            "core-1: core/C.cpp has a local Szam, a name declared elsewhere\n");
  EXPECT_EQ(Hibak("core-1 core/E.cpp\ncore-1 core/F.cpp\n"),
            "core-1: core/E.cpp leaks using namespace std\n"
            "core-1: core/F.cpp leaks #define HOSSZ\n");
  EXPECT_EQ(Hibak("core-1 core/A.cpp\ncore-1 core/Nincs.cpp\ncore-2 core/A.cpp\nrossz\n"),
            "core/Nincs.cpp: no such file\n"
            "core/A.cpp: in two batches\n"
            "unreadable line: rossz\n");
}

}  // namespace
