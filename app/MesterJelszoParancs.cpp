#include "app/MesterJelszoParancs.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <string>

#include "core/company/Kezelok.h"
#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "platform/Encoding.h"
#include "platform/Os.h"

namespace {

void Kiir(const std::string& szoveg) { std::cerr << platform::Cp1250ToUtf8(szoveg) << std::endl; }

// One line typed on the terminal, not echoed; from a pipe (a set-up script) as it comes.
// `kodlapon` turns false when the line holds a character the code page cannot hold: stored as
// '?', any other such character would match it.
bool RejtettSor(const std::string& kerdes, std::string& sor, bool& kodlapon) {
  std::cerr << platform::Cp1250ToUtf8(kerdes) << std::flush;
  termios regi{};
  const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &regi) == 0;
  if (terminal) {
    termios rejtett = regi;
    rejtett.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &rejtett);
  }
  const bool van = static_cast<bool>(std::getline(std::cin, sor));
  if (terminal) {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &regi);
    std::cerr << std::endl;
  }
  if (!sor.empty() && sor.back() == '\r') sor.pop_back();
  const std::string cp = platform::Utf8ToCp1250(sor);
  if (platform::Cp1250ToUtf8(cp) != sor) kodlapon = false;
  sor.assign(sor.size(), '\0');
  sor = cp;
  return van;
}

}  // namespace

int MesterJelszoParancs() {
  // The program folder is the folder the program is started in, as at every start.
  ProgramKonyvtar = platform::os::CurrentDir();
  try {
    if (const std::string hiba = AdatJogokBeallitasa(); !hiba.empty()) Kiir(hiba);
  } catch (const IoError& e) {
    Kiir(std::string("A telepites.txt nem olvasható, a mesterjelszó nem változott: ") + e.what());
    return 1;
  }
  std::string jelszo, ismetles;
  bool kodlapon = true;
  if (!RejtettSor("Az új mesterjelszó: ", jelszo, kodlapon) ||
      !RejtettSor("Az új mesterjelszó még egyszer: ", ismetles, kodlapon)) {
    Kiir("Nem kaptam meg kétszer a jelszót, a mesterjelszó nem változott.");
    return 1;
  }
  std::string hiba;
  try {
    if (!kodlapon)
      hiba = "A jelszó olyan karaktert tartalmaz, amelyet a program nem tud tárolni (például cirill betűt), a "
             "mesterjelszó nem változott.";
    else
      hiba = MesterJelszoBeallitas(jelszo, ismetles);
  } catch (const IoError& e) {
    hiba = std::string("A mesterjelszó nem került a telepites.txt fájlba: ") + e.what();
  }
  jelszo.assign(jelszo.size(), '\0');
  ismetles.assign(ismetles.size(), '\0');
  if (!hiba.empty()) {
    Kiir(hiba);
    return 1;
  }
  Kiir("A mesterjelszó beállítva: " + TelepitesiFajl());
  return 0;
}
