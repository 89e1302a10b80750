#pragma once
// Writing a PDF file of pages of fixed-pitch text and lines (the printouts of the print file) the
// lean way: each page goes to the file as one deflated content stream as soon as the next one is
// begun, and the print font is embedded once at the end with the glyphs the pages used, so a
// whole office's payslips become a file in a fraction of the time and memory a general painter
// takes, the memory not growing with the pages. Positions are
// given in the device pixels of the page's printable area at `dpi`, as the printer canvas has
// them, so the pages keep the printer's grid. Texts are Windows-1250.
#include <memory>
#include <string>

namespace platform {

class PdfIro {
 public:
  struct Lap {
    double szelessegPt = 595, magassagPt = 842;  // the paper
    double balPt = 0, fentPt = 0;                // where the printable area starts on it
    int dpi = 72;                                // device pixels per inch of the positions
  };
  // `tomorites` false leaves the content streams readable (for checking the bytes).
  PdfIro(Lap lap, const std::string& cim, bool tomorites = true);
  ~PdfIro();
  PdfIro(const PdfIro&) = delete;
  PdfIro& operator=(const PdfIro&) = delete;

  // Loads the print fonts, creates the file at `ut` and starts the first page; false when a font
  // file is missing or damaged or the file cannot be created.
  bool Kezdes(const std::string& ut);
  bool UjLap();  // false when the page could not be started
  // A run of text whose baseline is at (x, alapvonal); `betuPx` is the font's size and `elorePx`
  // the advance of every character, both in device pixels.
  void Szoveg(int x, int alapvonal, const std::string& szoveg, bool felkover, double betuPx, double elorePx);
  void Vonal(int x1, int y1, int x2, int y2, int vastagsagPx);
  // A filled rectangle (colour 0xRRGGBB) and an outline one.
  void Kitoltes(int x1, int y1, int x2, int y2, int szin);
  void Keret(int x1, int y1, int x2, int y2, int vastagsagPx);
  int Lapok() const;

  // Finishes the file; false when anything failed on the way, the file then removed. A job given
  // up (the writer destroyed unfinished) leaves no file either.
  bool Mentes();

  // The font files the pages are written with (regular, bold).
  static const char* BetuFajl(bool felkover);

 private:
  struct Allapot;
  std::unique_ptr<Allapot> a_;
};

}  // namespace platform
