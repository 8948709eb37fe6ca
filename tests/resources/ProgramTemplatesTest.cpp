/*
 * Loads each dialog template of the embedded resources into a modeless form without a parent and
 * compares the native children with the template's controls.
 */
#include "GuiTest.hpp"

#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/forms/WModelessDialog.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <gtest/gtest.h>

namespace {

// Every dialog template of the program builds, with a native control for each of its controls.
TEST(ProgramTemplates, EveryTemplateBuildsWithAllItsControls)
{
    const EmbeddedResources& resources = EmbeddedResources::Program();
    // Without this check an empty list of dialogs would pass, as the loop would never run.
    ASSERT_FALSE(resources.Script().Dialogs().empty());
    for (const DialogTemplate& dialog : resources.Script().Dialogs()) {
        WModelessDialog form;
        ASSERT_TRUE(form.LoadWindow(nullptr, dialog.name.c_str(), &resources)) << dialog.name;
        EXPECT_EQ(form.GetClientNative()->GetChildren().size(), dialog.controls.size()) << dialog.name;
        for (const DialogControl& control : dialog.controls)
            if (control.id > 0) {
                // Only positive ids are looked up; controls with other ids are covered by the
                // count alone.
                EXPECT_NE(GuiTest::Control(form.GetClientNative(), control.id), nullptr)
                    << dialog.name << " control " << control.id;
            }
    }
}

} // namespace
