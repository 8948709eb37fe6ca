#pragma once

class EmbeddedResources;

// A module is the set of resources built into a program; templates, menus and images are looked
// up in it by name or id.
using WModuleHandle = const EmbeddedResources*;
