/*
 * Routes the logs of GLib and wxWidgets through handlers that add a test failure for warnings and
 * anything graver. The GLib handler then passes the message to GLib's default writer. The
 * wxWidgets one is a log target that replaces the active one.
 */
#include "ToolkitMessages.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <wx/log.h>

#include <cstring>
#include <string>

namespace {

const char* FieldValue(const GLogField* fields, gsize count, const char* key)
{
    // A negative length marks a null-terminated string; fields of other kinds are passed over, and
    // a missing key gives an empty text.
    for (gsize i = 0; i < count; ++i)
        if (std::strcmp(fields[i].key, key) == 0 && fields[i].length < 0)
            return static_cast<const char*>(fields[i].value);
    return "";
}

GLogWriterOutput FailOnWarnings(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer)
{
    if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
        ADD_FAILURE() << "the toolkit reported: " << FieldValue(fields, count, "GLIB_DOMAIN") << " "
                      << FieldValue(fields, count, "MESSAGE");
    }
    return g_log_writer_default(level, fields, count, nullptr);
}

// wxWidgets' own log: warnings and errors fail the test; code that expects them silences the
// log with wxLogNull, which keeps them from coming here.
class FailingLog : public wxLog {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        // wxWidgets numbers its levels from the gravest upwards, so this takes in fatal errors,
        // errors and warnings.
        if (level <= wxLOG_Warning)
            ADD_FAILURE() << "wxWidgets reported: " << message.utf8_string();
    }
};

} // namespace

void FailTestsOnToolkitMessages()
{
    g_log_set_writer_func(FailOnWarnings, nullptr, nullptr);
    // SetActiveTarget returns the former target and leaves its deletion to the caller.
    delete wxLog::SetActiveTarget(new FailingLog);
}
