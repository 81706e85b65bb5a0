#pragma once
// The warning of cc2lln on a vector far from unit length: loop count n, point
// i (from 1), the components before normalisation and the length r.
void notunitary(int n, int i, float vx, float vy, float vz, float r);
