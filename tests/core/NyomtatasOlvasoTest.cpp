#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "core/print/NyomtatasOlvaso.h"
#include "kit/PrintText.h"
#include "kit/TestEnv.h"

namespace {

using nyomt::ElemFajta;

TEST(NyomtatasOlvaso, PageBreaks) {
  struct Case {
    const char* name;
    std::string bajtok;
    size_t oldalak;
  };
  const Case cases[] = {
      {"empty file", "", 1},
      {"no page break", "a\r\nb\r\n", 1},
      {"trailing page break opens no page", "a\r\n\x07\x0C", 1},
      {"two pages, the last one closed too", "a\r\n\x0C" "b\r\n\x0C", 2},
      {"two pages, the last one open", "a\r\n\x0C" "b\r\n", 2},
      {"an empty page between two breaks", "a\x0C\x0C" "b", 3},
      {"a break and then only a line end", "a\x0C\r\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(nyomt::Olvasas(c.bajtok, {}).size(), c.oldalak);
  }
}

TEST(NyomtatasOlvaso, StylesAndSizes) {
  struct Case {
    const char* name;
    std::string bajtok;
    std::string szoveg;
  };
  const Case cases[] = {
      {"bold", "X\x01Y\x02Z", "X<b>Y</b>Z"},
      {"medium, large, back", "\x06" "a\x08" "b\x09" "c\x07" "d", "<9pt>a<22pt>b<11pt>cd"},
      {"small print returns to the size it replaced", "\x06" "a\x03" "b\x04" "c", "<9pt>a<7pt>b<9pt>c"},
      {"leaving small print never entered gives 11 points", "\x08" "a\x04" "b", "<22pt>a<11pt>b"},
      {"meaningless control bytes are ignored", std::string("a\x05\x0B\x1F\x00" "b", 6), "ab"},
      {"box cells", "\x1E\x1B\x1B\x19\x1B\x16\r\n\x14" "ab\x14\r\n\x17\x1B\x18\x1D",
       "+--+-+\n|ab|\n+-++"},
      {"state carries across a page break", "\x01\x06" "a\x0C" "b", "<b><9pt>a</b>\n<FF>\n<b>b</b>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(kit::PrintText(c.bajtok), c.szoveg);
  }
}

// A control byte or backslash ends a run of text wherever it falls among the run's bytes, accented
// letters (bytes above 127) being text.
TEST(NyomtatasOlvaso, ARunEndsAtItsFirstControlByteAtAnyOffset) {
  for (size_t k = 0; k <= 40; ++k) {
    SCOPED_TRACE(k);
    const std::string eleje = std::string(k, 'x') + "\xE1";
    EXPECT_EQ(kit::PrintText(eleje + "\x01" "yy\xE1\xDC"), eleje + "<b>yy\xE1\xDC</b>");
    EXPECT_EQ(kit::PrintText(eleje + "\\" "yy\xE1\xDC"), eleje + "\\yy\xE1\xDC");
    EXPECT_EQ(kit::PrintText(eleje + "\\\\FONTSIZE=9\\" "yy"), eleje + "<9pt>yy");
    EXPECT_EQ(kit::PrintText(eleje + "\x1F" "yy" + std::string(9, 'z')), eleje + "yy" + std::string(9, 'z'));
  }
}

TEST(NyomtatasOlvaso, SmallPrintOffIgnoresTheLayoutsNormalSize) {
  nyomt::Meretek m{14, 10, 8, 24};
  auto oldalak = nyomt::Olvasas("a\x04" "b\x03" "c\x04" "d", m);
  ASSERT_EQ(oldalak[0].elemek.size(), 4u);
  EXPECT_EQ(oldalak[0].elemek[0].meret, 14);
  EXPECT_EQ(oldalak[0].elemek[1].meret, 11);
  EXPECT_EQ(oldalak[0].elemek[2].meret, 8);
  EXPECT_EQ(oldalak[0].elemek[3].meret, 11);
}

TEST(NyomtatasOlvaso, FontSizeEscapeAndBackslashes) {
  struct Case {
    const char* name;
    std::string bajtok;
    std::string szoveg;
  };
  const Case cases[] = {
      {"size escape prints nothing", "\\\\FONTSIZE=08\\ Név", "<8pt> Név"},
      {"single backslash is a character", "C:\\work", "C:\\work"},
      {"other escapes print as they stand", "\\\\ABC\\", "\\\\ABC\\"},
      {"a size that is not a number keeps the current size", "\x06\\\\FONTSIZE=xx\\a", "<9pt>a"},
      {"a size of zero keeps the current size", "\\\\FONTSIZE=00\\a", "a"},
      {"the escape may stand inside a line", "ab\\\\FONTSIZE=13\\cd\r\nef", "ab<13pt>cd\nef"},
      {"an unclosed escape prints as it stands", "a\\\\FONTSIZE=12 b\r\nc", "a\\\\FONTSIZE=12 b\nc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(kit::PrintText(c.bajtok), c.szoveg);
  }
}

TEST(NyomtatasOlvaso, LineEndsCarryTheSizeTheyMoveDownBy) {
  auto oldal = nyomt::Olvasas("\x08" "A\r\n\x07" "b\r\n", {})[0];
  ASSERT_EQ(oldal.elemek.size(), 6u);
  EXPECT_EQ(oldal.elemek[1].fajta, ElemFajta::KocsiVissza);
  EXPECT_EQ(oldal.elemek[2].fajta, ElemFajta::UjSor);
  EXPECT_EQ(oldal.elemek[2].meret, 22);
  EXPECT_EQ(oldal.elemek[5].meret, 11);
}

class NyomtatasOlvasoFajl : public kit::TestEnv {};

TEST_F(NyomtatasOlvasoFajl, MissingPrintFileIsCreatedEmptyAndIsOnePage) {
  auto oldalak = nyomt::FajlOlvasas(NyomtatFajlNev(), {});
  ASSERT_EQ(oldalak.size(), 1u);
  EXPECT_TRUE(oldalak[0].elemek.empty());
  EXPECT_TRUE(kit::Exists(NyomtatFajlNev()));
}

}  // namespace

namespace {

// The page index and the page read alone give what the reader of the whole file gives, font
// state carried over the page breaks included.
TEST(NyomtatasOlvaso, PageReadAloneEqualsThePageReadWithTheOthers) {
  const std::string cases[] = {
      "",
      "a\r\n\x07\x0C",
      "\x01\x06" "a\x0C" "b\x03" "c\x0C\x0C" "d\x04" "e",
      "\\\\FONTSIZE=14\\x\x0C" "y\\\\FONTSIZE=1\x0C" "2\\z\x0C" "w",   // a page break inside an escape
      "\x08\x1E\x1B\x0C\x14" "q\x09\x0C",
  };
  const nyomt::Meretek m{12, 10, 8, 20};
  for (const std::string& bajtok : cases) {
    SCOPED_TRACE(kit::PrintText(bajtok));
    const auto egesz = nyomt::Olvasas(bajtok, m);
    const auto index = nyomt::OldalIndex(bajtok, m);
    ASSERT_EQ(index.size(), egesz.size());
    for (size_t i = 0; i < index.size(); ++i) {
      const nyomt::Oldal lap = nyomt::OldalOlvasas(bajtok, index[i], m);
      ASSERT_EQ(lap.elemek.size(), egesz[i].elemek.size()) << "page " << i + 1;
      for (size_t j = 0; j < lap.elemek.size(); ++j) {
        EXPECT_EQ(lap.elemek[j].fajta, egesz[i].elemek[j].fajta);
        EXPECT_EQ(lap.elemek[j].szoveg, egesz[i].elemek[j].szoveg);
        EXPECT_EQ(lap.elemek[j].felkover, egesz[i].elemek[j].felkover);
        EXPECT_EQ(lap.elemek[j].meret, egesz[i].elemek[j].meret);
      }
    }
  }
}

TEST(NyomtatasOlvaso, LongLineIsOneRun) {
  const std::string sor(10 << 20, 'x');
  const auto oldalak = nyomt::Olvasas(sor + "\r\n" "vege", {});
  ASSERT_EQ(oldalak[0].elemek.size(), 4u);
  EXPECT_EQ(oldalak[0].elemek[0].szoveg.size(), sor.size());
  EXPECT_EQ(oldalak[0].elemek[3].szoveg, "vege");
}

}  // namespace

namespace {

class NyomtatasOlvasoBlokkok : public kit::TestEnv {};

// The index made over the file a few bytes at a time is the index of the whole file, wherever a
// block ends (inside an escape, just before a page break, at a backslash), and each page read
// alone from its own bytes is the page the reader of the whole file gives.
TEST_F(NyomtatasOlvasoBlokkok, IndexInBlocksAndPagesFromTheirOwnBytesEqualTheWholeFile) {
  const std::string cases[] = {
      "",
      "a\r\n\x07\x0C",
      "\x01\x06" "a\x0C" "b\x03" "c\x0C\x0C" "d\x04" "e",
      "\\\\FONTSIZE=14\\x\x0C" "y\\\\FONTSIZE=1\x0C" "2\\z\x0C" "w",   // a page break inside an escape
      "\\\\FONTSIZE=9 never closed\x0C" "next\x0C" "last",              // an escape never closed
      "ab\\\\FONTSIZE=x\\\x0C" "cd\\",                                  // a size that is no number; a backslash last
      "\x08\x1E\x1B\x0C\x14" "q\x09\x0C",
      // Past the file's first reads: a page break as the last byte of the first 64 KiB, then an
      // escape across the end of the second and a page break right after it.
      std::string(65535, 'a') + "\x0C\x03" + std::string(65530, 'b') + "\\\\FONTSIZE=14\\\x0C" "c\x04\x0C" "d",
      "\\\\FONTSIZE=9 " + std::string(200000, 'e') + "\x0C" "f",  // an escape left open over many reads
  };
  const nyomt::Meretek m{12, 10, 8, 20};
  const std::string ut = NyomtatFajlNev();
  for (const std::string& bajtok : cases) {
    SCOPED_TRACE(kit::PrintText(bajtok));
    kit::WriteText(ut, bajtok);
    const auto egesz = nyomt::Olvasas(bajtok, m);
    const auto index = nyomt::OldalIndex(bajtok, m);
    for (size_t blokk : {size_t{1}, size_t{2}, size_t{3}, size_t{5}, size_t{1} << 22}) {
      SCOPED_TRACE("block " + std::to_string(blokk));
      bool lapdobas = true;
      const auto fajlbol = nyomt::FajlOldalIndex(ut, m, lapdobas, {}, blokk);
      EXPECT_EQ(lapdobas, bajtok.find('\x0C') != std::string::npos);
      ASSERT_EQ(fajlbol.size(), index.size());
      for (size_t i = 0; i < index.size(); ++i) {
        EXPECT_EQ(fajlbol[i].pozicio, index[i].pozicio);
        EXPECT_EQ(fajlbol[i].felkover, index[i].felkover);
        EXPECT_EQ(fajlbol[i].meret, index[i].meret);
        EXPECT_EQ(fajlbol[i].emlekezett, index[i].emlekezett);
      }
    }
    for (size_t i = 0; i < index.size(); ++i) {
      const size_t vege = i + 1 < index.size() ? index[i + 1].pozicio : bajtok.size();
      nyomt::OldalKezdet k = index[i];
      k.pozicio = 0;
      const nyomt::Oldal lap = nyomt::OldalOlvasas(bajtok.substr(index[i].pozicio, vege - index[i].pozicio), k, m);
      ASSERT_EQ(lap.elemek.size(), egesz[i].elemek.size()) << "page " << i + 1;
      for (size_t j = 0; j < lap.elemek.size(); ++j) {
        EXPECT_EQ(lap.elemek[j].fajta, egesz[i].elemek[j].fajta);
        EXPECT_EQ(lap.elemek[j].szoveg, egesz[i].elemek[j].szoveg);
        EXPECT_EQ(lap.elemek[j].felkover, egesz[i].elemek[j].felkover);
        EXPECT_EQ(lap.elemek[j].meret, egesz[i].elemek[j].meret);
      }
    }
  }
}

// Pages read one after another from a file larger than a read's block are the pages of the whole
// file: pages inside a block, across blocks and larger than a block, each read into the room of
// the page before, which had other runs.
TEST_F(NyomtatasOlvasoBlokkok, PagesOneByOneFromALargeFileEqualTheWholeFile) {
  std::string bajtok;
  for (int i = 0; i < 300; ++i) {
    const size_t sorok = i % 7 == 0 ? 2500 : static_cast<size_t>(i % 13) * 40;
    for (size_t s = 0; s < sorok; ++s)
      bajtok += (s % 5 == 0 ? "\x01" : "") + std::to_string(i) + std::string(s % 60, 'x') + "\x02\x14 ő\r\n";
    bajtok += i % 11 == 0 ? "\x0C\x0C" : "\x0C";
  }
  bajtok += "vege";
  ASSERT_GT(bajtok.size(), 1u << 20);
  const nyomt::Meretek m;
  const std::string ut = NyomtatFajlNev();
  kit::WriteText(ut, bajtok);
  const auto egesz = nyomt::Olvasas(bajtok, m);
  bool lapdobas = false;
  const auto index = nyomt::FajlOldalIndex(ut, m, lapdobas);
  ASSERT_EQ(index.size(), egesz.size());
  size_t olvasott = 0;
  nyomt::OldalankentOlvasas(ut, index, m, [&](size_t i, const nyomt::Oldal& lap) {
    EXPECT_EQ(i, olvasott++);
    EXPECT_EQ(lap.elemek.size(), egesz[i].elemek.size()) << "page " << i + 1;
    for (size_t j = 0; j < std::min(lap.elemek.size(), egesz[i].elemek.size()); ++j) {
      EXPECT_EQ(lap.elemek[j].fajta, egesz[i].elemek[j].fajta);
      EXPECT_EQ(lap.elemek[j].szoveg, egesz[i].elemek[j].szoveg) << "page " << i + 1 << " run " << j;
      EXPECT_EQ(lap.elemek[j].felkover, egesz[i].elemek[j].felkover);
    }
    return !HasFailure();
  });
  EXPECT_EQ(olvasott, egesz.size());
}

}  // namespace
