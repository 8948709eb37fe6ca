#pragma once

#include "platform/core/events/WEventGenerator.hpp"
#include "platform/core/resources/WModuleHandle.hpp"

#include <thread>

class WForm;

// The application object: the source of StartEvent, RunEvent and EndEvent, the program's
// module, and the thread its quit message goes to.
class WApplication : public WEventGenerator {
public:
    WApplication();
    ~WApplication() override;

    // The application object of the program, null while there is none.
    static WApplication* GetApplication();

    // Posts the quit message carrying the exit code to the application's thread.
    void Quit(WInt exitCode);

    // The form whose closing ends the program; null while there is none.
    WForm* GetMainWindow() const { return _mainWindow; }
    void SetMainWindow(WForm* form) { _mainWindow = form; }

    // The resources of a module, the application's when module is null.
    static WModuleHandle Resolve(WModuleHandle module);

    // The module whose resources the forms are made from.
    WModuleHandle GetModule() const { return _module; }
    void SetModule(WModuleHandle module) { _module = module; }

protected:
    void SetThread(std::thread::id thread) { _thread = thread; }

private:
    WModuleHandle _module = nullptr;
    WForm* _mainWindow = nullptr;
    std::thread::id _thread;
};
