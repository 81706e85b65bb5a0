#pragma once
// The small system services of the run information and the banners: the
// machine description, the user, the clock time and the date, each as a
// fixed-width text taken from the host (console/system/host.hpp).
#include <cstdint>
#include <string>

// Machine description, 25 characters: system, processor and clock.
void hostname(std::string& text);
// User name, 10 characters.
void username(std::string& text);
// Clock time hh:mm:ss.
void c8time(std::string& text);
// Date yyyy-mm-dd.
void c10date(std::string& text);

// The three parts of the description from the query answers; `err` nonzero
// means the query failed.
std::string sysvpart(int err, std::int32_t response);
std::string cputpart(int err, std::int32_t response);
std::string pclkpart(int err, std::int32_t response);
