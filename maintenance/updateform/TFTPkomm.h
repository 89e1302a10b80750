#pragma once
// "FTP kommunikáció": the short message that goes to the support desk with the company's data.
#include "ui/Form.h"

class TFTPkomm : public ui::Form {
 public:
  TFTPkomm();

  bool ok = false;   // "Küldés" was pressed and the message written

  ui::Label Label1{*this, "Label1", "Címzett"};
  ui::Edit EKinek{*this, "EKinek"};
  ui::Label Label2{*this, "Label2", "(Ide írja az üzenet címzettjének nevét!)"};
  ui::Label Label3{*this, "Label3", "Kitől"};
  ui::Edit EKitol{*this, "EKitol"};
  ui::Label Label4{*this, "Label4", "(Ide írja az Ön saját nevét!)"};
  ui::Label Label5{*this, "Label5", "Kérem, ide írja üzenetét:"};
  ui::Memo Uzenet{*this, "Uzenet"};
  ui::Button KuldesGomb{*this, "KuldesGomb", "&Küldés"};
  ui::Button BitBtn1{*this, "BitBtn1", "Mégse"};

  void FormActivate();
  void EKinekExit();
  void EKitolExit();
  void KuldesGombClick();
  void BitBtn1Click();
};
