/*
 * Ties the main window's lifetime to the application's start, run and end events. The constructor
 * hooks two handlers to each event: start creates the window, run pumps messages, end deletes the
 * window. The shared state is mainForm, which SetMainForm writes together with the platform's main
 * window so that the two agree.
 */
#include "app/ApplicationClass.hpp"

#include "app/FormMain.hpp"

#include <new>

ApplicationClass application;

FormMain* mainForm = nullptr;

ApplicationClass::ApplicationClass()
{
    SetEventHandler(StartEvent, this, WHandler(&ApplicationClass::OnStart));
    SetEventHandler(StartEvent, this, WHandler(&ApplicationClass::PreStart));
    SetEventHandler(RunEvent, this, WHandler(&ApplicationClass::OnRun));
    SetEventHandler(RunEvent, this, WHandler(&ApplicationClass::PreRun));
    SetEventHandler(EndEvent, this, WHandler(&ApplicationClass::OnEnd));
    SetEventHandler(EndEvent, this, WHandler(&ApplicationClass::PreEnd));
}

ApplicationClass::~ApplicationClass() = default;

WBool ApplicationClass::PreStart(WObject*, WEventData* event)
{
    auto* data = static_cast<WApplicationEventData*>(event);
    // OnStart replaces these defaults when the window fails, so they have to be written before it
    // runs.
    data->exitCode = 0;
    data->abort = false;
    return false;
}

WBool ApplicationClass::OnStart(WObject*, WEventData* event)
{
    CreateMainForm();
    if (!mainForm) {
        auto* data = static_cast<WApplicationEventData*>(event);
        data->abort = true;
        data->exitCode = -1;
    }
    return true;
}

WBool ApplicationClass::PreRun(WObject*, WEventData*)
{
    return false;
}

WBool ApplicationClass::OnRun(WObject*, WEventData* event)
{
    const WMessage last = MessageLoop();
    static_cast<WApplicationEventData*>(event)->exitCode = static_cast<WInt>(last.wParam);
    return true;
}

WBool ApplicationClass::PreEnd(WObject*, WEventData*)
{
    return false;
}

WBool ApplicationClass::OnEnd(WObject*, WEventData*)
{
    DestroyMainForm();
    return true;
}

void SetMainForm(FormMain* form)
{
    mainForm = form;
    application.SetMainWindow(form);
}

FormMain* CreateMainForm()
{
    FormMain* form = new (std::nothrow) FormMain;
    // Recorded before the window opens, so code running during Open already finds mainForm set.
    SetMainForm(form);
    if (form && (!form->BeforeCreate() || !form->Open(nullptr))) {
        delete form;
        SetMainForm(nullptr);
        return nullptr;
    }
    return form;
}

void DestroyMainForm()
{
    // Deleting null does nothing, so this also works after a failed start.
    delete mainForm;
    SetMainForm(nullptr);
}
