#pragma once
// The main program: start-up, then the main menu until quit.
void tolvek();
