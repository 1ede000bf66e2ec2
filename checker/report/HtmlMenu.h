#pragma once
#include "DiscReport.h"
#include "Reports.h"

// The menu's dialog drawn in HTML at its size on a display of 100 %, as it
// opens: the caption in the menu's language, the tree with only its first
// item expanded and that item selected, the Open and Cancel buttons. The
// icons it uses are the page's symbols "icon-menu", "icon-folder" and
// "icon-document".
void WriteMenuDrawing(const CDiscReport& report, CReportSink& sink);
