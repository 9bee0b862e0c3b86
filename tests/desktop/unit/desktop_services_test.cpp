/*
 * Checks the small services around the desktop window without opening one: where the data folder
 * goes and how it is made, which addresses may be opened, the window's title, and notifications
 * that fire by a clock passed in. The folder choice takes its flag and environment values as
 * arguments, so those cases need no change to the process environment. Time is also an argument to
 * Fire, so nothing here waits.
 */
#include "platform/desktop/data_folder.hpp"
#include "platform/desktop/desktop_app.hpp"
#include "platform/desktop/desktop_notifications.hpp"
#include "platform/desktop/web_opener.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace ww::desktop {
namespace {

// The flag's folder is taken as it is, while the XDG and home folders get the game's own folder
// below them. An empty, relative or null XDG value falls through to home, and with no home either
// there is nothing left to choose, so it throws.
TEST(DataFolder, FlagThenXdgThenHome) {
    EXPECT_EQ(DataFolder(std::filesystem::path("/d"), "/x", "/h"), "/d");
    EXPECT_EQ(DataFolder(std::nullopt, "/x", "/h"), "/x/wildwend");
    EXPECT_EQ(DataFolder(std::nullopt, "", "/h"), "/h/.local/share/wildwend");
    EXPECT_EQ(DataFolder(std::nullopt, "relative", "/h"), "/h/.local/share/wildwend"); // invalid XDG value
    EXPECT_EQ(DataFolder(std::nullopt, nullptr, "/h"), "/h/.local/share/wildwend");
    EXPECT_THROW(DataFolder(std::nullopt, nullptr, nullptr), std::runtime_error);
}

TEST(DataFolder, MadeWhenMissingAndRefusedWhenAFileIsInTheWay) {
    const auto base = std::filesystem::temp_directory_path() / ("ww-desktop-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    // The parent "a" is missing too, so the whole path has to be made.
    MakeDataFolder(base / "a" / "wildwend");
    EXPECT_TRUE(std::filesystem::is_directory(base / "a" / "wildwend"));
    std::ofstream(base / "file") << "x";
    try {
        MakeDataFolder(base / "file");
        ADD_FAILURE() << "a file taken for a folder";
    } catch (const std::runtime_error& e) {
        // The message must name the path, so that the player can tell which file is in the way.
        EXPECT_NE(std::string(e.what()).find((base / "file").string()), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(base);
}

TEST(WebOpener, OnlyPlainHttpAndHttpsAddresses) {
    struct Case {
        const char* url;
        bool open;
    };
    for (const Case& c :
         {Case{"https://example.org/contact/?topic=wildwend", true}, Case{"HTTP://example.org", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
          Case{"https:///path", false}, Case{"--help", false}, Case{"https://example.org/a b", false},
          Case{"https://example.org/\n", false}, Case{"ftp://example.org", false}, Case{"", false}})
        EXPECT_EQ(IsWebAddress(c.url), c.open) << c.url;
}

// Normal speed adds nothing to the title, and the factor is written without trailing zeros: 60,
// not 60.0.
TEST(WindowTitle, SaysWhenTheClockRunsFaster) {
    EXPECT_EQ(WindowTitle(1), "Wildwend");
    EXPECT_EQ(WindowTitle(60), "Wildwend (time x 60)");
    EXPECT_EQ(WindowTitle(2.5), "Wildwend (time x 2.5)");
}

TEST(DesktopNotifications, FireWhenDueOnceAndCancelAllForgets) {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS"); // no service: shown ones are only logged
    view::RecordingLog log;
    DesktopNotifications n(&log);
    n.RegisterChannel("wildwend_animals", "Animal Appearances", "");
    const auto t0 = view::DateTime::FromCivil(2026, 1, 1, 10, 0, 0);
    n.Schedule({"wildwend_animals", "Early", "a", t0 + view::TimeSpan::FromMinutes(30)});
    n.Schedule({"wildwend_animals", "Late", "b", t0 + view::TimeSpan::FromMinutes(60)});
    EXPECT_EQ(n.Fire(t0), 0);
    // Due counts from the very minute: a notification set for t0 + 30 fires at t0 + 30, not only
    // after it.
    EXPECT_EQ(n.Fire(t0 + view::TimeSpan::FromMinutes(30)), 1);
    EXPECT_EQ(n.Fire(t0 + view::TimeSpan::FromMinutes(31)), 0); // not twice
    // A fired notification leaves the list, and the one due at 60 minutes stays.
    ASSERT_EQ(n.scheduled().size(), 1u);
    EXPECT_EQ(n.scheduled()[0].title, "Late");
    n.CancelAll();
    // 90 minutes is past the time of "Late", so a count of 0 shows that it was forgotten and not
    // merely waiting.
    EXPECT_EQ(n.Fire(t0 + view::TimeSpan::FromMinutes(90)), 0);
    bool logged = false;
    for (const auto& line : log.lines)
        logged = logged || line.find("Early") != std::string::npos;
    EXPECT_TRUE(logged);
}

} // namespace
} // namespace ww::desktop
