#pragma once

#include "platform/ui/application/WExeApplication.hpp"

class FormMain;

// The program's application object: creates the main window at start, runs the message loop
// and deletes the main window at the end.
class ApplicationClass : public WExeApplication {
public:
    ApplicationClass();
    ~ApplicationClass() override;

    WBool OnStart(WObject* source, WEventData* event);
    WBool PreStart(WObject* source, WEventData* event);
    WBool OnRun(WObject* source, WEventData* event);
    WBool PreRun(WObject* source, WEventData* event);
    WBool OnEnd(WObject* source, WEventData* event);
    WBool PreEnd(WObject* source, WEventData* event);
};

// The one application object, built by static initialisation.
extern ApplicationClass application;

// The main window object, null while there is none.
extern FormMain* mainForm;

// Records the form in mainForm and with the platform as the application's main window.
void SetMainForm(FormMain* form);

// Creates the main window and records it in mainForm; null (and mainForm null) when it cannot
// be created.
FormMain* CreateMainForm();
// Deletes the main window object, if any, and clears mainForm.
void DestroyMainForm();
