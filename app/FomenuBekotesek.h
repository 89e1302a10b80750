#pragma once
// What the files of the main menu's wiring share: one function per subsystem that connects its
// windows and reports to the menu's targets, each in its own file, so that a new subsystem adds
// its targets without touching the others'.
#include "app/Fomenu.h"
#include "ui/Form.h"

void AlapMenuCelok();           // app/FomenuBekotes.cpp
void TorzsadatMenuCelok();      // app/FomenuBekotesTorzsadatok.cpp
void BerszamfejtesMenuCelok();  // app/FomenuBekotesBerszamfejtes.cpp
void AdobevallasMenuCelok();    // app/FomenuBekotesAdobevallas.cpp
void KifizetesMenuCelok();      // app/FomenuBekotesKifizetes.cpp
void IgazolasMenuCelok();       // app/FomenuBekotesIgazolasok.cpp
void StatisztikaMenuCelok();    // app/FomenuBekotesStatisztika.cpp
void KarbantartasMenuCelok();   // app/FomenuBekotesKarbantartas.cpp

// A window shown modally with nothing handed over.
template <class T>
bool Modalis(Nincs&) {
  ui::Ablak<T>().ShowModal();
  return true;
}
