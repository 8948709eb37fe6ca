/*
 * Forwards the entry point's arguments to the application object and returns its result.
 */
#include "app/WinMain.hpp"

#include "app/ApplicationClass.hpp"

int WinMain(WModuleHandle instance, WModuleHandle previousInstance, const char* commandLine, WInt showState)
{
    return application.Execute(instance, previousInstance, commandLine, showState);
}
