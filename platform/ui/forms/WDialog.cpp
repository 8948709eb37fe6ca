/*
 * Runs a form modally within one LoadWindow call: it creates the window, loops until EndDialog and
 * destroys the window. Event handlers run during creation and the loop and may delete the dialog,
 * so LoadWindow holds its own reference to the _alive flag and returns without touching members
 * once that is false.
 */
#include "platform/ui/forms/WDialog.hpp"

#include "platform/ui/toolkit/WModalRun.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <wx/toplevel.h>

WDialog::WDialog() : _alive(std::make_shared<bool>(true)) {}

WDialog::~WDialog()
{
    *_alive = false;
    // The run object lives on LoadWindow's stack; ending it lets that call return from its loop.
    if (_run)
        _run->End();
}

WBool WDialog::LoadWindow(WWindow* parent, const WResourceID& templateId, WModuleHandle module)
{
    const std::shared_ptr<bool> alive = _alive;
    _result = 0;
    _ended = false;
    _creating = true;
    const WBool created = CreateFromTemplate(parent, templateId, module);
    if (!*alive)
        return created;
    _creating = false;
    if (!created)
        return false;
    auto* const window = dynamic_cast<wxTopLevelWindow*>(GetNative());
    // An EndDialog during creation finds no run to end; _ended carries it here, and the loop is
    // left out.
    if (!_ended && window) {
        WModalRun run(window);
        _run = &run;
        run.Run();
        if (!*alive)
            return true;
        _run = nullptr;
    }
    DestroyWindow();
    return true;
}

void WDialog::EndDialog(WInt result)
{
    _result = result;
    _ended = true;
    if (_run)
        _run->End();
}

WBool WDialog::Destroy()
{
    EndDialog(0);
    return true;
}

WBool WDialog::Show(WBool show)
{
    if (_creating)
        return true;
    return WModelessDialog::Show(show);
}
