/*
 * Splits one reading of the clock into local calendar fields and milliseconds, so that they all
 * describe the same instant.
 */
#include "engine/util/date_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

LocalDateTime LocalDateTime::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Taking off the whole seconds leaves the fraction: 5.250 s since the epoch gives 250 ms.
    const auto sinceSecond =
        now.time_since_epoch() - duration_cast<std::chrono::seconds>(now.time_since_epoch());
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026.
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            static_cast<int>(duration_cast<milliseconds>(sinceSecond).count())};
}

std::string LocalDateTime::ToText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

}  // namespace engine
