// Local wall-clock date and time.
#pragma once

#include <string>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    static LocalDateTime Now();
    // "2026-12-23 02:15:07": the default text form, sortable and the same in every language.
    std::string ToText() const;
};

}  // namespace engine
