#pragma once
#include "CheckOptions.h"

// Checks the disc image file options.strDisc names and writes the report;
// returns the exit status, kExitUsage when the image cannot be read. The
// native checker reads the image (cli/ImageCheck.cpp, through the
// disc-image seam disc/DiscImage.h); the Windows program reads none and
// says how to check a mounted image instead (win32/ImageCheck.cpp).
int RunImageCheck(const CCheckOptions& options);
