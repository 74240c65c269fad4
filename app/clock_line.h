#pragma once
// The clock line of the playlist window: "yyyy-mm-dd 星期X hh:nn:ss".

#include <string>

namespace sonari {

// The line for a civil date and time; the weekday follows from the date.
std::string ClockLine(int year, int month, int day, int hour, int minute, int second);

// The line for the local time now.
std::string ClockLineNow();

}  // namespace sonari
