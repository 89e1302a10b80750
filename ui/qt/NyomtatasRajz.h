#pragma once
// The printer side of the print preview on the desktop: the pages go through the one page
// painter (core/print/NyomtatasFestes.h) onto a Qt printer, which is a real printer or a PDF file.
#include <QString>
#include <vector>

#include "core/print/NyomtatasFestes.h"

class QPrinter;

namespace uiqt {

// Prints the pages on the printer under the job title "Salvix - nyomtatási eredmény". False
// when the printer could not start or finish the job.
bool Kikuldes(QPrinter& printer, const std::vector<nyomt::Oldal>& oldalak, const nyomt::Kimenet& k);

// Makes the system's printers (and "print to PDF file") the printer of the print preview; the
// desktop backend (QtBackend) does it when it installs itself.
void NyomtatoTelepites();
// The printer chosen in the main window: the printer dialogs of the printouts start on it.
void AlapNyomtatoBeallitas(const QString& nev);

}  // namespace uiqt
