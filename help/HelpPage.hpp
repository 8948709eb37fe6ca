#pragma once

#include "platform/ui/controls/WLabel.hpp"
#include "platform/ui/controls/WPictureBox.hpp"
#include "platform/ui/forms/FormFrame.hpp"
#include "platform/ui/forms/WModelessDialog.hpp"

#include <initializer_list>

// What every help page's generated base shares: a child form made from "ID_" + the page's name
// that creates, sets up and deletes the labels and pictures the page's rows give, in member
// order. A page has no handler tables and no set-up routine of its own.
class HelpPage : public WModelessDialog {
public:
    ~HelpPage() override;

    // Creates the page's window as a child of the parent; true when the window exists.
    WBool Open(WWindow* parent);

    WBool FormCreate(WObject* source, WEventData* event);
    void BindEvents(WBool connect);
    WBool FormClose(WObject* source, WEventData* event);
    WBool FormDestroy(WObject* source, WEventData* event);

    virtual void SetTabOrder();

protected:
    explicit HelpPage(const char* pageName);

    // The page's controls, in the order of its template's controls.
    void SetControls(std::initializer_list<FormFrame::Member> controls);

private:
    const char* _pageName;
    FormFrame frame;
};
