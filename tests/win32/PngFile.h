#pragma once

#include "PixelBuffer.h"

#include <string>

// PNG files for the tests that read pictures back from windows, through Windows' imaging component.
// An empty picture when the file cannot be read.
PixelBuffer readPng(const std::string& path, double ratio = 1.0);
// Whether the picture was written.
bool writePng(const std::string& path, const PixelBuffer& picture);
