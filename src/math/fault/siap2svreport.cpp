#include "math/fault/siap2svreport.hpp"

void plungecheck(float&, int, int) {}
void noshmaxrule(int, int, int) {}
