/*
 * Drives the real main window through a fixed series of states and cuts a help picture from the
 * screen at each of them. TakeAll chains the steps, and later ones build on what earlier ones left
 * in the window: the listed matrices, the filled boxes, the chosen operator and the unticked check
 * box. Pointer and key input is chained on an XInput and then played; where a drag, a list or a
 * menu must still be open, a callback within that input grabs the screen. Each grab ends in Save,
 * which reduces it and writes the file. A step that fails returns false, which ends the chain.
 */
#include "HelpPictureTaker.hpp"

#include "GuiTest.hpp"
#include "HelpPictureSizes.hpp"
#include "ModalScript.hpp"
#include "PictureFrame.hpp"
#include "PointerArrow.hpp"
#include "ScreenGrab.hpp"
#include "XInput.hpp"

#include "app/ApplicationClass.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/controls/WCheckBox.hpp"
#include "platform/ui/controls/WComboBox.hpp"
#include "platform/ui/controls/WListView.hpp"
#include "platform/ui/controls/WTextBox.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <X11/keysym.h>
#include <wx/listctrl.h>
#include <wx/toplevel.h>

#include <functional>
#include <iostream>

namespace {

constexpr int wizardPages = 7;
// Long enough for the toolkit to draw what the last input changed.
constexpr int settle = 400;

// An id that is not listed gives 0 by 0. Callers divide by the width and height, so each id used
// here needs an entry in helpPictureSizes.
wxSize PictureSize(int id)
{
    for (const HelpPictureSize& size : helpPictureSizes)
        if (size.id == id)
            return {size.width, size.height};
    return {};
}

void FinishTheWizard(wxWindow* sheet)
{
    // Six clicks lead from page 1 to page 7, where "Finish" is pressed instead.
    for (int page = 1; page < wizardPages; ++page)
        GuiTest::Click(GuiTest::ButtonLabelled(sheet, "Next >"));
    GuiTest::Click(GuiTest::ButtonLabelled(sheet, "Finish"));
}

wxPoint CentreOf(const wxRect& rect)
{
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// A pointer drag, a few pixels on the spot first, as a hand that starts a drag does; halfway,
// at over, whileOver runs while the drag is on.
bool Drag(const wxPoint& from, const wxPoint& over, const wxPoint& to, const std::function<void()>& whileOver)
{
    XInput input;
    input.MoveTo(from).Press();
    // Moves of 2, 4, 6 and 8 pixels to the right of the point where the button went down.
    for (int step = 1; step <= 4; ++step)
        input.MoveTo(from + wxPoint(2 * step, 0));
    // The pause lets the drag's feedback be drawn before whileOver looks at the screen.
    input.GlideTo(over).Pause(settle);
    if (whileOver)
        input.WaitFor([&whileOver] {
            whileOver();
            // True at once, so that whileOver runs a single time.
            return true;
        });
    // Arrives two pixels below the target and then moves onto it, so the pointer still moves over
    // the target shortly before the button is released.
    input.GlideTo(to + wxPoint(0, 2)).GlideTo(to).Pause(150).Release().Pause(200);
    return input.Play();
}

// Buttons are numbered as X does: 1 is the left one, 3 the right one. The pause is part of the
// played input, so callers can check the effect right away.
bool Click(const wxPoint& at, unsigned button = 1)
{
    XInput input;
    input.MoveTo(at).Press(button).Release(button).Pause(settle);
    return input.Play();
}

} // namespace

HelpPictureTaker::HelpPictureTaker(std::string resourceFolder) : _folder(std::move(resourceFolder)) {}

HelpPictureTaker::~HelpPictureTaker()
{
    // Null when TakeAll was never called. The pointer is set before the window is opened, so a
    // failed opening is cleaned up here too.
    if (_window)
        DestroyMainForm();
}

bool HelpPictureTaker::TakeAll()
{
    // The order matters: the evaluation needs both boxes filled and "mul" chosen, and AskToDelete
    // counts four matrices, which are the two samples, the created one and the product.
    return OpenWithTheSamples() && ShootTheButtons() && CreateAThirdMatrix() && DragTheSamplesIntoTheBoxes() &&
           OpenTheOperatorList() && TickTheCheckBox() && EvaluateIntoARename() && OpenThePopupMenu() && AskToDelete();
}

bool HelpPictureTaker::OpenWithTheSamples()
{
    application.SetModule(&EmbeddedResources::Program());
    _window = new MainWindowProbe;
    SetMainForm(_window);
    {
        // The script has to exist before Open, during which the wizard comes up and waits for
        // input. The block ends it before any later dialog appears.
        ModalScript startUpHelp({FinishTheWizard});
        if (!_window->BeforeCreate() || !_window->Open(nullptr))
            return Fail("the main window did not open");
    }
    // Both samples must be listed, since items 0 and 1 are dragged later as A and B.
    if (!GuiTest::WaitUntil([&] { return _window->GetNative()->IsShownOnScreen() && _window->lv_1->GetCount() == 2; }))
        return Fail("the main window did not come up with the two samples");
    GuiTest::PumpFor(settle);
    return true;
}

// Parking the pointer once is enough, because these pictures need no further input, and the
// whole-window one gives the window its usual size back.
bool HelpPictureTaker::ShootTheButtons()
{
    const MainWindowProbe& w = *_window;
    return ParkPointer() && ShootTheWholeWindow() && Shoot(107, OnScreen({w.pictbttn_new, w.label_6})) &&
           Shoot(117, OnScreen({w.pictbttn_del, w.label_7, w.pictbttn_ren, w.label_10})) &&
           Shoot(116, OnScreen({w.pictbttn_quit, w.label_12, w.pictbttn_help, w.label_11})) &&
           Shoot(115, OnScreen({w.cb_eval, w.label_8}));
}

bool HelpPictureTaker::ShootTheWholeWindow()
{
    // Made as tall as the picture's proportions ask, by its sizing border's rule: the list
    // grows, nothing is squeezed.
    wxWindow* const topLevel = wxGetTopLevelParent(_window->GetNative());
    const wxSize usual = topLevel->GetSize();
    const wxSize picture = PictureSize(114);
    // Multiplies before dividing, so that integer division loses less than a pixel: a window 600
    // wide and a picture of 300 by 400 give 600 * 400 / 300 = 800.
    const wxSize tall(usual.x, usual.x * picture.y / picture.x);
    topLevel->SetSize(tall);
    // The new size may take effect only after some events, so it is waited for rather than
    // assumed.
    if (!GuiTest::WaitUntil([&] { return topLevel->GetSize() == tall; }))
        return Fail("the main window could not be made taller");
    GuiTest::PumpFor(settle);
    // The outcome is kept rather than returned here, so that the window gets its usual size back
    // even when the picture failed.
    const bool shot = Shoot(114, WindowOnScreen());
    topLevel->SetSize(usual);
    if (!GuiTest::WaitUntil([&] { return topLevel->GetSize() == usual; }))
        return Fail("the main window did not take its size back");
    GuiTest::PumpFor(settle);
    return shot;
}

bool HelpPictureTaker::CreateAThirdMatrix()
{
    {
        // Set up before the click, as the dialog holds up the program until it is answered. Seen()
        // then tells that exactly one dialog came.
        ModalScript creator({ModalScript::ClickButton("OK")});
        if (!Click(CentreOf(OnScreen({_window->pictbttn_new}))) || creator.Seen() != 1)
            return Fail("the New button brought up no creator");
    }
    if (!GuiTest::WaitUntil([&] { return _window->lv_1->GetCount() == 3; }))
        return Fail("the creator listed no third matrix");
    return ParkPointer() && Shoot(100, ListTop(100));
}

bool HelpPictureTaker::DragTheSamplesIntoTheBoxes()
{
    const wxRect frame = FrameFor(104, ListTop(104));
    // The middle of the frame, so that the point where the drag pauses lies inside the picture.
    const wxPoint over = frame.GetTopLeft() + wxPoint(frame.width / 2, frame.height / 2);
    SixteenColourBitmap::Rgb shot;
    const wxPoint boxA = CentreOf(OnScreen({_window->textb_A}));
    // The grab happens in the callback, while the drag is still on; after Drag returns there would
    // be nothing left to show.
    if (!Drag(ItemOnScreen(0), over, boxA, [&] { shot = ScreenGrab::Take(frame); }) ||
        _window->textb_A->GetText() != "A")
        return Fail("the drag of A onto the first box did not drop it there");
    // From screen to picture coordinates: with the frame at (100, 50), a pointer at (180, 110) is
    // drawn at (80, 60).
    PointerArrow::Draw(shot, over - frame.GetTopLeft());
    if (!Save(104, shot) || !ParkPointer() || !Shoot(103, OnScreen({_window->groupb_1})))
        return false;
    const wxPoint boxB = CentreOf(OnScreen({_window->textb_B}));
    const wxPoint itemB = ItemOnScreen(1);
    // No picture is taken of this drag, so it only pauses halfway and has no callback.
    if (!Drag(itemB, (itemB + boxB) / 2, boxB, nullptr) || _window->textb_B->GetText() != "B")
        return Fail("the drag of B onto the second box did not drop it there");
    return ParkPointer() && Shoot(110, OnScreen({_window->groupb_1, _window->groupb_2}));
}

bool HelpPictureTaker::OpenTheOperatorList()
{
    // Both rectangles are read before the input is played, so the callback needs nothing from the
    // controls.
    const wxRect group = OnScreen({_window->groupb_3});
    const wxRect window = WindowOnScreen();
    SixteenColourBitmap::Rgb shot;
    XInput input;
    input.MoveTo(CentreOf(OnScreen({_window->combo_ops}))).Press().Release().Pause(settle);
    input.WaitFor([&] {
        const wxRect list = ScreenGrab::TopmostPopup();
        if (list.IsEmpty())
            return false;
        // The open list may reach below the group and even the window, so it is added to the
        // subject and to the limits alike.
        shot = ScreenGrab::Take(PictureFrame::Around(group.Union(list), PictureSize(101), window.Union(list)));
        return true;
    });
    // From "copy" down to "mul", the operator of the evaluation that follows.
    input.Key(XK_Down).Key(XK_Down).Key(XK_Down).Key(XK_Return).Pause(settle);
    // An empty shot means the list was never grabbed; the text shows whether the keys reached it.
    if (!input.Play() || shot.pixels.empty() || _window->combo_ops->GetText() != "mul")
        return Fail("the operator box did not open its list and take \"mul\" from it");
    return Save(101, shot);
}

bool HelpPictureTaker::TickTheCheckBox()
{
    const wxRect box = OnScreen({_window->checkbox_1});
    // On the indicator's lower right, so that the arrow leaves the tick in sight.
    const wxPoint at(box.x + 17, box.y + box.height / 2 + 6);
    if (!Click(at) || !_window->checkbox_1->GetChecked())
        return Fail("a click on the check box did not tick it");
    const wxRect frame = FrameFor(106, OnScreen({_window->groupb_4}));
    SixteenColourBitmap::Rgb shot = ScreenGrab::Take(frame);
    PointerArrow::Draw(shot, at - frame.GetTopLeft());
    // Unticked again, so that "=" renames the result rather than showing it.
    if (!Save(106, shot) || !Click(at) || _window->checkbox_1->GetChecked())
        return Fail("a second click did not untick the check box");
    return true;
}

bool HelpPictureTaker::EvaluateIntoARename()
{
    // The native list is needed for GetEditControl, which is null unless a label is being edited.
    auto* list = static_cast<wxListCtrl*>(_window->lv_1->GetNative());
    if (!Click(CentreOf(OnScreen({_window->cb_eval}))) ||
        !GuiTest::WaitUntil([&] { return _window->lv_1->GetCount() == 4 && list->GetEditControl(); }))
        return Fail("\"=\" did not list the product and start renaming it");
    // Without a window manager the keyboard focus follows the pointer, and the edit ends when
    // the window loses it; so the pointer rests on the window, beside the list, where no tool tip shows.
    const wxRect listArea = OnScreen({_window->lv_1});
    XInput rest;
    rest.MoveTo({listArea.x - 20, listArea.GetBottom() - 3}).Pause(settle);
    // Asks for the edit control again, because moving the pointer could have ended the rename
    // before the picture is taken.
    if (!rest.Play() || !list->GetEditControl() || !Shoot(102, ListTop(102)))
        return false;
    XInput escape;
    // Leaves the edit without a new name, so the next step starts from a plain list.
    escape.Key(XK_Escape).Pause(settle);
    if (!escape.Play() || list->GetEditControl())
        return Fail("Esc did not end the rename");
    return true;
}

bool HelpPictureTaker::OpenThePopupMenu()
{
    const wxRect window = WindowOnScreen();
    SixteenColourBitmap::Rgb shot;
    XInput input;
    input.MoveTo(ItemOnScreen(0)).Press(3).Release(3).Pause(settle);
    // New, View, Select, Operators, Rename, Delete, Properties: the default item, drawn in bold.
    for (int item = 0; item < 7; ++item)
        input.Key(XK_Down);
    input.Pause(settle).WaitFor([&] {
        const wxRect menu = ScreenGrab::TopmostPopup();
        if (menu.IsEmpty())
            return false;
        // With a margin of the list around it.
        const wxRect around = wxRect(menu).Inflate(6);
        shot = ScreenGrab::Take(PictureFrame::Around(around, PictureSize(109), window.Union(around)));
        return true;
    });
    // Closes the menu without running a command, so that the clicks of the next step reach the
    // window.
    input.Key(XK_Escape).Pause(settle);
    if (!input.Play() || shot.pixels.empty())
        return Fail("the right-click on the list brought up no popup menu");
    return Save(109, shot);
}

bool HelpPictureTaker::AskToDelete()
{
    SixteenColourBitmap::Rgb shot;
    // Runs while the box is open: it waits until the box is drawn, grabs it and only then answers
    // "No", which closes it.
    ModalScript question({[&](wxWindow* box) {
        GuiTest::WaitUntil([box] { return box->IsShownOnScreen(); });
        GuiTest::PumpFor(settle);
        // The box has no frame without a window manager; it is shown alone, on its own background.
        shot = PictureFrame::Padded(ScreenGrab::Take(box->GetScreenRect()), PictureSize(108));
        ModalScript::ClickButton("No")(box);
    }});
    // Selects the third matrix first, as the button acts on the selection. The count of four
    // afterwards shows that "No" deleted nothing.
    if (!Click(ItemOnScreen(2)) || !Click(CentreOf(OnScreen({_window->pictbttn_del}))) || question.Seen() != 1 ||
        shot.pixels.empty() || _window->lv_1->GetCount() != 4)
        return Fail("the Delete button did not ask before deleting");
    return Save(108, shot);
}

bool HelpPictureTaker::Save(int id, const SixteenColourBitmap::Rgb& shot) const
{
    // The resource script maps the id to its file name, so the picture lands on the file that the
    // program's bitmap comes from.
    const ImageResource* bitmap = EmbeddedResources::Program().Script().FindBitmap(id);
    const wxSize size = PictureSize(id);
    if (!bitmap || shot.pixels.empty())
        return Fail("a picture without its bitmap resource or its screen");
    const std::string path = _folder + "/" + bitmap->file;
    if (!SixteenColourBitmap::Write(path, SixteenColourBitmap::Reduce(shot, size.x, size.y), size.x, size.y)) {
        std::cerr << "help pictures: cannot write " << path << "\n";
        return false;
    }
    std::cout << path << "\n";
    return true;
}

bool HelpPictureTaker::Shoot(int id, const wxRect& subject)
{
    return Save(id, ScreenGrab::Take(FrameFor(id, subject)));
}

wxRect HelpPictureTaker::FrameFor(int id, const wxRect& subject) const
{
    return PictureFrame::Around(subject, PictureSize(id), WindowOnScreen());
}

wxRect HelpPictureTaker::OnScreen(std::initializer_list<const WWindow*> controls) const
{
    // Grows to the smallest rectangle around all the controls, including whatever lies between
    // them.
    wxRect area;
    for (const WWindow* control : controls)
        area =
            area.IsEmpty() ? control->GetNative()->GetScreenRect() : area.Union(control->GetNative()->GetScreenRect());
    return area;
}

wxRect HelpPictureTaker::WindowOnScreen() const
{
    return wxGetTopLevelParent(_window->GetNative())->GetScreenRect();
}

wxRect HelpPictureTaker::ListTop(int id) const
{
    const wxRect list = OnScreen({_window->lv_1});
    // Starts two pixels outside the list so that its border shows. Being of the picture's own
    // size, it is framed without scaling.
    return {list.GetTopLeft() - wxPoint(2, 2), PictureSize(id)};
}

wxPoint HelpPictureTaker::ItemOnScreen(WInt index) const
{
    auto* list = static_cast<wxListCtrl*>(_window->lv_1->GetNative());
    wxRect rect;
    list->GetItemRect(index, rect, wxLIST_RECT_LABEL);
    // Ten pixels into the label and halfway down the row, turned from list to screen coordinates.
    // The index has to be that of a listed item.
    return list->ClientToScreen({rect.x + 10, rect.y + rect.height / 2});
}

bool HelpPictureTaker::ParkPointer()
{
    XInput input;
    input.MoveTo({0, 0}).Pause(settle);
    return input.Play();
}

// Gives back false so that a step can report and fail in one return statement.
bool HelpPictureTaker::Fail(const char* what)
{
    std::cerr << "help pictures: " << what << "\n";
    return false;
}
