#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/dialogs/SearchList.h"
#include "ui/Form.h"
#include "ui/Keys.h"

namespace {

TEST(SearchList, SearchVariantsFindTheirLines) {
  const std::vector<std::string> sorok = {
      "  105 Kovács Anna          [0]",
      "   12 Nagy Béla            [1]",
      "  120 Szabó 105 Kft.       [2]",
  };
  struct Eset {
    const char* nev;
    SearchOptions b;
    const char* szoveg;
    int tol;
    int vart;
  };
  const Eset esetek[] = {
      {"anywhere, any case", {}, "kovÁcs", 0, 0},
      {"anywhere, from a line on", {}, "1", 1, 1},
      {"anywhere, none", {}, "Zoltán", 0, -1},
      {"from a column: too early", {SearchMode::FromColumn, 6}, "105", 0, 2},
      {"from a column: a name", {SearchMode::FromColumn, 6}, "nagy", 0, 1},
      {"digits at the start", {SearchMode::DigitsAtStart}, "12", 0, 1},
      {"digits at the start, not inside", {SearchMode::DigitsAtStart}, "05", 0, -1},
      {"digits at the start, the code", {SearchMode::DigitsAtStart}, "105", 0, 0},
      {"letters anywhere", {SearchMode::DigitsAtStart}, "kft", 0, 2},
      {"digits at the first column: a right-aligned serial does not match", {SearchMode::DigitsAtLineStart}, "12", 0, -1},
      {"digits at the first column: leading blanks", {SearchMode::DigitsAtLineStart}, "  1", 0, 0},
      {"digits at the first column: letters anywhere", {SearchMode::DigitsAtLineStart}, "kft", 0, 2},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(FindLine(sorok, e.tol, e.szoveg, e.b), e.vart);
  }
}

// The search as a value: every rule of the keys, with the picker lines' shape.
TEST(SearchList, EachKeyGivesTheNextSearchState) {
  const std::vector<std::string> sorok = {
      "   1  1 Kovács Péter", "   2  1 Nagy Anna", "  12  2 Kovács Anna", "  40  1 Zöld Ödön"};
  struct Eset {
    const char* nev;
    std::string szoveg;
    int kijelolt;
    int kulcs;
    SearchStep vart;
  };
  const Eset esetek[] = {
      {"a character starts at the top", "", 2, 'k', {"k", 0, SearchAction::Selected, true}},
      {"a character goes on from the selected line", "kovács", 1, ' ', {"kovács ", 2, SearchAction::Selected, true}},
      {"the last line is found", "", -1, 'z', {"z", 3, SearchAction::Selected, true}},
      {"an accented capital matches", "", 0, static_cast<unsigned char>('Ö'), {"Ö", 3, SearchAction::Selected, true}},
      {"a character that matches nothing is not added", "kov", 0, 'x', {"kov", 0, SearchAction::None, true}},
      {"Enter moves to the next match", "anna", 1, kSearchEnter, {"anna", 2, SearchAction::Selected, true}},
      {"Enter does not wrap around", "anna", 2, kSearchEnter, {"anna", 2, SearchAction::None, true}},
      {"Enter without a search text chooses", "", 1, kSearchEnter, {"", 1, SearchAction::Choose, true}},
      {"Esc with a search text only clears it", "kov", 2, kSearchEsc, {"", 2, SearchAction::None, true}},
      {"Esc without a search text closes", "", 2, kSearchEsc, {"", 2, SearchAction::Close, true}},
      {"other keys are not the search's", "kov", 0, 8, {"kov", 0, SearchAction::None, false}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const SearchStep r = SearchKey(sorok, e.szoveg, e.kijelolt, e.kulcs);
    EXPECT_EQ(r.searched, e.vart.searched);
    EXPECT_EQ(r.selected, e.vart.selected);
    EXPECT_EQ(r.action, e.vart.action);
    EXPECT_EQ(r.handled, e.vart.handled);
  }
}

class TListaForm : public ui::Form {
 public:
  TListaForm() : ui::Form("TListaForm") {
    Lista.Items.Assign({ListLine("alma    ", 4), ListLine("barack  ", 7), ListLine("almás   ", 9)});
    search.OnSelect = [this] { ++kivalasztva; };
    search.OnChoose = [this] { valasztva = true; };
    search.OnClose = [this] { bezarva = true; };
  }
  ui::ListBox Lista{*this, "Lista"};
  ui::Label KeresoLabel{*this, "KeresoLabel"};
  ui::Label TajekLabel{*this, "TajekLabel", kSearchHint};
  std::string kereso;
  SearchList search{Lista, KeresoLabel, TajekLabel, kereso};
  int kivalasztva = 0;
  bool valasztva = false, bezarva = false;
};

TEST(SearchList, TypingEnterAndEscFollowTheSearchText) {
  TListaForm f;
  f.Lista.ItemIndex = 1;
  auto gepel = [&f](char c) { f.search.KeyPress(c); return c; };
  auto nyom = [&f](int k) { f.search.KeyDown(k); return k; };
  // The first match from the top when no search runs; the key never reaches the list.
  EXPECT_EQ(gepel('a'), 0);
  EXPECT_EQ(gepel('L'), 0);
  EXPECT_EQ(f.Lista.ItemIndex, 0);
  EXPECT_EQ(f.kereso, "aL");
  EXPECT_EQ(f.KeresoLabel.Caption, "Keressük: aL");
  EXPECT_TRUE(f.TajekLabel.Visible);
  // A character that matches nothing is dropped.
  gepel('x');
  EXPECT_EQ(f.kereso, "aL");
  // Enter moves to the next match, Esc ends the search, then Enter chooses and Esc closes.
  EXPECT_EQ(nyom(ui::VK_RETURN), 0);
  EXPECT_EQ(f.Lista.ItemIndex, 2);
  EXPECT_EQ(f.search.RecordNumber(), 9);
  nyom(ui::VK_ESCAPE);
  EXPECT_EQ(f.kereso, "");
  EXPECT_EQ(f.KeresoLabel.Caption, "");
  EXPECT_FALSE(f.TajekLabel.Visible);
  EXPECT_FALSE(f.bezarva);
  nyom(ui::VK_RETURN);
  EXPECT_TRUE(f.valasztva);
  nyom(ui::VK_ESCAPE);
  EXPECT_TRUE(f.bezarva);
  EXPECT_EQ(f.kivalasztva, 3);   // "a", "aL" and the Enter
  // Other keys are the list's own.
  EXPECT_EQ(nyom(ui::VK_DOWN), ui::VK_DOWN);
  EXPECT_EQ(gepel('\b'), '\b');
}

}  // namespace

namespace {

// A line keeps its record numbers hidden: the clerk sees the text, the search looks at the text,
// and the look-ups still read the numbers.
TEST(SearchList, RecordTailsStayWithTheLineUnseen) {
  struct Eset {
    const char* nev;
    std::string sor, lathato, farok;
    int32_t rekord, munka;
  } esetek[] = {
      {"record number", "alma    [4]", "alma    ", "[4]", 4, -1},
      {"job entry and record", "   1 Kiss {12} [3]", "   1 Kiss ", "{12} [3]", 3, 12},
      {"no tail", "csak szöveg", "csak szöveg", "", -1, -1},
      {"brackets holding no number", "- jogosult   [X]", "- jogosult   [X]", "", -1, -1},
      {"an empty bracket", "alma []", "alma []", "", -1, -1},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    ui::Strings s;
    const int i = AddListLine(s, e.sor, 9);
    EXPECT_EQ(s[i], e.lathato);
    EXPECT_EQ(s.Tail(i), e.farok);
    EXPECT_EQ(s.Full(i), e.sor);
    EXPECT_EQ(s.Data(i), 9);
    EXPECT_EQ(LineRecordNumber(s, i), e.rekord);
    EXPECT_EQ(LineJobEntryNumber(s, i), e.munka);
  }
  ui::Strings s;
  AddListLine(s, "alma    [4]");
  AddListLine(s, "barack  [7]");
  EXPECT_EQ(FindLine(s.Lines(), 0, "7"), -1);  // a hidden number is not searched
  EXPECT_EQ(FindLine(s.Lines(), 0, "bar"), 1);
}

}  // namespace

// A name, a job title or a rule's text may hold brackets of its own; the line's record is the one
// its tail names, whether the tail is kept hidden or shown at the end of the line, and a line
// without a tail names none, whatever its text holds.
TEST(ListLineKey, ATypedBracketBeforeTheTailNeverNamesTheRecord) {
  struct Eset {
    const char* nev;
    std::string szoveg;
    std::string farok;
    int32_t rekord, munka;
  };
  const Eset esetek[] = {
      {"rule text", "2111     Prémium [2]   471  4731", "[1]", 1, -1},
      {"name ending in a number", "   3 Kovács [1]", "{7} [4]", 4, 7},
      {"name beginning with a bracket", "   3 [Dr] Kovács", "{0} [12]", 12, 0},
      {"employer holding a letter in brackets", "Alfa [X] Kft.", "[5]", 5, -1},
      {"job title holding a bracket", "   2 Nagy Eladó [bolt]", "{3} [0]", 0, 3},
      {"no tail, a bracketed number inside", "Kovács [1] Kft.", "", -1, -1},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    ui::Strings rejtett, latszo;
    AddListLine(rejtett, e.szoveg + e.farok);
    latszo.Add(e.szoveg + e.farok);
    for (const ui::Strings* s : {&rejtett, &latszo}) {
      EXPECT_EQ(LineRecordNumber(*s, 0), e.rekord);
      EXPECT_EQ(LineJobEntryNumber(*s, 0), e.munka);
    }
    EXPECT_EQ(LineRecordNumber(e.szoveg + e.farok), e.rekord);
  }
}

// The windows that act on a list line, found by a search of the code for what reads a line's key.
// Each reads it through LineRecordNumber / LineJobEntryNumber (above) or the list base's own
// look-ups, and compares the record with the shared file at the act; none reads an identity out
// of a shown text with the bracket parsers, which take the first bracket a clerk may have typed.
TEST(ListLineKey, EveryWindowActingOnALineReadsItsKeyNotItsText) {
  namespace fs = std::filesystem;
  const std::set<std::string> ablakok = {
      "core/dialogs/TListaForm.cpp",  // the base of TDRform, TJVform, TTKform, TTKBform, TTFform,
                                      // TMunkaSZform, THaviMSZform, TTKbeallForm and their sheets
      "maintenance/closing/TBJlistaForm.cpp", "maintenance/garnishmentlistform/TTKBAform.cpp",
      "maintenance/garnishmentlistform/TTKDBform.cpp", "masterdata/bankaccounts/TDolgBankForm.cpp",
      "masterdata/datasheets/TAdatbeForm.cpp", "masterdata/datasheets/TTablaDefForm.cpp",
      "masterdata/employees/TDRform.cpp", "masterdata/funds/PenztarAblakok.cpp",
      "masterdata/garnishments/TTKBform.cpp", "masterdata/garnishments/TTKform.cpp",
      "masterdata/jobentries/TJVMform.cpp", "masterdata/otheremployers/TTFform.cpp",
"masterdata/relationships/TJVform.cpp",
      "masterdata/relationships/TJVvalForm.cpp", "masterdata/wageitems/TJRform.cpp",
      "masterdata/worknumbers/THaviMSZform.cpp", "masterdata/worknumbers/TMunkaSZform.cpp",
      "payout/posting/TTKbeallForm.cpp", "payout/weekly/THBform.cpp", "payout/weekly/THBlForm.cpp",
      "payroll/check/THibaEllForm.cpp", "payroll/results/THJRform.cpp", "payroll/run/TBSZform.cpp",
      "taxexport/m1508/Export1508.cpp", "taxexport/notices/BejelentoLapok.cpp",
  };
  const std::regex kulcsOlvasas(R"(LineRecordNumber|LineJobEntryNumber|KijeloltRekordszam|KijeloltUjrakeres|KijeloltTorlese|RecordNumber\(\))");
  const std::regex szovegbol(R"(\b(SzogletesSzam|KapcsosSzam)\()");
  std::set<std::string> talalt, szovegbolOlvaso;
  const fs::path gyoker(SALVIX_SOURCE_DIR);
  for (const char* mappa : {"core", "masterdata", "payroll", "payout", "taxexport", "certificates", "statistics",
                            "maintenance", "app"}) {
    for (const auto& f : fs::recursive_directory_iterator(gyoker / mappa)) {
      if (f.path().extension() != ".cpp") continue;
      const std::string nev = fs::relative(f.path(), gyoker).generic_string();
      if (nev == "core/dialogs/SearchList.cpp" || nev == "core/text/QFuggvenyekUnit.cpp") continue;
      std::ifstream be(f.path());
      const std::string forras((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
      if (std::regex_search(forras, kulcsOlvasas)) talalt.insert(nev);
      if (std::regex_search(forras, szovegbol)) szovegbolOlvaso.insert(nev);
    }
  }
  EXPECT_EQ(talalt, ablakok) << "a window acting on a list line joined or left: list it here and test its act";
  EXPECT_TRUE(szovegbolOlvaso.empty()) << testing::PrintToString(szovegbolOlvaso);
}
