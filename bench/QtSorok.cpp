// The printer output's row: the only one that needs the Qt application.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "bench/Sorok.h"
#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/NyomtatasFestes.h"
#include "ui/qt/NyomtatasRajz.h"
#include "ui/qt/QtBackend.h"
#include "ui/qt/QtCanvas.h"

namespace fs = std::filesystem;

namespace bench {

void QtAlkalmazas() {
  static int argc = 1;
  static char nev[] = "salvix_bench";
  static char* argv[] = {nev, nullptr};
  // Never destroyed: Qt torn down among the exit handlers is not worth the trouble here.
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

namespace {

void PdfNyomtato(QPrinter& p, const std::string& ut) {
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(QString::fromStdString(ut));
}

// The same runs drawn with Qt by hand: one font object per style, one call per run.
void KozvetlenRajz(const std::vector<nyomt::Oldal>& oldalak, const std::string& ut) {
  QPrinter printer(QPrinter::HighResolution);
  PdfNyomtato(printer, ut);
  QPainter p;
  if (!p.begin(&printer)) throw std::runtime_error("QPainter");
  std::map<std::pair<int, bool>, std::pair<QFont, QFontMetrics>> betuk;
  bool elso = true;
  for (const auto& o : oldalak) {
    if (!elso) printer.newPage();
    elso = false;
    int x = 0, y = 0;
    for (const auto& e : o.elemek) {
      auto kulcs = std::make_pair(e.meret, e.felkover);
      auto it = betuk.find(kulcs);
      if (it == betuk.end()) {
        QFont f = uiqt::MakeFont(nyomt::NyomtatasiBetu(e.meret, e.felkover), QFont());
        f.setPointSize(e.meret);
        it = betuk.emplace(kulcs, std::make_pair(f, QFontMetrics(f, &printer))).first;
      }
      const QFontMetrics& m = it->second.second;
      switch (e.fajta) {
        case nyomt::ElemFajta::KocsiVissza:
          x = 0;
          break;
        case nyomt::ElemFajta::UjSor:
          x = 0;
          y += m.height() + 4;
          break;
        default: {
          p.setFont(it->second.first);
          const QString s = uiqt::ToQt(e.szoveg);
          p.drawText(x, y + m.ascent(), s);
          x += m.horizontalAdvance(s);
        }
      }
    }
  }
  p.end();
}

}  // namespace

Sor PdfNyomtatas(const std::string& mappa, long long oldalak) {
  QtAlkalmazas();
  Sor s;
  s.muvelet = "print file to PDF";
  s.n = oldalak;
  s.referencia = "the same runs drawn with Qt";
  auto minden = nyomt::FajlOlvasas(NyomtatFajlNev(), nyomt::MeretekBeallitasbol(NYCONFrek));
  if (static_cast<long long>(minden.size()) > oldalak) minden.resize(static_cast<size_t>(oldalak));
  const std::string sajat = mappa + "/nyomtatas.pdf", ref = mappa + "/kozvetlen.pdf";
  Meres(
      s,
      [&] {
        QPrinter printer(QPrinter::HighResolution);
        PdfNyomtato(printer, sajat);
        uiqt::QtPrinter nyomtato(printer);
        if (!nyomt::Kikuldes(nyomtato, minden, nyomt::Kimenet{})) throw std::runtime_error("printer output failed");
      },
      [&] { KozvetlenRajz(minden, ref); });
  char t[96];
  std::snprintf(t, sizeof t, "PDF %.1f MB vs %.1f MB", static_cast<double>(fs::file_size(sajat)) / 1e6,
                static_cast<double>(fs::file_size(ref)) / 1e6);
  s.megjegyzes = t;
  fs::remove(sajat);
  fs::remove(ref);
  return s;
}

}  // namespace bench
