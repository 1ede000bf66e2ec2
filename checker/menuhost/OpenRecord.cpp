// Opening a menu item with the menu's own code (ViewDocument), its starts
// written down by the checker's viewer stand-ins instead of run.
#include "OpenRecord.h"

#include "viewers/ViewerFactory.h"

void RecordOpen(const CString& strPath, COpenRecord& record)
{
    record.strPath = strPath;
    record.iEntry = 0;
    record.bFolderItem = false;
    record.bInstallerStep = false;
    record.bAssociation = false;
    record.bMissingViewerMessage = false;
    SetOpenRecord(&record);
    ViewDocument(nullptr, strPath);
    SetOpenRecord(nullptr);
}
