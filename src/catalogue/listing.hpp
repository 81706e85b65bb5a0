#pragma once
// The catalogue listing "EXTRACTED DATA": one row per stored mechanism with
// its date, latitude and longitude in whole degrees, and its event ID.
#include <string>

#include "console/headtail/frames.hpp"

// The writer's copy: only a warning when there is no catalogue to list.
void fpslistwriter(const routineid& id);
// The main program's copy: main-menu header, the last column headed "label",
// and the box drawn around the warning when there is no catalogue.
void fpslistmain(const routineid& id);

// The help of the reading and writing menus: where the two record layouts
// are described, and a contact.
void formathelp(const routineid& id);

// One row of the listing for mechanism k (1..nfps): the 45 characters that
// follow the leading blank of its console line.
void fpslistrow(int k, std::string& row);
