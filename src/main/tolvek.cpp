#include "main/tolvek.hpp"

#include "console/dialog/prompts.hpp"
#include "console/inoutlib/initsio.hpp"
#include "console/inoutlib/units.hpp"

// Temporary: the console starts and answers "your choice" until 9999.
void tolvek() {
  initsio();
  int choice = 0;
  int ierr = 0;
  do {
    ininteg1(choice, "your choice", ierr);
  } while (choice != 9999);
  endrun(0);
}
