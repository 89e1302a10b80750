#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <stdexcept>

#include "kit/Children.h"
#include "kit/TestEnv.h"
#include "kit/Xlsx.h"
#include "platform/KulsoFajl.h"
#include "platform/Os.h"
#include "platform/XlsOlvaso.h"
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
      "<c r=\"AC3\" t=\"inlineStr\"><is><t>_x0150_r_x00E9_ _x0418_</t></is></c></row>"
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
      {3, 1, ""},            {3, 2, "1234,5"},     {3, 3, "2015.03.10"},   {3, 4, "1980.01.01."},
      {3, 5, "8 123 456 789,00"},  {3, 6, "IGAZ"},       {3, 7, "képlet"},       {3, 27, "Ő"},
      {3, 28, "sor\rvége"},  {4, 1, "no ref 1"},     {4, 2, "no ref 2"},
      // Letters written as escapes are letters, one the code page lacks marked as the text's own are.
      {3, 29, "Őré \x81"},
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
      {"/regi.xls", "nem olvasható munkafüzet"},
      {"/nincs.xlsx", "nem olvasható munkafüzet"},
      {"/ures.xlsx", "nem olvasható munkafüzet"},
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

// Every cell reads as a Hungarian spreadsheet program shows it: the number format applied, a
// decimal comma, a blank between thousands, Hungarian month and day names.
TEST_F(XlsxOlvasoTest, NumbersShowThroughTheirFormat) {
  struct Case {
    const char* name;
    kit::NumberCell cell;
    const char* shown;
  } cases[] = {
      {"percent", {"0.15", "0%"}, "15%"},
      {"built-in percent", {"0.1234", "", 10}, "12,34%"},
      {"zero-padded", {"7", "000"}, "007"},
      {"thousands and decimals", {"1234.5", "#,##0.00"}, "1 234,50"},
      {"built-in thousands", {"8123456789", "", 3}, "8 123 456 789"},
      {"negative thousands", {"-1234567", "#,##0"}, "-1 234 567"},
      {"rounds as shown", {"2.675", "0.00"}, "2,68"},
      {"optional decimals", {"1.5", "0.0#"}, "1,5"},
      {"rounds to zero", {"0.4", "#,##0"}, "0"},
      {"scaled by thousands", {"1234567", "#,##0,\" e\""}, "1 235 e"},
      {"scientific", {"12345", "0.00E+00"}, "1,23E+04"},
      {"negative section", {"-5", "\"Ft \"#,##0;\"mínusz \"#,##0"}, "mínusz 5"},
      {"zero section", {"0", "0;-0;\"nulla\""}, "nulla"},
      {"colour and escapes", {"3", "[Red]0.0\\ \\d\\b"}, "3,0 db"},
      {"literals between places", {"12", "000-000"}, "000-012"},
      {"currency symbol", {"1500", "#,##0\\ [$Ft-40E]"}, "1 500 Ft"},
      {"condition", {"150", "[>100]\"sok\";0"}, "sok"},
      {"general", {"1234.5", "", 0}, "1234,5"},
      {"general large", {"1e20", "", 0}, "1E+20"},
      {"fraction as general", {"1.5", "# ?/?"}, "1,5"},
      {"short date", {"42073", "", 14}, "2015.03.10"},
      {"Hungarian date", {"29221", "yyyy\\.mm\\.dd\\.;@"}, "1980.01.01."},
      {"month name", {"42073", "yyyy. mmmm d."}, "2015. március 10."},
      {"short month", {"42073", "mmm"}, "márc."},
      {"day name", {"42073", "dddd"}, "kedd"},
      {"date and time", {"42073.5", "", 22}, "2015.03.10 12:00"},
      {"time", {"0.75", "", 21}, "18:00:00"},
      {"minutes after hours", {"0.2604166667", "hh:mm"}, "06:15"},
      {"twelve hours", {"0.75", "h:mm AM/PM"}, "6:00 du."},
      {"elapsed hours", {"1.5", "[h]:mm"}, "36:00"},
      {"the day that never was", {"60", "", 14}, "1900.02.29"},
  };
  std::vector<kit::NumberCell> cells;
  for (const auto& c : cases) cells.push_back(c.cell);
  kit::WriteNumberXlsx(W + "/formats.xlsx", cells);
  platform::XlsxSheet lap;
  std::string hiba;
  ASSERT_TRUE(platform::ReadFirstSheet(W + "/formats.xlsx", lap, hiba)) << hiba;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(lap.Cell(static_cast<int>(i) + 1, 1), cases[i].shown);
  }

  kit::WriteNumberXlsx(W + "/1904.xlsx", {{"40611", "", 14}}, 1, true);
  ASSERT_TRUE(platform::ReadFirstSheet(W + "/1904.xlsx", lap, hiba)) << hiba;
  EXPECT_EQ(lap.Cell(1, 1), "2015.03.10");
}

// A number no spreadsheet program could show in its format is refused with the cell named,
// instead of coming in as a made-up date.
TEST_F(XlsxOlvasoTest, UnshowableNumbersAreRefusedNamingTheCell) {
  struct Case {
    const char* name;
    kit::NumberCell cell;
    const char* reason;
  } cases[] = {
      {"huge date", {"1e300", "", 14}, "B7 cella dátuma érvénytelen: 1e300"},
      {"not a number", {"NaN", "yyyy\\.mm\\.dd"}, "B7 cella dátuma érvénytelen: NaN"},
      {"infinite", {"inf", "", 22}, "B7 cella dátuma érvénytelen: inf"},
      {"infinite time", {"-inf", "", 21}, "B7 cella dátuma érvénytelen"},
      {"before 1900", {"-1", "", 14}, "B7 cella dátuma érvénytelen: -1"},
      {"after 9999", {"2958466", "", 14}, "B7 cella dátuma érvénytelen"},
      {"infinite number", {"inf", "0.00"}, "B7 cella száma érvénytelen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<kit::NumberCell> cells(6, kit::NumberCell{"1", "", 14});
    cells.push_back(c.cell);
    kit::WriteNumberXlsx(W + "/rossz.xlsx", cells, 2);
    std::string hiba;
    EXPECT_FALSE(platform::ReadFirstSheetRows(W + "/rossz.xlsx", [](const platform::SheetRow&) { return true; }, hiba));
    EXPECT_NE(hiba.find(c.reason), std::string::npos) << hiba;
  }
  // The last day a spreadsheet holds is still a date.
  kit::WriteNumberXlsx(W + "/utolso.xlsx", {{"2958465.5", "", 14}});
  platform::XlsxSheet lap;
  std::string hiba;
  ASSERT_TRUE(platform::ReadFirstSheet(W + "/utolso.xlsx", lap, hiba)) << hiba;
  EXPECT_EQ(lap.Cell(1, 1), "9999.12.31");
}

// Text runs nested as deep as a file likes are gathered without recursion.
TEST_F(XlsxOlvasoTest, DeeplyNestedTextRuns) {
  const int depth = 200000;
  // Random attribute values keep the part from compressing like a bomb, so it is read, not refused.
  std::mt19937 rnd(7);
  std::string si = "<si>";
  for (int i = 0; i < depth; ++i) si += "<r k=\"" + std::to_string(rnd()) + "\">";
  si += "<t>mély</t>";
  for (int i = 0; i < depth; ++i) si += "</r>";
  si += "</si>";
  std::string shared = std::string("<sst xmlns=\"") + kNs + "\">" + si + "</sst>";
  kit::WriteZip(W + "/mely.xlsx", kit::XlsxParts("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>",
                                                 {{"xl/sharedStrings.xml", shared}}));
  platform::XlsxSheet lap;
  std::string hiba;
  ASSERT_TRUE(platform::ReadFirstSheet(W + "/mely.xlsx", lap, hiba)) << hiba;
  EXPECT_EQ(lap.Cell(1, 1), "mély");
}

// A part that unpacks far beyond its packed size is refused from the zip's directory, before it
// is unpacked; the message names the part and both sizes.
TEST_F(XlsxOlvasoTest, PartsThatUnpackTooLargeAreRefused) {
  std::string shared = std::string("<sst xmlns=\"") + kNs + "\">";
  // Four megabytes are past the size from which the packing ratio counts, which is all the
  // refusal needs; the reading is never started, so a larger part would prove nothing more.
  while (shared.size() < 4u * 1024 * 1024) shared += "<si><t>aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa</t></si>";
  shared += "</sst>";
  kit::WriteZip(W + "/bomba.xlsx", kit::XlsxParts("", {{"xl/sharedStrings.xml", shared}}));
  ASSERT_LT(kit::FileLength(W + "/bomba.xlsx"), 1024 * 1024);
  std::string hiba;
  EXPECT_FALSE(platform::ReadFirstSheetRows(W + "/bomba.xlsx", [](const platform::SheetRow&) { return true; }, hiba));
  EXPECT_NE(hiba.find("xl/sharedStrings.xml rész kibontva 4 MB"), std::string::npos) << hiba;
  EXPECT_NE(hiba.find("KB"), std::string::npos) << hiba;
  // Four megabytes are no size a sheet is refused for: the reason is how far it unpacks.
  EXPECT_NE(hiba.find("több mint 100-szoros tömörítés"), std::string::npos) << hiba;
  EXPECT_EQ(hiba.find("Ekkora táblázatot"), std::string::npos) << hiba;

  // The same nesting as above without the random attributes packs into a few kilobytes.
  std::string si = std::string("<sst xmlns=\"") + kNs + "\"><si>";
  for (int i = 0; i < 200000; ++i) si += "<r>";
  for (int i = 0; i < 200000; ++i) si += "</r>";
  kit::WriteZip(W + "/tomor.xlsx", kit::XlsxParts("", {{"xl/sharedStrings.xml", si + "</si></sst>"}}));
  EXPECT_FALSE(platform::ReadFirstSheetRows(W + "/tomor.xlsx", [](const platform::SheetRow&) { return true; }, hiba));
  EXPECT_NE(hiba.find("kibontva"), std::string::npos) << hiba;
}

// The rows come one at a time; the receiver can end the reading, and its exception reaches the
// caller through the parser.
TEST_F(XlsxOlvasoTest, RowsStreamToTheReceiver) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= 50; ++i) rows.push_back({"sor" + std::to_string(i), "", "x"});
  kit::WriteSimpleXlsx(W + "/sorok.xlsx", rows);
  std::vector<int> seen;
  std::string hiba;
  EXPECT_TRUE(platform::ReadFirstSheetRows(
      W + "/sorok.xlsx",
      [&](const platform::SheetRow& r) {
        seen.push_back(r.row);
        EXPECT_EQ(r.Cell(1), "sor" + std::to_string(r.row));
        EXPECT_EQ(r.Cell(2), "");
        EXPECT_EQ(r.Cell(3), "x");
        return r.row < 3;
      },
      hiba));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_THROW(platform::ReadFirstSheetRows(
                   W + "/sorok.xlsx", [](const platform::SheetRow&) -> bool { throw std::runtime_error("megállj"); }, hiba),
               std::runtime_error);
}

// The parts are read by the reader's own XML scanner: references, CDATA, comments, processing
// instructions and namespace prefixes as writers use them, across the blocks the parts are read in.
TEST_F(XlsxOlvasoTest, XmlAsWritersWriteIt) {
  const std::string sheet =
      std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<!-- írta: valaki -->") +
      "<x:worksheet xmlns:x=\"" + kNs + "\"><x:sheetData>"
      "<x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>A &amp; B &lt;&gt; &quot;&apos; &#337;&#x171;</x:t></x:is></x:c>"
      "<x:c r='B1' t='inlineStr'><x:is><x:t><![CDATA[<nyers> & szöveg]]></x:t></x:is></x:c>"
      "<x:c r=\"C1\" s=\"1\"><x:v>5</x:v></x:c><?valami utasítás?><x:c r=\"D1\"/>"
      "<x:c r=\"XFD1\" t=\"str\"><x:v>utolsó oszlop</x:v></x:c><x:c r=\"XFE1\" t=\"str\"><x:v>túl</x:v></x:c></x:row>"
      "</x:sheetData></x:worksheet>";
  const std::string styles = std::string("<styleSheet xmlns=\"") + kNs + "\"><numFmts>"
      "<numFmt numFmtId=\"164\" formatCode=\"0&quot; db&quot;\"/></numFmts>"
      "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>";
  auto parts = kit::XlsxParts("", {{"xl/styles.xml", styles}});
  for (auto& [name, text] : parts)
    if (name == "xl/worksheets/sheet1.xml") text = sheet;
  kit::WriteZip(W + "/xml.xlsx", parts);
  platform::XlsxSheet lap;
  std::string hiba;
  ASSERT_TRUE(platform::ReadFirstSheet(W + "/xml.xlsx", lap, hiba)) << hiba;
  EXPECT_EQ(lap.Cell(1, 1), "A & B <> \"' őű");
  EXPECT_EQ(lap.Cell(1, 2), "<nyers> & szöveg");
  EXPECT_EQ(lap.Cell(1, 3), "5 db");
  EXPECT_EQ(lap.Cell(1, 16384), "utolsó oszlop");
  EXPECT_EQ(lap.Cell(1, 16385), "");  // past the last column a spreadsheet has

  // Thousands of references and tags: some fall across the end of every block read.
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 4000; ++i) rows.push_back({"Kiss & Nagy <" + std::to_string(i) + ">", "Tóth"});
  kit::WriteSimpleXlsx(W + "/sok.xlsx", rows);
  int n = 0;
  ASSERT_TRUE(platform::ReadFirstSheetRows(
      W + "/sok.xlsx",
      [&](const platform::SheetRow& r) {
        EXPECT_EQ(r.Cell(1), "Kiss & Nagy <" + std::to_string(n) + ">");
        EXPECT_EQ(r.Cell(2), "Tóth");
        ++n;
        return true;
      },
      hiba))
      << hiba;
  EXPECT_EQ(n, 4000);
}

// A sheet part that is not well-formed XML, or declares a document type (and with it entities
// that could expand without bound), is a damaged workbook.
TEST_F(XlsxOlvasoTest, MalformedPartsAreDamaged) {
  const std::string head = std::string("<worksheet xmlns=\"") + kNs + "\"><sheetData>";
  const std::string cell = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
  struct {
    const char* name;
    std::string part;
  } cases[] = {
      {"unclosed element", head + cell + "</sheetData>"},
      {"mismatched end tag", head + "<row r=\"1\"><c r=\"A1\"><v>1</c></v></row></sheetData></worksheet>"},
      {"unterminated tag", head + "<row r=\"1\"><c r=\"A1"},
      {"unquoted attribute", head + "<row r=1></row></sheetData></worksheet>"},
      {"unknown reference", head + "<row r=\"1\"><c r=\"A1\" t=\"str\"><v>&nbsp;</v></c></row></sheetData></worksheet>"},
      {"document type", "<!DOCTYPE x [<!ENTITY a \"aaaa\">]>" + head + cell + "</sheetData></worksheet>"},
      {"two roots", head + cell + "</sheetData></worksheet><worksheet/>"},
      {"text outside the root", head + cell + "</sheetData></worksheet>szöveg"},
      {"empty part", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto parts = kit::XlsxParts("");
    for (auto& [name, text] : parts)
      if (name == "xl/worksheets/sheet1.xml") text = c.part;
    kit::WriteZip(W + "/rossz.xlsx", parts);
    std::string hiba;
    EXPECT_FALSE(platform::ReadFirstSheetRows(W + "/rossz.xlsx", [](const platform::SheetRow&) { return true; }, hiba));
    EXPECT_NE(hiba.find("sérült vagy nem olvasható (xl/worksheets/sheet1.xml)"), std::string::npos) << hiba;
  }
}

}  // namespace

namespace {

// A cell pointing past the shared strings, or a row past the sheet's last (or past the integers),
// would come back as another cell or none: the workbook is refused, naming the cell or the row.
TEST_F(XlsxOlvasoTest, CellsPastTheStringsAndRowsPastTheLastAreRefusedNamingThem) {
  const std::string shared = std::string("<sst xmlns=\"") + kNs + "\"><si><t>egy</t></si><si><t>kettő</t></si></sst>";
  const std::string elo = "A munkafüzet nem olvasható be: ";
  struct {
    const char* nev;
    std::string adat, hiba;
  } esetek[] = {
      {"a string index one past the table",
       "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row><row r=\"2\"><c r=\"B2\" t=\"s\"><v>2</v></c></row>",
       elo + "a(z) B2 cella a szövegtábla 2. elemére hivatkozik, de a táblában csak 2 szöveg van (0-tól számozva)."},
      {"a string index with a letter after its digits", "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>1x</v></c></row>",
       elo + "a(z) A3 cella a szövegtábla 1x. elemére hivatkozik, de a táblában csak 2 szöveg van (0-tól számozva)."},
      {"a string index past every integer", "<row r=\"7\"><c r=\"C7\" t=\"s\"><v>99999999999999999999</v></c></row>",
       elo + "a(z) C7 cella a szövegtábla 99999999999999999999. elemére hivatkozik, de a táblában csak 2 szöveg van (0-tól számozva)."},
      {"a row number past the integers", "<row r=\"2147483648\"><c t=\"s\"><v>0</v></c></row>",
       elo + "a(z) 2147483648. sor a munkalap utolsó sora (1048576) után van."},
      {"a row number one past the last", "<row r=\"1048577\"><c t=\"s\"><v>0</v></c></row>",
       elo + "a(z) 1048577. sor a munkalap utolsó sora (1048576) után van."},
      {"a numberless row after the last", "<row r=\"1048576\"><c t=\"s\"><v>0</v></c></row><row><c t=\"s\"><v>0</v></c></row>",
       elo + "a(z) 1048577. sor a munkalap utolsó sora (1048576) után van."},
      {"a cell reference past the integers", "<row><c r=\"A2147483648\" t=\"s\"><v>0</v></c></row>",
       elo + "a(z) A2147483648 cella sora a munkalap utolsó sora (1048576) után van."},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteZip(W + "/rossz.xlsx", kit::XlsxParts(e.adat, {{"xl/sharedStrings.xml", shared}}));
    std::string hiba;
    int sorok = 0;
    EXPECT_FALSE(platform::ReadFirstSheetRows(W + "/rossz.xlsx", [&](const platform::SheetRow&) { return ++sorok, true; }, hiba));
    EXPECT_EQ(hiba, e.hiba);
  }
  // The last row and the last string are read as they are.
  kit::WriteZip(W + "/jo.xlsx", kit::XlsxParts("<row r=\"1048576\"><c r=\"B1048576\" t=\"s\"><v>1</v></c></row>",
                                               {{"xl/sharedStrings.xml", shared}}));
  platform::XlsxSheet lap;
  std::string hiba;
  ASSERT_TRUE(platform::ReadFirstSheet(W + "/jo.xlsx", lap, hiba)) << hiba;
  EXPECT_EQ(lap.Cell(1048576, 2), "kettő");
}

// A named pipe chosen for import under a workbook's name is named at once, by both readers, never
// waited on. The readers run in a child leading a process group of its own: a reader that did wait
// is ended with whatever it started, so a failure never leaves a process holding the run's output.
TEST_F(XlsxOlvasoTest, ANamedPipeChosenAsAWorkbookIsNamedNotWaitedOn) {
  for (const char* nev : {"/cso.xlsx", "/cso.xls"}) {
    SCOPED_TRACE(nev);
    const std::string ut = W + nev;
    ASSERT_EQ(::mkfifo(platform::os::ToSystemPath(ut).c_str(), 0600), 0);
    const std::string vart = "A(z) \"" + ut + "\" nem közönséges fájl, hanem cső (FIFO), eszköz vagy más különleges bejegyzés: "
                             "nem olvasom be.";
    const std::string kimenet = W + "/olvasas.txt";
    const int kod = kit::RunInOwnGroup([&] {
      std::string hiba, hibaXls;
      const auto sor = [](const platform::SheetRow&) { return true; };
      const bool xlsx = platform::ReadFirstSheetRows(ut, sor, hiba);
      const bool regi = platform::IsOldWorkbook(ut);
      const bool xls = platform::ReadFirstSheetRowsXls(ut, sor, hibaXls);
      kit::WriteText(kimenet, std::string(xlsx ? "1" : "0") + (regi ? "1" : "0") + (xls ? "1" : "0") + "\n" + hiba + "\n" + hibaXls);
      return true;
    }, 30000);
    ASSERT_EQ(kod, 0) << "the readers waited on the pipe";
    EXPECT_EQ(kit::ReadText(kimenet), "000\n" + vart + "\n" + vart);
  }
}

}  // namespace
