#pragma once
// Program banners: the start banner that waits for Return, the closing
// banner with a picture chosen by the clock, and the pictures themselves.
#include <string_view>

// Identity, run date and time and machine; then waits for one line.
void progheadau(std::string_view name, std::string_view version, std::string_view date);
// Identity and end time, with a picture chosen by the last digit of the
// seconds; the date is not shown.
void maintail(std::string_view name, std::string_view version, std::string_view date);

void happyface();
void sorryface();
void tetrakis();
void tetratemple1();
void tetratemple2();
void endfun1();
void carmag33();
void offsetnf();
void offsetrf();
void sator();
