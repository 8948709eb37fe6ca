#pragma once

#include "platform/core/resources/EmbeddedResources.hpp"

// The templates of tests/ui/data/forms.rc, built into the test executable.
const EmbeddedResources& UiTestResources();
