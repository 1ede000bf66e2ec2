// The Windows program reads no disc image: Windows reads one itself once it
// is mounted, and the check of its drive reads exactly what Windows reads.
#include "cli/ImageCheck.h"

#include "cli/Commands.h"
#include "report/Console.h"
#include "report/TextFormat.h"
#include "Utf8.h"

int RunImageCheck(const CCheckOptions& options)
{
    WriteErrorLine(QuoteVisibly(options.strDisc) +
                   " is a file, not a disc folder. To check a disc image, mount it (on Windows 8 and later, "
                   "double-click it) and check its drive, such as Pagecheck E:, which reads exactly what Windows "
                   "reads.");
    return kExitUsage;
}
