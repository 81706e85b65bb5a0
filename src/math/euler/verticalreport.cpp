#include "math/euler/verticalreport.hpp"

void verticalreport(int, float, float, bool) {}
