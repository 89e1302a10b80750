#pragma once
// What a killed run (a crash, a switched-off workstation) left in the open company is put right
// when the company is opened, before anything reads it: a set of files renamed in together is
// finished or taken back (the files a finished set takes out of its folder go with it, unless
// written since), and the
// work files nobody will finish are removed — a new version
// written beside its file (".uj~", ".valt~" once the change journal is carried out) and an old
// version kept aside (".regi~"), a copy or a joined package under way (".masol~", ".be~"). A work
// file whose own file is missing may be all that is left of it: an old version kept aside, or a
// new version of a record file holding whole records, goes back in its place instead. Sets this
// computer left halfway in folders outside the company (an export folder) are put right too,
// found through the notes they left in the working folder. Each is noted in the usage log.
#include <string>
#include <vector>

// The same for the program folder at the start of the program: an update a killed copy was putting
// in goes in whole or not at all. Other copies may run from the folder meanwhile (on another
// workstation, or let in by the clerk): only the work files of copies gone for certain, and this
// copy's own, are removed.
std::vector<std::string> ProgramMappaRendezese();
// Puts right the working folder, the company's folders and its local folders; returns the
// notes written into the usage log. Throws IoError when a file cannot be put right. The local
// folders (P/C, P/C/Y) are shared by every copy started from the program folder, as the program
// folder is: a work file there goes only when its copy is gone for certain. A workbook save's work
// file ("~<name><mark>.tmp") goes on the same terms at every level.
std::vector<std::string> FelbehagyottMunkakRendezese();
