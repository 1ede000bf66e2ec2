#pragma once
#include "JsonWriter.h"

#include <string>

// Every command answers with one JSON line on standard output.
void WriteResult(const CJsonObject& result);

// The answer of a command that could not do its work: {"error": ..., "code": ...}.
// Returns the driver's exit code for that case.
int WriteFailure(const std::wstring& strWhat, unsigned long dwCode);
