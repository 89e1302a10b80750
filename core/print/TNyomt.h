#pragma once
// "Nyomtatási eredmény": the print preview, shown modally after every printout. It shows one
// page of the print file at a time, pages and zooms, prints on a printer (or into a PDF file),
// opens the raw printer output, or saves the printout as a text file. The landscape flag of the
// preview is the program-wide `elforgatas` (core/NyomtUnit.h).
#include <cstdint>
#include <string>
#include <vector>

#include "core/print/NyomtatasOlvaso.h"
#include "ui/Form.h"

class TNyomt : public ui::Form {
 public:
  TNyomt();

  ui::Label Label1{*this, "Label1", "Nyomtatási eredmény"};
  ui::Label Label2{*this, "Label2", "1. oldal"};
  ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};
  ui::PaintBox NyomtLista{*this, "NyomtLista"};
  ui::Button ElsoOldal{*this, "ElsoOldal", "Első &oldal"};
  ui::Button ElozoOldal{*this, "ElozoOldal", "&Előző oldal"};
  ui::Button KovetkezoOldal{*this, "KovetkezoOldal", "&Köv. oldal"};
  ui::Button UtolsoOldal{*this, "UtolsoOldal", "&Utolsó oldal"};
  ui::Button UgrasGomb{*this, "UgrasGomb", "U&grás oldalra"};
  ui::CheckBox EgyOldal{*this, "EgyOldal", "aktuális oldal"};
  ui::Label StaticText1{*this, "StaticText1", "Méret"};
  ui::Edit Eszazalek{*this, "Eszazalek"};
  ui::Button DOSnyomtGomb{*this, "DOSnyomtGomb", "&DOS nyomtatás"};
  ui::Button FilebaNyomtatGomb{*this, "FilebaNyomtatGomb", "&Fájlba nyomtat"};
  ui::Button NyomtatGomb{*this, "NyomtatGomb", "&Nyomtatás"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  // The page shown (from 1) and the zoom in per cent.
  int oldal = 1;
  double nagyitas = 100;
  // The four current sizes: the print layout's sizes at the zoom.
  nyomt::Meretek meretek;
  // Where each page of the print file as last read starts, and the page shown.
  std::vector<nyomt::OldalKezdet> index;
  nyomt::Oldal lap;

  void FormActivate();
  void FormClose();
  void TextMegnez();
  void ElsoOldalClick();
  void ElozoOldalClick();
  void KovetkezoOldalClick();
  void UtolsoOldalClick();
  void UgrasGombClick();
  void EszazalekExit();
  void EszazalekKeyPress(char& key);
  void NyomtatGombClick();
  // Prints the print file, or only the page shown, on the chosen printer.
  void Kikuldes();
  void DOSnyomtGombClick();
  void FilebaNyomtatGombClick();
  void BezarasGombClick();

 private:
  // Reads and indexes the print file when it is not the one read last.
  void Beolvasas();
  int OldalSzam() const { return static_cast<int>(index.size()); }
  void Lapozas(int uj);
  void Festes(ui::Canvas& c);
  bool lapdobas_ = false;  // the print file as last read holds a page break
  int64_t olvasottMeret_ = -1;
  int64_t olvasottIdo_ = -1;
};
