#include "payroll/engine/KezeloKerdes.h"

#include "ui/Messages.h"

namespace {
template <class T>
std::optional<T> Kovetkezo(std::deque<std::optional<T>>& sor) {
  if (sor.empty()) return std::nullopt;
  auto v = sor.front();
  sor.pop_front();
  return v;
}
}  // namespace

void SzkriptesKerdes::Uzenet(const std::string& szoveg) { elhangzott.push_back(szoveg); }

bool SzkriptesKerdes::IgenNem(const std::string& kerdes) {
  elhangzott.push_back(kerdes);
  if (igenNem.empty()) return false;
  const bool v = igenNem.front();
  igenNem.pop_front();
  return v;
}

std::optional<std::string> SzkriptesKerdes::Ertekbekeres(const std::string& cim, const std::string& szoveg,
                                                         const std::string& alap) {
  elhangzott.push_back(cim + "|" + szoveg + "|" + alap);
  return Kovetkezo(ertekek);
}

std::optional<double> SzkriptesKerdes::Szorzo(const std::string& szoveg, double) {
  elhangzott.push_back(szoveg);
  return Kovetkezo(szorzok);
}

std::optional<double> SzkriptesKerdes::TavolletiDij(int32_t, int32_t, int32_t, int) { return Kovetkezo(tavolletiDijak); }

std::optional<double> SzkriptesKerdes::AtlagNapi(int32_t, int32_t, int32_t, int) { return Kovetkezo(atlagok); }

void AblakosKerdes::Uzenet(const std::string& szoveg) { ui::ShowMessage(szoveg); }

bool AblakosKerdes::IgenNem(const std::string& kerdes) { return ui::YesNo(kerdes); }

std::optional<std::string> AblakosKerdes::Ertekbekeres(const std::string& cim, const std::string& szoveg,
                                                       const std::string& alap) {
  std::string ertek = alap;
  if (!ui::InputQuery(cim, szoveg, ertek)) return std::nullopt;
  return ertek;
}

std::optional<double> AblakosKerdes::Szorzo(const std::string& szoveg, double alap) {
  return szorzoAblak ? szorzoAblak(szoveg, alap) : std::nullopt;
}

std::optional<double> AblakosKerdes::TavolletiDij(int32_t ssz, int32_t jvssz, int32_t jvmssz, int honap) {
  return tavolletiDijAblak ? tavolletiDijAblak(ssz, jvssz, jvmssz, honap) : std::nullopt;
}

std::optional<double> AblakosKerdes::AtlagNapi(int32_t ssz, int32_t jvssz, int32_t jvmssz, int honap) {
  return atlagAblak ? atlagAblak(ssz, jvssz, jvmssz, honap) : std::nullopt;
}
