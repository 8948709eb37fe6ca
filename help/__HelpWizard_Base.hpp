#pragma once

#include "help/TabForm1.hpp"
#include "help/TabForm2.hpp"
#include "help/TabForm3.hpp"
#include "help/TabForm4.hpp"
#include "help/TabForm5.hpp"
#include "help/TabForm6.hpp"
#include "help/TabForm7.hpp"
#include "platform/ui/controls/WCommandButton.hpp"
#include "platform/ui/controls/WTabControl.hpp"
#include "platform/ui/forms/FormFrame.hpp"
#include "platform/ui/forms/WDialog.hpp"

// Generated base of the help wizard's design-time form "ID_HelpWizard": a tab control that
// carries the seven page forms and five buttons. The form is never shown: its own set-up runs
// the wizard and ends the dialog while the window is still being created.
class __HelpWizard_Base : public WDialog {
public:
    __HelpWizard_Base();
    ~__HelpWizard_Base() override;

    // Runs the form modally over the parent; true when its window could be made. The outcome
    // is then GetResult(): 1 after Finish, 0 after a cancel.
    WBool Open(WWindow* parent);

    WBool FormCreate(WObject* source, WEventData* event);
    void BindEvents(WBool connect);
    WBool FormClose(WObject* source, WEventData* event);
    WBool FormDestroy(WObject* source, WEventData* event);

    TabForm1* tabForm1 = nullptr;
    TabForm2* tabForm2 = nullptr;
    TabForm3* tabForm3 = nullptr;
    TabForm4* tabForm4 = nullptr;
    TabForm5* tabForm5 = nullptr;
    TabForm6* tabForm6 = nullptr;
    TabForm7* tabForm7 = nullptr;
    WTabControl* tabctrl_wizard_pages;
    WCommandButton* cb_Back;
    WCommandButton* cb_Next;
    WCommandButton* cb_Finish;
    WCommandButton* cb_Help;
    WCommandButton* cb_Cancel;

    virtual void SetTabOrder();

private:
    // The own class's set-up routine, run instead of showing the form; the own class defines it.
    static const WEventHandler ownSetUp;

    // Creates a page form as a child of this form and gives it its tab; the result of opening
    // it is not looked at: a page without a window is handed on all the same.
    template <class Page>
    void CreatePage(Page*& member, WInt tab, const char* caption)
    {
        member = new (std::nothrow) Page();
        if (member)
            member->Open(this);
        tabctrl_wizard_pages->InsertTab(tab, caption);
    }

    void CreatePages();
    void AttachPages();
    void ForgetPages();

    FormFrame frame;
};
