#pragma once

// The checker's version, that of the whole project ("1.0.0"): --version
// prints it and the JSON report carries it.
const char16_t* GetCheckerVersion();
