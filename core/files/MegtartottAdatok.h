#pragma once
// What the data layer keeps between calls so as not to read a file again (where each key's record
// lies, a file decoded once for a batch of payslips, a month's recording index). Kept data is only
// ever a faster way to what the files hold, so it may go at any time: it goes when the company or
// the year is closed and when the operator is back at the main window, so that a day of windows
// opened and closed does not leave every large file of the company decoded in memory.
#include <functional>

// A kept piece of data: it joins the list of what MegtartottAdatokElengedese lets go while it
// exists.
class MegtartottAdat {
 public:
  MegtartottAdat();
  MegtartottAdat(const MegtartottAdat&);
  MegtartottAdat& operator=(const MegtartottAdat&) { return *this; }
  virtual ~MegtartottAdat();
  // Drops what is kept, handing its memory back; the next use takes it from the files again.
  virtual void Elengedes() = 0;
};

// A kept piece of data that is not an object of its own (a function's table): `elengedes` runs
// whenever kept data is let go. For the whole run.
void MegtartottAdatFelvetel(std::function<void()> elengedes);

// Lets go of everything kept, this program's folder listings included.
void MegtartottAdatokElengedese();
