// The program block of Salvix.
#include <cstdio>

int main() {
  std::puts("Salvix 5.16: a foablak meg nem készült el, nincs mit megjeleníteni.");
  return 0;
}
