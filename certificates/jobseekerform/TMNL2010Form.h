#pragma once
// "Igazolólap álláskeresési járadékhoz": the job-seeker certificate's data, proposed from the
// records of the relationship loaded and corrected by the operator. The contract wage search also
// runs without the window, for the health-insurance income certificate.
#include "certificates/jobseeker/AllaskeresoIgazolas.h"
#include "ui/Form.h"

class TMNL2010Form : public ui::Form {
 public:
  TMNL2010Form();

  ui::Edit E6honap{*this, "E6honap"};
  ui::Edit E6FEOR{*this, "E6FEOR"};
  ui::Edit EKezdonap{*this, "EKezdonap"};
  ui::Edit EJarAlap{*this, "EJarAlap"};
  ui::Edit Ehonapszam{*this, "Ehonapszam"};
  ui::Edit Ealapber{*this, "Ealapber"};
  ui::Edit MaskEdit1{*this, "MaskEdit1"}, MaskEdit2{*this, "MaskEdit2"};
  ui::Edit MaskEdit3{*this, "MaskEdit3"}, MaskEdit4{*this, "MaskEdit4"};
  ui::Edit MaskEdit5{*this, "MaskEdit5"}, MaskEdit6{*this, "MaskEdit6"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  bool ok = false;
  int regikod = 0;

  void FormActivate();
  void FormKeyDown(int& key, ui::Shift shift);
  void EKezdonapExit();
  void RendbenGombClick();
  void MegseGombClick();
  void KezdonapKereses();
  void JarulekalapotKeres();
  void AlapbertKeres();
  void SzabadsagotKeres() {}  // the unpaid-leave periods are typed by the operator

  AllaskeresoMezok Mezok() const;
};

// The job-seeker certificate of the relationship loaded: the data window is shown once, then
// `peldany` copies go into the open print file; a cancelled window prints nothing.
bool AllaskeresesiNyomt(const KilepoAdatok& a, int peldany);
