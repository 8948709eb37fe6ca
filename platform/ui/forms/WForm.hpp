#pragma once

#include "platform/core/forms/WNamedObjects.hpp"
#include "platform/core/layout/DialogBaseUnits.hpp"
#include "platform/core/resources/WModuleHandle.hpp"
#include "platform/core/resources/WResourceID.hpp"
#include "platform/ui/windows/WWindow.hpp"

#include <memory>
#include <vector>

class WMenu;
class WStatusBar;
class WDataTransfer;
struct DialogTemplate;

// A form made from a dialog template. A top-level form is a frame whose client area is a
// panel holding the template's controls, so that every form can carry a menu bar and a status
// bar; a form whose template is a child window is a panel inside its parent's client area.
// The form's own CloseEvent handler destroys the window and its DestroyEvent handler deletes
// the status bar handed to it; both return false, and run after the handlers connected later.
class WForm : public WWindow {
public:
    WForm();
    ~WForm() override;

    // True when the form is the application's main window.
    WBool IsMainWindow() const;

    // The pre-create check; the platform's answers true.
    WBool BeforeCreate() const { return true; }

    // Centres the form over its parent, or over the work area when it has none, then keeps it
    // inside the work area; does nothing while it is minimized or maximized.
    void Center();
    // Sets the window's icons from an icon resource; this platform has per-window icons, so
    // alsoClassIcon changes nothing beyond the window.
    WBool SetIcon(WBool alsoClassIcon, const WResourceID& icon, WModuleHandle module = nullptr);

    // The form keeps the status bar along the bottom of its client area, over the template's
    // controls as a docked bar is, and deletes it when its window is destroyed.
    void SetStatusBar(WStatusBar* statusBar);
    WStatusBar* GetStatusBar() const { return _statusBar; }
    // Puts the menu's bar on the form, whose commands and keys then choose the menu's items.
    void SetMenu(WMenu* menu);
    // Takes the menu bar off the form, if it has one; the menu object that made it keeps it.
    void DetachMenu();

    // Objects registered under a name. With searchParents, a name this form does not have is
    // looked for in its parent forms, nearest first.
    void AddNamedObject(const WString& name, WObject* object);
    WBool RemoveNamedObject(const WString& name, WBool searchParents = false);
    WObject* FindNamedObject(const WString& name, WBool searchParents = false) const;

    // A rectangle in the dialog units of the form's template, in pixels of its client area.
    PixelRect DialogToPixels(const DialogRect& rect) const { return _units.ToPixels(rect); }

    // The buttons that Enter and Esc press in the form; one deleted meanwhile or disabled presses
    // nothing. While a menu or a drop-down list is open over the form, the keys are its own.
    void SetDefaultButton(WWindow* button);
    void SetCancelButton(WWindow* button);
    WWindow* GetDefaultButton() const { return _defaultButton ? *_defaultButton : nullptr; }
    WWindow* GetCancelButton() const { return _cancelButton ? *_cancelButton : nullptr; }

    // Moves the fields bound to the form's controls into the controls, or the controls'
    // values back into their fields, control by control in template order.
    void TransferDataToControls();
    void TransferControlsToData();

    // The panel the template's controls live in; null while there is no window.
    WNativeWindow* GetClientHandle() const override;
    // The top-level window of the form, null for a child form; defined in
    // platform/ui/forms/FormNative.hpp.
    auto GetFrameNative() const;
    WWindow* GetParentWindow() const { return _parent; }
    // Makes a child form a child of another window: of a form's client area, else of the
    // window itself. False for a top-level form or when either window is missing.
    WBool SetParent(WWindow* parent);

protected:
    // Creates the window and its controls from the template and raises CreateEvent. A missing
    // template is reported in the platform's message box; false when there is no window after.
    WBool CreateFromTemplate(WWindow* parent, const WResourceID& id, WModuleHandle module);

private:
    friend struct WFormNative;

    static const WEventTableEntry _platformTable[];
    std::vector<WDataTransfer*> DataControls() const;
    WNativeWindow* CreateWindowAndControls(const DialogTemplate& dialog, WModuleHandle resources);
    void ConnectNativeEvents();
    WBool PlatformCloseHandler(WObject* source, WEventData* event);
    WBool PlatformDestroyHandler(WObject* source, WEventData* event);
    void ClientResized(int width, int height);
    void DockStatusBar();

    WWindow* _parent = nullptr;
    WStatusBar* _statusBar = nullptr;
    std::shared_ptr<WWindow*> _defaultButton;
    std::shared_ptr<WWindow*> _cancelButton;
    WNativeWindow* _client = nullptr;
    int _clientWidth = 0;
    int _clientHeight = 0;
    DialogBaseUnits _units;
    WNamedObjects _namedObjects;
};
