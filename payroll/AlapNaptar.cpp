#include "payroll/AlapNaptar.h"

#include "payroll/AdatFajlok.h"

HaviNaptar HaviNaptarRekordbol(const HMIDtype& r) {
  HaviNaptar n;
  n.munkanap = r.munkanap;
  for (size_t i = 0; i < n.cellak.size(); ++i) n.cellak[i] = {r.nap[i], r.tipus[i], r.ora[i]};
  return n;
}

void AlapNaptarToltes(int honap) {
  HaviNaptar n;
  if (!AlapNaptarToltes(honap, n)) return;
  if (!n.felulirtRekord.empty()) {
    HMIDrek.FromBytes(n.felulirtRekord.data());
    return;
  }
  HMIDalapertek();
  HMIDrek.munkanap = n.munkanap;
  for (size_t i = 0; i < n.cellak.size(); ++i) {
    HMIDrek.nap[i] = n.cellak[i].nap;
    HMIDrek.tipus[i] = n.cellak[i].allapot;
  }
}

int FizetettNapok(int honap) { return FizetettNapok(honap, HMIDrek.munkanap); }

bool UnnepnapiMunka(int honap, const HMIDtype& r) { return UnnepnapiMunka(honap, HaviNaptarRekordbol(r)); }

double UnnepnapiOrak(int honap, const HMIDtype& r) { return UnnepnapiOrak(honap, HaviNaptarRekordbol(r)); }
