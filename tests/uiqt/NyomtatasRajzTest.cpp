#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <regex>

#include "core/NyomtatasOlvaso.h"
#include "kit/TestEnv.h"
#include "uiqt/QtApp.h"
#include "ui/qt/NyomtatasRajz.h"

namespace {

// Qt needs its application object before fonts and painting.
QGuiApplication& App() { return QtTestApp(); }

class NyomtatasRajzTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    App();
    kit::TestEnv::SetUp();
  }
};

int PdfOldalak(const std::string& path) {
  const std::string pdf = kit::ReadText(path);
  static const std::regex oldal(R"(/Type\s*/Page[^s])");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), oldal), std::sregex_iterator()));
}

TEST_F(NyomtatasRajzTest, PdfHasOnePageForEveryPageOfThePrintout) {
  struct Case {
    const char* name;
    std::string nyomtatas;
    int oldalak;
  };
  const Case cases[] = {
      {"two pages", "Első oldal\r\n\x07\x0C" "Második oldal\r\n", 2},
      {"trailing page break", "Első oldal\r\n\x07\x0C" "Második oldal\r\n\x07\x0C", 2},
      {"no page break", "Egyetlen\r\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string cel = P + "/ki.pdf";
    ASSERT_TRUE(nyomtqt::PdfKimenet(cel, nyomt::Olvasas(c.nyomtatas, {}), {}));
    EXPECT_EQ(PdfOldalak(cel), c.oldalak);
    EXPECT_NE(kit::ReadText(cel).find("/FontName"), std::string::npos) << "the text is on the pages";
  }
  nyomtqt::Kimenet egy;
  egy.egyOldal = true;
  egy.oldal = 2;
  ASSERT_TRUE(nyomtqt::PdfKimenet(P + "/egy.pdf", nyomt::Olvasas(cases[0].nyomtatas, {}), egy));
  EXPECT_EQ(PdfOldalak(P + "/egy.pdf"), 1);
}

TEST_F(NyomtatasRajzTest, PdfThatCannotBeWrittenIsReported) {
  EXPECT_FALSE(nyomtqt::PdfKimenet(P + "/nincs/ki.pdf", nyomt::Olvasas("a", {}), {}));
}

// Dark pixels of one column of the picture between two rows.
int Sotet(const QImage& kep, int x, int y1, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y) n += qGray(kep.pixel(x, y)) < 128;
  return n;
}

TEST_F(NyomtatasRajzTest, BoxCellsOfConsecutiveLinesJoinInThePreview) {
  const auto oldalak = nyomt::Olvasas("\x14\r\n\x14\r\n\x14\r\n", {});
  const QImage kep = nyomtqt::OldalKep(oldalak, 1, 100, 11, false);
  const QFontMetrics fm(nyomtqt::NyomtatasiBetu(11, false), &kep);
  const int cx = 8 + fm.horizontalAdvance(QLatin1Char('W')) / 2;
  const int harom = 3 * (fm.height() + 4);
  EXPECT_EQ(Sotet(kep, cx, 8, 8 + harom), harom) << "one unbroken vertical line";
  EXPECT_EQ(Sotet(kep, cx, 8 + harom + 1, kep.height()), 0);
}

TEST_F(NyomtatasRajzTest, PreviewPictureSizeFollowsZoomAndOrientation) {
  const QSize alap = nyomtqt::KepMeret(100, 11, false);
  const QSize nagy = nyomtqt::KepMeret(200, 11, false);
  const QSize fekvo = nyomtqt::KepMeret(100, 11, true);
  EXPECT_GT(nagy.width(), 3 * alap.width() + alap.width() / 2);  // both the font and the factor grow
  EXPECT_GT(fekvo.width(), alap.width());
  EXPECT_LT(fekvo.height(), alap.height());
  // A page beyond the last renders empty.
  const QImage ures = nyomtqt::OldalKep(nyomt::Olvasas("abc", {}), 2, 100, 11, false);
  EXPECT_EQ(Sotet(ures, 10, 0, ures.height()), 0);
}

}  // namespace
