#pragma once
// Attribute setters of lines, fills and text. Each takes the value (in and
// out) and the mode inter: 0 and 1 start from the caller's value, 2 and 3 from
// the stored one, 4 and 5 from the default; 0, 2 and 4 show a dialog; 5
// prints an initialising notice; any mode outside 0 to 5 stores nothing and
// is reported. A caller's value out of range is repaired with a warning.

// Line thickness in cm (0.01 < w <= 1000, default 0.02); passed to the device.
void slinewidth(float& width, int inter);
// Polygon fill: 0 hollow, 1 filled (default).
void sfillstyle(int& istyle, int inter);
// Text height in cm (0.02 < h <= 1000, default 0.5); passed to the device
// while the plot is open.
void stextsize(float& height, int inter);
// Text angle in degrees (default 0); stored only.
void stextangle(float& angle, int inter);
// Justification code -11..11 (default -1); never 0, 4 or 8 once stored.
void stextalign(int& just, int inter);
// Colour indexes 0..ncolor of lines (default 1), fills (8) and text (1).
void slinecolor(int& icolor, int inter);
void sfillcolor(int& icolor, int inter);
void stextcolor(int& icolor, int inter);
