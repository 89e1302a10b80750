#include "core/dialogs/TListaForm.h"

#include "core/dialogs/SearchList.h"
#include "ui/Messages.h"

void TListaForm::ListaKotes(ui::ListBox& lista, int& pozicio, ui::Label* szamlalo, bool elsoSorIs) {
  lista_ = &lista;
  pozicio_ = &pozicio;
  szamlalo_ = szamlalo;
  elsoSorIs_ = elsoSorIs;
}

void TListaForm::ListaKitoltes(const std::vector<std::string>& sorok, bool rejtettFarok) {
  if (rejtettFarok) {
    lista_->Items.Clear();
    for (const std::string& s : sorok) AddListLine(lista_->Items, s);
  } else {
    lista_->Items.Assign(sorok);
  }
  const int p = *pozicio_;
  lista_->ItemIndex = p >= (elsoSorIs_ ? 0 : 1) && p < lista_->Items.Count() ? p : -1;
  ListaKattintas();
}

void TListaForm::ListaKattintas() {
  *pozicio_ = lista_->ItemIndex;
  if (szamlalo_)
    szamlalo_->Caption =
        std::to_string(lista_->ItemIndex + 1) + "/" + std::to_string(lista_->Items.Count()) + " tétel";
}

bool TListaForm::VanKijelolt(const std::string& uzenet) const {
  if (lista_->ItemIndex >= 0) return true;
  if (!uzenet.empty()) ui::ShowMessage(uzenet);
  return false;
}

int64_t TListaForm::KijeloltRekordszam() const {
  return lista_->ItemIndex < 0 ? -1 : Rekordszam(lista_->ItemIndex);
}

int64_t TListaForm::Rekordszam(int sor) const { return LineRecordNumber(lista_->Items, sor); }

void TListaForm::KijeloltEltunt(const std::string& uzenet) const {
  if (lista_->ItemIndex < 0) {
    ui::ShowMessage(uzenet);
    return;
  }
  const std::string& shown = lista_->Items[lista_->ItemIndex];
  ui::ShowMessageAbout(uzenet, shown.substr(0, RecordTailStart(shown)));
}

bool TListaForm::KijeloltTorlese(const std::string& nincsKijelolve, const std::string& kerdes,
                                 const std::function<bool(int)>& torles, const std::string& eltunt) {
  if (!VanKijelolt(nincsKijelolve)) return false;
  const std::string& shown = lista_->Items[lista_->ItemIndex];
  const std::string sor = shown.substr(0, RecordTailStart(shown));
  if (!ui::ConfirmDelete(kerdes, sor)) return false;
  if (!torles(lista_->ItemIndex)) ui::ShowMessageAbout(eltunt, sor);
  return true;
}

void TListaForm::KijeloltMozgatasa(int irany, const std::function<bool(int, int)>& csere, const std::string& eltunt) {
  const int i = lista_->ItemIndex;
  const int masik = i + irany;
  if (i < 0 || masik < 0 || masik >= lista_->Items.Count()) return;
  const std::string& shown = lista_->Items[i];
  const std::string sor = shown.substr(0, RecordTailStart(shown));
  if (csere(i, masik))
    *pozicio_ = masik;
  else
    ui::ShowMessageAbout(eltunt, sor);
}

bool TListaForm::ListaBillentyu(char& key, const std::function<void()>& enter, bool escBezar) {
  if (key == '\r') {
    key = 0;
    enter();
    return true;
  }
  if (key == 27 && escBezar) {
    key = 0;
    Close();
    return true;
  }
  return false;
}
