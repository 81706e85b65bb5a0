#pragma once
// The prompts: every number and text asked of the user. Each prints its
// question (and default and interval), reads one answer from the standard
// input unit, asks again after an unreadable or out-of-range answer, echoes
// "New value =" and returns; ierr is always 0. An answer that is empty or
// begins with a blank takes the default. A text variable's length is its
// size (an empty variable takes the answer without a length of its own).
#include <string>
#include <string_view>

void ininteg1(int& ivar, std::string_view question, int& ierr);
void inintegdef(int& ivar, std::string_view question, int idef, int& ierr);
void inintegvin1(int& ivar, std::string_view question, int imin, int imax, int& ierr);
void inintegvindef(int& ivar, std::string_view question, int idef, int imin, int imax, int& ierr);
void inrealdef(float& rvar, std::string_view question, float rdef, int& ierr);
// The value of rvar on entry also chooses the layout of the default line.
void inrealvindef(float& rvar, std::string_view question, float rdef, float rmin, float rmax, int& ierr);
void inchar1(std::string& cvar, std::string_view question, int& ierr);
void inchardef(std::string& cvar, std::string_view question, std::string_view cdef, int& ierr);
// The older integer prompt: ignores the output level, no echo.
void inintegdefnp(int& ivar, std::string_view question, int idef, int& ierr);
