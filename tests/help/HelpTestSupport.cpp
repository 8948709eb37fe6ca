/*
 * Gives each help test a data folder of its own and sends key events straight to GTK. The
 * constructor makes the folder and fills it with the program's own picture, and the destructor
 * removes it. The folder path is shared state in DataFolder: finding the program's file clears it
 * and writing the test's copy sets it again, so the read has to come before the write.
 */
#include "HelpTestSupport.hpp"

#include <gtk/gtk.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

HelpTest::HelpTest()
{
    application.SetModule(&EmbeddedResources::Program());
    // Process id and test name keep runs side by side out of each other's folders.
    dataFolder =
        std::filesystem::temp_directory_path() / ("zelkora-help-" + std::to_string(::getpid()) + "-" +
                                                  testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dataFolder / "help_img");
    DataFolder::SetPath(dataFolder.string());
    WritePictureFile(ProgramPicture());
}

HelpTest::~HelpTest()
{
    DataFolder::SetPath("");
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

std::string HelpTest::ProgramPictureFile()
{
    DataFolder::SetPath("");
    const std::string path = DataFolder::FilePath("help_img/Prop1.BMP");
    return path;
}

std::string HelpTest::ProgramPicture()
{
    std::ifstream file(ProgramPictureFile(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void HelpTest::WritePictureFile(const std::string& bytes)
{
    std::ofstream(dataFolder / "help_img" / "Prop1.BMP", std::ios::binary) << bytes;
    DataFolder::SetPath(dataFolder.string());
}

void HelpTest::UseEmptyDataFolder()
{
    std::filesystem::remove(dataFolder / "help_img" / "Prop1.BMP");
}

void PressKey(wxWindow* topLevel, unsigned keyval)
{
    GtkWidget* const widget = topLevel->GetHandle();

    GdkWindow* const window = gtk_widget_get_window(widget);
    GdkDisplay* const display = gdk_window_get_display(window);
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count);
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* const event = gdk_event_new(type);
        // gdk_event_free drops a reference to the window, so the event needs one of its own.
        event->key.window = GDK_WINDOW(g_object_ref(window));
        event->key.send_event = TRUE;
        event->key.time = GDK_CURRENT_TIME;
        event->key.keyval = keyval;
        // A key missing from the keymap gives count 0 and is sent with hardware code 0.
        event->key.hardware_keycode = count > 0 ? static_cast<guint16>(keys[0].keycode) : 0;
        gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
    g_free(keys);
}
