#include "core/print/NyomtUnit.h"
#include "core/print/NyomtathatoSzoveg.h"

#include "core/files/AdatFajlok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "core/print/TNyomt.h"

NyomtatasiFajl NyomtatFile;

void NyomtatasiFajl::Write(const std::string& text) { TextFile::Write(NyomtatasiSor(text)); }
void NyomtatasiFajl::WriteLn(const std::string& text) { TextFile::WriteLn(NyomtatasiSor(text)); }
void NyomtatasiFajl::Lapdobas(const std::string& kodok) { TextFile::Write(NyomtatasiSor(kodok) + LapDobas); }
void NyomtatasiFajl::Betumeret(int pont) {
  TextFile::Write("\\\\FONTSIZE=" + std::string(pont < 10 ? "0" : "") + std::to_string(pont) + "\\");
}
std::string NyomtKod1, NyomtKod2, NyomtKod3, NyomtKod4, NyomtKod5, NyomtKod6, NyomtKod7, NyomtKod8,
    NyomtKod9, LapDobas;
bool elforgatas = false;

namespace {
const bool kReset = [] {
  RegisterStateReset([] {
    NyomtatFile.Assign({});
    for (std::string* k : {&NyomtKod1, &NyomtKod2, &NyomtKod3, &NyomtKod4, &NyomtKod5, &NyomtKod6,
                           &NyomtKod7, &NyomtKod8, &NyomtKod9, &LapDobas})
      k->clear();
    elforgatas = false;
  });
  return true;
}();

std::string Hossz36(const std::string& s) { return BalraIgazit(s, 36).substr(0, 36); }

constexpr const char* kNyomtatFajl = "nyomtat.txt";
}  // namespace

// The print file is this copy's own: "nyomtat.txt" of the program folder with the copy's mark. Two
// copies started from one program folder (two workstations, or one the clerk let in beside another)
// each print into, and preview, their own; the program folder's clean-up at a start removes the file
// of a copy that is gone.
std::string NyomtatFajlNev() { return SajatPeldanyFajlNev(kNyomtatFajl); }

void NyomtatasKezdes() {
  if (NYCONFfile.Path().empty()) NYCONFfile.Assign(CegFajl("NYCONF.DTA"));
  NYCONFnyitas();
  NYCONFfile.Seek(0);
  NYCONFfile.Read(NYCONFrek);
  NYCONFfile.Close();
  LapDobas = std::string(1, '\x0C');
  if (NyomtatFile.Path().empty() || NyomtatFile.Path() == NyomtatFajlNev())
    NyomtatFile.Assign(SajatPeldanyFajl(kNyomtatFajl));
  NyomtatFile.Rewrite();
  std::string* kodok[] = {&NyomtKod1, &NyomtKod2, &NyomtKod3, &NyomtKod4, &NyomtKod5,
                          &NyomtKod6, &NyomtKod7, &NyomtKod8, &NyomtKod9};
  for (int k = 1; k <= 9; ++k) *kodok[k - 1] = std::string(1, static_cast<char>(k));
}

void FejlecIras() {
  // The company's own texts head every page: they print as they stand, never as codes.
  const std::string nev = NyomtathatoSzoveg(Hossz36(PELTArek.nev));
  const std::string cim = NyomtathatoSzoveg(
      Hossz36(Levag(PELTArek.irsz) + " " + Levag(PELTArek.varos) + " " + Levag(PELTArek.cim)));
  const std::string szoveg = nev + " " + cim + "            Adószám: " + PELTArek.adosz;
  if (elforgatas)
    NyomtatFile.WriteLn(NyomtKod1 + NyomtKod3 + Kozepre(szoveg, 180) + NyomtKod4 + NyomtKod2);
  else
    NyomtatFile.WriteLn(std::string(9, ' ') + NyomtKod1 + NyomtKod3 + szoveg + NyomtKod4 + NyomtKod2);
  NyomtatFile.WriteLn();
}

void NyomtatasVege() { NyomtatFile.Close(); }

void NyomtatasMutatas() { NyomtatasMutatas("Nyomtatási eredmény"); }

void NyomtatasMutatas(const std::string& cim) {
  TNyomt& elonezet = ui::Ablak<TNyomt>();
  elonezet.Label1.Caption = cim;
  elonezet.ShowModal();
  elforgatas = false;
}
