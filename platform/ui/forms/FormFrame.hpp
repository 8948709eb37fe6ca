#pragma once

#include "platform/core/events/WEventTableEntry.hpp"
#include "platform/core/layout/ResizeFactors.hpp"
#include "platform/ui/forms/WForm.hpp"

#include <initializer_list>
#include <new>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

class WControl;
class WPictureBox;
class WPictureButton;

// What a generated base gives one of its members besides creating it. Fields left at their
// defaults make no setting; a setting the member's class does not have is not made.
struct FormMemberSettings {
    static constexpr WInt noColor = -1;

    WInt id = 0; // template control to bind to; 0 for none
    const char* name = nullptr;
    const char* font = nullptr;
    WInt color = noColor;        // text colour
    ResizeFactors resize{};      // all zero: the control keeps its place and size
    std::optional<bool> state{}; // a button's highlight
    bool isDefault = false;      // the button Enter presses
    bool isCancel = false;       // the button Esc presses
    std::optional<bool> checked{};
    const char* toolTip = nullptr;
    WInt icon = 0;                        // icon resource shown by a picture, 0 for none
    WInt bitmap = 0;                      // bitmap resource shown by a picture, 0 for none
    const char* dataFile = nullptr;       // bitmap file in the program's data folder
    bool autoSize = false;                // a button sized to its picture
    const char* dragFormat = nullptr;     // what drags from the window carry
    const char* dropFormat = nullptr;     // what the window takes when dropped on it
    std::span<const char* const> items{}; // a list's entries, appended in this order
    WInt height = 0;                      // height in pixels, a drop-down list's included; 0 for none
};

// The frame every generated form base is walked by: one row per member (in member order, with
// its settings) and one row per binding of a handler table to a source. The frame nulls the
// members, connects the form-level table to the form and disconnects it when it goes; the base
// calls the walks below in the order of its own create and destroy handlers.
class FormFrame {
public:
    class Member {
    public:
        template <class T>
        Member(T*& slot, const FormMemberSettings& settings = {})
            : _slot(&slot), _settings(settings), _kind(&KindOf<T>::kind)
        {
        }

        // The member as a control of the form's template, or null for an object that is none.
        WControl* Control() const { return _kind->control(_slot); }

    private:
        friend class FormFrame;
        struct Kind {
            void (*create)(void* slot);
            void (*erase)(void* slot);
            void (*reset)(void* slot);
            WControl* (*control)(void* slot);
            void (*apply)(void* slot, const FormMemberSettings& settings);
        };
        template <class T>
        struct KindOf {
            static const Kind kind;
        };

        void* _slot;
        FormMemberSettings _settings;
        const Kind* _kind;
    };

    // A handler table and the source it is connected to: the form itself or one of its members.
    class Binding {
    public:
        Binding(WEventGenerator& form, const WEventTableEntry* table);
        template <class T>
        Binding(T*& member, const WEventTableEntry* table)
            : _slot(&member), _source([](void* slot) -> WEventGenerator* { return *static_cast<T**>(slot); }),
              _table(table)
        {
        }

    private:
        friend class FormFrame;
        void* _slot;
        WEventGenerator* (*_source)(void* slot);
        const WEventTableEntry* _table;
    };

    // The form-level table of a base: create, close and destroy go to its handlers.
    template <class Base>
    static const WEventTableEntry* FormTable()
    {
        static const WEventTableEntry table[] = {
            {CreateEvent, WHandler(&Base::FormCreate), nullptr, 0},
            {CloseEvent, WHandler(&Base::FormClose), nullptr, 0},
            {DestroyEvent, WHandler(&Base::FormDestroy), nullptr, 0},
            {NullEvent, nullptr, nullptr, 0},
        };
        return table;
    }

    FormFrame(WForm& form, const WEventTableEntry* formTable);
    ~FormFrame();
    FormFrame(const FormFrame&) = delete;
    FormFrame& operator=(const FormFrame&) = delete;

    // The base's rows; the members are set to null.
    void SetMembers(std::initializer_list<Member> members);
    void SetBindings(std::initializer_list<Binding> bindings);

    // Allocates every member in member order; one that cannot be allocated stays null, and
    // every later walk skips it.
    void CreateMembers();
    // Attaches each control with a template id to its template control, in member order.
    void BindControls();
    // Gives each member its settings, in member order.
    void ApplySettings();
    // Connects (disconnects) each binding's table, the form as default target, in row order.
    void BindEvents(WBool connect);
    // Puts the controls among the members into tab order, in member order.
    void SetTabOrder();
    // Deletes every member in member order and sets it back to null.
    void DeleteMembers();

    // The form's icon; it is also the class icon exactly when the form is the main window.
    void SetIcon(WInt icon);
    // The close handler's work: destroys the window, and when that happened on the application's
    // main window, ends the program with exit code 0. True, so the platform's handler does not run.
    WBool Close();
    // Runs the own class's set-up routine on the form; false where there is none.
    WBool SetUp(WEventHandler setUp, WEventData* event);

private:
    template <class T>
    static void Apply(T& member, const FormMemberSettings& settings);
    // Font and text colour.
    static void ApplyLook(WWindow& window, const FormMemberSettings& settings);
    // Resize factors, then the drag and drop formats.
    static void ApplyPlacement(WControl& control, const FormMemberSettings& settings);
    static void ApplyToolTip(WControl& control, const FormMemberSettings& settings);
    static void ShowPicture(WPictureBox& picture, const FormMemberSettings& settings);
    static void ShowPicture(WPictureButton& button, const FormMemberSettings& settings);

    WForm& _form;
    const WEventTableEntry* _formTable;
    std::vector<Member> _members;
    std::vector<Binding> _bindings;
};

template <class T>
const FormFrame::Member::Kind FormFrame::Member::KindOf<T>::kind = {
    [](void* slot) { *static_cast<T**>(slot) = new (std::nothrow) T(); },
    [](void* slot) {
        T*& member = *static_cast<T**>(slot);
        delete member;
        member = nullptr;
    },
    [](void* slot) { *static_cast<T**>(slot) = nullptr; },
    [](void* slot) -> WControl* {
        if constexpr (std::is_base_of_v<WControl, T>)
            return *static_cast<T**>(slot);
        else
            return nullptr;
    },
    [](void* slot, const FormMemberSettings& settings) {
        if (T* member = *static_cast<T**>(slot))
            FormFrame::Apply(*member, settings);
    },
};

template <class T>
void FormFrame::Apply(T& member, const FormMemberSettings& settings)
{
    if constexpr (std::is_base_of_v<WWindow, T>)
        ApplyLook(member, settings);
    if constexpr (std::is_base_of_v<WPictureBox, T>)
        ShowPicture(member, settings);
    if constexpr (std::is_base_of_v<WPictureButton, T>)
        ShowPicture(member, settings);
    if constexpr (requires { member.SetDefault(true); })
        if (settings.isDefault)
            member.SetDefault(true);
    if constexpr (requires { member.SetCancel(true); })
        if (settings.isCancel)
            member.SetCancel(true);
    if constexpr (requires { member.SetState(true); })
        if (settings.state)
            member.SetState(*settings.state);
    if constexpr (requires { member.SetAutoSize(true); })
        if (settings.autoSize)
            member.SetAutoSize(true);
    if constexpr (std::is_base_of_v<WControl, T>)
        ApplyPlacement(member, settings);
    if constexpr (requires { member.SetChecked(true); })
        if (settings.checked)
            member.SetChecked(*settings.checked);
    if constexpr (std::is_base_of_v<WControl, T>)
        ApplyToolTip(member, settings);
    if constexpr (std::is_base_of_v<WWindow, T>)
        if (settings.name)
            member.SetName(settings.name);
    if constexpr (requires { member.AddString(""); })
        for (const char* item : settings.items)
            member.AddString(item);
    if constexpr (std::is_base_of_v<WWindow, T>)
        if (settings.height)
            member.SetHeight(settings.height);
}
