#include <gtest/gtest.h>

#include <malloc.h>
#include <stdlib.h>
#include <libdeflate.h>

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
    if (!pdf.Kezdes(path)) return false;
    pdf.Szoveg(0, 155, "Bérjegyzék őűŐŰ", false, 167, 100);
    pdf.Vonal(50, 0, 50, 194, 1);
    if (!pdf.UjLap()) return false;
    pdf.Szoveg(1200, 155, "Második", true, 167, 100);
    return pdf.Mentes();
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
  // The accented letters are the code page's own bytes, written as they are, and the code page
  // names the glyphs the base encoding lacks.
  EXPECT_NE(pdf.find("(Bérjegyzék őűŐŰ) Tj"), std::string::npos);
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

// The bytes of a stream that starts at `hely` (its dictionary), inflated when deflated.
std::string Folyam(const std::string& pdf, size_t hely) {
  const size_t szotarVege = pdf.find(">>\nstream\n", hely);
  const std::string szotar = pdf.substr(hely, szotarVege - hely);
  const size_t hossz = std::stoul(szotar.substr(szotar.find("/Length ") + 8));
  const size_t eleje = szotarVege + 10;
  EXPECT_EQ(pdf.compare(eleje + hossz, 11, "\nendstream\n"), 0) << "the length is the stream's";
  std::string adat = pdf.substr(eleje, hossz);
  if (szotar.find("/FlateDecode") == std::string::npos) return adat;
  std::string ki(8 << 20, '\0');
  size_t db = 0;
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  EXPECT_EQ(libdeflate_zlib_decompress(d, adat.data(), hossz, ki.data(), ki.size(), &db), LIBDEFLATE_SUCCESS);
  libdeflate_free_decompressor(d);
  ki.resize(db);
  return ki;
}

TEST_F(PdfIroTest, TheFileIsWholeByTheBytes) {
  platform::PdfIro pdf({595, 842, 10, 10, 1200}, "Bérjegyzék őű");
  ASSERT_TRUE(pdf.Kezdes(dir + "/ki.pdf"));
  for (int lap = 0; lap < 3; ++lap) {
    if (lap) {
      ASSERT_TRUE(pdf.UjLap());
    }
    pdf.Szoveg(0, 155, "Lap (" + std::to_string(lap + 1) + ") \\ ő", lap == 1, 167, 100);
    pdf.Kitoltes(0, 200, 500, 300, 0xC0C0C0);
  }
  ASSERT_TRUE(pdf.Mentes());
  const std::string f = Olvas(dir + "/ki.pdf");
  ASSERT_EQ(f.rfind("%PDF-1.4\n", 0), 0u);
  ASSERT_EQ(f.substr(f.size() - 6), "%%EOF\n");
  // The cross-reference table: where it is, and every object where it says.
  const size_t sx = f.rfind("startxref\n");
  const size_t xref = std::stoul(f.substr(sx + 10));
  ASSERT_EQ(f.compare(xref, 7, "xref\n0 "), 0);
  const int objektumok = std::stoi(f.substr(xref + 7));
  size_t sor = f.find('\n', xref + 5) + 1;
  EXPECT_EQ(f.substr(sor, 20), "0000000000 65535 f \n");
  for (int n = 1; n < objektumok; ++n) {
    const std::string bejegyzes = f.substr(sor + 20 * static_cast<size_t>(n), 20);
    ASSERT_EQ(bejegyzes.substr(10), " 00000 n \n") << n;
    const std::string fej = std::to_string(n) + " 0 obj\n";
    EXPECT_EQ(f.compare(std::stoul(bejegyzes.substr(0, 10)), fej.size(), fej), 0) << "object " << n;
  }
  EXPECT_EQ(f.compare(sor + 20 * static_cast<size_t>(objektumok), 8, "trailer\n"), 0);
  EXPECT_NE(f.find("/Size " + std::to_string(objektumok) + " /Root 1 0 R"), std::string::npos);
  EXPECT_EQ(Darab(f, std::regex(" obj\n")), objektumok - 1);

  EXPECT_NE(f.find("/Count 3 /Kids [ "), std::string::npos);
  EXPECT_EQ(Darab(f, std::regex(R"(/Type /Page[^s])")), 3);
  EXPECT_EQ(Darab(f, std::regex("/Type /Font ")), 2) << "each face once, whatever the pages";
  EXPECT_EQ(Darab(f, std::regex("/Type /Encoding")), 1);
  EXPECT_NE(f.find("/Title <FEFF004200E90072006A006500670079007A00E9006B002001510171>"),
            std::string::npos) << f.substr(0, 400);
  std::string tartalom;
  for (size_t h = f.find("<< /Length "); h != std::string::npos; h = f.find("<< /Length ", h + 1)) {
    const std::string adat = Folyam(f, h);
    const size_t l1 = f.find("/Length1 ", h);
    if (l1 != std::string::npos && l1 < f.find("stream", h)) {
      EXPECT_EQ(adat.size(), std::stoul(f.substr(l1 + 9))) << "the font program's own length";
      EXPECT_EQ(adat.compare(0, 4, std::string("\0\1\0\0", 4)), 0);
    } else {
      tartalom += adat;
    }
  }
  for (const char* szoveg : {R"((Lap \(1\) \\ ő) Tj)", R"((Lap \(2\) \\ ő) Tj)", R"((Lap \(3\) \\ ő) Tj)",
                             "0.7529 0.7529 0.7529 rg"})
    EXPECT_NE(tartalom.find(szoveg), std::string::npos) << szoveg << "\n" << tartalom;
}

// A run straight below the last one's start moves by the leading, set when it changes; any other
// move is a relative one. Control bytes, which a string would read as a line end, stay escaped.
TEST_F(PdfIroTest, RunsStraightDownMoveByTheLeading) {
  platform::PdfIro pdf({595, 842, 10, 10, 1200}, "sorok", false);
  ASSERT_TRUE(pdf.Kezdes(dir + "/ki.pdf"));
  pdf.Szoveg(0, 155, "egy", false, 167, 100);
  pdf.Szoveg(0, 355, "kettő", false, 167, 100);
  pdf.Szoveg(0, 555, "három", true, 167, 100);
  pdf.Szoveg(1200, 555, "jobbra", false, 167, 100);
  pdf.Szoveg(1200, 955, "lejjebb\n\r", false, 167, 100);
  pdf.Szoveg(1200, 1155, "  ugyanott", false, 167, 100);
  pdf.Szoveg(0, 1355, "vissza", false, 167, 100);
  ASSERT_TRUE(pdf.UjLap());
  // A new page starts with no leading: its first move down sets it again.
  pdf.Szoveg(0, 155, "egy", false, 167, 100);
  pdf.Szoveg(0, 355, "kettő", false, 167, 100);
  ASSERT_TRUE(pdf.Mentes());
  const std::string f = Olvas(dir + "/ki.pdf");
  const size_t eleje = f.find("stream\nBT\n");
  ASSERT_NE(eleje, std::string::npos);
  const std::string lap = f.substr(eleje + 7, f.find("\nendstream", eleje) - eleje - 7);
  const std::string elore = " Tc\n";
  const std::string tc = lap.substr(lap.find("/F0 "), lap.find(elore) + elore.size() - lap.find("/F0 "));
  EXPECT_EQ(lap, "BT\n" + tc + "10 822.7 Td\n(egy) Tj\n12 TL\n(kettő)'\n/F1 10.02 Tf\n(három)'\n" +
                     "/F0 10.02 Tf\n72 0 Td\n(jobbra) Tj\n24 TL\n(lejjebb\\012\\015)'\n12 -12 Td\n(ugyanott) Tj\n" +
                     "-84 -12 Td\n(vissza) Tj\nET\n");
  EXPECT_EQ(Darab(f, std::regex("\n12 TL\n")), 2) << "set again on the second page";
}

// A string's parentheses and backslashes are escaped, and its control bytes written in octal,
// wherever they fall in a run of any length.
TEST_F(PdfIroTest, TheBytesToEscapeAreEscapedAtAnyOffset) {
  platform::PdfIro pdf({595, 842, 10, 10, 1200}, "jelek", false);
  ASSERT_TRUE(pdf.Kezdes(dir + "/ki.pdf"));
  std::string vart;
  for (size_t k = 0; k <= 40; ++k) {
    const std::string x(k, 'x');
    pdf.Szoveg(0, 155 + 200 * static_cast<int>(k), "a" + x + "(" + x + ")\\\x1F" + x + "ő" + x + "\x01", false, 167, 100);
    vart += "(a" + x + "\\(" + x + "\\)\\\\\\037" + x + "ő" + x + "\\001)";
  }
  ASSERT_TRUE(pdf.Mentes());
  std::string szovegek;
  const std::string f = Olvas(dir + "/ki.pdf");
  for (size_t h = f.find("\n(a"); h != std::string::npos; h = f.find("\n(a", h + 1))
    szovegek += f.substr(h + 1, f.find_first_of("'T", h) - h - 1 - (f[f.find_first_of("'T", h)] == 'T' ? 1 : 0));
  EXPECT_EQ(szovegek, vart);
}

TEST_F(PdfIroTest, APageIsInTheFileOnceTheNextBeginsAndNotKeptInMemory) {
  const std::string ut = dir + "/ki.pdf";
  platform::PdfIro pdf({595, 842, 10, 10, 1200}, "sok", false);
  ASSERT_TRUE(pdf.Kezdes(ut));
  auto lapok = [&](int db) {
    for (int i = 0; i < db; ++i) {
      ASSERT_TRUE(pdf.UjLap());
      for (int s = 0; s < 40; ++s)
        pdf.Szoveg(0, 155 + 200 * s, "Munkáltató által fizetési kötelezettség: 115'869,40 Ft", s % 3 == 0, 167, 100);
    }
  };
  lapok(200);
  const size_t foglalt = mallinfo2().uordblks;
  lapok(2000);
  const size_t utana = mallinfo2().uordblks;
  // 2,000 pages are some 6 MB of page description; what the writer keeps of them is their
  // places in the file.
  EXPECT_LT(utana, foglalt + (256 << 10)) << foglalt << " -> " << utana;
  EXPECT_GT(std::filesystem::file_size(ut), 2200u * 2500) << "written as they are made";
  ASSERT_TRUE(pdf.Mentes());
  EXPECT_NE(Olvas(ut).find("/Count 2201 "), std::string::npos);
}

TEST_F(PdfIroTest, AJobGivenUpLeavesNoFile) {
  {
    platform::PdfIro pdf({595, 842, 10, 10, 1200}, "félbe", false);
    ASSERT_TRUE(pdf.Kezdes(dir + "/ki.pdf"));
    pdf.Szoveg(0, 155, "a", false, 167, 100);
    EXPECT_TRUE(std::filesystem::exists(dir + "/ki.pdf"));
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/ki.pdf"));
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
    EXPECT_FALSE(std::filesystem::exists(dir + "/ki.pdf")) << "no half file";
    os::ClearFaults();
  }
  os::CutNthCall(os::Op::Write, 1, 100, 0);
  EXPECT_FALSE(Ket(dir + "/ki.pdf")) << "a short write";
  os::ClearFaults();
  EXPECT_TRUE(Ket(dir + "/ki.pdf"));
}

}  // namespace
