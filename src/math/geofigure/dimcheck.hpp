#pragma once
#include <string_view>
// Whether an outline of count vertices fits a capacity of ndim; a failure is
// reported with the stop-or-resume question.
bool dimensionfits(std::string_view name, int count, int ndim);
