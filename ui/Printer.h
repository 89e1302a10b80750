#pragma once
// The printer of the window layer: the platform's printer setup dialog and a print job drawn page
// by page on a Canvas. The desktop backend installs one over the system's printers (a PDF file
// among them); headless there is none unless a test installs its own. The print layer draws its
// pages through this, so the desktop backend knows nothing of print files.
#include <string>

#include "ui/Controls.h"

namespace ui {

class Printer {
 public:
  virtual ~Printer() = default;
  // The printer setup dialog, starting on the printer chosen last; false when cancelled.
  virtual bool Setup(bool landscape) = 0;
  // Starts a job on the chosen printer; nullptr when the printer cannot start it. The canvas
  // is the printable area of one page, valid until EndJob.
  virtual Canvas* BeginJob(const std::string& title, bool landscape) = 0;
  // The same for a job drawn only in the fixed-pitch print font and with lines (the pages of the
  // print file), which a printer may put on paper by a leaner path; by default BeginJob.
  virtual Canvas* BeginFixedPitchJob(const std::string& title, bool landscape) { return BeginJob(title, landscape); }
  // Dots per inch of the job's canvas.
  virtual int Resolution() const = 0;
  // The next page; false when the printer refused it.
  virtual bool NewPage() = 0;
  // Ends the job; false when the printer did not finish it.
  virtual bool EndJob() = 0;
};

void SetPrinter(Printer* printer);   // nullptr: no printer
Printer* CurrentPrinter();

}  // namespace ui
