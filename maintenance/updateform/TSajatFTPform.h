#pragma once
// "Program frissítés": the installed and the newest version, the download of the update and the
// hand-over to the new program; also the progress display of the support upload.
#include <string>

#include "maintenance/update/TamogatasFeltoltes.h"
#include "ui/Form.h"

class TSajatFTPform : public ui::Form {
 public:
  TSajatFTPform();

  bool sikeres_letoltes = false;   // the last run brought a new program file
  bool volt_letoltes = false;      // the downloaded files were installed (since the showing)

  ui::Label Label1{*this, "Label1", "Fájl"};
  ui::Label Label2{*this, "Label2", "Internet"};
  ui::Label LabelNet{*this, "LabelNet", "Ismeretlen"};
  ui::Image Image1{*this, "Image1"};
  ui::Label Label3{*this, "Label3", "Ez a számítógép"};
  ui::Label LabelLocal{*this, "LabelLocal"};
  ui::Image Image2{*this, "Image2"};
  ui::Image Image3{*this, "Image3"};
  ui::Edit EFajlnev{*this, "EFajlnev"};
  ui::Label StaticText2{*this, "StaticText2", "Állapot"};
  ui::Edit Eszoveg{*this, "Eszoveg"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button LetoltesGomb{*this, "LetoltesGomb", "&Letöltés"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void ListaBetoltesHTTP();
  void FormActivate();
  void LetoltesGombClick();
  void MegseGombClick();
  void FormCloseQuery(bool& canClose);

  // The support upload's use of the window: connect, send one file, progress.
  bool UzenetIndul(const TamogatasBeallitas& b);
  void Feltoltes(const std::string& FTPutvonalFel, const std::string& FTPfajlNev, const std::string& FajlNev,
                 const std::string& KiirtNev, bool& ok);
  void Bontas();

 private:
  // The list was fetched for this window and no download has used it yet.
  bool friss_lista_ = false;
  ProgramFrissitesKijelzo Kijelzo();
  FeltoltesKijelzo FeltoltoKijelzo();
  // Colours the two version labels: red with " letölthető!" when the server's is newer.
  void VerzioKiemeles();
  TamogatasBeallitas tamogatas_;
};
