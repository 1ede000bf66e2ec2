#include "Output.h"

#include <windows.h>

void WriteResult(const CJsonObject& result)
{
    std::string strLine = result.Text() + "\n";
    DWORD cbWritten = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), strLine.data(), DWORD(strLine.size()), &cbWritten, nullptr);
}

int WriteFailure(const std::wstring& strWhat, unsigned long dwCode)
{
    WriteResult(CJsonObject().Add("error", strWhat).Add("code", dwCode));
    return 1;
}
