#pragma once

#include "help/__HelpWizard_Base.hpp"
#include "platform/ui/wizard/WPropertySheetInfo.hpp"
#include "platform/ui/wizard/WWizard.hpp"

// The help wizard: hands the seven page forms of its design-time form to a property-sheet
// wizard, runs it modally over the form's parent and ends the form with the outcome, 1 for
// Finish and 0 for a cancel. The sheet's button events come back as clicks of the design-time
// buttons, whose handlers decide the outcome.
class HelpWizard : public __HelpWizard_Base {
public:
    HelpWizard();
    ~HelpWizard() override;

    WBool FormSetUp(WObject* source, WEventData* event);
    void RunWizard();

    WBool PageHasHelp(WWindow* page, WInt index);
    WString PageTitle(WWindow* page, WInt index, const WString& defaultTitle);
    void PageActivated();
    WBool CanLeavePage();

    WBool FinishClick(WObject* source, WEventData* event);
    WBool CancelClick(WObject* source, WEventData* event);
    WBool PageCreate(WObject* source, WEventData* event);
    WBool SheetBack(WObject* source, WEventData* event);
    WBool SheetNext(WObject* source, WEventData* event);
    WBool SheetFinish(WObject* source, WEventData* event);
    WBool SheetHelp(WObject* source, WEventData* event);
    WBool SheetCancel(WObject* source, WEventData* event);
    WBool SheetPageChange(WObject* source, WEventData* event);

    WWizard* sheet = nullptr;
    WPropertySheetInfo* pageInfos = nullptr;
    WInt currentPage = -1;

private:
    WBool ClickOn(WCommandButton* button, WEventData* event);
};
