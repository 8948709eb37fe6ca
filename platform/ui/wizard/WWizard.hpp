#pragma once

#include "platform/ui/images/WIcon.hpp"
#include "platform/ui/windows/WWindow.hpp"
#include "platform/ui/wizard/WPropertySheetInfo.hpp"

#include <memory>
#include <vector>

class WModalRun;

// A property sheet in wizard mode: one page at a time with Back, Next (Finish in its place on
// the last page), Cancel and Help. It raises PageSelectEvent when a page becomes current,
// PageUnselectEvent before the current page is left (a handler that returns true with result
// word 1 keeps it), and BackEvent, NextEvent, FinishEvent, HelpEvent and CancelEvent for its
// buttons; Esc and the close box cancel as Cancel does. The event data is a
// WPropertySheetEventData. Each page's window is made the first time the page is shown.
class WWizard : public WWindow {
public:
    // Copies the records. With automatic buttons the sheet enables Back, Next and Finish
    // itself; without, it leaves all three shown and enabled. The Help button is shown when
    // hasHelp is set and enabled on pages whose record declares help.
    WWizard(WBool hasHelp, const WIcon* icon, const WString& caption, WBool titleFlag, WInt startPage,
            const WPropertySheetInfo* pages, WInt count, WBool automaticButtons);
    // Deletes the page objects and templates the records mark as owned by the sheet.
    ~WWizard() override;

    // Runs the sheet modally over the parent (through the platform's modal hook) and returns
    // when it has been finished or cancelled; its window is gone by then. False when it could
    // not run (no pages, or running already).
    WBool Create(WWindow* parent);

    WInt GetPageCount() const { return static_cast<WInt>(_pages.size()); }
    // The current page's index; -1 while the sheet is not running.
    WInt GetCurrentPage() const { return _current; }

private:
    // The sheet's dialog, its page area and its buttons.
    struct Native;

    void BuildWindow(WWindow* parent);
    void ConnectNativeEvents();

    void ShowPage(WInt index);
    void Step(WEventID buttonEvent, WInt direction);
    void Finish();
    void Cancel();
    void Help();
    WBool Raise(WEventID event, WInt page);
    WBool RaiseKeeping(WInt page);
    void UpdateButtons();
    void End();

    WBool _hasHelp;
    WIcon _icon;
    WString _caption;
    WInt _startPage;
    WBool _automaticButtons;
    std::vector<WPropertySheetInfo> _pages;
    WInt _current = -1;

    std::unique_ptr<Native> _native;
    WModalRun* _run = nullptr;
};
