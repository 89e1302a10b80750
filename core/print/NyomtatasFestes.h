#pragma once
// Painting one page of the print file on a drawing surface: the preview's page and the printer
// page go through this one painter, so paper shows what the preview showed.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/print/NyomtatasOlvaso.h"
#include "ui/Controls.h"
#include "ui/Printer.h"

namespace nyomt {

// The monospaced print font at a size in points.
ui::Font NyomtatasiBetu(int pont, bool felkover);

// Paints `oldal` from (x0, y0), the top-left of its text. Every size is scaled by `zoom` per
// cent (100 on paper). A character cell is the width of "W" by the height of "W"; `cellaPlusz`
// is added to the height of a box-drawing cell (4 in the preview, where the cells of
// consecutive lines then join; 0 on paper). A line end moves down by the height of "W" + 4.
// A run of text is drawn at once; what lies beyond the canvas's right edge is cut off.
void OldalFestes(ui::Canvas& c, const Oldal& oldal, int x0, int y0, double zoom, int cellaPlusz);

// What a printout is printed with.
struct Kimenet {
  bool fekvo = false;     // landscape
  bool egyOldal = false;  // only page `oldal`
  int oldal = 1;
  int balMargo = 0;       // millimetres, from the print layout
  int fentMargo = 0;
  // Told after each page put on paper: pages done, pages in all.
  std::function<void(size_t, size_t)> haladas;
};

// The pages a printer output puts on paper: every page, or only the chosen one.
std::vector<const Oldal*> NyomtatandoOldalak(const std::vector<Oldal>& oldalak, const Kimenet& k);

// Prints the pages on the window layer's printer under the job title "Salvix - nyomtatási
// eredmény". False when the printer could not start or finish the job.
bool Kikuldes(ui::Printer& nyomtato, const std::vector<Oldal>& oldalak, const Kimenet& k);
// The same straight from the print file at `path`: the pages are read one at a time (twice, the
// first time for the size every page fits), so a whole office's printout is never held at once.
bool FajlKikuldes(ui::Printer& nyomtato, const std::string& path, const Meretek& m, const Kimenet& k);

// The printer side of the preview: by default the window layer's printer (the desktop's
// printers, a PDF file among them); without one there is no printer to choose. Tests install
// their own.
class Nyomtato {
 public:
  virtual ~Nyomtato() = default;
  // The printer choice; false when the operator cancelled it (or there is none).
  virtual bool Valasztas(bool fekvo) = 0;
  // Prints on the chosen printer. A printer error throws, for the program-wide error handler.
  virtual void Nyomtatas(const std::vector<Oldal>& oldalak, const Kimenet& k) = 0;
  // Prints the print file at `path`: by default its pages read whole and handed to Nyomtatas.
  virtual void FajlNyomtatas(const std::string& path, const Meretek& m, const Kimenet& k);
};
void NyomtatoBeallitas(Nyomtato* nyomtato);   // nullptr: the window layer's printer
Nyomtato* AktualisNyomtato();

}  // namespace nyomt
