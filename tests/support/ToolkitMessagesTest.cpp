#include <glib.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/log.h>

namespace {

// The GUI test harness fails a test in which the toolkit reports a warning or worse.
TEST(ToolkitMessages, AWarningOrCriticalOfGtkOrWxFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(g_log("Gtk", G_LOG_LEVEL_CRITICAL, "assertion 'size >= 0' failed"),
                            "assertion 'size >= 0' failed");
    EXPECT_NONFATAL_FAILURE(g_warning("a GLib warning"), "a GLib warning");
    EXPECT_NONFATAL_FAILURE(wxLogWarning("a wxWidgets warning"), "a wxWidgets warning");
}

TEST(ToolkitMessages, InformationAndSilencedMessagesPass)
{
    g_log("Gtk", G_LOG_LEVEL_MESSAGE, "a message");
    g_debug("a debug line");
    wxLogNull silence;
    wxLogWarning("an expected warning, silenced");
}

} // namespace
