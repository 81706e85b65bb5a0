#pragma once
// Opening, paging and closing the plot. Only plinit, plend and plendrun
// change the plot-open flag lplotfile of iocom.
#include <string>

// Opens the plot window and initialises the plot parameters for it (type 2
// or 3: kept transforms and colours, attributes at their defaults); with a
// plot already open only warns.
void plinit(const std::string& plotname, int itype);
// Closes the plot window (the device waits for Return); warns when closed.
void plend();
// Closes the plot still open when the run ends (end of input, a stop): no
// question, the page kept as plend keeps it.
void plendrun();
// The page menu, for an open plot: 0 clear the window, 1 close it and open
// a new one, 2 draw on.
void newpage();
