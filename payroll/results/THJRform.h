#pragma once
// "Havi tárolt részletező adatok": the stored wage-item lines of the recorded calculations of a
// month or of the whole year, filtered by employee, relationship and code, and the database
// check that prints every line whose result, working time or master records are missing or out
// of force. The window writes nothing into the working folder.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/files/RecordIndex.h"
#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"
#include "ui/Form.h"

class THJRform : public ui::Form {
 public:
  THJRform();

  ui::ComboBox CBhonap{*this, "CBhonap"};
  ui::Edit ESSZ{*this, "ESSZ"};
  ui::Edit EJV{*this, "EJV"};
  ui::Edit Ejogcim{*this, "Ejogcim"};
  ui::Label StaticText1{*this, "StaticText1"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Label TetelLabel{*this, "TetelLabel"};
  ui::Button EllenorzesGomb{*this, "EllenorzesGomb", "Adatbázis ellenőrzés"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Mégse"};

  void FormActivate();
  void CBhonapChange();
  void SzuroKeyPress(char& key);
  void SzuroKeyUp(int& key, ui::Shift shift);
  void EjogcimChange();
  void ListaBetoltes();
  void ListaClick();
  void ListaDblClick();
  void EllenorzesGombClick();
  void BezarasGombClick();

 private:
  int Honap() const { return CBhonap.ItemIndex; }  // 0: the whole year
  std::vector<JRtype> listazott_;  // the item of each line, as the list read it
};

// The list line of a stored wage-item line (without the bracketed record number); `egyseg` is the
// name of its unit.
std::string TaroltTetelSor(const JRtype& r, const std::string& egyseg);

// The master records the database check looks lines up in, indexed once for the whole year.
class TaroltTetelAdatok {
 public:
  TaroltTetelAdatok(std::vector<DOLGOZOKtype> dolgozok, std::vector<JVtype> jogviszonyok, std::vector<JVMtype> munkak);
  using Kulcs4 = std::tuple<int32_t, int32_t, int32_t, int32_t>;
  // The keys (employee, relationship, job entry, calculation) of the result and working-time
  // records of the month being checked: nothing else of them is looked at.
  void Honap(const std::vector<Kulcs4>& eredmenyek, const std::vector<Kulcs4>& munkaidok);

  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<JVtype> jogviszonyok;
  std::vector<JVMtype> munkak;
  RecordIndex<int32_t> dolgozoIndex;
  RecordIndex<std::tuple<int32_t, int32_t>> jogviszonyIndex;
  RecordIndex<std::tuple<int32_t, int32_t, int32_t>> munkaIndex;
  RecordIndex<Kulcs4> eredmenyIndex, munkaidoIndex;
};

// The tags of the database check for one stored line of month `honap`, "" when it passes: the
// result record, the working time, the employee, the relationship, the job entry and the dates
// in force are checked in turn, and a failed check tags every later one too. The relationship and
// the job entry found (nullptr when missing) come back for the dates printed beside the tags.
struct TetelHiba {
  std::string cimkek;
  const JVtype* jogviszony = nullptr;
  const JVMtype* munka = nullptr;
};
TetelHiba TaroltTetelEllenorzes(const JRtype& r, int honap, const TaroltTetelAdatok& adatok);

// The database check of the year into the print file (started here, closed at the end, not
// shown): every stored line of the twelve months that fails a check. `honapKezdet` is told each
// month as its check begins.
void TaroltTetelekEllenorzese(const std::function<void(int honap)>& honapKezdet);
