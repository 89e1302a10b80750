#include "payroll/worktime/TNapiOraForm.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/Messages.h"

namespace {

// The kind's name without its report code: "Táppénz (11)" -> "Táppénz".
std::string NevKodNelkul(int32_t tipus) {
  std::string n = TavolletNev(tipus);
  const auto z = n.find(" (");
  return z == std::string::npos ? n : n.substr(0, z);
}

std::string Nagybetus(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Ora(double v) { return SzamFormaz(6, 2, v); }

constexpr int kGorgeto = 20;

// The hours typed for a day: empty is 0; anything but a number of at most a day's hours, in
// either direction (a negative paid-leave day stands for the daily hours), is refused.
bool OraOlvasas(const std::string& szoveg, double& ora) {
  const std::string t = Levag(szoveg);
  ora = 0;
  if (t.empty()) return true;
  if (!SzamE(t)) return false;
  try {
    ora = Kerekit(2, SzovegbolSzam(t));
  } catch (const ConversionError&) {
    return false;
  }
  return ora >= -24 && ora <= 24;
}

}  // namespace

TNapiOraForm::TNapiOraForm() : ui::Form("TNapiOraForm") {
  Caption = "Napi óraszámok megadása";
  Height = 720;
  Lista.Width = 420;
  Lista.Editing = true;
  Lista.FixedCols = 1;
  Lista.FixedRows = 1;
  Lista.OnSetEditText = On(&TNapiOraForm::ListaSetEditText);
  MentesGomb.OnClick = On(&TNapiOraForm::MentesGombClick);
  OratorlesGomb.OnClick = On(&TNapiOraForm::OratorlesGombClick);
  BezarasGomb.OnClick = On(&TNapiOraForm::BezarasGombClick);
  BezarasGomb.Cancel = true;
  OnActivate = On(&TNapiOraForm::FormActivate);
  Layout().Add(Lista, 1);
  Layout().Buttons().Add(MentesGomb).Add(OratorlesGomb).Add(BezarasGomb);
}

int TNapiOraForm::NapSorok() const { return Lista.RowCount() - 3; }

void TNapiOraForm::FormActivate() {
  mentve = false;
  MentesGomb.Enabled = mentesEngedve;
  ListaBetoltes();
}

void TNapiOraForm::ListaBetoltes() {
  const HMIDtype& r = *hmi;
  int napok = 0;
  for (int32_t n : r.nap) napok += n != 0;
  Lista.SetColCount(Teljesitmenyes() ? 3 : 2);
  Lista.SetRowCount(napok + 3);
  // The day column takes what the hour columns and the vertical scroll bar leave.
  const int szel = Lista.Width - 10 - kGorgeto;
  if (Teljesitmenyes()) Lista.ColWidths = {szel - 140, 70, 70};
  else Lista.ColWidths = {szel - 80, 80};
  for (int row = 0; row < Lista.RowCount(); ++row)
    for (int col = 0; col < Lista.ColCount(); ++col) Lista.SetCell(col, row, "");
  Lista.SetCell(0, 0, "Nap");
  Lista.SetCell(1, 0, "Óra");
  if (Teljesitmenyes()) Lista.SetCell(2, 0, "Telj%");

  double ledolg = 0, szab = 0, telj = 0;
  int ledolgNapok = 0, sor = 1;
  for (size_t k = 0; k < r.nap.size(); ++k) {
    if (r.nap[k] == 0) continue;
    const int32_t tipus = r.tipus[k];
    Lista.SetCell(0, sor,
                  std::to_string(r.nap[k]) + ". " + NapNev(static_cast<int>((k + 1) % 7)) + " (" + NevKodNelkul(tipus) + ")");
    Lista.SetCell(1, sor, Ora(r.ora[k]));
    if (tipus == naptipus::Ledolgozott) {
      ledolg += Kerekit(2, r.ora[k]);
      if (Teljesitmenyes()) Lista.SetCell(2, sor, Ora(r.telj[k]));
      telj += Kerekit(2, r.telj[k]);
      ++ledolgNapok;
    }
    if (tipus == naptipus::FizSzabadsag) szab += Kerekit(2, r.ora[k] > 0 ? r.ora[k] : napiOra);
    ++sor;
  }
  Lista.SetCell(0, sor, "Ledolgozott:");
  Lista.SetCell(1, sor, Ora(ledolg));
  if (Teljesitmenyes()) Lista.SetCell(2, sor, Ora(ledolgNapok ? Kerekit(2, telj / ledolgNapok) : telj));
  Lista.SetCell(0, sor + 1, "Fiz.szab.:");
  Lista.SetCell(1, sor + 1, Ora(szab));
  Lista.Col = 1;
  Lista.Row = 1;
}

void TNapiOraForm::ListaSetEditText(int, int, const std::string&) {
  double ledolg = 0, szab = 0;
  for (int row = 1; row <= NapSorok(); ++row) {
    const double ora = SzamErtek(Lista.Cell(1, row));
    if (ora == 0) continue;
    const std::string nap = Nagybetus(Lista.Cell(0, row));
    if (nap.find("LEDOLGOZOTT") != std::string::npos) ledolg += Kerekit(2, ora);
    if (nap.find("FIZETETT SZAB") != std::string::npos) szab += Kerekit(2, ora < 0 ? napiOra : ora);
  }
  Lista.SetCell(1, NapSorok() + 1, Ora(ledolg));
  Lista.SetCell(1, NapSorok() + 2, Ora(szab));
}

void TNapiOraForm::MentesGombClick() {
  HMIDtype& r = *hmi;
  const int elso = NapCellaIndex(r, 1);
  if (elso < 0) return;
  std::vector<double> orak;
  for (int row = 1; row <= NapSorok() && elso + row - 1 < static_cast<int>(r.ora.size()); ++row) {
    double ora = 0;
    if (!OraOlvasas(Lista.Cell(1, row), ora)) {
      ui::ShowMessage("Hibás óraszám: " + Lista.Cell(0, row) + ". Az óraszám -24 és 24 közötti szám lehet!");
      ui::input::SelectCell(Lista, 1, row);
      return;
    }
    orak.push_back(ora);
  }
  for (size_t i = 0; i < orak.size(); ++i) r.ora[static_cast<size_t>(elso) + i] = orak[i];
  mentve = true;
  ModalResult = ui::mrOk;
}

void TNapiOraForm::OratorlesGombClick() {
  if (!ui::YesNoDefaultNo("Egészen biztosan töröljem a ledolgozott órákat?")) return;
  hmi->ora.fill(0);
  ListaBetoltes();
}

void TNapiOraForm::BezarasGombClick() { ModalResult = ui::mrCancel; }
