#pragma once
// The monthly contribution return: one employer file and one file per employee with ticked
// relationships, written into the export folder for the form filler, with the list files of its
// group import and, when some relationship's service time is proportional, the printed
// service-time list.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "taxexport/importfiles/ExportKornyezet.h"
#include "taxexport/m1508/Futas1508.h"
#include "taxexport/m1508/Havi1508.h"

// A line of the export window's relationship list: the employee code in its first four
// characters, the record number in the work list "JOGVISZM.DTA" between its last brackets.
struct JVlistaSor1508 {
  std::string szoveg;
  bool jelolt = false;
  // Its relationship had no calculation of the month when the list was made (false: not known).
  // Left unticked, a calculation recorded since is asked about before anything is written.
  bool szamfejtetlen = false;
  // Its relationship had a calculation of the month when the list was made (false: not known).
  // Left ticked, a calculation deleted since stops the export before anything is written.
  bool szamfejtett = false;
  // The relationship and the work-list record the line was made from; -1: not given, read from
  // the text.
  int32_t ssz = -1;
  int32_t jvssz = -1;
  int32_t rekord = -1;
};

// The record number a list line points at: the number between its last brackets; -1 when there
// is none.
int32_t ListaRekord(const std::string& sor);
// What a line acts on: its key when it has one, else what its text holds (the employee code and
// relationship number of its first two words, the record number between its last brackets).
int32_t ListaRekord(const JVlistaSor1508& s);
std::pair<int32_t, int32_t> ListaJogviszony(const JVlistaSor1508& s);

// What the export window hands over besides the context. The export takes the tick off every
// line it has exported; a line left ticked names a relationship whose employee is gone.
struct Valasztas1508 {
  std::vector<JVlistaSor1508> jvlista;
  std::string jvlistaFajl;  // the work list; empty: this copy's "JOGVISZM.DTA" of the local year folder
};

// The whole export for the month of `k`; `k.szamlalo` numbers the employee files from where the
// window set it.
void Export1508(ExportKornyezet& k, Valasztas1508& v);

// The same as the export window's table of forms calls it, with the window's own selection: any
// type that holds the list's lines in `jvlista` (each with `szoveg` and `jelolt`, and their
// `ssz`, `jvssz` and `rekord` keys where it has them), the work
// list's path in `jvlistaFajl`, and the progress bar in `csik`.
template <class Ablakbol>
void Export1508Ablakbol(ExportKornyezet& k, Ablakbol& a) {
  Valasztas1508 v;
  for (const auto& s : a.jvlista) {
    v.jvlista.push_back({s.szoveg, s.jelolt, s.szamfejtetlen, s.szamfejtett});
    // A selection whose lines carry no key is read from their text.
    if constexpr (requires { s.ssz, s.jvssz, s.rekord; }) {
      v.jvlista.back().ssz = s.ssz;
      v.jvlista.back().jvssz = s.jvssz;
      v.jvlista.back().rekord = s.rekord;
    }
  }
  v.jvlistaFajl = a.jvlistaFajl;
  if (a.csik) k.csik = a.csik;
  Export1508(k, v);
  // The lines it has done lose their tick in the window too.
  for (size_t i = 0; i < v.jvlista.size() && i < a.jvlista.size(); ++i) a.jvlista[i].jelolt = v.jvlista[i].jelolt;
}

// The sheets of the relationship in `JOGVISZrek` (employee, job entry in force and leave record
// positioned) into the employee's file.
void Egy1508(ExportKornyezet& k, const HaviAdat1508& h, Futas1508& f);
