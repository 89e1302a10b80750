// The printer output's row: the only one that needs the Qt application.
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <QApplication>
#include <QPrinter>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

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

// The floor of the same pages as PDF: a minimal writer of fixed-pitch text, each page's runs in
// one deflated content stream, one standard font, the whole file written in one call. It draws
// no boxes and embeds no font, so it is cheaper than any real output of the pages.
void MinimalisPdf(const std::vector<nyomt::Oldal>& oldalak, const std::string& ut) {
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> helyek;  // each object's offset, object 1 first
  auto objektum = [&](const std::string& torzs) {
    helyek.push_back(pdf.size());
    pdf += std::to_string(helyek.size()) + " 0 obj\n" + torzs + "\nendobj\n";
  };
  // 1: catalog, 2: page tree, 3: font; then a content stream and a page per page.
  const size_t n = oldalak.size();
  std::string kids;
  for (size_t i = 0; i < n; ++i) kids += std::to_string(5 + 2 * i) + " 0 R ";
  objektum("<< /Type /Catalog /Pages 2 0 R >>");
  objektum("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(n) + " >>");
  objektum("<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>");
  std::string tartalom;
  std::vector<unsigned char> tomor;
  for (const auto& o : oldalak) {
    tartalom.clear();
    int y = 800, meret = 11;
    double x = 0;
    for (const auto& e : o.elemek) {
      if (e.fajta == nyomt::ElemFajta::KocsiVissza) {
        x = 0;
      } else if (e.fajta == nyomt::ElemFajta::UjSor) {
        x = 0;
        y -= meret + 2;
      } else {
        meret = e.meret;
        tartalom += "BT /F1 " + std::to_string(meret) + " Tf " + std::to_string(30 + static_cast<int>(x)) + " " +
                    std::to_string(y) + " Td (";
        for (char c : e.szoveg) {
          if (c == '(' || c == ')' || c == '\\') tartalom += '\\';
          tartalom += c;
        }
        tartalom += ") Tj ET\n";
        x += 0.6 * meret * static_cast<double>(e.szoveg.size());
      }
    }
    uLongf hossz = compressBound(static_cast<uLong>(tartalom.size()));
    tomor.resize(hossz);
    if (compress2(tomor.data(), &hossz, reinterpret_cast<const Bytef*>(tartalom.data()),
                  static_cast<uLong>(tartalom.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
      throw std::runtime_error("deflate");
    objektum("<< /Length " + std::to_string(hossz) + " /Filter /FlateDecode >>\nstream\n" +
             std::string(reinterpret_cast<const char*>(tomor.data()), hossz) + "\nendstream");
    objektum("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R >> >> "
             "/Contents " + std::to_string(helyek.size()) + " 0 R >>");
  }
  const size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(helyek.size() + 1) + "\n0000000000 65535 f \n";
  char sor[24];
  for (size_t h : helyek) {
    std::snprintf(sor, sizeof sor, "%010zu 00000 n \n", h);
    pdf += sor;
  }
  pdf += "trailer\n<< /Size " + std::to_string(helyek.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  const int fd = ::open(ut.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot write " + ut);
  const bool ok = ::write(fd, pdf.data(), pdf.size()) == static_cast<ssize_t>(pdf.size());
  ::close(fd);
  if (!ok) throw std::runtime_error("cannot write " + ut);
}

}  // namespace

Sor PdfNyomtatas(const std::string& mappa, long long oldalak) {
  QtAlkalmazas();
  Sor s;
  s.muvelet = "print file to PDF";
  s.n = oldalak;
  s.referencia = "a minimal PDF writer of the same pages, a deflated stream a page, one write";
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
      [&] { MinimalisPdf(minden, ref); });
  char t[96];
  std::snprintf(t, sizeof t, "PDF %.1f MB vs %.1f MB", static_cast<double>(fs::file_size(sajat)) / 1e6,
                static_cast<double>(fs::file_size(ref)) / 1e6);
  s.megjegyzes = t;
  fs::remove(sajat);
  fs::remove(ref);
  return s;
}

}  // namespace bench
