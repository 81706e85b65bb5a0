#pragma once
// Reading the selection polygon from a file (menu command 252 of setseistest6).

// Opens the polygon file, reads its vertex count, side mode and vertices into
// seistest2, reports what was read, and closes it. A file that cannot be read
// leaves no polygon (nvrtx 0).
void readpolygonfile();
