#include "math/coordchge/cc2llnreport.hpp"

void notunitary(int, int, float, float, float, float) {}
