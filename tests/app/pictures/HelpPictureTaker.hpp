#pragma once

#include "MainWindowProbe.hpp"
#include "SixteenColourBitmap.hpp"

#include <wx/gdicmn.h>
#include <wx/window.h>

#include <initializer_list>
#include <string>

// Takes the help pictures of the main window from the real window: opens it as the program
// does, brings each state a help page describes about through the window's own commands and
// real input, grabs the screen and writes each picture over its file under the resource folder.
class HelpPictureTaker {
public:
    explicit HelpPictureTaker(std::string resourceFolder);
    ~HelpPictureTaker();
    HelpPictureTaker(const HelpPictureTaker&) = delete;
    HelpPictureTaker& operator=(const HelpPictureTaker&) = delete;

    // Takes them all; false, with the reason on stderr, when a state could not be brought about
    // or a file not written.
    bool TakeAll();

private:
    bool OpenWithTheSamples();
    bool ShootTheButtons();
    bool ShootTheWholeWindow();
    bool CreateAThirdMatrix();
    bool DragTheSamplesIntoTheBoxes();
    bool OpenTheOperatorList();
    bool TickTheCheckBox();
    bool EvaluateIntoARename();
    bool OpenThePopupMenu();
    bool AskToDelete();

    // Reduces the screen grab to the picture's size and colours and writes it over its file.
    bool Save(int id, const SixteenColourBitmap::Rgb& shot) const;
    bool Shoot(int id, const wxRect& subject);
    wxRect FrameFor(int id, const wxRect& subject) const;

    wxRect OnScreen(std::initializer_list<const WWindow*> controls) const;
    wxRect WindowOnScreen() const;
    // The list's top-left corner with its column header and first rows, as large as the picture.
    wxRect ListTop(int id) const;
    wxPoint ItemOnScreen(WInt index) const;
    // Moves the pointer off the window, so that no tool tip, hover or focus shows.
    static bool ParkPointer();
    static bool Fail(const char* what);

    std::string _folder;
    MainWindowProbe* _window = nullptr;
};
