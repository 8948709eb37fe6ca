#pragma once

#include "GuiTest.hpp"
#include "TestForms.hpp"
#include "platform/ui/controls/WComboBox.hpp"
#include "platform/ui/controls/WCommandButton.hpp"
#include "platform/ui/controls/WListView.hpp"
#include "platform/ui/controls/WPictureButton.hpp"
#include "platform/ui/controls/WTextBox.hpp"

#include <gtest/gtest.h>
#include <wx/listctrl.h>

#include <functional>
#include <string>
#include <vector>

// A handler target that calls a function for each event it hears and answers what it answers.
class Listener : public WObject {
public:
    using Call = std::function<WBool(WObject* source, WEventData* data)>;

    explicit Listener(Call call) : _call(std::move(call)) {}

    Listener& To(WEventGenerator& source, WEventID event)
    {
        source.AddEventHandler(event, this, WHandler(&Listener::Heard));
        return *this;
    }

private:
    WBool Heard(WObject* source, WEventData* data) { return _call(source, data); }

    Call _call;
};

// The form "ID_MainParts" on the screen with its controls bound, and a record of the events
// they raise.
class MainPartsFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.Open("ID_MainParts"));
        frame = form.GetNative();
        frame->Move(40, 40);
        list.LoadWindow(&form, 501);
        first.LoadWindow(&form, 502);
        second.LoadWindow(&form, 503);
        ops.LoadWindow(&form, 504);
        picture.LoadWindow(&form, 505);
        quit.LoadWindow(&form, 506);
        plain.LoadWindow(&form, 507);
        quitListener.To(quit, ClickEvent);
        ASSERT_TRUE(GuiTest::WaitUntil([this] { return frame->IsShownOnScreen(); }));
        GuiTest::PumpFor(100);
    }

    void TearDown() override { form.Destroy(); }

    wxListCtrl* NativeList() const { return static_cast<wxListCtrl*>(list.GetNative()); }

    // The middle of an item's label on the screen.
    wxPoint ItemOnScreen(WInt index) const
    {
        wxRect rect;
        NativeList()->GetItemRect(index, rect, wxLIST_RECT_LABEL);
        return NativeList()->ClientToScreen(rect.GetPosition() + wxPoint(8, rect.height / 2));
    }

    // Items "A", "B", ... with the letters' codes as data.
    void AddItems(int count)
    {
        for (int item = 0; item < count; ++item)
            list.AddItem(std::string(1, static_cast<char>('A' + item)), 0, -1, -1, &letters[item]);
    }

    ModelessForm form;
    WListView list;
    WTextBox first;
    WTextBox second;
    WComboBox ops;
    WPictureButton picture;
    WCommandButton quit;
    WTextBox plain;
    wxWindow* frame = nullptr;
    int quitClicks = 0;
    Listener quitListener{[this](WObject*, WEventData*) { return ++quitClicks, false; }};
    char letters[26] = {};
};
