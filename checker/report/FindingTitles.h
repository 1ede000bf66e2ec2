#pragma once

// Each finding's title in a publisher's words, for the page and the guided
// window, where the code alone says little to a person who does not
// program; the code stays beside it for those who look it up in the guide.
// Empty for a code that has none.
const char16_t* GetFindingTitle(const char16_t* pszCode);
