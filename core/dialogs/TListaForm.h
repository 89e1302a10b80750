#pragma once
// The base of the windows that list records of a file, one line each ending in "[record number]",
// with adding, changing, deleting and moving them. It keeps the line the clerk was on across
// refills and showings, shows the "3/12 tétel" counter, asks before a delete, and finds the record
// of the chosen line again by its key when the file has changed since the list was read, so that
// a change or a delete never lands on somebody else's record.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/files/RecordFile.h"
#include "core/files/RekordMuveletek.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TListaForm : public ui::Form {
 protected:
  explicit TListaForm(const std::string& name) : ui::Form(name) {}

  // Ties the window's list to the variable that remembers its line (a public field where the
  // window's callers set it), and to the label of the counter when the window shows one. Without
  // `elsoSorIs` a remembered first line is not selected again after a refill.
  void ListaKotes(ui::ListBox& lista, int& pozicio, ui::Label* szamlalo = nullptr, bool elsoSorIs = true);

  // Puts `sorok` into the list (each shown without its record tail when `rejtettFarok`), selects
  // the remembered line again while it is still there, and counts.
  void ListaKitoltes(const std::vector<std::string>& sorok, bool rejtettFarok = false);
  // The selected line is remembered and counted.
  void ListaKattintas();
  // Whether a line is selected; without one `uzenet` is shown (when there is one).
  bool VanKijelolt(const std::string& uzenet = {}) const;
  // The record number of the selected line; -1 without a selection.
  int64_t KijeloltRekordszam() const;
  // The record number of line `sor`.
  int64_t Rekordszam(int sor) const;

  // Reads the record of the selected line from the open file `f` into `rek`, found again by
  // `kulcs` when it has moved; its number, -1 when no line is selected or the record is gone.
  template <class R>
  int64_t KijeloltUjrakeres(RecordFile& f, std::function<bool(const R&)> kulcs, R& rek) const {
    const int64_t n0 = KijeloltRekordszam();
    if (n0 < 0) return -1;
    const int64_t n = RekordUjrakeres(f, n0, Kulcs<R>(std::move(kulcs)));
    if (n < 0) return -1;
    f.Seek(n);
    f.Read(rek);
    return n;
  }

  // `uzenet`, naming the selected line as it shows: the record it was made from is gone.
  void KijeloltEltunt(const std::string& uzenet) const;

  // Deletes the record of the selected line: without a selection `nincsKijelolve` is shown, then
  // `kerdes` is asked; `torles` gets the line and answers false when its record had gone in the
  // meantime, which `eltunt` tells. True when it was tried (the list is to be read again), false
  // without a selection or on No.
  bool KijeloltTorlese(const std::string& nincsKijelolve, const std::string& kerdes,
                       const std::function<bool(int)>& torles, const std::string& eltunt);
  // Moves the selected line one up (-1) or down (+1): `csere` swaps the records of the two lines
  // and answers false when one of them had gone, which `eltunt` tells. The moved line stays the
  // remembered one. Nothing happens at either end of the list.
  void KijeloltMozgatasa(int irany, const std::function<bool(int, int)>& csere, const std::string& eltunt);

  // Enter on a line runs `enter` (the change or the choice); Esc closes the window when
  // `escBezar`. True when the key was taken.
  bool ListaBillentyu(char& key, const std::function<void()>& enter, bool escBezar = false);

 private:
  ui::ListBox* lista_ = nullptr;
  int* pozicio_ = nullptr;
  ui::Label* szamlalo_ = nullptr;
  bool elsoSorIs_ = true;
};
