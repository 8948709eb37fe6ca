#pragma once

#include "platform/core/WColor.hpp"
#include "platform/core/WString.hpp"
#include "platform/core/events/WEventGenerator.hpp"
#include "platform/ui/windows/WFont.hpp"

#include <memory>

// The toolkit's window behind a platform window. It is opaque here: only platform/ui, through
// platform/ui/windows/NativeWindow.hpp, knows what it is.
class WNativeWindow;
class WPopupMenu;

// A window object: an event source bound to at most one native window. Deleting the object
// destroys a window it still has.
class WWindow : public WEventGenerator {
public:
    WWindow();
    ~WWindow() override;

    // Destroys the window, raising DestroyEvent while it still exists; false when there was none.
    virtual WBool Destroy();

    virtual WBool Show(WBool show = true);
    WBool GetVisible() const;
    // Posts a close request: the window receives it as from its close box.
    WBool Close();

    WBool SetFont(const WFont& font, WBool keepRectangle = true);
    WBool SetForeColor(const WColor& color);
    WBool SetEnabled(WBool enabled);
    // Moves the window's top-left corner within its parent, in pixels.
    WBool Move(WInt x, WInt y, WBool repaint = true);
    void SetName(const WString& name) { _name = name; }
    const WString& GetName() const { return _name; }
    WBool SetFocus();
    virtual WString GetText() const;
    virtual WBool SetText(const WString& text);
    // Sets the window's height in pixels, keeping its top-left corner and width.
    virtual WBool SetHeight(WInt height, WBool repaint = true);

    // The format that drags from this window carry (the windows that start drags use it).
    WBool SetDragFormat(const WString& format);
    const WString& GetDragFormat() const { return _dragFormat; }
    // The one format the window accepts drops of, and only from this program's own drags; an
    // empty format takes none. A drop raises DragDropEvent (WDragDropEventData); when no handler
    // returns true, the window's text becomes the dragged text, unless it is disabled.
    WBool SetDropFormat(const WString& format);
    const WString& GetDropFormat() const { return _dropFormat; }
    // Called by the platform's drop target with what was dropped.
    void Dropped(const WString& format, const WString& text);

    // Right-clicking the window shows the menu at the pointer; the menu's accelerator keys then
    // choose its items while the window's form is active. The menu stays the caller's; null
    // takes it away.
    WBool SetPopupMenu(WPopupMenu* menu);

    // Places the windows one after the other in tab order, the first ahead of the rest.
    static void SetTabOrder(WInt count, WWindow* const* windows);

    // The platform's and the tests' way to the native window; null while there is none. Defined
    // in platform/ui/windows/NativeWindow.hpp, so that only code that may see the toolkit has it.
    auto GetNative() const;
    WBool HasWindow() const { return _native != nullptr; }
    // The native window that holds the controls of the window's template, null for a window
    // without one; GetClientNative gives it as the toolkit's window.
    virtual WNativeWindow* GetClientHandle() const { return nullptr; }
    auto GetClientNative() const;
    // Points at the object while it has its current native window, then at null (see
    // WNativeBinding.hpp).
    std::shared_ptr<WWindow*> NativeLink() const { return _self; }

protected:
    // The native window as the opaque handle, null while there is none.
    WNativeWindow* GetHandle() const { return _native; }
    // Binds the object to a native window, which it then tracks until the window goes.
    void AttachNative(WNativeWindow* native);
    // Forgets the native window without destroying it.
    void DetachNative();
    // Raises DestroyEvent, destroys the platform windows inside it, then the native window.
    WBool DestroyWindow();

private:
    void DestroyInnerWindows();
    void ShowPopupMenu();

    WNativeWindow* _native = nullptr;
    std::shared_ptr<WWindow*> _self;
    WString _name;
    WString _dragFormat;
    WString _dropFormat;
    std::shared_ptr<WPopupMenu*> _popupMenu;
    bool _popupBound = false;
};
