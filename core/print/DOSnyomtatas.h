#pragma once
// Raw printer output: the print file sent straight to a printer port as plain text with the
// commands of HP PCL or Epson ESC/P, the accented letters converted to a DOS code page. Box
// drawing and the font-size escape have no equivalent and are not translated.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class NyersNyelv { HP, Epson };

// The command string of a print-file control byte (1..4, 6..9, 12); empty for any other byte.
std::string NyersParancs(NyersNyelv nyelv, unsigned char kod);

struct NyersBeallitas {
  NyersNyelv nyelv = NyersNyelv::HP;
  bool kodlap437 = false;   // "Ékezetes betűk átalakítása 437 kódlapra"
  bool egyOldal = false;    // only the page shown in the preview
  int oldal = 1;            // that page, from 1
};

// One output line: the writes in order (command strings and text runs), then CR LF unless the
// line is the form feed that ends a single page.
struct NyersSor {
  std::vector<std::string> irasok;
  bool sorVege = true;
};
std::vector<NyersSor> NyersSorok(std::string_view nyomtatas, const NyersBeallitas& b);

// The printer ports of the port list: index 0 LPT1, 1 LPT2, 2 this copy's file P/wnyomtat.txt
// (for the printer driver). LPT1 and LPT2 are installation settings ("lpt1", "lpt2" in
// P/telepites.txt); a target is a device path or "cups:" + a raw print queue. Without a setting
// LPT1 is /dev/lp0 and LPT2 /dev/lp1.
std::string NyersPortCel(int portIndex);
std::string NyersFajlNev();   // P/wnyomtat.txt with this copy's mark (SajatPeldanyFajlNev)

// Sends the print file P/nyomtat.txt to the port. A port that is missing or cannot be opened
// sends the output to P/wnyomtat.txt instead, and the operator is told where it went (that file
// failing is an IoError); a port is never created. A failed write asks
// "Nyomtató hiba! Folytassam?": Yes repeats it, No ends the printout. `haladas` gets the lines
// sent and the lines in all. Returns true when the output went to P/wnyomtat.txt.
bool NyersNyomtatas(const NyersBeallitas& b, int portIndex,
                    const std::function<void(size_t, size_t)>& haladas = {});
