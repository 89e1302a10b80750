#pragma once
// Painting the pages of the print file: into the preview picture at a zoom, and onto a printer
// or a PDF file. Both go through the one reader (core/NyomtatasOlvaso.h) and one painter, so the
// paper shows what the preview showed.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <string>
#include <vector>

#include "core/NyomtatasOlvaso.h"

class QPainter;
class QPrinter;

namespace nyomtqt {

// The monospaced print font: Courier New where it is installed, else a metric-compatible or at
// least monospaced family.
QFont NyomtatasiBetu(int pontMeret, bool felkover);

// Paints one page from `origo` (the top-left of the text). `zoom` scales every size (100 on
// paper); `cellaPlusz` is added to the height of a box-drawing cell (4 in the preview, where
// the cells of consecutive lines then join; 0 on paper).
void OldalFestes(QPainter& p, const nyomt::Oldal& oldal, QPoint origo, double zoom, int cellaPlusz);

// The size of the preview picture at a zoom, from the normal size of the print layout.
QSize KepMeret(double zoom, int normalPont, bool fekvo);

// The preview picture of page `oldal` (from 1; 0 shows the first page, a page beyond the last
// an empty picture).
QImage OldalKep(const std::vector<nyomt::Oldal>& oldalak, int oldal, double zoom, int normalPont, bool fekvo);

struct Kimenet {
  bool fekvo = false;     // landscape
  bool egyOldal = false;  // only page `oldal`
  int oldal = 1;
  int balMargo = 0;       // millimetres
  int fentMargo = 0;
};

// The job title of every printout.
extern const char* const kNyomtatasCim;

// Prints the pages on the printer (a real one or a PDF file set on it). Returns false when the
// printer could not start or finish the job.
bool Kikuldes(QPrinter& printer, const std::vector<nyomt::Oldal>& oldalak, const Kimenet& k);

// Prints the pages into a PDF file at `utvonal` (Windows-1250 path). False when it cannot be
// written.
bool PdfKimenet(const std::string& utvonal, const std::vector<nyomt::Oldal>& oldalak, const Kimenet& k);

}  // namespace nyomtqt
