#include "platform/XlsxIro.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "platform/Encoding.h"
#include "platform/SajatJel.h"
#include "platform/Os.h"

namespace platform {

XlsxIro::Cella& XlsxIro::UjCella(int sor, int oszlop) {
  Cella& c = cellak_.emplace_back();
  c.sor = sor;
  c.oszlop = oszlop;
  return c;
}

void XlsxIro::Szoveg(int sor, int oszlop, const std::string& szoveg) {
  const size_t eleje = szovegek_.size();
  szovegek_ += Cp1250ToUtf8(szoveg);
  Cella& c = UjCella(sor, oszlop);
  c.hossz = static_cast<uint32_t>(szovegek_.size() - eleje);
  c.eleje = eleje;
}

void XlsxIro::Szam(int sor, int oszlop, double ertek) {
  Cella& c = UjCella(sor, oszlop);
  c.hossz = kSzam;
  c.ertek = ertek;
}

void XlsxIro::OszlopSzelesseg(int oszlop, double szelesseg) { szelessegek_[oszlop] = szelesseg; }

void XlsxIro::Felkover(int sor1, int oszlop1, int sor2, int oszlop2) {
  felkover_.push_back({sor1, oszlop1, sor2, oszlop2});
}

void XlsxIro::BalraIgazitas(int sor1, int oszlop1, int sor2, int oszlop2) {
  balra_.push_back({sor1, oszlop1, sor2, oszlop2});
}

namespace {

bool Benne(const auto& tartomanyok, int s, int o) {
  for (const auto& t : tartomanyok)
    if (t.Benne(s, o)) return true;
  return false;
}

// The workbook of the library, closed (and so freed) on every path.
struct Munkafuzet {
  lxw_workbook* wb;
  explicit Munkafuzet(const std::string& utf8) : wb(workbook_new(utf8.c_str())) {}
  ~Munkafuzet() {
    if (wb) workbook_close(wb);
  }
  lxw_error Lezaras() {
    lxw_error e = workbook_close(wb);
    wb = nullptr;
    return e;
  }
};

}  // namespace

std::vector<uint32_t> XlsxIro::Sorrend() const {
  auto elobb = [&](uint32_t a, uint32_t b) {
    const Cella &x = At(a), &y = At(b);
    return x.sor != y.sor ? x.sor < y.sor : x.oszlop < y.oszlop;
  };
  size_t i = 1;
  while (i < cellak_.size() && elobb(static_cast<uint32_t>(i - 1), static_cast<uint32_t>(i))) ++i;
  if (i >= cellak_.size()) return {};
  // Cells set out of order are only a few rows apart (a row's later columns written after the
  // next rows' first ones), so they are put into row order by counting, which takes the same
  // time per cell however large the sheet, and then each row into column order.
  int legkisebb = At(0).sor, legnagyobb = legkisebb;
  for (size_t k = 1; k < cellak_.size(); ++k) {
    legkisebb = std::min(legkisebb, At(k).sor);
    legnagyobb = std::max(legnagyobb, At(k).sor);
  }
  std::vector<uint32_t> sorrend(cellak_.size());
  const uint64_t sorok = static_cast<uint64_t>(static_cast<int64_t>(legnagyobb) - legkisebb) + 1;
  if (sorok <= 2 * cellak_.size() + kSorTobblet) {
    auto sorHelye = [&](size_t k) { return static_cast<size_t>(static_cast<int64_t>(At(k).sor) - legkisebb); };
    std::vector<uint32_t> kezdet(sorok + 1, 0);
    for (size_t k = 0; k < cellak_.size(); ++k) ++kezdet[sorHelye(k) + 1];
    for (size_t r = 1; r <= sorok; ++r) kezdet[r] += kezdet[r - 1];
    for (size_t k = 0; k < cellak_.size(); ++k) sorrend[kezdet[sorHelye(k)]++] = static_cast<uint32_t>(k);
    for (auto a = sorrend.begin(); a != sorrend.end();) {
      auto b = std::find_if(a + 1, sorrend.end(), [&](uint32_t k) { return At(k).sor != At(*a).sor; });
      std::stable_sort(a, b, elobb);
      a = b;
    }
  } else {
    // Rows far apart, fewer cells than rows: comparing is the cheaper way.
    for (size_t k = 0; k < cellak_.size(); ++k) sorrend[k] = static_cast<uint32_t>(k);
    std::stable_sort(sorrend.begin(), sorrend.end(), elobb);
  }
  // Of a cell set more than once the last value stands.
  size_t m = 0;
  for (size_t k = 0; k < sorrend.size(); ++k) {
    if (k + 1 < sorrend.size() && !elobb(sorrend[k], sorrend[k + 1])) continue;
    sorrend[m++] = sorrend[k];
  }
  sorrend.resize(m);
  return sorrend;
}

bool XlsxIro::Mentes(const std::string& path, std::string& hiba, bool csere) const {
  // The work name is this save's own: two workstations saving one name at once (the company
  // folder is the default) never build into each other's file.
  const std::string munka = os::Join(os::DirName(path), "~" + os::BaseName(path) + os::SajatJel() + ".tmp");
  const std::string munkaRendszer = os::ToSystemPath(munka);
  Munkafuzet m(munkaRendszer);
  if (!m.wb) {
    hiba = "a munkafüzet nem hozható létre";
    return false;
  }
  lxw_worksheet* ws = workbook_add_worksheet(m.wb, nullptr);
  lxw_format* formak[4] = {nullptr, workbook_add_format(m.wb), workbook_add_format(m.wb), workbook_add_format(m.wb)};
  format_set_bold(formak[1]);
  format_set_align(formak[2], LXW_ALIGN_LEFT);
  format_set_bold(formak[3]);
  format_set_align(formak[3], LXW_ALIGN_LEFT);
  auto forma = [&](int s, int o) { return formak[(Benne(felkover_, s, o) ? 1 : 0) + (Benne(balra_, s, o) ? 2 : 0)]; };

  for (const auto& [oszlop, szel] : szelessegek_)
    worksheet_set_column(ws, static_cast<lxw_col_t>(oszlop - 1), static_cast<lxw_col_t>(oszlop - 1), szel, nullptr);
  const std::vector<uint32_t> sorrend = Sorrend();
  const size_t n = sorrend.empty() ? cellak_.size() : sorrend.size();
  auto cella = [&](size_t i) -> const Cella& { return At(sorrend.empty() ? i : sorrend[i]); };
  // Empty cells of a formatted range get their format too, as a spreadsheet program keeps it. Only
  // the range's cells without a value are gathered: a sheet of a large office's rows is mostly full.
  std::vector<std::pair<int, int>> formazott;
  for (const auto* tartomanyok : {&felkover_, &balra_})
    for (const auto& t : *tartomanyok)
      for (int s = t.sor1; s <= t.sor2; ++s) {
        // The first cell at or after the range's start in this row, by halving: the cells are in order.
        size_t i = 0;
        for (size_t hossz = n; hossz > 0;) {
          const size_t fel = hossz / 2;
          const Cella& c = cella(i + fel);
          if (c.sor != s ? c.sor < s : c.oszlop < t.oszlop1) {
            i += fel + 1;
            hossz -= fel + 1;
          } else {
            hossz = fel;
          }
        }
        for (int o = t.oszlop1; o <= t.oszlop2; ++o) {
          while (i < n && cella(i).sor == s && cella(i).oszlop < o) ++i;
          if (i == n || cella(i).sor != s || cella(i).oszlop != o) formazott.emplace_back(s, o);
        }
      }
  std::sort(formazott.begin(), formazott.end());
  formazott.erase(std::unique(formazott.begin(), formazott.end()), formazott.end());
  for (const auto& [s, o] : formazott)
    worksheet_write_blank(ws, static_cast<lxw_row_t>(s - 1), static_cast<lxw_col_t>(o - 1), forma(s, o));

  std::string szoveg;
  for (size_t i = 0; i < n; ++i) {
    const Cella& c = cella(i);
    const int s = c.sor, o = c.oszlop;
    const auto r = static_cast<lxw_row_t>(s - 1);
    const auto col = static_cast<lxw_col_t>(o - 1);
    lxw_error e = LXW_NO_ERROR;
    if (c.hossz == kSzam) e = worksheet_write_number(ws, r, col, std::isfinite(c.ertek) ? c.ertek : 0.0, forma(s, o));
    else if (c.hossz == 0) e = worksheet_write_blank(ws, r, col, forma(s, o));
    else {
      szoveg.assign(szovegek_, c.eleje, c.hossz);
      e = worksheet_write_string(ws, r, col, szoveg.c_str(), forma(s, o));
    }
    if (e != LXW_NO_ERROR) {
      hiba = lxw_strerror(e);
      return false;
    }
  }
  if (lxw_error e = m.Lezaras(); e != LXW_NO_ERROR) {
    os::RemoveFile(munka);
    hiba = lxw_strerror(e);
    return false;
  }
  // The caller asked before it cleared the name; a workbook put there since is another's and stays.
  if (int e = csere ? os::RenameFile(munka, path) : os::RenameNew(munka, path); e != 0) {
    os::RemoveFile(munka);
    hiba = e == EEXIST ? "közben egy másik munkafüzet került erre a névre, azt nem írom felül"
                       : "I/O error " + std::to_string(e);
    return false;
  }
  return true;
}

}  // namespace platform
