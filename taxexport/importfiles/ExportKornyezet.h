#pragma once
// What every export routine of the returns works with: the month and period chosen, the
// folders, the status list, the file counter and the sheet-line sink. The export window fills it
// from its controls and hands the same one to every sheet routine, so the routines run and are
// tested without the window.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/files/TextFile.h"
#include "taxexport/importfiles/ImportSorok.h"

struct ExportKornyezet {
  int honap = 0;          // 1..12, 0 for the forms without a month
  std::string Ekezd;      // period start yyyy.mm.dd
  std::string Evege;      // period end
  std::string EKelt;      // date of issue
  std::string Eutvonal;   // export folder, ending in "\" while an export runs
  std::string EOlvUtv;    // folder in which the form filler's computer reads the files
  int szamlalo = 0;       // number of the last per-employee file named
  std::string info1;      // period text of the file being assembled
  SorIro mlista;          // "MLISTA.TXT" of the program folder

  std::vector<std::string> Lista1;                    // status lines, in order
  std::function<void(const std::string&)> kijelzo;    // shows a status line as it comes
  std::function<void(int)> csik;                      // progress bar, 0..100

  // While a run of the export window goes (ExportFutas), the files meant for the export folder
  // wait here and go in together at its end; without it they are written at once.
  std::shared_ptr<TextFileSet> kimenet;
  // Files outside the export folder that go into the set with the run's files once the clerk has
  // let them in (a record that must be there exactly when they are); the set's record stays in the
  // export folder. Taken once, by the next time the run's files go in.
  std::function<void(TextFileSet&)> kiseroFajlok;
  // The program folder's "E" files of the run, as the last file of each name left them, and
  // whether the sheet-line file is to be erased: written and erased once when the files go in.
  std::map<std::string, std::string> eFajlok;
  // The run's employer files in the export folder with the "$info" line each begins with: a file
  // of that name there whose line names another company is that company's return.
  std::map<std::string, std::string> cegFajlok;
  // The line of each such file that gives the company's tax number ("<field>=<tax number>"): two
  // companies of one name are told apart by it.
  std::map<std::string, std::string> cegAdoszamSorok;
  bool mlistaTorlendo = false;
  // The export folder's flush after the run's files went in was made (or its failure told).
  bool mappaLemezen = false;
  // The user kept another period's files the run would have overwritten: nothing of the run went
  // into the export folder, and its relationships stay ticked.
  bool elvetve = false;
  // ... and it was another company's return that was kept.
  bool masCegeMaradt = false;

  void Allapot(const std::string& sor) {
    Lista1.push_back(sor);
    if (kijelzo) kijelzo(sor);
  }
};
