#include <gtest/gtest.h>

#include <filesystem>

#include "kit/TestEnv.h"
#include "kit/Xlsx.h"
#include "platform/XlsxOlvaso.h"

namespace {

class XlsxOlvasoTest : public kit::TestEnv {};

const char* const kNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

TEST_F(XlsxOlvasoTest, CellKindsReferencesAndGaps) {
  const std::string shared =
      std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"") + kNs + "\" count=\"3\">"
      "<si><t>Kovács</t></si>"
      "<si><r><t>Ár</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">víz tűrő</t></r>"
      "<rPh sb=\"0\" eb=\"1\"><t>x</t></rPh></si>"
      "<si><t>sor_x000D_vége</t></si></sst>";
  // Style 1 is a built-in date format, style 2 a custom one, style 3 a plain number format.
  const std::string styles =
      std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet xmlns=\"") + kNs + "\">"
      "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"yyyy\\.mm\\.dd\\.;@\"/></numFmts>"
      "<cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>"
      "<xf numFmtId=\"4\"/></cellXfs></styleSheet>";
  const std::string data =
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>1</v></c></row>"
      "<row r=\"3\"><c r=\"B3\"><v>1234.5</v></c><c r=\"C3\" s=\"1\"><v>42073</v></c>"
      "<c r=\"D3\" s=\"2\"><v>29221</v></c><c r=\"E3\" s=\"3\"><v>8123456789</v></c>"
      "<c r=\"F3\" t=\"b\"><v>1</v></c><c r=\"G3\" t=\"str\"><f>A1</f><v>képlet</v></c>"
      "<c r=\"AA3\" t=\"inlineStr\"><is><t>Ő</t></is></c><c r=\"AB3\" t=\"s\"><v>2</v></c>"
      "<c r=\"AC3\" t=\"s\"><v>99</v></c></row>"
      "<row><c t=\"inlineStr\"><is><t>no ref 1</t></is></c><c t=\"inlineStr\"><is><t>no ref 2</t></is></c></row>";
  const std::string path = W + "/próba.xlsx";
  kit::WriteZip(path, kit::XlsxParts(data, {{"xl/sharedStrings.xml", shared}, {"xl/styles.xml", styles}}));

  platform::XlsxSheet lap;
  std::string hiba;
  ASSERT_TRUE(platform::ReadFirstSheet(path, lap, hiba)) << hiba;
  struct {
    int sor, oszlop;
    const char* szoveg;
  } esetek[] = {
      {1, 1, "Kovács"},      {1, 2, ""},           {1, 3, "Árvíz tűrő"},   {2, 1, ""},
      {3, 1, ""},            {3, 2, "1234,5"},     {3, 3, "2015.03.10"},   {3, 4, "1980.01.01"},
      {3, 5, "8123456789"},  {3, 6, "IGAZ"},       {3, 7, "képlet"},       {3, 27, "Ő"},
      {3, 28, "sor\rvége"},  {3, 29, ""},          {4, 1, "no ref 1"},     {4, 2, "no ref 2"},
  };
  for (const auto& e : esetek) EXPECT_EQ(lap.Cell(e.sor, e.oszlop), e.szoveg) << e.sor << "/" << e.oszlop;
}

TEST_F(XlsxOlvasoTest, FirstSheetFollowsTheWorkbookNotTheFileName) {
  auto parts = kit::XlsxParts("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>második</t></is></c></row>");
  // The workbook's first sheet lives in sheet7.xml; sheet1.xml is another sheet.
  for (auto& [name, text] : parts) {
    if (name == "xl/_rels/workbook.xml.rels") {
      auto at = text.find("worksheets/sheet1.xml");
      text.replace(at, 21, "/xl/worksheets/sheet7.xml");
    }
    if (name == "xl/worksheets/sheet1.xml") name = "xl/worksheets/sheet7.xml";
  }
  parts.push_back({"xl/worksheets/sheet1.xml",
                   std::string("<worksheet xmlns=\"") + kNs +
                       "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>rossz</t></is></c></row>"
                       "</sheetData></worksheet>"});
  kit::WriteZip(W + "/a.xlsx", parts);
  platform::XlsxSheet lap;
  std::string hiba;
  ASSERT_TRUE(platform::ReadFirstSheet(W + "/a.xlsx", lap, hiba)) << hiba;
  EXPECT_EQ(lap.Cell(1, 1), "második");
}

TEST_F(XlsxOlvasoTest, UnreadableFilesGiveAReason) {
  kit::WriteText(W + "/regi.xls", std::string("\xD0\xCF\x11\xE0 not a zip", 14));
  kit::WriteZip(W + "/ures.xlsx", {{"hello.txt", "hi"}});
  auto hibasXml = kit::XlsxParts("<row><c><v>1</v></row>");
  kit::WriteZip(W + "/hibas.xlsx", hibasXml);
  auto nincsLap = kit::XlsxParts("");
  for (auto& [name, text] : nincsLap)
    if (name == "xl/workbook.xml") text = std::string("<workbook xmlns=\"") + kNs + "\"><sheets/></workbook>";
  kit::WriteZip(W + "/nincslap.xlsx", nincsLap);

  struct {
    const char* fajl;
    const char* reszlet;
  } esetek[] = {
      {"/regi.xls", "nem olvasható .xlsx munkafüzet"},
      {"/nincs.xlsx", "nem olvasható .xlsx munkafüzet"},
      {"/ures.xlsx", "nem olvasható .xlsx munkafüzet"},
      {"/hibas.xlsx", "sérült"},
      {"/nincslap.xlsx", "nincs munkalap"},
  };
  for (const auto& e : esetek) {
    platform::XlsxSheet lap;
    std::string hiba;
    EXPECT_FALSE(platform::ReadFirstSheet(W + e.fajl, lap, hiba)) << e.fajl;
    EXPECT_NE(hiba.find(e.reszlet), std::string::npos) << e.fajl << ": " << hiba;
  }
}

}  // namespace
