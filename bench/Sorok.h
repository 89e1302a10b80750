#pragma once
// The rows of the benchmark. Each row is one small function that calls the program's public
// routines the way its windows do and compares them with a reference, so that a routine made
// faster (or renamed) changes one function here.
#include <functional>
#include <string>
#include <vector>

#include "bench/Ceg.h"
#include "bench/Meres.h"
#include "masterdata/Rekordok.h"
#include "taxexport/m1508/Export1508.h"

struct SzamfejtesKornyezet;
struct ValasztottJogviszony;

namespace bench {

// The company's own operations over the generated year.
Sor CegevNyitasa(const Ceg& c);
Sor AdatbazisFrissitese(const Ceg& c);
Sor HaviAdatokRendezeseSor(const Ceg& c);
Sor JogcimlistaRendezese(const Ceg& c);
Sor CegRegiszterRendezese(const Ceg& c);
std::vector<Sor> TorzsfajlokOlvasasa(const Ceg& c);
Sor DolgozoLista(const Ceg& c);
Sor DolgozoListaSzurve(const Ceg& c);
Sor DolgozoListaNyomtatasSor(const Ceg& c, bool reszletes);
// The configurable employee list with every block ticked.
Sor DolgozoListaEgyedi(const Ceg& c);
Sor RegiszterLista(const Ceg& c);
// The monthly calculation of every relationship, without questions, as one payroll run.
Sor HaviSzamfejtesMindenkinek(const Ceg& c);
// One calculation recorded into, and one deleted from, a month that holds every relationship's
// calculation (the month's result and line files written for it first).
std::vector<Sor> RogzitesEsTorles(const Ceg& c);
// The payslip of one calculation on screen, as the calculation window prints it: the company's
// bank accounts, garnishments, leave data and the year's working time read for it.
Sor EgyBerlap(const Ceg& c);
// The monthly data check of March over one recorded calculation of every relationship.
Sor HaviAdatEllenorzesSor(const Ceg& c);
// The stored monthly lists: the working-time records of a month with the employees' names, and
// the database check of the stored wage-item lines of the year (one recorded month of lines).
Sor TaroltMunkaidoLista(const Ceg& c);
Sor TaroltTetelekEllenorzeseSor(const Ceg& c);
// The monthly posting run and the spreadsheet exports over a recorded March.
std::vector<Sor> KifizetesSorok(const Ceg& c);
// The monthly labour report and its full-time-equivalent form over that March.
std::vector<Sor> StatisztikaSorok(const Ceg& c);
// The print file a row left, kept as `nev` under SALVIX_BENCH_OUT when it is set, so that the
// printouts of two builds can be compared byte for byte.
void NyomtatKimenet(const std::string& nev);
std::vector<Sor> SzabadsagSorok(const Ceg& c);
// The entrants and leavers list over every relationship; the detailed garnishment register.
std::vector<Sor> ListaSorok(const Ceg& c);
std::vector<Sor> EvesTablaSorok(const Ceg& c);
// The wage-item tables by month over the year.
std::vector<Sor> JogcimTablaSorok(const Ceg& c);
// The month's transfers: the tax-transfer register filled from a month of results (one per
// relationship, written untimed first), and the transfer summary over the same month.
Sor UtalasTablaFeltoltes(const Ceg& c);
Sor UtalasOsszesitoSor(const Ceg& c);
Sor UtalasOsszesitoLejartSzamlakkal(const Ceg& c);
// A year of results written for every relationship (untimed), then the certificate export of all.
Sor EvesIgazolasExport(const Ceg& c);
// The bank's group-transfer files of a month's transfer list.
Sor CsoportosAtutalasSor(const Ceg& c);
// The weekly export of a month's advances: the transfer list, the bank's files and the record of
// what was sent.
Sor HetiExportSor(const Ceg& c);
// Taking a tenth of the employees over from another company (a copy of this one's year).
Sor AtemelesSor(const Ceg& c);
// Opening the year from the year before (a copy of this one's year).
Sor EvNyitasSor(const Ceg& c);
// The monthly contribution return of every relationship, from the export window's list.
Sor Bevallas1508Sor(const Ceg& c);
// The export window's list of `jogviszonyok`, every line ticked; the same after writing the
// return master data and the window's work list of them; the 1508 export of `honap` over such a
// list into `mappa`.
Valasztas1508 JogviszonyLista1508(const std::vector<JVtype>& jogviszonyok);
Valasztas1508 ExportBeallitas1508(std::vector<JVtype> jogviszonyok);
void Export1508Futas(int honap, const std::string& mappa, Valasztas1508 v);
// The same year printed as certificates, three pages each.
Sor EvesIgazolasNyomtatas(const Ceg& c);
// The leavers' income data sheet of every relationship in one print job, the year read once.
Sor KilepoAdatlapok(const Ceg& c);
// The entrants' papers of every relationship, all six of them, in one print job.
Sor BelepoPapirokSor(const Ceg& c);
// The two job-seeker papers of every relationship (the year before not read), in one print job.
Sor AllaskeresoLapok(const Ceg& c);
Sor NYENYIlapok(const Ceg& c);
// The leave record card of every relationship in one print job, the files read once.
Sor SzabadsagKartonok(const Ceg& c);
Sor BerKartonok(const Ceg& c);
// The picker's contributions certificate and income table, the earnings certificate and the
// income certificate for a loan, each of every relationship in one print job.
std::vector<Sor> IgazolasSorok(const Ceg& c);
// The blank attendance sheet of every relationship, March, every option on.
Sor JelenletiIvek(const Ceg& c);
// The employment calendar of every relationship drawn on a page that only counts what is drawn.
Sor FoglalkoztatasiNaptarak(const Ceg& c);
// The monthly closing, the stored summaries and the check and clean-up routines over a year of
// results of every relationship (the files they change are put back afterwards).
std::vector<Sor> KarbantartasSorok(const Ceg& c);
// The leavers' employer's certificate and maintenance data sheet of every relationship.
Sor KilepoMunkaltatoiEsTartasi(const Ceg& c);
// The EKHO income certificate of every relationship, in one landscape-width print job.
Sor KilepoEkho(const Ceg& c);
// The sole traders' return with every relationship taken as a sole trader's: one file each.
Sor Bevallas1558Sor(const Ceg& c);
// The payslip of one calculation on screen, as the calculation window prints it: the company's
// bank accounts, garnishments, leave data and the year's working time read for it.
Sor EgyBerlap(const Ceg& c);
// The payroll run window: the month's relationship list, and the payslips of checked ones.
std::vector<Sor> BerszamfejtesAblak(const Ceg& c);
// The company backup of the whole year packed, and the package unpacked into an empty folder.
std::vector<Sor> MentesSorok(const Ceg& c);
// The wage-item code replacement over the year's calculation lines, after its safety copies.
Sor JogcimCsereSor(const Ceg& c);
// The working-time frame hours overwritten in every matching job entry, the garnishment
// movement list, and the frame's job entries continued (every relationship's, and none).
std::vector<Sor> TomegesKarbantartasSorok(const Ceg& c);

// What a row wrote (the file at `ut`), kept as `nev` under SALVIX_BENCH_OUT when it is set, so
// that the output of two builds can be compared byte for byte.
void Kimenet(const std::string& nev, const std::string& ut);
// The files of the folder at `mappa`, kept under SALVIX_BENCH_OUT/`nev` in the same way.
void MappaKimenet(const std::string& nev, const std::string& mappa);

// The data and print layers at a size of their own (records, files, rows, pages).
enum class Sorrend { MasodikSzamfejtesVegen, FelLe };
Sor KozosRendezes(const std::string& mappa, long long rekordok, Sorrend s);
Sor SorosOlvasas(const std::string& mappa, long long rekordok);
Sor VeletlenOlvasas(const std::string& mappa, long long rekordok);
Sor JogEllenorzesBelepeskor(const Ceg& c);
Sor FajlokLetrehozasa(const std::string& mappa, long long fajlok);
Sor XlsxOlvasas(const std::string& mappa, long long sorok);
Sor XlsOlvasas(const std::string& mappa, long long sorok);
// Writes the print file (P/nyomtat.txt) of `oldalak` pages of a list printout.
void NyomtatasIras(long long oldalak);
Sor ElonezetLapozas(long long oldalak);
// The first page turn of a print file the preview has not read yet: the file is indexed then.
Sor ElonezetElsoLapozas(long long oldalak);
Sor ElonezetUtolsoOldal(long long oldalak);
// Starts the Qt application the print rows need; later calls do nothing.
void QtAlkalmazas();
// Needs the Qt application; the first `oldalak` pages of the print file to a PDF file.
Sor PdfNyomtatas(const std::string& mappa, long long oldalak);
// Needs the Qt application. The month a payroll office runs, over an empty June: every
// relationship calculated and each calculation recorded one by one, as the calculation window
// does; every payslip printed into the print file and the print file to PDF; the bank's
// group-transfer files, the 1508 export and the pay register of the month.
Sor EgeszHonap(const Ceg& c);
// Prints the print file into a PDF file at `ut` as the printer window does; false on failure.
bool PdfKikuldes(const std::string& ut);
// Every relationship calculated for month `honap`, each calculation handed to `kesz` as soon as it
// is made. The relationships are taken as they are read, and an employee's master record and job
// entries only when the run gets to them: a large office's files decoded at once are several
// times the files. The month's working time is kept as the bytes it had before the run, as the
// recording ties each one to its calculation in the file. A simplified employment goes to
// `egyszerusitett` instead, when given; without it, it is calculated as the others.
long long Szamfejtesek(int honap, const std::function<void(SzamfejtesKornyezet&)>& kesz,
                       const std::function<void(const ValasztottJogviszony&)>& egyszerusitett = {});

}  // namespace bench
