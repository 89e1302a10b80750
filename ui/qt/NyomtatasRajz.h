#pragma once
// The window layer's printer on the desktop: the system's printers and "print to a PDF file",
// chosen in Qt's print dialog and drawn on through a QtCanvas. The print layer draws the pages;
// this side only hands it a canvas per page.
#include <QString>
#include <memory>

#include "ui/Printer.h"

class QPainter;
class QPrinter;

namespace platform {
class PdfIro;
}

namespace uiqt {

class QtCanvas;
class PdfVaszon;

// ui::Printer over a QPrinter: the printer of its own, or one the caller owns (a PDF file of a
// test or a measurement).
class QtPrinter final : public ui::Printer {
 public:
  QtPrinter();
  explicit QtPrinter(QPrinter& printer);
  ~QtPrinter() override;
  bool Setup(bool landscape) override;
  ui::Canvas* BeginJob(const std::string& title, bool landscape) override;
  // Into a PDF file, the print file's pages are written by the lean PDF writer on the painter's
  // grid; to a printer, or when the print font's files are missing, as BeginJob.
  ui::Canvas* BeginFixedPitchJob(const std::string& title, bool landscape) override;
  int Resolution() const override;
  bool NewPage() override;
  bool EndJob() override;

 private:
  std::unique_ptr<QPrinter> own_;
  QPrinter& printer_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvas> canvas_;
  std::unique_ptr<platform::PdfIro> pdf_;  // the job being written by the PDF writer
  std::unique_ptr<PdfVaszon> pdfCanvas_;
};

// The printer setup dialog on `printer`: Qt's print dialog, whose confirm button here only
// confirms the choice. False when cancelled.
bool NyomtatoBeallitoDialogus(QPrinter& printer, const QString& cim);

// The name under which the PDF file output stands in the printer list of the main window.
QString PdfNyomtatoNev();
// Points `printer` at the printer of that name (the PDF name: PDF file output).
void NyomtatoKivalasztas(QPrinter& printer, const QString& nev);
// The printer list entry `printer` stands for: its name, or the PDF name for PDF file output.
QString NyomtatoNeve(const QPrinter& printer);

// Makes the system's printers (and "print to PDF file") the window layer's printer; the
// desktop backend (QtBackend) does it when it installs itself.
void NyomtatoTelepites();
void NyomtatoEltavolitas();
// The printer chosen in the main window: the printer dialogs of the printouts start on it.
void AlapNyomtatoBeallitas(const QString& nev);

}  // namespace uiqt
