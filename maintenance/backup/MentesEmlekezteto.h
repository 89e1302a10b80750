#pragma once
// The backup reminder shown after a company is opened, and the dated notice shown at start-up.
#include <string>
#include <vector>

// The date and time of the company's last backup (CSOMAG.DCF), "yyyy.mm.dd hh:mm:ss"; empty when
// there is none.
std::string FileDatum();
// The reminder is due: no backup, or the last is more than 30 days before the working date; the
// company has employees (an empty DOLGOZOK.DTA is a new company); and the working folder does
// not say the data are backed up by other means (W/kulsomentes.txt).
bool NemOK();

// The notice: its number, the last day before which it is shown, the web page it points to and
// its texts, all installation settings ("akcio_szam", "akcio_vege", "akcio_oldal", "akcio_cim",
// "akcio_szoveg" with "|" between lines).
struct Akcio {
  int szam = 7;
  std::string vege = "2016.01.15";
  std::string oldal;
  std::string cim;
  std::vector<std::string> sorok;
};
Akcio AkcioBeallitas();
// P/akc<nnnn>.dta: the operator let the notice go.
std::string AkcioJelzoFajl(const Akcio& a);
// Shown at start-up: it has a text, was not let go, and the working date is before the end date.
bool AkcioMutatando(const Akcio& a);
// "Már csak <n> nap!" (n the days to the end date, both counted); empty when the working date is
// the day before the end date or later.
std::string AkcioHatravan(const Akcio& a);
// Marks the notice as let go.
void AkcioElengedes(const Akcio& a);
