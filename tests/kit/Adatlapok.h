#pragma once
// Two workstations on one working folder: a clerk's sheet is open on a record while another
// workstation changes or removes that record. Every sheet that writes a whole record back must
// neither wipe the other change unseen nor lose the clerk's typing, and never write at a record
// number that has come to hold another record. A test library lists its sheets as cases
// (`Adatlap`) and runs the four ways on them.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "kit/RecordFiles.h"
#include "kit/Windows.h"
#include "ui/Form.h"

namespace kit::adatlap {

// The open sheet as the clerk uses it.
struct Lap {
  ui::Form& ablak;
  ui::Edit& mezo;  // the field the clerk changes
  ui::Button& rogzites;
  ui::Button& megse;
};

struct Eset {
  std::string nev;
  std::string targy;  // how the sheet names its record
  std::string fajl;
  std::string beirt;  // what the clerk types into `mezo`
  std::function<void()> elokeszit;                         // record 0 is edited, record 1 another
  std::function<void(const std::function<void(Lap)>&)> megnyit;  // record 0's sheet, running the body
  std::function<void()> masikValtoztat;                    // the other workstation's change of record 0
  std::function<void()> masikTorol;                        // ... or its removal of record 0
  std::function<bool()> mindketto;                         // record 0 holds both changes
  std::function<bool()> sajat;                             // record 0 holds the clerk's change
};

// A sheet's button, a member or one the sheet makes at run time.
template <class F, class G>
ui::Button& Gomb(F& f, G g) {
  auto& b = f.*g;
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(b)>, ui::Button>) return b;
  else return *b;
}

// A case for sheet F editing records R of `fajl`. `puffer` fills the buffers and fields the list
// window fills before it shows the sheet on record 0 (`r`).
template <class F, class R, class G>
Eset Adatlap(std::string nev, std::string targy, std::string fajl, std::vector<R> rekordok,
             std::function<void(F&, const R&)> puffer, ui::Edit F::*mezo, std::string beirt,
             std::function<bool(const R&)> sajat, std::function<void(R&)> masik, std::function<bool(const R&)> masikMegvan,
             G rogzites, G megse) {
  Eset e;
  e.nev = std::move(nev);
  e.targy = std::move(targy);
  e.fajl = fajl;
  e.beirt = beirt;
  e.elokeszit = [fajl, rekordok] { kit::WriteRecords<R>(fajl, rekordok); };
  e.megnyit = [=](const std::function<void(Lap)>& torzs) {
    const R r = kit::ReadRecords<R>(fajl)[0];  // what the list reads for the sheet
    puffer(ui::Ablak<F>(), r);
    kit::Drive<F>([&](F& f) { torzs({f, f.*mezo, Gomb(f, rogzites), Gomb(f, megse)}); });
  };
  e.masikValtoztat = [fajl, masik] {
    auto v = kit::ReadRecords<R>(fajl);
    masik(v[0]);
    kit::WriteRecords<R>(fajl, v);
  };
  e.masikTorol = [fajl] {
    auto v = kit::ReadRecords<R>(fajl);
    v.erase(v.begin());
    kit::WriteRecords<R>(fajl, v);
  };
  e.mindketto = [fajl, sajat, masikMegvan] {
    const R r = kit::ReadRecords<R>(fajl)[0];
    return sajat(r) && masikMegvan(r);
  };
  e.sajat = [fajl, sajat] { return sajat(kit::ReadRecords<R>(fajl)[0]); };
  return e;
}

// The four ways, each run on every case on a fresh copy of its files.
// Nobody changed the record: stored without a question.
void ValtozatlanTarolva(const std::vector<Eset>& esetek);
// Changed meanwhile, "Igen": the typed change goes onto the fresh record, the other change stays.
void ValtozottElfogadva(const std::vector<Eset>& esetek);
// Changed meanwhile, "Nem": the typing stays, nothing is written; asked again on the next try.
void ValtozottElutasitva(const std::vector<Eset>& esetek);
// Removed meanwhile: told, the typing stays, nothing written at its former place.
void EltuntKozben(const std::vector<Eset>& esetek);

}  // namespace kit::adatlap
