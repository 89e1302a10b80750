#pragma once
// Writing a spreadsheet workbook (.xlsx) for the exports: one worksheet whose cells are set one by
// one, as a spreadsheet program is filled cell by cell, and then saved whole. Texts are given in
// Windows-1250 and stored as UTF-8.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

class XlsxIro {
 public:
  // Rows and columns are 1-based (A1 is row 1, column 1). A later value replaces an earlier one.
  void Szoveg(int sor, int oszlop, const std::string& szoveg);
  void Szam(int sor, int oszlop, double ertek);
  // Column width in characters, as a spreadsheet program counts it.
  void OszlopSzelesseg(int oszlop, double szelesseg);
  // Bold font and left alignment of a range of cells, empty ones included.
  void Felkover(int sor1, int oszlop1, int sor2, int oszlop2);
  void BalraIgazitas(int sor1, int oszlop1, int sor2, int oszlop2);

  // Saves the workbook at `path` (Windows-1250): written beside under a work name of its own and
  // renamed into place, so a failed save leaves any earlier file whole. Without `csere` it only
  // creates: a file at `path` by then is left as it is and the save fails. False with the reason
  // in `hiba`.
  bool Mentes(const std::string& path, std::string& hiba, bool csere = false) const;

 private:
  // The cells in the order they were set, 24 bytes each, their texts in one buffer: a large
  // office's sheet has a million cells, and a tree node and a string of each take several times
  // the memory and outgrow the processor's caches. Saving puts them into row and column order
  // without copying them. (Many smaller arrays in place of the one were tried: their allocations
  // among the library's million small ones made every one of those slower.)
  struct Cella {
    int32_t sor, oszlop;
    uint32_t hossz;  // of the text in szovegek_, kSzam for a number
    union {
      uint64_t eleje;  // of the text in szovegek_
      double ertek;
    };
  };
  static constexpr uint32_t kSzam = UINT32_MAX;
  // Rows, beyond two per cell, that ordering by counting rows may still take in its count.
  static constexpr size_t kSorTobblet = 4096;
  struct Tartomany {
    int sor1, oszlop1, sor2, oszlop2;
    bool Benne(int s, int o) const { return s >= sor1 && s <= sor2 && o >= oszlop1 && o <= oszlop2; }
  };
  Cella& UjCella(int sor, int oszlop);
  const Cella& At(size_t i) const { return cellak_[i]; }
  // The order in which Mentes writes the cells: empty when they were set in it, each once.
  std::vector<uint32_t> Sorrend() const;

  std::vector<Cella> cellak_;
  std::string szovegek_;  // UTF-8
  std::map<int, double> szelessegek_;
  std::vector<Tartomany> felkover_, balra_;
};

}  // namespace platform
