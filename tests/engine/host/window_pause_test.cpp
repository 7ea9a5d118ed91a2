// The window changes that pause and resume the application: a minimise pauses, and only the
// window's return from minimised resumes, not a window leaving its maximised state.
#include "engine/host/window_pause.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::WindowChange;

struct WindowCase {
    std::string name;
    std::vector<WindowChange> changes;
    std::vector<bool> pauses;  // what the application is told, in order
};

class WindowPauseCases : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowPauseCases, PauseAndResumeOnlyAroundAMinimise) {
    engine::WindowPause window;
    std::vector<bool> told;
    for (WindowChange change : GetParam().changes) {
        if (const std::optional<bool> pause = window.OnChange(change)) told.push_back(*pause);
    }
    EXPECT_EQ(told, GetParam().pauses);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPauseCases,
    ::testing::Values(
        WindowCase{"UnMaximised", {WindowChange::Maximized, WindowChange::Restored}, {}},
        WindowCase{"MinimisedAndRestored",
                   {WindowChange::Minimized, WindowChange::Restored, WindowChange::Restored},
                   {true, false}},
        WindowCase{"MinimisedAndBackMaximised",
                   {WindowChange::Minimized, WindowChange::Maximized, WindowChange::Restored},
                   {true, false}},
        WindowCase{"ShownAfterAMinimise", {WindowChange::Minimized, WindowChange::Shown}, {true, false}}),
    [](const ::testing::TestParamInfo<WindowCase>& windowCase) { return windowCase.param.name; });

}  // namespace
