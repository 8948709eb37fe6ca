/*
 * Runs a help page's window through its FormFrame: Open loads the template, FormCreate creates,
 * binds and sets up the controls, and FormDestroy disconnects events before deleting them.
 * SetControls must have given frame the controls before the window is created.
 */
#include "help/HelpPage.hpp"

#include <string>

// Only the pointer is kept, so the name's characters must outlive the page.
HelpPage::HelpPage(const char* pageName) : _pageName(pageName), frame(*this, FormFrame::FormTable<HelpPage>()) {}

HelpPage::~HelpPage()
{
    WModelessDialog::Destroy();
}

void HelpPage::SetControls(std::initializer_list<FormFrame::Member> controls)
{
    frame.SetMembers(controls);
}

WBool HelpPage::Open(WWindow* parent)
{
    const std::string templateName = std::string("ID_") + _pageName;
    return LoadWindow(parent, WResourceID(templateName.c_str()));
}

WBool HelpPage::FormCreate(WObject*, WEventData*)
{
    Center();
    frame.CreateMembers();
    SetFont(WFont("8.MS Sans Serif"));
    SetName(_pageName);
    frame.BindControls();
    frame.ApplySettings();
    BindEvents(true);
    SetTabOrder();
    Show(true);
    return false;
}

void HelpPage::BindEvents(WBool connect)
{
    frame.BindEvents(connect);
}

WBool HelpPage::FormClose(WObject*, WEventData*)
{
    return frame.Close();
}

WBool HelpPage::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    frame.DeleteMembers();
    return false;
}

void HelpPage::SetTabOrder()
{
    frame.SetTabOrder();
}
