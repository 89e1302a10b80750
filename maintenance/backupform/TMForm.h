#pragma once
// "Mentés / visszatöltés": the company's year saved to a removable medium or a folder, mailed,
// and restored from either or from a chosen package, always after a safety package of the data
// as they were.
//
// Other windows offer a backup through MentesAblakMegnyitasa() (the backup reminder, the
// monthly closing, the stored totals' repair, the working-time frame).
#include <functional>
#include <string>

#include "maintenance/backup/Csomag.h"
#include "maintenance/backup/MentesKotetek.h"
#include "ui/Form.h"

class TMForm : public ui::Form {
 public:
  TMForm();
  bool mentve = false;   // a backup was made in this showing

  ui::Label StaticText1{*this, "StaticText1", "Csomagolás"};
  ui::ProgressBar Csik1{*this, "Csik1"};
  ui::ListBox Flista{*this, "Flista"};
  ui::Label StaticText3{*this, "StaticText3", "Lemezműveletek"};
  ui::ProgressBar Csik2{*this, "Csik2"};
  ui::GroupBox GroupBox2{*this, "GroupBox2", " Cél / forrás "};
  ui::RadioButton RBAlemez{*this, "RBAlemez", "\"A:\" lemez"};
  ui::RadioButton RBBlemez{*this, "RBBlemez", "\"B:\" lemez"};
  ui::RadioButton RBegyeb{*this, "RBegyeb", "Egyéb útvonal"};
  ui::Label StaticText2{*this, "StaticText2", "Útvonal"};
  ui::Edit EUtvonal{*this, "EUtvonal"};
  ui::Button TallozasGomb{*this, "TallozasGomb", "Tallózás"};
  ui::Button MentesGomb{*this, "MentesGomb", "&Mentés"};
  ui::Button BetoltesGomb{*this, "BetoltesGomb", "&Visszatöltés"};
  ui::Button EmailbolGomb{*this, "EmailbolGomb", "Visszatöltés E-mail-ből"};
  ui::Button MailbeGomb{*this, "MailbeGomb", "&E-mail küldés"};
  ui::Button MailUgyfelszolgalatnak{*this, "MailUgyfelszolgalatnak", "E-mail ügyfélszolgálatnak"};
  ui::Button FeltoltesGomb{*this, "FeltoltesGomb", "Feltöltés ügyfélszolgálatnak"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  void FormActivate();
  void FormClose();
  void RBAlemezClick();
  void RBBlemezClick();
  void RBegyebClick();
  void EUtvonalExit();
  void TallozasGombClick();
  void MentesGombClick();
  void MailbeGombClick();
  void MailUgyelszolgalatnakClick();
  void FeltoltesGombClick();
  void BetoltesGombClick();
  void EmailbolGombClick();
  void BezarasGombClick();

  // Writes the package `sn` as volumes to the target chosen in the window.
  void FloppyraMasol(const std::string& sn, bool DOSra, bool& ok);
  // Joins the volumes at the chosen source into `cel`; true when the whole package arrived.
  // `cimke` gets the company name on the source's label.
  bool FloppyrolMasol(const std::string& cel, std::string* cimke = nullptr);
  // The program closes without a backup of its own: nothing to do.
  void AutomatikusBiztonsagiMentes() {}
  void MasolasHelyire() {}

 private:
  KotetHely Hely() const;
  CsomagKijelzo Kijelzo(ui::ProgressBar& csik);
  void Lemez(char meghajto);
  void Sor(const std::string& s);
  void UresSor() { Sor(""); }
  // `mentes`: the package is a backup, judged as a restore judges it (not one for the support).
  void Csomagolas(bool mentes = true, std::string* sajatMasolat = nullptr);
  void Kuldes(int mit);
  // The question, the safety package, the unpacking and the reopening shared by both restores.
  // `csomagBeszerzes` brings the package and gives the company name of the label beside it; the
  // question ("Biztosan ezt szeretné?", naming when the backup was made when `keszult` tells it)
  // is asked once the package has passed every check. `visszatoltveUtan` runs once the package's
  // files are in, before the lock is let go; its failure is told after the log line and the
  // reopening, which run all the same.
  void Visszatoltes(const std::function<bool(std::string& cimke)>& csomagBeszerzes,
                    const std::function<std::string()>& forras, const std::string& naploSzoveg,
                    const std::function<void()>& visszatoltveUtan = {}, const std::string& keszult = {});
  bool visszatoltve_ = false;  // the last restore's files are in
};

// Shows the backup and restore window modally. The window itself opens only to an operator who
// holds the backup right in the company, whoever opens it; anyone else is told that he lacks it.
void MentesAblakMegnyitasa();

// What reopens the company after a restore (the main window connects its company opening); should
// the opening fail, `hibaElott` is told before what failed.
std::function<void(const std::string& hibaElott)>& VisszatoltesUtaniMegnyitas();
