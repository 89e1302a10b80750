#include "core/print/DOSnyomtatas.h"

#include "core/files/IoError.h"
#include "core/print/NyomtUnit.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "core/files/TextFile.h"
#include "platform/PrinterPort.h"
#include "ui/Messages.h"

namespace {

constexpr char kEsc = 27;
constexpr char kLapdobas = 12;

bool ParancsKod(unsigned char c) { return (c >= 1 && c <= 4) || (c >= 6 && c <= 9); }

}  // namespace

std::string NyersParancs(NyersNyelv nyelv, unsigned char kod) {
  const std::string esc(1, kEsc);
  if (kod == kLapdobas) return std::string(1, kLapdobas);
  if (nyelv == NyersNyelv::HP) {
    switch (kod) {
      case 1: return esc + "(s4B";
      case 2: return esc + "(s0B";
      case 3: return esc + "(s18H";
      case 4: return esc + "&k0S";
      case 6: return esc + "&k4S";
      case 7: return esc + "&k0S";
      case 8: return esc + "(s5H";
      case 9: return esc + "(s10H";
    }
  } else {
    switch (kod) {
      case 1: return esc + "E";
      case 2: return esc + "F";
      case 3: return "\x0F";
      case 4: return "\x12";
      case 6: return esc + "M";
      case 7: return esc + "P";
      case 8: return esc + "W1";
      case 9: return esc + "W0";
    }
  }
  return {};
}

std::vector<NyersSor> NyersSorok(std::string_view nyomtatas, const NyersBeallitas& b) {
  size_t pos = 0;
  if (b.egyOldal)
    for (int atlepve = 0; atlepve < b.oldal - 1 && pos < nyomtatas.size(); ++pos)
      if (nyomtatas[pos] == kLapdobas) ++atlepve;

  std::vector<NyersSor> sorok;
  while (pos < nyomtatas.size()) {
    size_t lf = nyomtatas.find('\n', pos);
    size_t vege = lf == std::string_view::npos ? nyomtatas.size() : lf + 1;
    const std::string nyers(nyomtatas.substr(pos, vege - pos));
    const std::string sor = b.kodlap437 ? WinbolDOS7(nyers) : WinbolDOS(nyers);
    pos = vege;

    NyersSor ki;
    bool oldalVege = false;
    for (size_t i = 0; i < sor.size() && !oldalVege;) {
      const unsigned char c = static_cast<unsigned char>(sor[i]);
      if (ParancsKod(c) || c == kLapdobas) {
        ki.irasok.push_back(NyersParancs(b.nyelv, c));
        // The single page ends with the form feed that closed it.
        if (c == kLapdobas && b.egyOldal) {
          oldalVege = true;
          ki.sorVege = false;
        }
      }
      if (c < 32) ++i;
      size_t j = i;
      while (j < sor.size() && static_cast<unsigned char>(sor[j]) >= 32) ++j;
      if (j > i && !oldalVege) ki.irasok.push_back(sor.substr(i, j - i));
      i = j;
    }
    sorok.push_back(std::move(ki));
    if (oldalVege) break;
  }
  return sorok;
}

// Two copies started from one program folder may print to the file at once: each writes its own,
// with the mark its print file has.
namespace {
constexpr const char* kNyersFajl = "wnyomtat.txt";
}  // namespace
std::string NyersFajlNev() { return SajatPeldanyFajlNev(kNyersFajl); }

std::string NyersPortCel(int portIndex) {
  if (portIndex == 2) return NyersFajlNev();
  return portIndex == 1 ? TelepitesiBeallitas("lpt2", "/dev/lp1") : TelepitesiBeallitas("lpt1", "/dev/lp0");
}

namespace {

// One write with the operator's say on a failure; false when the operator ended the printout.
bool Iras(platform::PrinterOutput& ki, const std::string& bajtok) {
  while (ki.Write(bajtok) != 0)
    if (!ui::YesNo("Nyomtató hiba! Folytassam?")) return false;
  return true;
}

}  // namespace

bool NyersNyomtatas(const NyersBeallitas& b, int portIndex, const std::function<void(size_t, size_t)>& haladas) {
  const std::string nyomtatas = ReadFilePatiently(NyomtatFajlNev());
  const std::vector<NyersSor> sorok = NyersSorok(nyomtatas, b);
  if (haladas) haladas(0, sorok.size());

  const bool fajlba = portIndex == 2;
  bool atiranyitva = false;
  int err = 0;
  std::unique_ptr<platform::PrinterOutput> ki;
  if (!fajlba) ki = platform::OpenPrinterOutput(NyersPortCel(portIndex), err);
  if (!ki) {
    atiranyitva = !fajlba;
    // This copy's file, made where none is: a gone copy's output of the same name is never emptied.
    ki = platform::OpenPrinterFile(SajatPeldanyFajl(kNyersFajl), err);
    if (!ki) throw IoError(IoCodeFromErrno(err, NyersFajlNev()), NyersFajlNev());
  }

  bool folytat = true;
  size_t kiirt = 0;
  for (const NyersSor& sor : sorok) {
    for (const std::string& iras : sor.irasok) {
      folytat = Iras(*ki, iras);
      if (!folytat) break;
    }
    if (!folytat) {
      // The line is still ended, once, without asking again: the operator has said stop.
      if (sor.sorVege) ki->Write("\r\n");
      break;
    }
    if (sor.sorVege && !Iras(*ki, "\r\n")) break;
    if (haladas) haladas(++kiirt, sorok.size());
  }
  // The bytes of a print queue leave only now: a failure here is a printer error too.
  while (ki->Close() != 0)
    if (!ui::YesNo("Nyomtató hiba! Folytassam?")) break;
  if (haladas) haladas(sorok.size(), sorok.size());
  // Output that went elsewhere than where it was sent is no silent nothing.
  if (atiranyitva)
    ui::ShowMessage("A nyomtató port nem érhető el: " + NyersPortCel(portIndex) + "\nA nyomtatás ide került: " +
                    NyersFajlNev());
  return fajlba || atiranyitva;
}
