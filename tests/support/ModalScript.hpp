#pragma once

#include <wx/window.h>

#include <functional>
#include <vector>

// Acts on the modal windows of a test, in the order they come up: the first action gets the
// first modal window, and so on. Installed for its lifetime through the platform's modal hook.
class ModalScript {
public:
    using Step = std::function<void(wxWindow* modalWindow)>;

    explicit ModalScript(std::vector<Step> steps);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // How many modal windows came up.
    int Seen() const { return _seen; }

    // Steps for the usual cases.
    static Step ClickButton(const wxString& label);
    static Step ClickId(int id);
    static Step PressCloseBox();

private:
    std::vector<Step> _steps;
    int _seen = 0;
};
