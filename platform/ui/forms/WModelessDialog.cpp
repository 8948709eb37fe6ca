/*
 * Passes loading and destroying straight to the inherited form functions, with no modal run.
 */
#include "platform/ui/forms/WModelessDialog.hpp"

WBool WModelessDialog::LoadWindow(WWindow* parent, const WResourceID& templateId, WModuleHandle module)
{
    return CreateFromTemplate(parent, templateId, module);
}

WBool WModelessDialog::Destroy()
{
    return DestroyWindow();
}
