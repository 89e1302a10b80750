/*
 * Follows a print file from its text to the PDF printer and to the preview and raw output windows.
 * nyomt::Olvasas turns the text into pages, which are then sent to a printer or painted on a
 * canvas, and the tests read the outcome back as file bytes, font measures or pixels. The window
 * tests make a Qt backend first, write the print file before the window reads it, and clear the
 * windows before that backend goes out of scope.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProgressBar>
#include <QScrollArea>
#include <regex>

#include "core/print/NyomtUnit.h"
#include "core/print/NyomtatasFestes.h"
#include "core/print/NyomtElonezet.h"
#include "core/print/NyomtatasOlvaso.h"
#include "core/print/TDOSnyForm.h"
#include "core/print/TNyomt.h"
#include "core/settings/Telepites.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "platform/Os.h"
#include "ui/qt/NyomtatasRajz.h"
#include "ui/qt/QtBackend.h"
#include "ui/qt/QtCanvas.h"
#include "uiqt/QtApp.h"

namespace {

class NyomtatasRajzTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    QtTestApp();   // fonts and painting need the application object
    kit::TestEnv::SetUp();
  }
  // Prints `nyomtatas` into a PDF file; false when the printer refused.
  bool Pdf(const std::string& cel, const std::string& nyomtatas, const nyomt::Kimenet& k = {}) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromUtf8(platform::os::ToSystemPath(cel)));
    uiqt::QtPrinter nyomtato(printer);
    // The default k sends the whole printout; one with egyOldal set limits it to a single page.
    // The result of Kikuldes is passed on, so a printer that cannot write shows up as false.
    return nyomt::Kikuldes(nyomtato, nyomt::Olvasas(nyomtatas, {}), k);
  }
};

// Counts the page objects in the raw bytes of the PDF. The pattern wants a character other than
// "s" after "/Page", so the "/Pages" node that holds the page tree is not counted as a page.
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
  // A break makes a new page only when text follows it: the second case has two breaks and still
  // gives 2 pages, with no blank one at the end.
  const Case cases[] = {
      {"two pages", "Első oldal\r\n\x07\x0C" "Második oldal\r\n", 2},
      {"trailing page break", "Első oldal\r\n\x07\x0C" "Második oldal\r\n\x07\x0C", 2},
      {"no page break", "Egyetlen\r\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string cel = P + "/ki.pdf";
    ASSERT_TRUE(Pdf(cel, c.nyomtatas));
    EXPECT_EQ(PdfOldalak(cel), c.oldalak);
    EXPECT_NE(kit::ReadText(cel).find("/FontName"), std::string::npos) << "the text is on the pages";
  }
  nyomt::Kimenet egy;
  egy.egyOldal = true;
  egy.oldal = 2;
  ASSERT_TRUE(Pdf(P + "/egy.pdf", cases[0].nyomtatas, egy));
  EXPECT_EQ(PdfOldalak(P + "/egy.pdf"), 1);
}

// A PDF file of the print file is written by the lean writer, whose canvas must measure every
// style as the painter does on the printer: a cell one pixel off moves every column and page break.
TEST_F(NyomtatasRajzTest, PdfWriterCanvasHasThePaintersGrid) {
  for (const bool fekvo : {false, true}) {
    QPrinter festett(QPrinter::HighResolution), irt(QPrinter::HighResolution);
    for (QPrinter* p : {&festett, &irt}) {
      p->setOutputFormat(QPrinter::PdfFormat);
      p->setOutputFileName(QString::fromUtf8(platform::os::ToSystemPath(P + (p == &irt ? "/irt.pdf" : "/festett.pdf"))));
    }
    uiqt::QtPrinter festo(festett), iro(irt);
    ui::Canvas* a = festo.BeginJob("a", fekvo);
    ui::Canvas* b = iro.BeginFixedPitchJob("b", fekvo);
    ASSERT_TRUE(a && b);
    // The cast gives null for a canvas that is not a QtCanvas, so being equal to b would mean that
    // the painter was handed out. Without this check the comparison below could measure the
    // painter against itself.
    ASSERT_NE(dynamic_cast<uiqt::QtCanvas*>(b), b) << "the lean writer, not the painter";
    EXPECT_EQ(a->Width(), b->Width());
    EXPECT_EQ(a->Height(), b->Height());
    for (int pont = 4; pont <= 30; ++pont)
      for (const bool felkover : {false, true}) {
        SCOPED_TRACE(std::to_string(pont) + (felkover ? " bold" : ""));
        a->SetFont(nyomt::NyomtatasiBetu(pont, felkover));
        b->SetFont(nyomt::NyomtatasiBetu(pont, felkover));
        EXPECT_EQ(a->TextWidth("W"), b->TextWidth("W"));
        EXPECT_EQ(a->TextHeight("W"), b->TextHeight("W"));
        // The word has 10 letters in 12 UTF-8 bytes, so a canvas that counted bytes would come out
        // wider than one that counts letters.
        EXPECT_EQ(a->TextWidth("Bérjegyzék"), b->TextWidth("Bérjegyzék"));
      }
    // Both jobs are ended before the file is read, as a PDF is complete only once its job is
    // closed.
    EXPECT_TRUE(festo.EndJob());
    EXPECT_TRUE(iro.EndJob());
    EXPECT_NE(kit::ReadText(P + "/irt.pdf").find("/Creator (Salvix)"), std::string::npos);
  }
}

TEST_F(NyomtatasRajzTest, PdfThatCannotBeWrittenIsAFailedJob) {
  // The target lies in a folder the test does not make, and the failure must come back as a plain
  // false.
  EXPECT_FALSE(Pdf(P + "/nincs/ki.pdf", "a"));
}

// Dark pixels of one column of the picture between two rows.
int Sotet(const QImage& kep, int x, int y1, int y2) {
  // Each dark pixel adds one and row y2 is left out, so an unbroken line gives exactly y2 - y1.
  // The column and the rows must lie within the picture, since pixel() is asked without a check.
  int n = 0;
  for (int y = y1; y < y2; ++y) n += qGray(kep.pixel(x, y)) < 128;
  return n;
}

TEST_F(NyomtatasRajzTest, PaintedBoxCellsJoinAndTextKeepsTheCellGrid) {
  // A run of text is drawn at once: at every zoom it must still advance by whole cells.
  for (const double zoom : {100.0, 130.0, 150.0, 200.0}) {
    SCOPED_TRACE(zoom);
    QImage kep(1200, 300, QImage::Format_RGB32);
    kep.fill(Qt::white);
    QPainter p(&kep);
    uiqt::QtCanvas vaszon(p, kep.width(), kep.height());
    const std::string sor(40, 'a');
    // Three lines hold one box cell each, and the fourth holds forty letters and then a box cell.
    // The last argument is the gap between lines, which the row height below adds to the font's
    // height.
    nyomt::OldalFestes(vaszon, nyomt::Olvasas("\x14\r\n\x14\r\n\x14\r\n" + sor + "\x14", {})[0], 8, 8, zoom, 4);
    p.end();
    // The metrics are taken for the picture itself and from the same font at the same zoom, so w
    // and the line height are those the painting should have used.
    const QFontMetrics fm(uiqt::MakeFont(nyomt::NyomtatasiBetu(NagyitottMeret(11, zoom), false), QFont()), &kep);
    const int w = fm.horizontalAdvance(QLatin1Char('W'));
    const int harom = 3 * (fm.height() + 4);
    // The column runs through the middle of the first cell. With a font 20 pixels high, three
    // lines take 3 * (20 + 4) = 72 rows and all 72 must be dark, the gaps between the lines
    // included.
    EXPECT_EQ(Sotet(kep, 8 + w / 2, 8, 8 + harom), harom) << "one unbroken vertical line";
    // The box cell after forty characters stands in the forty-first column.
    const int sor4 = 8 + harom;
    // Forty cells come before the box, so with w = 10 its middle is at 8 + 400 + 5 = 413. A drift
    // of half a pixel per letter would move it by 20 pixels, two whole cells, and the line would
    // be missed.
    EXPECT_GT(Sotet(kep, 8 + 40 * w + w / 2, sor4, sor4 + fm.height()), fm.height() / 2);
  }
}

TEST_F(NyomtatasRajzTest, PreviewWindowPaintsThePageOnTheDesktop) {
  uiqt::QtBackend qt;
  ui::SetMessageBackend(nullptr);
  MakeCompany();
  // The literal is split after \x01 because B is a hex digit: joined, the escape would swallow the
  // first letter of the word.
  kit::WriteText(NyomtatFajlNev(), "\x01" "Bérjegyzék\x02\r\n\x1E\x1B\x1B\x1B\x16\r\n\x14" "Név\x14\r\n"
                                     "\x17\x1B\x1B\x1B\x1D\r\n\x07\x0C" "Második oldal\r\n");
  auto& f = ui::Ablak<TNyomt>();
  f.FormActivate();
  QDialog* dlg = qt.Dialog(f);
  dlg->resize(900, 600);
  // Pending layout work after the resize is done here, so that the grab shows the window at its
  // new size.
  QApplication::processEvents();
  const QImage kep = dlg->grab().toImage();
  kep.save(QDir::current().absoluteFilePath("uiqt_nyomt.png"));   // for a person to look at
  int sotet = 0;
  // Only the top left ninth of the window is scanned, a third of its height by a third of its
  // width.
  for (int y = 0; y < kep.height() / 3; ++y)
    for (int x = 0; x < kep.width() / 3; ++x) sotet += qGray(kep.pixel(x, y)) < 100;
  EXPECT_GT(sotet, 50) << "the page's text and lines are painted";
  ui::AblakokTorlese();
}

// Zooming back down shrinks the scrolled page again; the progress bar shows no "0%" once the
// page is there.
TEST_F(NyomtatasRajzTest, ZoomingDownShrinksThePageAndTheIdleBarShowsNoPercent) {
  uiqt::QtBackend qt;
  ui::SetMessageBackend(nullptr);
  MakeCompany();
  kit::WriteText(NyomtatFajlNev(), "Egy sor\r\n");
  auto& f = ui::Ablak<TNyomt>();
  f.FormActivate();
  QDialog* dlg = qt.Dialog(f);
  dlg->resize(900, 600);
  f.Show();
  QApplication::processEvents();
  auto* scroll = qobject_cast<QScrollArea*>(qt.Widget(f.NyomtLista));
  ASSERT_NE(scroll, nullptr);
  // The size at opening is the measure for 100 percent: after 200 the page must come back to
  // exactly this.
  const QSize kicsi = scroll->widget()->size();
  f.Eszazalek.Text = "200";
  // Setting the text does not stand for leaving the field, so the handler that applies the zoom is
  // called by hand. The events are then processed before the new size is read.
  f.EszazalekExit();
  QApplication::processEvents();
  EXPECT_GT(scroll->widget()->width(), kicsi.width());
  f.Eszazalek.Text = "100";
  f.EszazalekExit();
  QApplication::processEvents();
  EXPECT_EQ(scroll->widget()->size(), kicsi);
  auto* csik = qobject_cast<QProgressBar*>(qt.Widget(f.ProgressBar1));
  ASSERT_NE(csik, nullptr);
  EXPECT_FALSE(csik->isTextVisible());
  // Qt draws a moving busy bar when minimum and maximum are both 0, so an idle bar needs a real
  // range.
  EXPECT_GT(csik->maximum(), csik->minimum()) << "no busy indicator";
  f.Close();
  ui::AblakokTorlese();
}

// The raw output's bar on the desktop moves with the lines sent and shows its percentage only
// once there is progress.
TEST_F(NyomtatasRajzTest, RawOutputBarMovesOnTheDesktop) {
  uiqt::QtBackend qt;
  ui::SetMessageBackend(nullptr);
  // What the desktop's bar shows each time the window asks for the screen.
  std::vector<std::pair<int, bool>> allasok;
  kit::RepaintWatcher figyelo(qt, [&](ui::Form& f) {
    if (auto* d = dynamic_cast<TDOSnyForm*>(&f))
      if (auto* csik = qobject_cast<QProgressBar*>(qt.Widget(d->ProgressBar1)))
        allasok.emplace_back(csik->value() - csik->minimum(), csik->isTextVisible());
  });
  // The watcher takes the backend's place before the window is shown, so that the bar's state
  // before the first line is recorded too.
  ui::SetFormBackend(&figyelo);
  MakeCompany();
  // The port is an ordinary file here, which lets the test read back what was sent. The settings
  // are loaded after this line is written, or the window would not know of it.
  kit::WriteText(P + "/telepites.txt", "lpt1=" + P + "/port\r\n");
  TelepitesiBeallitasokBetoltese();
  kit::WriteText(P + "/port", "");
  kit::WriteText(NyomtatFajlNev(), "egy\r\nketto\r\nharom\r\nnegy\r\n");
  auto& d = ui::Ablak<TDOSnyForm>();
  d.Show();
  d.NyomtatGombClick();
  // The watcher is a local object, so the backend is set back to qt before the watcher goes and
  // before the windows are cleared.
  ui::SetFormBackend(&qt);
  ui::AblakokTorlese();
  // This stops the test on too few readings, as front() on an empty list is undefined.
  ASSERT_GE(allasok.size(), 4u);
  EXPECT_EQ(allasok.front(), std::make_pair(0, false));
  std::vector<int> lepesek;
  // Repeated readings count once, so 0, 1, 1, 2, 3, 4 gives the steps 1, 2, 3, 4. From the second
  // reading on, the percentage must be visible.
  for (size_t i = 1; i < allasok.size(); ++i) {
    if (allasok[i].first != allasok[i - 1].first) lepesek.push_back(allasok[i].first);
    EXPECT_TRUE(allasok[i].second);
  }
  EXPECT_EQ(lepesek, (std::vector<int>{1, 2, 3, 4})) << "a step for every line sent";
  EXPECT_EQ(kit::ReadText(P + "/port"), "egy\r\nketto\r\nharom\r\nnegy\r\n");
}

}  // namespace
