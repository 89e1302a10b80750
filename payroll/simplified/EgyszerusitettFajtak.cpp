#include "payroll/simplified/EgyszerusitettFajtak.h"

const std::vector<std::string>& EgyszerusitettFajtak() {
  static const std::vector<std::string> fajtak{"Válasszon!", "03 Mezőgazdasági idénymunka",
                                               "05 Turisztikai idénymunka", "06 Alkalmi munka",
                                               "07 Filmipari statiszta"};
  return fajtak;
}

double NapiKozteher(int efjell) {
  switch (efjell) {
    case 1:
    case 2:
      return 500;
    case 3:
      return 1000;
    case 4:
      return 3000;  // film extras, the 2015 daily charge
    default:
      return 0;
  }
}
