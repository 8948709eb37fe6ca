#pragma once

#include "platform/core/resources/DataFolder.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/application/WApplication.hpp"
#include "platform/ui/windows/WWindow.hpp"

#include <gtest/gtest.h>
#include <wx/window.h>

#include <filesystem>
#include <string>

// The program's resources as the application's module, and a data folder of the test's own.
class HelpTest : public testing::Test {
protected:
    HelpTest();
    ~HelpTest() override;

    // Makes the data folder hold help_img/Prop1.BMP with these bytes.
    void WritePictureFile(const std::string& bytes);
    // The data folder holds no picture file.
    void UseEmptyDataFolder();

    static std::string ProgramPictureFile();
    // The bytes of the program's own picture file.
    static std::string ProgramPicture();

    WApplication application;
    std::filesystem::path dataFolder;
};

// What the user's keyboard sends: a key press delivered to the top-level window's focus.
void PressKey(wxWindow* topLevel, unsigned keyval);
