#include "core/runtime/HibaKezelo.h"

#include <cstdio>
#include <typeinfo>

#include "core/files/IoError.h"
#include "core/files/TarolhatoSzoveg.h"
#include "core/files/ValtozasNaplo.h"
#include "platform/Encoding.h"
#include "ui/Form.h"
#include "ui/Messages.h"

std::string HibaKezeloSzoveg(const std::string& uzenet, uint32_t location) {
  // Blanks and letter case do not matter: "i/o  error 21" is the same error.
  std::string copy;
  for (char c : uzenet)
    if (c != ' ') copy += c;
  copy = platform::UpperCase(copy);

  std::string shown;
  bool handled = false;
  if (copy.find("I/OERROR21") != std::string::npos) {
    shown = "I/O error 21: Nem létező meghajtó, vagy útvonal. Adjon meg másikat!";
    handled = true;
  }
  if (!handled && copy.find("I/OERROR32") != std::string::npos) {
    shown =
        "Hálózati hozzáférési hiba (I/O error 32). Valószínűleg újra kell indítani a számítógépet. "
        "Amennyiben ez nem segít, lehetséges, hogy a server gépet is.";
    handled = true;
  }
  // A link in a file's place is no fault of the program to report: its own text names the file
  // and what to do.
  if (!handled && copy.rfind("I/OERROR151:", 0) == 0) {
    shown = uzenet;
    handled = true;
  }
  // Nor is a folder in a file's place (IoError::MappaAFajlHelyen): the company's lock file made a
  // folder stops every act, and the clerk is told what to put right, not to report a fault.
  if (!handled && copy.rfind("I/OERROR5:", 0) == 0 &&
      uzenet.find("A fájl helyén egy mappa áll.") != std::string::npos) {
    shown = uzenet;
    handled = true;
  }
  if (!handled && copy.find("SOCKETERROR") != std::string::npos) {
    shown =
        "Hiba történt az internetes kommunikációban. Lehetséges, hogy a tűzfal vagy a vírusirtó "
        "program beállításai nem megfelelőek. Beszéljen a rendszergazdájával.";
    handled = true;
  }
  if (handled || uzenet.empty()) return shown;

  char hex[9];
  std::snprintf(hex, sizeof hex, "%08X", location);
  return "Hiba történt. Kérem, írja fel pontosan, mit csinált éppen és az alábbi üzentetet, majd "
         "jelezze e-mailben a forgalmazónak!\nCím: \"" +
         std::string(hex) + "\" Üzenet: \"" + uzenet + "\"";
}

uint32_t HibaHelye(const std::exception& e) {
  if (auto io = dynamic_cast<const IoError*>(&e)) return io->Location();
  // Any other error is placed by the window and control whose event raised it, so that the
  // same eight digits always point the support at the same action.
  const std::string& hely = ui::EsemenyHelye();
  const std::string mit = hely.empty() ? std::string(typeid(e).name()) : hely;
  uint32_t h = 2166136261u;
  for (unsigned char c : mit) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

void HibaKezelo(const std::exception& e) {
  // A change made in spite of the failure: its own text says so, and no explanation of a code may
  // take its place (a clerk told only of the failure would make the change again).
  if (auto k = dynamic_cast<const ElkotelezettValtozasHiba*>(&e)) {
    ui::ShowMessage(k->what());
    return;
  }
  // A text refused where it is stored is bad input, not a fault: its own text names the field.
  if (auto t = dynamic_cast<const SzovegTarolasHiba*>(&e)) {
    ui::ShowMessage(t->what());
    return;
  }
  std::string text = HibaKezeloSzoveg(e.what() ? e.what() : "", HibaHelye(e));
  if (text.empty()) return;
  // The explanations of codes 21 and 32 replace the error's own text: the file is added back,
  // so every I/O message names its file.
  if (auto io = dynamic_cast<const IoError*>(&e); io && !io->Path().empty() && text.find(io->Path()) == std::string::npos)
    text += "\nFájl: \"" + io->Path() + "\"";
  ui::ShowMessage(text);
}

void HibaKezeloTelepites() { ui::SetErrorHandler(HibaKezelo); }
