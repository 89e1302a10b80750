#include "core/dialogs/KeresoLista.h"

#include "core/text/QFuggvenyekUnit.h"
#include "platform/Encoding.h"
#include "ui/Keys.h"

namespace {
bool CsakSzamjegy(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}
}  // namespace

bool SorIlleszkedik(const std::string& sor, const std::string& szoveg, const KeresesBeallitas& b) {
  const std::string s = platform::UpperCase(sor), t = platform::UpperCase(szoveg);
  switch (b.mod) {
    case KeresesMod::Oszloptol: {
      const size_t hol = s.find(t);
      return hol != std::string::npos && hol >= static_cast<size_t>(b.oszlop);
    }
    case KeresesMod::SzamjegyElejen:
      if (CsakSzamjegy(t)) {
        const size_t eleje = s.find_first_not_of(' ');
        return eleje != std::string::npos && s.compare(eleje, t.size(), t) == 0;
      }
      [[fallthrough]];
    case KeresesMod::Barhol:
      break;
  }
  return s.find(t) != std::string::npos;
}

int ListaKereses(const std::vector<std::string>& sorok, int tol, const std::string& szoveg,
                 const KeresesBeallitas& b) {
  for (int i = tol < 0 ? 0 : tol; i < static_cast<int>(sorok.size()); ++i)
    if (SorIlleszkedik(sorok[static_cast<size_t>(i)], szoveg, b)) return i;
  return -1;
}

std::string ListaSor(const std::string& szoveg, int64_t rekordSzam) {
  return szoveg + "[" + std::to_string(rekordSzam) + "]";
}

KeresoLista::KeresoLista(ui::ListBox& lista, ui::Label& keresoLabel, ui::Label& tajekLabel, std::string& kereso,
                         KeresesBeallitas b)
    : lista_(lista), keresoLabel_(keresoLabel), tajekLabel_(tajekLabel), kereso_(kereso), beallitas_(b) {}

void KeresoLista::Kivalaszt(int sor) {
  lista_.ItemIndex = sor;
  if (OnKivalasztas) OnKivalasztas();
}

void KeresoLista::KeyPress(char& key) {
  if (static_cast<unsigned char>(key) < 32) return;
  const std::string uj = kereso_ + key;
  // The list's own first-letter jump would fight the search, so the key stops here.
  key = 0;
  const int tol = kereso_.empty() ? 0 : lista_.ItemIndex;
  const int sor = ListaKereses(lista_.Items.Lines(), tol, uj, beallitas_);
  if (sor < 0) return;
  kereso_ = uj;
  Kivalaszt(sor);
  Kijelzes();
}

void KeresoLista::KeyDown(int& key) {
  if (key == ui::VK_RETURN) {
    key = 0;
    if (kereso_.empty()) {
      if (OnValasztas) OnValasztas();
      return;
    }
    const int sor = ListaKereses(lista_.Items.Lines(), lista_.ItemIndex + 1, kereso_, beallitas_);
    if (sor >= 0) Kivalaszt(sor);
  } else if (key == ui::VK_ESCAPE) {
    key = 0;
    if (kereso_.empty()) {
      if (OnBezaras) OnBezaras();
      return;
    }
    Befejezes();
  }
}

void KeresoLista::Befejezes() {
  kereso_.clear();
  Kijelzes();
}

void KeresoLista::Kijelzes() {
  keresoLabel_.Caption = kereso_.empty() ? std::string() : "Keressük: " + kereso_;
  tajekLabel_.Visible = !kereso_.empty();
}

int32_t KeresoLista::RekordSzam() const {
  if (lista_.ItemIndex < 0 || lista_.ItemIndex >= lista_.Items.Count()) return -1;
  return SzogletesSzam(lista_.Items[lista_.ItemIndex]);
}
