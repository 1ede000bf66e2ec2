#pragma once

// The checker's version, that of the whole project (project() in the top
// CMakeLists.txt): --version prints it and the JSON report carries it.
const char16_t* GetCheckerVersion();
