/*
 * Runs checkDisplay against a table of made-up environments, so no real X server or Wayland socket
 * is needed. Each row holds the environment variables and the results that connecting would give,
 * together with the expected state, sentence and connection attempts. The loop wraps a row in a
 * DisplayProbe of three lambdas: one looks up variables, the other two log the attempt and return
 * the row's prepared result. The log is then compared with the row, so a needless, missing or
 * reordered attempt fails even when the state is right.
 */
#include "window/display_check.h"

#include <gtest/gtest.h>

#ifdef _WIN32
// libxcb's connection errors, for the checks of the environment's logic
// (Windows has no libxcb header).
constexpr int XCB_CONN_ERROR = 1;
constexpr int XCB_CONN_CLOSED_PARSE_ERR = 5;
constexpr int XCB_CONN_CLOSED_INVALID_SCREEN = 6;
#else
#include <xcb/xcb.h>
#endif

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

namespace {

using State = DisplayCheck::State;

// An environment and the displays that answer in it.
struct Scene {
    std::vector<std::pair<std::string, std::string>> variables;
    // 0 stands for a connection that succeeds, otherwise one of the XCB_CONN codes.
    int xError = 0; // what connecting to DISPLAY gives
    // 0 for success, otherwise an errno value such as ECONNREFUSED, whose text ends the expected
    // sentence.
    int socketError = 0; // what connecting to the Wayland socket gives
};

struct Case {
    const char* what;
    Scene scene;
    State state;
    std::string sentence;
    // An empty list is a claim too: the verdict must come from the variables alone.
    std::vector<std::string> tried; // "x DISPLAY" or "socket PATH", in order
};

} // namespace

TEST(DisplayCheck, TriesTheDisplaysThePlatformMayUse)
{
#ifdef _WIN32
    // This returns from the test at run time, but the table below is still compiled on Windows, so
    // the XCB constants must exist there.
    GTEST_SKIP() << "the Windows program shows its window on the desktop without a display check";
#endif
    // Shared by two rows: when both displays are silent, the X failure is the one reported,
    // although the socket was tried after it.
    const std::string noX = "cannot open the X display \":1\" named by DISPLAY: no X server "
                            "accepts a connection";
    // Scenes are filled by position, so a row with only a socket error must spell out the 0 for X
    // first. The vnc row gives X an error that would show if DISPLAY were consulted.
    const std::vector<Case> cases {
        {"nothing set", {{}}, State::none, "", {}},
        {"serverless platform", {{{"QT_QPA_PLATFORM", "offscreen"}}}, State::reachable, "", {}},
        {"vnc with arguments",
         {{{"QT_QPA_PLATFORM", "vnc:size=800x600"}, {"DISPLAY", ":1"}}, 1},
         State::reachable,
         "",
         {}},
        {"X answers", {{{"DISPLAY", ":1"}}}, State::reachable, "", {"x :1"}},
        {"X silent", {{{"DISPLAY", ":1"}}, XCB_CONN_ERROR}, State::unreachable, noX, {"x :1"}},
        {"bad name",
         {{{"DISPLAY", "nonsense"}}, XCB_CONN_CLOSED_PARSE_ERR},
         State::unreachable,
         "cannot open the X display \"nonsense\" named by DISPLAY: that is no display name",
         {"x nonsense"}},
        {"X silent, Wayland answers",
         {{{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/u"}},
          XCB_CONN_ERROR},
         State::reachable,
         "",
         {"x :1", "socket /run/u/wayland-0"}},
        {"both silent, X said",
         {{{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/u"}},
          XCB_CONN_ERROR,
          ECONNREFUSED},
         State::unreachable,
         noX,
         {"x :1", "socket /run/u/wayland-0"}},
        {"Wayland only, full path",
         {{{"WAYLAND_DISPLAY", "/tmp/w"}}, 0, ECONNREFUSED},
         State::unreachable,
         "cannot open the Wayland display \"/tmp/w\" named by WAYLAND_DISPLAY: Connection refused",
         {"socket /tmp/w"}},
        {"Wayland without a runtime folder",
         {{{"WAYLAND_DISPLAY", "wayland-0"}}},
         State::unreachable,
         "cannot open the Wayland display \"wayland-0\" named by WAYLAND_DISPLAY: XDG_RUNTIME_DIR "
         "is not set",
         {}},
        {"xcb chosen, only Wayland set",
         {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "/tmp/w"}}},
         State::unreachable,
         "the platform xcb needs an X display, and DISPLAY is not set",
         {}},
        {"wayland chosen, X not tried",
         {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "/tmp/w"}}},
         State::reachable,
         "",
         {"socket /tmp/w"}},
        {"a list leaves Qt the choice",
         {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}},
         State::reachable,
         "",
         {"x :1"}},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so attempts don't carry over into the next comparison.
        std::vector<std::string> tried;
        const DisplayProbe probe {[&](const char* name) -> const char* {
                                      // Bound by reference because the returned pointer must
                                      // outlive the lambda; a copied pair would leave it dangling.
                                      for (const auto& [variable, value] : c.scene.variables)
                                          if (variable == name)
                                              return value.c_str();
                                      return nullptr;
                                  },
                                  [&](const std::string& display) {
                                      tried.push_back("x " + display);
                                      return c.scene.xError;
                                  },
                                  [&](const std::string& path) {
                                      // The path arrives already joined: /run/u and wayland-0 are
                                      // logged as "socket /run/u/wayland-0", while the absolute
                                      // /tmp/w stays as it is.
                                      tried.push_back("socket " + path);
                                      return c.scene.socketError;
                                  }};
        const DisplayCheck check = checkDisplay(probe);
        // EXPECT rather than ASSERT, so one failing row doesn't hide the rest; the row's name
        // tells which failed.
        EXPECT_EQ(check.state, c.state) << c.what;
        EXPECT_EQ(check.sentence, c.sentence) << c.what;
        EXPECT_EQ(tried, c.tried) << c.what;
    }
}
