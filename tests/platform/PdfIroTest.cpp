#include <gtest/gtest.h>

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/Os.h"
#include "platform/PdfIro.h"

namespace os = platform::os;

namespace {

class PdfIroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char minta[] = "/tmp/salvix-pdf-XXXXXX";
    ASSERT_NE(::mkdtemp(minta), nullptr);
    dir = minta;
  }
  void TearDown() override {
    os::ClearFaults();
    std::filesystem::remove_all(dir);
  }
  static std::string Olvas(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Two A4 pages at the printer's 1200 dpi, 10 points from the paper's corner, left readable.
  static bool Ket(const std::string& path) {
    platform::PdfIro pdf({595, 842, 10, 10, 1200}, "Salvix - nyomtatási eredmény", false);
    if (!pdf.Kezdes()) return false;
    pdf.Szoveg(0, 155, "Bérjegyzék őűŐŰ", false, 167, 100);
    pdf.Vonal(50, 0, 50, 194, 1);
    if (!pdf.UjLap()) return false;
    pdf.Szoveg(1200, 155, "Második", true, 167, 100);
    return pdf.Mentes(path);
  }
  std::string dir;
};

int Darab(const std::string& s, const std::regex& r) {
  return static_cast<int>(std::distance(std::sregex_iterator(s.begin(), s.end(), r), std::sregex_iterator()));
}

TEST_F(PdfIroTest, PagesCarryTheTextInWindows1250OnTheGridWithTheFontEmbedded) {
  ASSERT_TRUE(Ket(dir + "/ki.pdf"));
  const std::string pdf = Olvas(dir + "/ki.pdf");
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(Darab(pdf, std::regex(R"(/Type /Page[^s])")), 2);
  EXPECT_EQ(Darab(pdf, std::regex("/FontFile2")), 2) << "regular and bold embedded";
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 595 842 ]"), std::string::npos);
  // The accented letters are the code page's own bytes, and the code page names the glyphs the
  // base encoding lacks.
  EXPECT_NE(pdf.find(R"((B\351rjegyz\351k \365\373\325\333) Tj)"), std::string::npos);
  for (const char* nev : {"245 /ohungarumlaut", "251 /uhungarumlaut", "213 /Ohungarumlaut",
                          "219 /Uhungarumlaut"})
    EXPECT_NE(pdf.find(nev), std::string::npos) << nev;
  // 167 pixels of type is 10.02 points; its characters advance by 100 pixels, 6 points, not by
  // the font's own 0.602 em: the character spacing makes up the difference.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(pdf, m, std::regex(R"(([-0-9.]+) Tc)")));
  EXPECT_NEAR(std::stod(m[1]), 6.0 - 0.602 * 167 * 0.06, 1e-3);
  // The first baseline lies 155 pixels (9.3 points) below the printable area's top edge.
  EXPECT_NE(pdf.find("10 822.7"), std::string::npos);
}

TEST_F(PdfIroTest, AFileThatCannotBeWrittenWholeIsAFailure) {
  EXPECT_FALSE(Ket(dir + "/nincs/ki.pdf"));
  struct Case {
    const char* name;
    os::Op op;
  };
  for (const Case c : {Case{"create", os::Op::Create}, Case{"write", os::Op::Write}, Case{"close", os::Op::Close}}) {
    SCOPED_TRACE(c.name);
    os::FailNthCall(c.op, 1, ENOSPC);
    EXPECT_FALSE(Ket(dir + "/ki.pdf"));
    os::ClearFaults();
  }
  os::CutNthCall(os::Op::Write, 1, 100, 0);
  EXPECT_FALSE(Ket(dir + "/ki.pdf")) << "a short write";
  os::ClearFaults();
  EXPECT_TRUE(Ket(dir + "/ki.pdf"));
}

}  // namespace
