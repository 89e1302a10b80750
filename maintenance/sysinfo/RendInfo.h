#pragma once
// The system information: program, folder and machine facts, shown in the window "Rendszer
// információk", packed into every backup as P/rendinfo.txt and sent with a support upload.
#include <functional>
#include <string>
#include <vector>

#include "platform/RendszerInfo.h"

struct RendInfoSor {
  std::string szoveg;
  bool fejlec = false;  // shown as a heading
};

// What the main window shows of the program and its licensed user; the program fills it at
// start-up (the tests set it themselves).
struct RendInfoProgram {
  std::string fofelirat;       // the main window's caption
  std::string jogosultNev;     // the licensed user's name
  std::string jogosultCim;     // and address
  std::string forraskodDatum;  // the program's build, year and month ("2015.12")
};
RendInfoProgram& RendInfoProgramAdatok();

// The customer code as the system information and the backup label show it: the setting
// "partnerkod", nothing when the installation has none.
std::string RendInfoUgyfelkod();

// Where the machine facts come from: this computer's system files and CUPS, unless a test
// gives its own.
struct RendInfoGepForras {
  std::function<platform::sysinfo::Gep()> gep;
  std::function<std::vector<std::string>()> nyomtatok;
};
RendInfoGepForras& RendInfoForras();

// The lines of the list from the machine facts given (the program and folder facts come from the
// run state).
std::vector<RendInfoSor> RendInfoSorok(const platform::sysinfo::Gep& gep, const std::vector<std::string>& nyomtatok);
// The lines of this computer.
std::vector<RendInfoSor> RendInfoBeolvasas();
// Writes the lines of this computer to the text file `ut` (rewritten whole).
void RendInfoFajlIras(const std::string& ut);
