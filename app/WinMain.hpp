#pragma once

#include "platform/core/WTypes.hpp"
#include "platform/core/resources/WModuleHandle.hpp"

// The program's entry: runs the application object and returns its exit code. The command line
// and the show state are passed on and used by nothing.
int WinMain(WModuleHandle instance, WModuleHandle previousInstance, const char* commandLine, WInt showState);
