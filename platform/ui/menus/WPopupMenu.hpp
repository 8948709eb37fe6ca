#pragma once

#include "platform/ui/menus/WMenu.hpp"

#include <memory>

class WForm;
class WWindow;

// A context menu built from the first pop-up of a menu resource. With its accelerator table
// loaded the items show their keys; attached, the keys choose the items while the form of a
// window showing the menu (WWindow::SetPopupMenu) is active, whichever control has the focus,
// except the keys that edit text while an edit box that takes typing has it.
class WPopupMenu : public WMenu {
public:
    WPopupMenu(const WResourceID& id, WModuleHandle module = nullptr, WBool loadAccelerators = true,
               WBool attachAccelerators = true);
    ~WPopupMenu() override;

    // False when the module has no such menu, or it holds no pop-up.
    WBool IsValid() const { return _valid; }

    // Shows the menu at the pointer over the window and, once it has closed, raises the chosen
    // item's ClickEvent. False when nothing was chosen.
    WBool Popup(WWindow& over);

    // Lets the menu's keys choose its items while the form is active; does nothing when the
    // table was not loaded or not to be attached, or the keys are attached to the form already.
    void AttachKeysTo(WForm& form);

    // Points at the menu while it lives, then at null.
    std::shared_ptr<WPopupMenu*> Link() const { return _self; }

private:
    struct Keys;

    WBool _valid = false;
    std::unique_ptr<Keys> _keys;
    std::shared_ptr<WPopupMenu*> _self;
};
