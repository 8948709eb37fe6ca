/*
 * Supplies dialogs that write their create, close and destroy events into a list, so that tests
 * can check the order of a form's life. The constructor registers a static event table, Open loads
 * a template from the test resources, and the handlers append their entry and return false.
 */
#pragma once

#include "UiTestResources.hpp"
#include "platform/ui/forms/WDialog.hpp"
#include "platform/ui/forms/WModelessDialog.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <memory>
#include <string>
#include <vector>

// A form of the tests: records the events it sees, in order.
template <class Base>
class RecordingForm : public Base {
public:
    // Shared, so that a test can read it after deleting the form.
    std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();

    RecordingForm() { this->AddEventTable(_table); }
    ~RecordingForm() override
    {
        // The window is destroyed here, while the table is still registered and the members still
        // live, so the destroy event can reach Destroying. In the base destructor it would be too
        // late.
        this->Destroy();
        this->RemoveEventTable(_table);
    }

    WBool Open(const char* templateName, WWindow* parent = nullptr)
    {
        return this->LoadWindow(parent, templateName, &UiTestResources());
    }

    WBool Created(WObject*, WEventData*)
    {
        events->push_back("create");
        return false;
    }
    WBool Closing(WObject*, WEventData*)
    {
        events->push_back("close");
        return false;
    }
    WBool Destroying(WObject*, WEventData*)
    {
        events->push_back(this->GetNative() ? "destroy with window" : "destroy without window");
        return false;
    }

private:
    static const WEventTableEntry _table[];
};

template <class Base>
const WEventTableEntry RecordingForm<Base>::_table[] = {
    {CreateEvent, WHandler(&RecordingForm::Created), nullptr, 0},
    {CloseEvent, WHandler(&RecordingForm::Closing), nullptr, 0},
    {DestroyEvent, WHandler(&RecordingForm::Destroying), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

using ModelessForm = RecordingForm<WModelessDialog>;
using ModalForm = RecordingForm<WDialog>;
