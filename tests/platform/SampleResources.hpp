#pragma once

#include "platform/core/resources/EmbeddedResources.hpp"

// The resources of tests/platform/data/sample.rc, embedded by the build like the program's.
const EmbeddedResources& SampleResources();
