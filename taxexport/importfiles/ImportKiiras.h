#pragma once
// Assembling an import file from its header and the field lines of "MLISTA.TXT", its copy into
// the export folder, the list files of the form filler's group import and the export-folder
// setting.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "taxexport/importfiles/ExportKornyezet.h"
#include "taxexport/importfiles/ImportFejlec.h"

// Writes the program-folder file `eFajl` ("E1508A.TXT" ...): the header, then every line of the
// sheet-line file, which is closed first. The line count of the header is the number of lines
// the sheet-line file holds.
void EFajlIras(const ImportFejlec& fejlec, SorIro& mlista, const std::string& eFajl);

// Copies the text file `mit` line by line to `hova` and reports "Exportálva: " + `filenev`. A
// source that does not open ends it silently; a target that cannot be written is reported as
// "Nem tudtam létrehozni az <hova> file-t." and leaves nothing half-written in its place. True
// when the copy is there. Within an `ExportFutas` run a source that cannot be read throws
// IoError instead: the run's files go in all or none.
bool KiirasCelhelyre(ExportKornyezet& k, const std::string& mit, const std::string& hova, const std::string& filenev);

// The list files of one export in the export folder: the period's "IMPLIST" file with the bare
// names and "hozzaadas_lista.txt" with the reading folder before each name.
class ImportListak {
 public:
  // Rewrites both files empty.
  void Kezdes(const ExportKornyezet& k, const std::string& implistNev);
  void Hozzaad(const ExportKornyezet& k, const std::string& fajlnev);

 private:
  std::string implist_;
  std::string hozzaadas_;
  // While the run's files go in together: the lines of the two lists.
  std::shared_ptr<std::vector<std::string>> implistSorok_, hozzaadasSorok_;
};

// One import file from the current sheet-line file: the "E" file in the program folder, then the
// copy into the export folder as `celNev`; true when the copy is there. Within an `ExportFutas`
// run the copy is made from the lines in memory and the "E" file written once, as the run's last
// file of its name left it, when the run's files go in.
bool ImportFajlKiadas(ExportKornyezet& k, const ImportFejlec& fejlec, const std::string& eNev,
                      const std::string& celNev);
// The same for a per-employee file: its name goes into the list files first, and the sheet-line
// file is erased after the copy; true when the copy is there.
bool SzemelyiImportFajlKiadas(ExportKornyezet& k, const ImportFejlec& fejlec, const std::string& eNev,
                              const std::string& celNev, ImportListak& listak);

// One run of an export: every file it makes for the export folder (the returns and their list
// files) goes in together when `fut` ends, so that a run stopped by an error leaves the folder
// as it was, never with part of a set that the form filler would read as whole. Throws what
// `fut` threw, or the IoError of putting the files in (which takes back what it put in). Files
// that would replace another period's are asked about as `ExportKimenetLezaras` asks.
void ExportFutas(ExportKornyezet& k, const std::function<void()>& fut);
// What an export does before it tells the user how it went: within a run, puts in what the run
// has made so far, then flushes the export folder's listing so that the files survive a power
// cut. The per-employee files of every period share their names, so before that a file another
// period's kept list ("IMPLIST...") still names is never replaced unasked: the question names
// that period with "Nem" under Enter; "Nem" puts nothing of the run in (`k.elvetve`), "Igen"
// takes the replaced names out of that list, so a list names only files of its own period.
// Throws IoError when the files cannot be put in (then none of them are); a failed flush leaves
// them in and comes back as the text of what failed after them, each failure beginning with "\r"
// ("" when nothing failed). Outside a run the files were written one by one already.
std::string ExportKimenetLezaras(ExportKornyezet& k);

// The export folder stored for this workstation ("ABEVUTV.TXT" of the company's program
// sub-folder, taken over from the work folder when missing here); without one, or when it names
// a Windows folder (settings brought over from Windows), the proposed "export" folder.
std::string ExportUtvonalBeolvasas();

// The closing message of a return export some of whose files could not be copied: the list names
// them, and their relationships stay ticked for the next attempt.
inline constexpr const char* kNemMindenExportKesz =
    "Nem minden bevallást tudtam az export mappába írni (lásd a listát)! A ki nem írt jogviszonyok kijelölve "
    "maradtak.";

// The closing message of a return export, told through `uzenet`: `siker` only when every file was
// written (`mindKesz`) and nothing failed after the files went in (`utana` empty), `hiany` when
// some file was not written, and when something failed after them, that they are in place and
// what failed, never the export's success followed by a bare error.
void ExportZaroUzenet(const std::function<void(const std::string&)>& uzenet, bool mindKesz, const std::string& utana,
                      const std::string& siker, const std::string& hiany = kNemMindenExportKesz);
// The same for the run of `k`: a run whose files were kept out at the question above is told so
// instead.
void ExportZaroUzenet(const ExportKornyezet& k, const std::function<void(const std::string&)>& uzenet, bool mindKesz,
                      const std::string& utana, const std::string& siker,
                      const std::string& hiany = kNemMindenExportKesz);
inline constexpr const char* kExportElvetveMasCeg =
    "Az exportálás nem történt meg: az export mappába nem írtam semmit, a másik bevallás fájljai a helyükön "
    "maradtak. A jogviszonyok kijelölve maradtak.";
inline constexpr const char* kExportElvetve =
    "Az exportálás nem történt meg: az export mappába nem írtam semmit, a korábbi időszak fájljai a helyükön "
    "maradtak. A jogviszonyok kijelölve maradtak.";
