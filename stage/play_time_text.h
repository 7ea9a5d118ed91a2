// The stage map's total play time in the running language: hours, minutes and seconds from an
// hour on, minutes and seconds from a minute on, else seconds.
#pragma once

#include <string>

namespace Framework::Stage {

std::string PlayTimeText(int seconds);

}  // namespace Framework::Stage
