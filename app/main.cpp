// The program block of Salvix.
#include <QApplication>
#include <QFont>
#include <QToolTip>
#include <filesystem>

#include "app/FoformUnit.h"
#include "app/MesterJelszoParancs.h"
#include "app/ProgramInditas.h"
#include "maintenance/update/ProgramFrissites.h"
#include "platform/Encoding.h"
#include "ui/qt/QtBackend.h"

namespace {
// The folder the program file was started from, as it was named (a link in the program
// folder counts as the program being there).
std::string ProgramFajlMappaja(const char* argv0) {
  std::filesystem::path p(argv0 ? argv0 : "");
  if (!p.has_parent_path()) return platform::Utf8ToCp1250(QCoreApplication::applicationDirPath().toStdString());
  std::error_code ec;
  auto abs = std::filesystem::absolute(p.parent_path(), ec).lexically_normal();
  std::string s = abs.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return platform::Utf8ToCp1250(s);
}

// The program file as it was started: what the program update replaces, so that the next start
// of the installation runs the new program. A program found through PATH is named by the system.
std::string InditottProgramFajl(const char* argv0, const std::string& mappa) {
  std::filesystem::path p(argv0 ? argv0 : "");
  if (!p.has_parent_path()) return platform::Utf8ToCp1250(QCoreApplication::applicationFilePath().toStdString());
  return mappa + "/" + platform::Utf8ToCp1250(p.filename().string());
}
}  // namespace

int main(int argc, char** argv) {
  // The administrator's terminal command runs before anything of the desktop.
  if (argc == 2 && std::string(argv[1]) == "--mesterjelszo") return MesterJelszoParancs();
  QApplication alkalmazas(argc, argv);
  QApplication::setApplicationName("Salvix");
  // No display name: Qt would add it to every window title, and the main window's title is
  // already "Salvix <version> verzió".
  QToolTip::setFont(QFont("Sans Serif", 10, QFont::Bold));
  InditasiMappa = ProgramFajlMappaja(argc > 0 ? argv[0] : nullptr);
  FrissitesiKapcsolatok().programFajl = InditottProgramFajl(argc > 0 ? argv[0] : nullptr, InditasiMappa);
  uiqt::QtBackend qt;
  return ProgramFuttatas();
}
