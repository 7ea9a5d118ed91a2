/*
 * Splits a device language code into lower-case subtags and looks the first one up in a fixed
 * table; the later subtags matter only for choosing between the two Chinese results. A code
 * without a match, an empty one included, falls through to English.
 */
#include "progress/device_language.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Framework::Progress {
namespace {

using DEFINE::eLanguage;

// The list starts with one empty subtag and so is never empty: callers use front() and begin() + 1
// unchecked. "pt_BR.UTF-8" gives "pt" and "br".
std::vector<std::string> Subtags(std::string_view code) {
    code = code.substr(0, code.find('.'));  // drops a POSIX ".UTF-8"
    std::vector<std::string> subtags(1);
    for (char c : code) {
        if (c == '-' || c == '_') {
            subtags.emplace_back();
        } else {
            subtags.back() += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    return subtags;
}

bool IsTraditionalChinese(const std::vector<std::string>& subtags) {
    constexpr std::array<std::string_view, 4> kMarks = {"hant", "tw", "hk", "mo"};
    return std::any_of(subtags.begin() + 1, subtags.end(), [&](const std::string& subtag) {
        return std::find(kMarks.begin(), kMarks.end(), subtag) != kMarks.end();
    });
}

}  // namespace

eLanguage LanguageFromCode(std::string_view code) {
    constexpr std::array<std::pair<std::string_view, eLanguage>, 9> kByPrimary = {{
        {"en", eLanguage::LANG_ENG},
        {"ko", eLanguage::LANG_KOR},
        {"ja", eLanguage::LANG_JPN},
        {"es", eLanguage::LANG_SPA},
        {"ru", eLanguage::LANS_RUS},
        {"pt", eLanguage::LANG_POR},
        {"th", eLanguage::LANG_THA},
        {"vi", eLanguage::LANG_VIT},
        {"zh", eLanguage::LANG_CHN_SIMPLE},
    }};
    const std::vector<std::string> subtags = Subtags(code);
    for (const auto& [primary, language] : kByPrimary) {
        // Whole subtags are compared, not prefixes, so "kok-IN" does not pass for "ko".
        if (subtags.front() != primary) continue;
        if (language == eLanguage::LANG_CHN_SIMPLE && IsTraditionalChinese(subtags)) {
            return eLanguage::LANG_CHN_TRADITIONAL;
        }
        return language;
    }
    return eLanguage::LANG_ENG;
}

}  // namespace Framework::Progress
