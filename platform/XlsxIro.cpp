#include "platform/XlsxIro.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>

#include "platform/Encoding.h"
#include "platform/Os.h"

namespace platform {

void XlsxIro::Szoveg(int sor, int oszlop, const std::string& szoveg) {
  const size_t eleje = szovegek_.size();
  szovegek_ += Cp1250ToUtf8(szoveg);
  cellak_.push_back({sor, oszlop, false, static_cast<uint32_t>(szovegek_.size() - eleje), eleje, 0});
}

void XlsxIro::Szam(int sor, int oszlop, double ertek) { cellak_.push_back({sor, oszlop, true, 0, 0, ertek}); }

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

bool XlsxIro::Mentes(const std::string& path, std::string& hiba) const {
  const std::string munka = os::Join(os::DirName(path), "~" + os::BaseName(path) + ".tmp");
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
  // The cells in row and column order; of a cell set more than once the last value stands.
  std::vector<Cella> cellak = cellak_;
  auto elobb = [](const Cella& a, const Cella& b) { return a.sor != b.sor ? a.sor < b.sor : a.oszlop < b.oszlop; };
  if (!std::is_sorted(cellak.begin(), cellak.end(), elobb)) std::stable_sort(cellak.begin(), cellak.end(), elobb);
  {
    size_t n = 0;
    for (size_t i = 0; i < cellak.size(); ++i) {
      if (i + 1 < cellak.size() && !elobb(cellak[i], cellak[i + 1])) continue;
      cellak[n++] = cellak[i];
    }
    cellak.resize(n);
  }
  // Empty cells of a formatted range get their format too, as a spreadsheet program keeps it. Only
  // the range's cells without a value are gathered: a sheet of a large office's rows is mostly full.
  std::vector<std::pair<int, int>> formazott;
  for (const auto* tartomanyok : {&felkover_, &balra_})
    for (const auto& t : *tartomanyok)
      for (int s = t.sor1; s <= t.sor2; ++s) {
        auto it = std::lower_bound(cellak.begin(), cellak.end(), Cella{s, t.oszlop1, false, 0, 0, 0}, elobb);
        for (int o = t.oszlop1; o <= t.oszlop2; ++o) {
          while (it != cellak.end() && it->sor == s && it->oszlop < o) ++it;
          if (it == cellak.end() || it->sor != s || it->oszlop != o) formazott.emplace_back(s, o);
        }
      }
  std::sort(formazott.begin(), formazott.end());
  formazott.erase(std::unique(formazott.begin(), formazott.end()), formazott.end());
  for (const auto& [s, o] : formazott)
    worksheet_write_blank(ws, static_cast<lxw_row_t>(s - 1), static_cast<lxw_col_t>(o - 1), forma(s, o));

  std::string szoveg;
  for (const Cella& c : cellak) {
    const int s = c.sor, o = c.oszlop;
    const auto r = static_cast<lxw_row_t>(s - 1);
    const auto col = static_cast<lxw_col_t>(o - 1);
    lxw_error e = LXW_NO_ERROR;
    if (c.szam) e = worksheet_write_number(ws, r, col, std::isfinite(c.ertek) ? c.ertek : 0.0, forma(s, o));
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
  if (int e = os::RenameFile(munka, path); e != 0) {
    os::RemoveFile(munka);
    hiba = "I/O error " + std::to_string(e);
    return false;
  }
  return true;
}

}  // namespace platform
