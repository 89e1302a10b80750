#include "core/dialogs/TAdatlapForm.h"

#include "ui/Keys.h"
#include "ui/Messages.h"

TAdatlapForm::TAdatlapForm(const std::string& name) : ui::Form(name) {
  KeyPreview = true;
  OnKeyDown = [this](int& key, ui::Shift shift) { AdatlapBillentyu(key, shift); };
}

bool TAdatlapForm::Rogzitheto() const { return !rogzitesKerdes || ui::YesNo("Rögzíthetem?"); }

void TAdatlapForm::AdatlapBillentyu(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    Megse();
  }
}

std::string ValtozottKerdes(const std::string& targy) {
  return targy + " időközben megváltozott egy másik munkaállomáson. Rögzítsem a beírt változtatásokat a friss "
                 "adatokra? (A többi mező a friss adatokból marad; „Nem” esetén a beírt adatok az ablakban "
                 "maradnak.)";
}

std::string EltuntUzenet(const std::string& targy) {
  return targy + " időközben törlődött vagy az azonosító adatai megváltoztak egy másik munkaállomáson, ezért nem "
                 "rögzíthető. A beírt adatok az ablakban maradtak, a „Mégse” elveti őket.";
}

bool AdatlapVisszairas(const std::string& targy, const std::function<VisszairasEredmeny()>& iras,
                       const std::function<void()>& frissetVallalja) {
  for (;;) {
    switch (iras()) {
      case VisszairasEredmeny::Irva:
        return true;
      case VisszairasEredmeny::Eltunt:
        ui::ShowMessage(EltuntUzenet(targy));
        return false;
      case VisszairasEredmeny::Elutasitva:
        return false;
      case VisszairasEredmeny::Valtozott:
        // The question is asked with no file held: the other workstation may go on meanwhile, and
        // the next attempt compares with the version shown here.
        if (!ui::YesNoDefaultNo(ValtozottKerdes(targy))) return false;
        frissetVallalja();
        break;
    }
  }
}
