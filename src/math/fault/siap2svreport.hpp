#pragma once
// The reports of siap2sv, element i (from 1).
// Checks the absolute plunge p of axis k against [0, rad90s]; a value beyond
// is reported twice (the check's frame and siap2sv's) and reset to the bound.
void plungecheck(float& p, int k, int i);
// The flattest and steepest indexes match no SHmax rule.
void noshmaxrule(int iflat, int isv, int i);
