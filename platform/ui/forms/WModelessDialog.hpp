#pragma once

#include "platform/ui/forms/WForm.hpp"

// A form that runs alongside the others: LoadWindow returns once its window exists.
class WModelessDialog : public WForm {
public:
    // Creates the window from the template (raising CreateEvent); true when the window exists
    // afterwards. A null module means the application's.
    WBool LoadWindow(WWindow* parent, const WResourceID& templateId, WModuleHandle module = nullptr);

    // Destroys the window if it exists (raising DestroyEvent); true when it did.
    WBool Destroy() override;
};
