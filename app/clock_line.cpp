/*
 * Formats a civil date and time as the playlist's clock line. ClockLine works the weekday out of
 * the date with std::chrono and zero-pads each field; ClockLineNow feeds it the local time.
 */
#include "app/clock_line.h"

#include <array>
#include <chrono>
#include <ctime>

#include "app/time_text.h"

namespace sonari {

namespace {
// Sunday first, as std::chrono::weekday counts.
constexpr std::array<const char*, 7> kWeekdayNames = {"星期天", "星期一", "星期二", "星期三",
                                                      "星期四", "星期五", "星期六"};
}  // namespace

std::string ClockLine(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // c_encoding gives 0 to 6 with Sunday as 0, the order of kWeekdayNames.
    const std::chrono::weekday weekday{std::chrono::sys_days{date}};
    return PadZeros(year, 4) + "-" + PadZeros(month, 2) + "-" + PadZeros(day, 2) + " " +
           kWeekdayNames[weekday.c_encoding()] + " " + PadZeros(hour, 2) + ":" +
           PadZeros(minute, 2) + ":" + PadZeros(second, 2);
}

std::string ClockLineNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills a caller-owned struct; tm_year counts from 1900 and tm_mon from 0, hence
    // the +1900 and +1.
    localtime_r(&now, &local);
    return ClockLine(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec);
}

}  // namespace sonari
