#pragma once
// The main program: start-up, then the main menu until quit.
void tolvek();
// The whole run as the program makes it, the units already bound: tolvek,
// then every unit closed. The exit status: 0 after quit, 1 after a stop, 2
// when the input ended first, and 3 whatever ended the run when an output
// file or a page lost data (a full disk, a file-size limit, a device error).
int tolvekrun();
