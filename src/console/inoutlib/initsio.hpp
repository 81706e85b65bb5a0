#pragma once
// Gives iocom its start values and lists them: the first call of the run.
void initsio();
