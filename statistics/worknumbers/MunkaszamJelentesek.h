#pragma once
// The relationships in force in a month split by work number as the month's split lines say:
// "Dolgozók munkaszám szerinti megosztása" lists the lines with their shares, "Dolgozók bruttó
// jövedelme munkaszám szerint" adds each line's part of the relationship's gross of the month.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One printed line.
struct MszSor {
  int32_t ssz = 0, jvssz = 0;
  std::string nev;        // the employee's name, 40 characters
  std::string irsz;       // the workplace postcode of the job entry in force in the month
  std::string munkaszam;  // empty on the remainder line
  double arany = 100;     // per cent
  double brutto = 0;      // the relationship's gross of the month (the gross report only)
};

// More lines than this the list does not take.
constexpr size_t kMszMaxSor = 5000;

// `honap` 0..12 (0: the month list's prompt item). `bruttoval` adds the gross of the results.
// The lines beyond the limit are left out after a message.
std::vector<MszSor> MszGyujtes(int honap, bool bruttoval, const std::function<void(int)>& allas = {});
// Into the print file, already started; `lapsor` body lines a page.
void MszNyomtatas(const std::vector<MszSor>& sorok, int honap, bool bruttoval, double lapsor);
// The two reports into a print file they start and end; the preview is the caller's.
void MSZberek(int honap, const std::function<void(int)>& allas = {});
void MSZmegosztas(int honap, const std::function<void(int)>& allas = {});
