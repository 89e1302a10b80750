#include "masterdata/domain/KiesoIdo.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "core/files/SajatPeldanyFajl.h"
#include "platform/Os.h"
#include "core/files/AdatFajlok.h"
#include "core/files/OpenForBlock.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/JogviszonyMunka.h"

namespace {
// The places in the payroll's working-time record that the runs are built from.
constexpr int kDolgozo = 0;
constexpr int kJogviszony = 4;
constexpr int kSzamfejtes = 12;  // the recorded calculation the record belongs to, 0 for none
constexpr int kCellak = 24;      // 42 cells of 8 bytes: day of the month, day status
constexpr int kCellaDb = 42;

enum class JvValasztas { Barmelyik, EgybeJV };

// The relationships to be treated as one, from this copy's grouping file (created empty when
// missing): another copy from the same program folder writes a grouping of its own.
std::set<int32_t> EgybeJVlista() {
  RecordFile f(JVtype::kSize);
  f.Assign(SajatPeldanyUtvonal(platform::os::Join(HelyiCegUtvonal(), "egybeJV.dta")));
  OpenOrCreate(f);
  std::set<int32_t> lista;
  for (const auto& r : ReadAllRecordsRaw(f)) lista.insert(rec::GetI32(&r[4]));
  f.Close();
  return lista;
}

// One month's runs of the records given (one employee's, in file order), each handed to `ki`.
// A day's date text is made only where a run starts or ends on it.
void HonapFeldolgozas(const std::vector<const uint8_t*>& rekordok, const std::string& ev, const std::string& mm,
                      const std::function<void(const KIESOMUNtype&)>& ki) {
  const std::string elotag = ev + "." + mm + ".";
  auto datum = [&elotag](int32_t nap) { return elotag + NullaFeltolt(std::to_string(nap), 2); };
  KIESOMUNrek = KIESOMUNtype{};
  KIESOMUNrek.kezd = UresDatum;
  KIESOMUNrek.vege = UresDatum;
  bool vanUtolso = false;  // the last day with a status so far, none yet
  int32_t utolso = 0;
  auto utolsoDatum = [&] { return vanUtolso ? datum(utolso) : std::string(UresDatum); };
  for (const uint8_t* r : rekordok) {
    for (int k = 0; k < kCellaDb; ++k) {
      const int32_t nap = rec::GetI32(r + kCellak + 8 * k);
      const int32_t allapot = rec::GetI32(r + kCellak + 8 * k + 4);
      if (allapot != KIESOMUNrek.allapot && (allapot != 0 || !DatumUres(KIESOMUNrek.kezd))) {
        if (!DatumUres(KIESOMUNrek.kezd)) {
          KIESOMUNrek.vege = utolsoDatum();
          ki(KIESOMUNrek);
        }
        KIESOMUNrek = KIESOMUNtype{};
        KIESOMUNrek.kezd = datum(nap);
        KIESOMUNrek.vege = UresDatum;
        KIESOMUNrek.allapot = allapot;
      }
      if (allapot != 0) {
        vanUtolso = true;
        utolso = nap;
      }
    }
    KIESOMUNrek.vege = utolsoDatum();
  }
}

// Collects one month's runs of the employee into the open work file.
void HonapFeldolgozas(RecordFile& honap, const std::string& ev, const std::string& mm, int32_t dolgozo,
                      const std::function<bool(int32_t)>& jvResztvesz) {
  const auto rekordok = ReadAllRecordsRaw(honap);
  std::vector<const uint8_t*> sajat;
  for (const auto& r : rekordok) {
    if (rec::GetI32(&r[kDolgozo]) != dolgozo || rec::GetI32(&r[kSzamfejtes]) == 0) continue;
    if (jvResztvesz(rec::GetI32(&r[kJogviszony]))) sajat.push_back(r.data());
  }
  HonapFeldolgozas(sajat, ev, mm, [](const KIESOMUNtype& r) {
    KIESOMUNtype ki = r;
    KIESOMUNfile.Write(ki);
  });
}

void Gyujtes(const std::string& konyvtar, const std::string& ev, bool hianyzoKihagyhato, int32_t dolgozo,
             int32_t jogviszony, JvValasztas valasztas, bool ujrair) {
  std::set<int32_t> egybe;
  if (valasztas == JvValasztas::EgybeJV) egybe = EgybeJVlista();
  auto jvResztvesz = [&](int32_t jv) {
    if (jogviszony != 0) return jv == jogviszony;
    return valasztas == JvValasztas::Barmelyik || egybe.count(jv) > 0;
  };
  KIESOMUNnyitas();
  if (ujrair) {
    KIESOMUNfile.Seek(0);
    KIESOMUNfile.Truncate();
  } else {
    KIESOMUNfile.Seek(KIESOMUNfile.FileSize());
  }
  try {
    for (int ho = 1; ho <= 12; ++ho) {
      const std::string mm = HoSzoveg(ho);
      RecordFile honap(kMunkaidoRekordMeret);
      honap.Assign(konyvtar + "/HMID" + mm + ".DTA");
      if (!OpenExisting(honap)) {
        if (hianyzoKihagyhato) continue;
        throw IoError(iocode::FileNotFound, honap.Path());
      }
      HonapFeldolgozas(honap, ev, mm, dolgozo, jvResztvesz);
      honap.Close();
    }
  } catch (...) {
    KIESOMUNfile.Close();
    throw;
  }
  KIESOMUNfile.Close();
}
}  // namespace

void KiesoIdoGyujtes(int32_t dolgozo, int32_t jogviszony, bool ujrair) {
  Gyujtes(HelyiEvUtvonal(), AdatEv, false, dolgozo, jogviszony, JvValasztas::Barmelyik, ujrair);
}

void KiesoIdoEgybeJV(int32_t dolgozo, int32_t jogviszony, bool ujrair) {
  Gyujtes(HelyiEvUtvonal(), AdatEv, false, dolgozo, jogviszony, JvValasztas::EgybeJV, ujrair);
}

void KiesoIdoElozoEv(int32_t dolgozo, int32_t jogviszony) {
  const std::string elozo = std::to_string(WholeNumber32(AdatEv) - 1);
  Gyujtes(CegUtvonal() + "/" + elozo, elozo, true, dolgozo, jogviszony, JvValasztas::EgybeJV, true);
}

std::map<std::pair<int32_t, int32_t>, std::vector<KIESOMUNtype>> KiesoIdokJogviszonyonkent(
    const std::function<bool(int32_t)>& allapotKell, const std::function<bool(int)>& honapKell) {
  std::map<std::pair<int32_t, int32_t>, std::vector<KIESOMUNtype>> eredmeny;
  // The month's records of a calculation side by side in one buffer, and their keys: a month of a
  // large office is too many records for a buffer each. The buffers serve every month: memory
  // taken afresh for each calculated month is handed over by the system page by page again.
  const size_t meret = kMunkaidoRekordMeret;
  std::vector<uint8_t> rekordok;
  struct Kulcs {
    int32_t ssz, jvssz;
    size_t hely;
  };
  std::vector<Kulcs> kulcsok;
  std::vector<std::pair<int32_t, int32_t>> erdekes;
  // With a choice of statuses: every counted record's key and place, and where its copy went.
  struct Hely {
    int32_t ssz, jvssz;
    int64_t rekord;
    int64_t masolat;  // the copy's place in `rekordok`, -1 for none
  };
  std::vector<Hely> helyek;
  for (int ho = 1; ho <= 12; ++ho) {
    if (honapKell && !honapKell(ho)) continue;
    RecordFile honap(kMunkaidoRekordMeret);
    honap.Assign(HelyiEvUtvonal() + "/HMID" + HoSzoveg(ho) + ".DTA");
    if (!OpenExisting(honap)) throw IoError(iocode::FileNotFound, honap.Path());
    rekordok.clear();
    kulcsok.clear();
    {
      OpenForBlock nyitva(honap);
      const int64_t n = honap.FileSize();
      if (allapotKell) {
        // A kept run starts on a day of a chosen status: a relationship with no such day in the
        // month has none, and its records are passed over. One pass copies the records that have
        // such a day and notes where the others lie; the few others of a relationship that has
        // one are read again afterwards, in file order.
        helyek.clear();
        erdekes.clear();
        honap.Seek(0);
        for (int64_t i = 0; i < n; ++i) {
          const uint8_t* r = honap.ReadInPlace();
          if (rec::GetI32(r + kSzamfejtes) == 0) continue;
          bool kell = false;
          for (int k = 0; k < kCellaDb && !kell; ++k) kell = allapotKell(rec::GetI32(r + kCellak + 8 * k + 4));
          helyek.push_back({rec::GetI32(r + kDolgozo), rec::GetI32(r + kJogviszony), i, -1});
          if (!kell) continue;
          helyek.back().masolat = static_cast<int64_t>(rekordok.size());
          erdekes.emplace_back(helyek.back().ssz, helyek.back().jvssz);
          rekordok.insert(rekordok.end(), r, r + meret);
        }
        std::sort(erdekes.begin(), erdekes.end());
        erdekes.erase(std::unique(erdekes.begin(), erdekes.end()), erdekes.end());
        for (Hely& h : helyek) {
          if (h.masolat >= 0 || !std::binary_search(erdekes.begin(), erdekes.end(), std::pair(h.ssz, h.jvssz)))
            continue;
          if (honap.FilePos() != h.rekord) honap.Seek(h.rekord);
          const uint8_t* r = honap.ReadInPlace();
          h.masolat = static_cast<int64_t>(rekordok.size());
          rekordok.insert(rekordok.end(), r, r + meret);
        }
        for (const Hely& h : helyek)
          if (h.masolat >= 0) kulcsok.push_back({h.ssz, h.jvssz, static_cast<size_t>(h.masolat)});
      } else {
        // Room for the whole month at once: a buffer grown record by record is copied again and
        // again, and each larger copy is memory the system first has to hand over.
        rekordok.reserve(static_cast<size_t>(n) * meret);
        kulcsok.reserve(static_cast<size_t>(n));
        std::vector<uint8_t> b(meret);
        honap.Seek(0);
        for (int64_t i = 0; i < n; ++i) {
          honap.ReadRaw(b.data());
          if (rec::GetI32(&b[kSzamfejtes]) == 0) continue;
          kulcsok.push_back({rec::GetI32(&b[kDolgozo]), rec::GetI32(&b[kJogviszony]), rekordok.size()});
          rekordok.insert(rekordok.end(), b.begin(), b.end());
        }
      }
      nyitva.Close();
    }
    // Each relationship's records together, in file order.
    std::stable_sort(kulcsok.begin(), kulcsok.end(), [](const Kulcs& a, const Kulcs& b) {
      return std::pair(a.ssz, a.jvssz) < std::pair(b.ssz, b.jvssz);
    });
    std::vector<const uint8_t*> sajat;
    for (size_t i = 0; i < kulcsok.size();) {
      const std::pair<int32_t, int32_t> kulcs{kulcsok[i].ssz, kulcsok[i].jvssz};
      sajat.clear();
      for (; i < kulcsok.size() && std::pair(kulcsok[i].ssz, kulcsok[i].jvssz) == kulcs; ++i)
        sajat.push_back(rekordok.data() + kulcsok[i].hely);
      // With a choice of statuses a relationship gets its entry at its first run kept: a month
      // calculated for everyone has runs of worked and rest days by the hundred thousand, which a
      // printout of leave alone need not hold.
      std::vector<KIESOMUNtype>* ide = allapotKell ? nullptr : &eredmeny[kulcs];
      HonapFeldolgozas(sajat, AdatEv, HoSzoveg(ho), [&](const KIESOMUNtype& r) {
        if (allapotKell && !allapotKell(r.allapot)) return;
        if (!ide) ide = &eredmeny[kulcs];
        ide->push_back(r);
      });
    }
  }
  return eredmeny;
}
