#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/anzeige.h"

namespace {

TEST(Anzeige, TheWindowNeedsTheServerOfItsPlatform)
{
    using Umgebung = std::map<std::string, std::string>;
    struct Fall {
        Umgebung umgebung;
        bool vorhanden;
    };
    const Fall faelle[] = {
        {{}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        // A platform named: its own server, or none at all.
        {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, false},
        {{{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {{{"QT_QPA_PLATFORM", "minimal"}}, true},
    };
    for (const Fall& f : faelle) {
        const auto lesen = [&f](const char* name) -> const char* {
            const auto it = f.umgebung.find(name);
            return it != f.umgebung.end() ? it->second.c_str() : nullptr;
        };
        EXPECT_EQ(AnzeigeVorhanden(lesen), f.vorhanden) << testing::PrintToString(f.umgebung);
    }
}

}  // namespace
