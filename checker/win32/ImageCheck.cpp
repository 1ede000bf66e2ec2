// The Windows program reads no disc image: Windows reads one itself once it
// is mounted, and the check of its drive reads exactly what Windows reads.
#include "cli/ImageCheck.h"

#include "cli/Pagecheck.h"
#include "report/Console.h"
#include "report/TextFormat.h"

int RunImageCheck(const CCheckOptions& options)
{
    WriteErrorOutput(u"Pagecheck: " + QuoteVisibly(options.strDisc) +
                     u" is a file, not a disc folder. To check a disc image, mount it (on Windows 8 and later, "
                     u"double-click it) and check its drive, such as Pagecheck E:, which reads exactly what Windows "
                     u"reads.\n");
    return kExitUsage;
}
