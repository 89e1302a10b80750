// A window writes a record only through the record layer, which finds it by its key, compares it
// with what the window read and writes it under the write-back lock. A window that wrote into a
// data file itself would bypass all three unseen, so a test reads every window's source for the
// lower writes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kRetegek[] = {"core", "masterdata", "payroll", "taxexport", "payout",
                                "certificates", "statistics", "maintenance", "app"};

std::string Olvas(const fs::path& p) {
  std::ifstream be(p);
  return std::string((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
}

// The text without its comments and string literals, so that neither a comment naming a call nor
// a message quoting one is taken for the call.
std::string Kod(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, "//") == 0) {
      while (i < s.size() && s[i] != '\n') ++i;
      r += '\n';
    } else if (s.compare(i, 2, "/*") == 0) {
      const size_t v = s.find("*/", i + 2);
      i = v == std::string::npos ? s.size() : v + 1;
    } else if (s[i] == '"') {
      for (++i; i < s.size() && s[i] != '"'; ++i)
        if (s[i] == '\\') ++i;
      r += "\"\"";
    } else {
      r += s[i];
    }
  }
  return r;
}

// The window units under `gyoker`: the .cpp beside every header declaring a class that derives,
// through any number of steps, from ui::Form.
std::vector<fs::path> AblakEgysegek(const fs::path& gyoker) {
  const std::regex osztaly(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+))");
  std::map<std::string, std::string> alap;        // class -> base
  std::map<std::string, std::vector<fs::path>> hol;  // class -> headers
  for (const char* reteg : kRetegek) {
    if (!fs::is_directory(gyoker / reteg)) continue;
    for (const auto& e : fs::recursive_directory_iterator(gyoker / reteg)) {
      if (!e.is_regular_file() || e.path().extension() != ".h") continue;
      const std::string s = Kod(Olvas(e.path()));
      for (std::sregex_iterator m(s.begin(), s.end(), osztaly), v; m != v; ++m) {
        alap[(*m)[1]] = (*m)[2];
        hol[(*m)[1]].push_back(e.path());
      }
    }
  }
  std::set<fs::path> r;
  for (const auto& [nev, _] : alap) {
    std::string o = nev;
    for (int lepes = 0; lepes < 20 && alap.count(o) && o != "ui::Form"; ++lepes) o = alap[o];
    if (o != "ui::Form") continue;
    for (const fs::path& h : hol[nev]) {
      fs::path cpp = h;
      cpp.replace_extension(".cpp");
      if (fs::exists(cpp)) r.insert(cpp);
    }
  }
  return {r.begin(), r.end()};
}

// The lower writes a window may not make, as "file: line: text" lines: a data file variable's own
// write, truncation or swap, the write-back lock taken by hand, the record writes that neither
// compare nor find by key.
std::string AlsoIrasok(const fs::path& gyoker) {
  const std::regex tiltott(
      R"(\b[A-Z][A-Z0-9_]*file\.(Write|WriteRaw|WriteCopy|Truncate)\s*\(|\bRekordIrasZar\b|\bRekordCsere\s*\(|\bMunkaidoMentes\s*\(|\bCEGiras\s*\()");
  std::string r;
  for (const fs::path& p : AblakEgysegek(gyoker)) {
    const std::string s = Kod(Olvas(p));
    size_t sorszam = 1, eleje = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
      if (i < s.size() && s[i] != '\n') continue;
      const std::string sor = s.substr(eleje, i - eleje);
      if (std::regex_search(sor, tiltott))
        r += fs::relative(p, gyoker).generic_string() + ": " + std::to_string(sorszam) + ": " + sor + "\n";
      ++sorszam;
      eleje = i + 1;
    }
  }
  return r;
}

}  // namespace

TEST(AblakIrasok, NoWindowWritesARecordBesideTheRecordLayer) { EXPECT_EQ(AlsoIrasok(SALVIX_SOURCE_DIR), ""); }

TEST(AblakIrasok, ALowerWriteInAWindowIsCaught) {
  const fs::path gyoker = fs::temp_directory_path() / ("salvix_ablakirasok_" + std::to_string(::getpid()));
  fs::remove_all(gyoker);
  const auto fajl = [&](const std::string& ut, const std::string& tartalom) {
    fs::create_directories((gyoker / ut).parent_path());
    std::ofstream(gyoker / ut) << tartalom;
  };
  fajl("core/dialogs/TAdatlapForm.h", "class TAdatlapForm : public ui::Form {};\n");
  fajl("masterdata/x/TXlapForm.h", "class TXlapForm : public TAdatlapForm {};\n");
  fajl("masterdata/x/TXlapForm.cpp",
       "void A() {\n  // DOLGOZOKfile.Write(r) in a comment\n  Uzenet(\"CEGiras(\");\n  DOLGOZOKfile.Write(r);\n}\n");
  fajl("masterdata/x/Rutin.h", "class Rutin {};\n");
  fajl("masterdata/x/Rutin.cpp", "void B() { DOLGOZOKfile.Write(r); }\n");
  fajl("payout/y/TYform.h", "class TYform final : public ui::Form {};\n");
  fajl("payout/y/TYform.cpp", "void C() { RekordIrasZar z(m); KONTfile.Truncate(); egybe.Write(jv); }\n");
  EXPECT_EQ(AlsoIrasok(gyoker),
            "masterdata/x/TXlapForm.cpp: 4:   DOLGOZOKfile.Write(r);\n"
            "payout/y/TYform.cpp: 1: void C() { RekordIrasZar z(m); KONTfile.Truncate(); egybe.Write(jv); }\n");
  fs::remove_all(gyoker);
}
