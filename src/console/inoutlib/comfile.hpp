#pragma once
// Command files: a text file of answers that stands in for the keyboard,
// read line by line by every prompt until it is closed or ends.
#include <string>

// The command-file menu: 5001 starts a command file on unit `icfunit`, 5002
// ends it and goes on at the keyboard, 5003 ends it and quits (irep becomes
// 9999), 99 (the default) leaves. `cfname` receives the chosen file's name.
// With inter 1 an unknown answer ends the run; otherwise the menu comes again.
void altsio(int icfunit, std::string& cfname, int& irep, int inter);
// Opens the command file (file opening in mode `inter`) and reads the
// standard input from it; output level 2 goes off.
void beginaltsi(int icfunit, std::string& cfname, int inter);
// Closes the command file and gives the standard input back to the keyboard;
// output level 2 comes back. `cfname` and `inter` are not used: the notice
// names the file that was opened.
void endaltsi(int icfunit, std::string& cfname, int inter);
