#pragma once

#include "IconCanvas.hpp"

#include <string>
#include <vector>

// Writes canvases as the images of one icon file: 32-bit colour with alpha and the
// transparency mask that older readers need.
bool WriteIcoFile(const std::string& path, const std::vector<IconCanvas>& images);
