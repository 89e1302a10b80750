#include "ui/qt/NyomtatasRajz.h"

#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cmath>

#include "core/NyomtElonezet.h"
#include "platform/Encoding.h"
#include "platform/Os.h"

namespace nyomtqt {

const char* const kNyomtatasCim = "Salvix - nyomtatási eredmény";

namespace {

QString Q(const std::string& cp1250) { return QString::fromStdU16String(platform::Cp1250ToUtf16(cp1250)); }

// Lines of one box-drawing cell between its edge midpoints and its centre.
void DobozCella(QPainter& p, char kod, int x, int y, int w, int h) {
  const int cx = x + w / 2, cy = y + h / 2;
  auto vonal = [&](int x1, int y1, int x2, int y2) { p.drawLine(x1, y1, x2, y2); };
  switch (kod) {
    case 20: vonal(cx, y, cx, y + h); break;
    case 21: vonal(cx, y, cx, y + h); vonal(x, cy, cx, cy); break;
    case 22: vonal(x, cy, cx, cy); vonal(cx, cy, cx, y + h); break;
    case 23: vonal(cx, y, cx, cy); vonal(cx, cy, x + w, cy); break;
    case 24: vonal(cx, y, cx, cy); vonal(x, cy, x + w, cy); break;
    case 25: vonal(cx, cy, cx, y + h); vonal(x, cy, x + w, cy); break;
    case 26: vonal(cx, y, cx, y + h); vonal(cx, cy, x + w, cy); break;
    case 27: vonal(x, cy, x + w, cy); break;
    case 28: vonal(cx, y, cx, y + h); vonal(x, cy, x + w, cy); break;
    case 29: vonal(x, cy, cx, cy); vonal(cx, cy, cx, y); break;
    case 30: vonal(cx, y + h, cx, cy); vonal(cx, cy, x + w, cy); break;
  }
}

}  // namespace

QFont NyomtatasiBetu(int pontMeret, bool felkover) {
  QFont f;
  f.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPointSize(pontMeret > 0 ? pontMeret : 1);
  f.setBold(felkover);
  return f;
}

void OldalFestes(QPainter& p, const nyomt::Oldal& oldal, QPoint origo, double zoom, int cellaPlusz) {
  int x = origo.x(), y = origo.y();
  p.setPen(QPen(Qt::black, 0));
  for (const nyomt::Elem& e : oldal.elemek) {
    const QFont f = NyomtatasiBetu(NagyitottMeret(e.meret, zoom), e.felkover);
    const QFontMetrics fm(f, p.device());
    const int w = fm.horizontalAdvance(QLatin1Char('W'));
    const int h = fm.height();
    switch (e.fajta) {
      case nyomt::ElemFajta::KocsiVissza:
        x = origo.x();
        break;
      case nyomt::ElemFajta::UjSor:
        x = origo.x();
        y += h + 4;
        break;
      case nyomt::ElemFajta::Doboz:
        for (char c : e.szoveg) {
          DobozCella(p, c, x, y, w, h + cellaPlusz);
          x += w;
        }
        break;
      case nyomt::ElemFajta::Szoveg: {
        // Character by character on whole pixels, so that text and box cells keep one grid.
        p.setFont(f);
        for (QChar c : Q(e.szoveg)) {
          p.drawText(x, y + fm.ascent(), QString(c));
          x += fm.horizontalAdvance(c);
        }
        break;
      }
    }
  }
}

QSize KepMeret(double zoom, int normalPont, bool fekvo) {
  const QFontMetrics fm(NyomtatasiBetu(NagyitottMeret(normalPont, zoom), false));
  const double w = fm.horizontalAdvance(QLatin1Char('W')), h = fm.height();
  double szel = 90 * w, mag = 72 * h + 288;
  if (fekvo) {
    szel = std::nearbyint(128.7 * w);
    mag = std::nearbyint((72 * h + 288) / 1.43);
  }
  return {static_cast<int>(std::nearbyint(szel * zoom / 100)), static_cast<int>(std::nearbyint(mag * zoom / 100))};
}

QImage OldalKep(const std::vector<nyomt::Oldal>& oldalak, int oldal, double zoom, int normalPont, bool fekvo) {
  QImage kep(KepMeret(zoom, normalPont, fekvo), QImage::Format_RGB32);
  kep.fill(Qt::white);
  const size_t i = static_cast<size_t>(oldal < 1 ? 1 : oldal) - 1;
  if (i < oldalak.size()) {
    QPainter p(&kep);
    OldalFestes(p, oldalak[i], QPoint(8, 8), zoom, 4);
  }
  return kep;
}

bool Kikuldes(QPrinter& printer, const std::vector<nyomt::Oldal>& oldalak, const Kimenet& k) {
  printer.setPageOrientation(k.fekvo ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(Q(kNyomtatasCim));
  QPainter p;
  if (!p.begin(&printer)) return false;
  // The margins count in whole device pixels per millimetre of the printable area.
  const int dpi = printer.resolution();
  const QRect terulet = printer.pageLayout().paintRectPixels(dpi);
  const int mmSzel = static_cast<int>(std::nearbyint(terulet.width() * 25.4 / dpi));
  const int mmMag = static_cast<int>(std::nearbyint(terulet.height() * 25.4 / dpi));
  const QPoint origo(mmSzel > 0 ? terulet.width() / mmSzel * k.balMargo : 0,
                     mmMag > 0 ? terulet.height() / mmMag * k.fentMargo : 0);
  bool jo = true;
  if (k.egyOldal) {
    const size_t i = static_cast<size_t>(k.oldal < 1 ? 1 : k.oldal) - 1;
    if (i < oldalak.size()) OldalFestes(p, oldalak[i], origo, 100, 0);
  } else {
    for (size_t i = 0; i < oldalak.size() && jo; ++i) {
      if (i > 0) jo = printer.newPage();
      if (jo) OldalFestes(p, oldalak[i], origo, 100, 0);
    }
  }
  return p.end() && jo;
}

bool PdfKimenet(const std::string& utvonal, const std::vector<nyomt::Oldal>& oldalak, const Kimenet& k) {
  const QString cel = QString::fromUtf8(platform::os::ToSystemPath(utvonal));
  // The PDF engine reports a file it cannot write only on the console: check it here first.
  {
    QFile f(cel);
    if (!f.open(QIODevice::WriteOnly)) return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(cel);
  return Kikuldes(printer, oldalak, k);
}

}  // namespace nyomtqt
