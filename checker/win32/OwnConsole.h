#pragma once

// Whether the checker's console is its own: Windows made it for the checker
// because it was double-clicked or had a folder dropped on it, and closes it
// as the checker ends, report and all. Started from a Command Prompt or a
// script, the console is theirs, or there is none.
bool HasOwnConsole();

// Asks for Enter on the console and waits for it, so that the report can be
// read before the console closes.
void WaitForEnter();
