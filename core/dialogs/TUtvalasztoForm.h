#pragma once
// "Útvonal kiválasztás": pick a folder. The caller sets DirectoryListBox1's folder, shows the
// window and, when `ok`, reads the folder back (and checks that it exists).
#include <string>

#include "ui/Form.h"

// The folder list: the line ".." (above the root there is none) and the sub-folders of
// Directory, sorted. Paths are Windows-1250 with "/" separators.
class TDirectoryListBox : public ui::ListBox {
 public:
  TDirectoryListBox(ui::Form& f, std::string name) : ui::ListBox(f, std::move(name)) { Font.FixedPitch = false; }
  const std::string& Directory() const { return directory_; }
  void SetDirectory(const std::string& dir);
  // The folder a line stands for.
  std::string LineFolder(int i) const;

 private:
  std::string directory_ = "/";
};

class TUtvalasztoForm : public ui::Form {
 public:
  TUtvalasztoForm();

  bool ok = false;   // a folder was chosen

  ui::Label LMeghajto{*this, "LMeghajto", "Meghajtó választás"};
  ui::ComboBox DriveComboBox1{*this, "DriveComboBox1"};
  ui::Label LAktualis{*this, "LAktualis", "Aktuális könyvtár:"};
  ui::Label Label1{*this, "Label1"};
  TDirectoryListBox DirectoryListBox1{*this, "DirectoryListBox1"};
  ui::Label LTipp{*this, "LTipp", "Kattintson kettőt a kívánt könyvtár megnyitásához!"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Kiválaszt"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void FormActivate();
  void DriveComboBox1Change();
  void DirectoryListBox1Click();
  void DirectoryListBox1DblClick();
  void RogzitesGombClick();
  void MegseGombClick();

 private:
  void MeghajtokBetoltese();
};
