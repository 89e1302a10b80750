#include "core/files/DolgozoRekordHelyek.h"

#include <algorithm>
#include <cstring>

#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "platform/Os.h"


namespace {
// A run's piece of the file: enough records that the stamp and the read cost little per employee,
// few enough that a run holding a year of month files open stays small.
constexpr int64_t kDarabBajt = 256 * 1024;
}  // namespace

DolgozoRekordHelyek::DolgozoRekordHelyek(std::string ut, int meret, Mod mod)
    : ut_(std::move(ut)), meret_(meret), mod_(mod) {
  Indexeles();
}
DolgozoRekordHelyek::~DolgozoRekordHelyek() = default;
DolgozoRekordHelyek::DolgozoRekordHelyek(DolgozoRekordHelyek&&) noexcept = default;
DolgozoRekordHelyek& DolgozoRekordHelyek::operator=(DolgozoRekordHelyek&&) noexcept = default;

void DolgozoRekordHelyek::Indexeles() {
  szakaszok_.clear();
  darabDb_ = 0;
  folytatas_ = 0;
  if (f_) f_->Close();
  f_.reset();
  if (!FajlLetezik(ut_)) return;
  f_ = std::make_unique<RecordFile>(meret_);
  f_->Assign(ut_);
  f_->OpenRead();
  // The stamp is taken before the file is read, so that a change made while it reads is noticed.
  f_->Stamp(pecset_.first, pecset_.second);
  for (int64_t i = 0, n = f_->FileSize(); i < n; ++i) {
    const int32_t ssz = rec::GetI32(f_->ReadInPlace());
    if (!szakaszok_.empty() && szakaszok_.back().ssz == ssz && szakaszok_.back().elso + szakaszok_.back().db == i)
      ++szakaszok_.back().db;
    else
      szakaszok_.push_back({ssz, 1, i});
  }
  std::stable_sort(szakaszok_.begin(), szakaszok_.end(),
                   [](const Szakasz& a, const Szakasz& b) { return a.ssz < b.ssz; });
  szakaszok_.shrink_to_fit();
}

bool DolgozoRekordHelyek::Olvasas(int32_t ssz, const std::function<void(int64_t, const uint8_t*)>& rekord) {
  const auto [eleje, vege] = std::equal_range(szakaszok_.begin(), szakaszok_.end(), Szakasz{ssz, 0, 0},
                                              [](const Szakasz& a, const Szakasz& b) { return a.ssz < b.ssz; });
  // Every record is read and checked before the first is handed over. The buffer is taken from
  // the object for the call, so a caller's function that looks another employee up through the
  // same object gets one of its own.
  std::vector<uint8_t> rekordok = std::move(b_);
  rekordok.clear();
  for (auto it = eleje; it != vege; ++it) {
    if (mod_ == Mod::Futas) {
      if ((it->elso < darabEleje_ || it->elso + it->db > darabEleje_ + darabDb_) && !Darab(*it)) {
        b_ = std::move(rekordok);
        return false;
      }
      const uint8_t* p = darab_.data() + static_cast<size_t>(it->elso - darabEleje_) * static_cast<size_t>(meret_);
      const uint8_t* vegPont = p + static_cast<size_t>(it->db) * static_cast<size_t>(meret_);
      for (const uint8_t* q = p; q != vegPont; q += meret_)
        if (rec::GetI32(q) != ssz) {
          b_ = std::move(rekordok);
          return false;
        }
      rekordok.insert(rekordok.end(), p, vegPont);
      folytatas_ = it->elso + it->db;
      continue;
    }
    f_->Seek(it->elso);
    for (int32_t i = 0; i < it->db; ++i) {
      const uint8_t* p = f_->ReadInPlace();
      if (rec::GetI32(p) != ssz) {
        b_ = std::move(rekordok);
        return false;
      }
      rekordok.insert(rekordok.end(), p, p + meret_);
    }
  }
  size_t k = 0;
  for (auto it = eleje; it != vege; ++it)
    for (int32_t i = 0; i < it->db; ++i, k += static_cast<size_t>(meret_)) rekord(it->elso + i, rekordok.data() + k);
  b_ = std::move(rekordok);
  return true;
}

bool DolgozoRekordHelyek::Darab(const Szakasz& sz) {
  const int64_t elozoVege = darabEleje_ + darabDb_;
  darabDb_ = 0;
  std::pair<int64_t, int64_t> most;
  f_->Stamp(most.first, most.second);
  if (most != pecset_) return false;
  int64_t db = sz.db;
  // Going on where the run left off reads ahead; a look-up elsewhere reads what it needs.
  if (sz.elso == folytatas_ || sz.elso == elozoVege)
    db = std::max(db, std::min(kDarabBajt / meret_, pecset_.first / meret_ - sz.elso));
  darab_.resize(static_cast<size_t>(db) * static_cast<size_t>(meret_));
  f_->Seek(sz.elso);
  for (int64_t i = 0; i < db; ++i)
    std::memcpy(darab_.data() + static_cast<size_t>(i) * static_cast<size_t>(meret_), f_->ReadInPlace(),
                static_cast<size_t>(meret_));
  darabEleje_ = sz.elso;
  darabDb_ = db;
  return true;
}

void DolgozoRekordHelyek::Rekordjai(int32_t ssz, const std::function<void(const uint8_t*)>& rekord) {
  SzamozottRekordjai(ssz, [&rekord](int64_t, const uint8_t* p) { rekord(p); });
}

void DolgozoRekordHelyek::SzamozottRekordjai(int32_t ssz, const std::function<void(int64_t, const uint8_t*)>& rekord) {
  // An employee the file held nothing of is answered from the index alone, as reading the file
  // whole at the start did: the open file is looked at only before records are read from it.
  if (!f_ || !std::binary_search(szakaszok_.begin(), szakaszok_.end(), Szakasz{ssz, 0, 0},
                                 [](const Szakasz& a, const Szakasz& b) { return a.ssz < b.ssz; }))
    return;
  // A run looks at the stamp as it reads each piece; a kept stamp is believed.
  if (mod_ == Mod::Friss && !belyegMegtartva_) {
    std::pair<int64_t, int64_t> most;
    f_->Stamp(most.first, most.second);
    if (most != pecset_) {
      Indexeles();
      if (!f_) return;
    }
  }
  if (Olvasas(ssz, rekord)) return;
  // Records not where the index says: the file changed within its stamp's precision.
  Indexeles();
  if (f_ && !Olvasas(ssz, rekord)) throw IoError(iocode::ReadFault, ut_);
}
