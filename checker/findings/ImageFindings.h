#pragma once
#include "disc/DiscTree.h"
#include "disc/ImageSystems.h"
#include "report/DiscReport.h"

// What the check of a disc image looks at besides the tree Windows reads.
struct CImageInput {
    CImageSystems systems;
    const CDiscTree* pJoliet;  // a bridge image's Joliet tree beside the UDF one read; else null
    CString strRockRidgeName;  // a name as Rock Ridge keeps it and as the plain
    CString strIso9660Name;    // ISO 9660 names cut it; empty when not known
};

// What Windows makes of a disc image, after CheckDisc on the tree it reads:
// the short names of an image without UDF or Joliet, the trees of a bridge
// image that differ, a UDF revision that Windows XP cannot read.
void FindImageFaults(const CDiscTree& disc, const CImageInput& image, CDiscReport& report);
