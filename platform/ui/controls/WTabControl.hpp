#pragma once

#include "platform/ui/controls/WControl.hpp"

#include <vector>

// A tab control with one page window per tab. A tab's window lies over the control's page
// area and is shown while its tab is the current one. A window attached as owned is deleted
// with the tab control; attaching another window (or none) in its place hands the old one
// back, neither deleted nor owned any longer.
class WTabControl : public WControl {
public:
    ~WTabControl() override;

    // The width and height of the tabs in pixels; 0 keeps the toolkit's own.
    WBool SetItemSize(WInt width, WInt height);
    WBool InsertTab(WInt index, const WString& text);
    WInt GetTabCount() const { return static_cast<WInt>(_tabs.size()); }

    WBool SetTabWindow(WInt tab, WWindow* window, WBool autoPosition, WBool autoSize, WBool owns);
    WWindow* GetTabWindow(WInt tab) const;

protected:
    void Attached() override;

private:
    struct Tab {
        WWindow* window = nullptr;
        WBool owns = false;
    };

    WBool IsTab(WInt tab) const { return tab >= 0 && tab < GetTabCount(); }
    void PlaceWindow(WInt tab, WBool autoPosition, WBool autoSize);
    void ShowCurrentWindow();

    std::vector<Tab> _tabs;
};
