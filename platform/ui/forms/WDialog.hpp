#pragma once

#include "platform/ui/forms/WModelessDialog.hpp"

#include <memory>

class WModalRun;

// A modal form: LoadWindow creates the window, runs it modally until EndDialog and destroys it.
// A dialog ended while its CreateEvent runs is never shown.
class WDialog : public WModelessDialog {
public:
    WDialog();
    ~WDialog() override;

    // Runs the whole dialog; true when it could be run. The result is then in GetResult.
    WBool LoadWindow(WWindow* parent, const WResourceID& templateId, WModuleHandle module = nullptr);

    // Ends the running dialog with the result.
    void EndDialog(WInt result);
    WInt GetResult() const { return _result; }

    // Ends the dialog with result 0; always true.
    WBool Destroy() override;
    // While the dialog is being created, showing waits for its modal run.
    WBool Show(WBool show = true) override;

private:
    WInt _result = 0;
    WBool _creating = false;
    WBool _ended = false;
    WModalRun* _run = nullptr;
    std::shared_ptr<bool> _alive;
};
