#pragma once
// The reference for what a started program receives: its parameters split
// the way the system's command-line splitter splits everything after the
// program name.
#include <string>
#include <vector>

// The arguments in a parameters text: blanks and tabs outside quotes
// separate; 2n backslashes and a quote give n backslashes and open or close
// the quotes; 2n+1 backslashes and a quote give n backslashes and a literal
// quote; other backslashes are literal. Two quotes in a row inside quotes are
// read differently by different system versions: bAmbiguous tells whether
// the text holds them.
std::vector<std::u16string> SplitParameters(const std::u16string& strParameters, bool& bAmbiguous);
