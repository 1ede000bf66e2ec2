// The checker's error line, the same for every refusal and failure.
#include "Console.h"

#include "Utf8.h"

void WriteErrorLine(const CString& strText)
{
    WriteErrorOutput("Pagecheck: " + strText + u"\n");
}
