#pragma once
#include "DiscFiles.h"
#include "ImageSystems.h"

// What the native checker asks of a disc image file: its file systems, its
// trees of names and its files' bytes. native/DiscImage.cpp reads UDF with
// libudfread and ISO 9660 and Joliet with libarchive. The Windows program
// reads no image (win32/ImageCheck.cpp).

// An image opened for the check. ReadPart reads the files of the tree that
// Windows reads (ChooseWindowsTree), found by their path in that tree.
class CDiscImage : public CDiscFiles {
public:
    virtual ~CDiscImage() {}

    virtual const CImageSystems& GetSystems() const = 0;
    // Fills the tree with the image's tree of names of that kind, which the
    // image carries, and seals it. False, with strProblem saying what is
    // damaged, when the tree cannot be read.
    virtual bool ReadTree(ImageTree tree, CDiscTree& disc, CString& strProblem) = 0;
    // The first file or folder, in the order of the image, whose Rock Ridge
    // name differs from its plain ISO 9660 one, with both names. False when
    // the image has no Rock Ridge names or none differs.
    virtual bool FindShortenedName(CString& strRockRidge, CString& strIso9660) = 0;
};

// Opens the image file at strPath and reads its volume descriptors into
// systems. Null, with the fault, when it cannot; with kImageUnopenable
// dwError gets the system's error code. The caller owns the image.
CDiscImage* OpenDiscImage(const CString& strPath, CImageSystems& systems, ImageFault& fault, DWORD& dwError);
