#pragma once
// The print layer: every printout of the program is written into this copy's print file in the
// program folder (NyomtatFajlNev), with single control bytes for bold, sizes and page breaks, and
// then shown in the preview.
//
// A report does:
//   NyomtatasKezdes();
//   elforgatas = true;                       // only for a landscape printout
//   FejlecIras();                            // standard header at the top of a page
//   NyomtatFile.WriteLn(NyomtKod1 + "Cím" + NyomtKod2);
//   NyomtatFile.Write(NyomtKod7 + LapDobas);  // between pages, without a line end
//   NyomtatasVege();
//   NyomtatasMutatas();                      // the preview, modally; clears elforgatas after
#include <string>

#include "core/files/SajatPeldanyFajl.h"
#include "core/files/TextFile.h"

// The print file variable. Every text a report writes through it passes one rule (NyomtatasiSor):
// nothing on a line can act as a page break or a font-size escape, whatever data it holds. The
// program's own page break is written by Lapdobas, its own size escape by Betumeret: no text
// written, not even one of a page break alone, can stand for either.
class NyomtatasiFajl : public TextFile {
 public:
  void Write(const std::string& text);
  void WriteLn(const std::string& text = {});
  // The page break, after the program's own codes `kodok` (NyomtKod7: back to the normal size),
  // without a line end.
  void Lapdobas(const std::string& kodok = {});
  // The print file's font-size escape for `pont` points, without a line end.
  void Betumeret(int pont);
};
// NyomtatasKezdes points it at this copy's print file when nothing else is set.
extern NyomtatasiFajl NyomtatFile;

// The control strings reports write into the print file (set by NyomtatasKezdes).
extern std::string NyomtKod1;   // bold on
extern std::string NyomtKod2;   // bold off
extern std::string NyomtKod3;   // small print on (the current size is remembered)
extern std::string NyomtKod4;   // small print off (back to the remembered size)
extern std::string NyomtKod5;   // no meaning
extern std::string NyomtKod6;   // medium size
extern std::string NyomtKod7;   // normal size
extern std::string NyomtKod8;   // large size
extern std::string NyomtKod9;   // back from the large size to normal
extern std::string LapDobas;    // page break

// The preview's landscape flag: a landscape report sets it before writing its header and clears
// it after the preview closes. It decides the printer orientation and the header's width.
extern bool elforgatas;

// This copy's print file: P/nyomtat.txt with the copy's own mark (see NyomtUnit.cpp).
std::string NyomtatFajlNev();

// Starts a printout: reads the print layout into NYCONFrek, creates (only where none is) or empties
// this copy's print file and sets the control strings.
void NyomtatasKezdes();
// Writes the standard header line of a page (company name, address, tax number in bold small
// print) and one empty line into the open print file.
void FejlecIras();
// Closes the print file.
void NyomtatasVege();

// Shows the print preview on the print file modally and clears `elforgatas` when it closes.
void NyomtatasMutatas();
// The same with the title of the printout over the preview.
void NyomtatasMutatas(const std::string& cim);
