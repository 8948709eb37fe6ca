/*
 * Creates, binds, sets up and deletes a form's members by walking rows of type-erased slots. A row
 * keeps the address of the member variable, not of the object, so rows can be set before anything
 * is allocated and each walk sees the current pointer. CreateMembers has to precede the walks that
 * bind and set up, because they pass over null members. BindEvents(false) has to precede
 * DeleteMembers, because after it the sources are null and their tables are no longer removed.
 */
#include "platform/ui/forms/FormFrame.hpp"

#include "platform/core/resources/DataFolder.hpp"
#include "platform/ui/application/WApplication.hpp"
#include "platform/ui/controls/WControl.hpp"
#include "platform/ui/controls/WPictureBox.hpp"
#include "platform/ui/controls/WPictureButton.hpp"
#include "platform/ui/images/WBitmap.hpp"
#include "platform/ui/images/WIcon.hpp"

// Here the slot is the form itself, not the address of a pointer as for a member, so the source
// function only casts it back.
FormFrame::Binding::Binding(WEventGenerator& form, const WEventTableEntry* table)
    : _slot(&form), _source([](void* slot) { return static_cast<WEventGenerator*>(slot); }), _table(table)
{
}

FormFrame::FormFrame(WForm& form, const WEventTableEntry* formTable) : _form(form), _formTable(formTable)
{
    _form.AddEventTable(_formTable, &_form);
}

FormFrame::~FormFrame()
{
    _form.RemoveEventTable(_formTable, &_form);
}

void FormFrame::SetMembers(std::initializer_list<Member> members)
{
    _members.assign(members);
    // Until CreateMembers runs, the null marks a member as absent, so the other walks skip it and
    // DeleteMembers has nothing to delete.
    for (const Member& member : _members)
        member._kind->reset(member._slot);
}

void FormFrame::SetBindings(std::initializer_list<Binding> bindings)
{
    _bindings.assign(bindings);
}

void FormFrame::CreateMembers()
{
    for (const Member& member : _members)
        member._kind->create(member._slot);
}

void FormFrame::BindControls()
{
    for (const Member& member : _members)
        if (WControl* control = member.Control(); control && member._settings.id)
            control->LoadWindow(&_form, WResourceID(member._settings.id));
}

void FormFrame::ApplySettings()
{
    for (const Member& member : _members)
        member._kind->apply(member._slot, member._settings);
}

void FormFrame::BindEvents(WBool connect)
{
    for (const Binding& binding : _bindings) {
        WEventGenerator* source = binding._source(binding._slot);
        // A member that is null has no event source, so its row is passed over.
        if (!source)
            continue;
        if (connect)
            source->AddEventTable(binding._table, &_form);
        else
            source->RemoveEventTable(binding._table, &_form);
    }
}

void FormFrame::SetTabOrder()
{
    std::vector<WWindow*> windows;
    for (const Member& member : _members)
        if (WControl* control = member.Control())
            windows.push_back(control);
    WWindow::SetTabOrder(static_cast<WInt>(windows.size()), windows.data());
}

void FormFrame::DeleteMembers()
{
    for (const Member& member : _members)
        member._kind->erase(member._slot);
}

void FormFrame::SetIcon(WInt icon)
{
    _form.SetIcon(_form.IsMainWindow(), WResourceID(icon));
}

WBool FormFrame::Close()
{
    // Quit depends on Destroy reporting success, so a window that was not destroyed leaves the
    // program running.
    if (_form.Destroy() && _form.IsMainWindow())
        WApplication::GetApplication()->Quit(0);
    return true;
}

WBool FormFrame::SetUp(WEventHandler setUp, WEventData* event)
{
    // The form is both the object the routine runs on and its first argument.
    return setUp ? (_form.*setUp)(&_form, event) : false;
}

void FormFrame::ApplyLook(WWindow& window, const FormMemberSettings& settings)
{
    if (settings.font)
        window.SetFont(WFont(settings.font));
    // The test is against noColor, not zero, so that colour 0 can be set.
    if (settings.color != FormMemberSettings::noColor)
        window.SetForeColor(WColor(settings.color));
}

void FormFrame::ApplyPlacement(WControl& control, const FormMemberSettings& settings)
{
    if (settings.resize != ResizeFactors{})
        control.SetResizeFactors(settings.resize.xMove, settings.resize.yMove, settings.resize.widthGrow,
                                 settings.resize.heightGrow);
    if (settings.dragFormat)
        control.SetDragFormat(settings.dragFormat);
    if (settings.dropFormat)
        control.SetDropFormat(settings.dropFormat);
}

void FormFrame::ApplyToolTip(WControl& control, const FormMemberSettings& settings)
{
    if (settings.toolTip)
        control.SetToolTip(settings.toolTip);
}

void FormFrame::ShowPicture(WPictureBox& picture, const FormMemberSettings& settings)
{
    // The three sources are not alternatives: each one given is set in turn, so a data file's
    // bitmap is set after a bitmap resource.
    if (settings.icon)
        picture.SetIcon(WIcon(WResourceID(settings.icon)));
    if (settings.bitmap)
        picture.SetBitmap(WBitmap(WResourceID(settings.bitmap)));
    if (settings.dataFile)
        picture.SetBitmap(WBitmap(DataFolder::FilePath(settings.dataFile).c_str(), 0));
}

void FormFrame::ShowPicture(WPictureButton& button, const FormMemberSettings& settings)
{
    if (settings.icon)
        button.SetPicture(WIcon(WResourceID(settings.icon)));
}
