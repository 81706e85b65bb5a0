#pragma once
// The colour table: entries 0 (background) to 12, each a name and red, green
// and blue percentages; entries 1 to ncolor are the drawing colours.
#include <string>

// Number of drawing colours 1..12 (default 4) and with it colour or black
// and white; a fall has the three colour indexes tested again. Every even
// mode shows the menu, whose 98 cancels.
void scolornb(int& nb, int inter);
// Name and percentages of entry icolor. Modes 4 and 5 first write this
// routine's own defaults (white, black and full red, green, blue); every
// even mode shows the menu, whose 98 cancels. colname keeps its length.
void scolorrgb(int& icolor, std::string& colname, float& rperc, float& gperc, float& bperc, int inter);
// Modes 4 and 5 load the default table; every even mode runs the
// colour-table menu (number of colours, one entry, a colour table file).
void scolortable(int inter);
