// The check of a disc read into memory: its files read on this machine or
// from an image, its settings as read or as given.
#include "LoadedCheck.h"

#include "disc/DiscAccess.h"
#include "disc/DiscName.h"
#include "findings/DiscCheck.h"
#include "fix/FixPlan.h"
#include "paths/PathHelpers.h"
#include "settings/SettingsFile.h"

#include <string.h>

namespace {

// The disc's files on this machine, below the folder that was checked
// (its path as the file functions take it).
class CMachineDiscFiles : public CDiscFiles, public CSettingsReader {
public:
    explicit CMachineDiscFiles(const CString& strDiscPath) : m_strDisc(strDiscPath) {}

    DWORD ReadPart(const CDiscNode* pFile, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                   uint64_t& nFileSize) override
    {
        return ReadFilePart(GetMachinePath(pFile), nOffset, pBuffer, nBytes, nRead, nFileSize);
    }

    // A folder of the settings file's name is refused as the menu's own read
    // refuses it.
    DWORD ReadSettings(const CDiscNode* pSettings, CArray<BYTE>& bytes) override
    {
        return ReadSettingsBytes(GetMachinePath(pSettings), bytes);
    }

private:
    // A loop, not recursion: a deep file costs heap, not stack.
    CString GetMachinePath(const CDiscNode* pNode) const
    {
        CArray<const CDiscNode*> aNodes;
        for (; pNode->pParent != nullptr; pNode = pNode->pParent)
            aNodes.Add(pNode);
        CString strPath = m_strDisc;
        while (!aNodes.IsEmpty())
            strPath = JoinPath(strPath, aNodes.RemoveLast()->strName);
        return strPath;
    }

    CString m_strDisc;
};

}  // namespace

void CheckLoadedDisc(const CCheckOptions& options, const CDiscTree& disc, CDiscFiles& files,
                     CSettingsReader& settings, const CImageInput* pImage, CDiscReport& report)
{
    CCheckInput input(disc, files, options.strMenuName);
    // No medium has an empty name: without --media there is none.
    input.pMedium = FindMedium(options.strMedia);
    // The label is compared with a folder's name only: an image file's name
    // is no disc's name, and the image carries the label it was made with.
    if (pImage == nullptr)
        input.strFolderName = GetDiscFolderName(options.strDisc);
    CArray<BYTE> bytes;
    if (input.pSettings != nullptr) {
        input.dwSettingsError = settings.ReadSettings(input.pSettings, bytes);
        input.state = input.dwSettingsError == 0 ? kSettingsRead : kSettingsUnreadable;
        input.pSettingsBytes = bytes.GetData();
        input.nSettingsBytes = size_t(bytes.GetSize());
    }
    CheckDisc(input, report);
    if (pImage != nullptr)
        FindImageFaults(disc, *pImage, report);
    PlanFixes(report);
}

void CheckFolderWithSettings(const CCheckOptions& options, const CDiscTree& disc, const CString& strDiscPath,
                             const CArray<BYTE>& settingsBytes, CDiscReport& report)
{
    // The settings file's bytes as given.
    class CGivenSettings : public CSettingsReader {
    public:
        explicit CGivenSettings(const CArray<BYTE>& bytes) : m_bytes(bytes) {}
        DWORD ReadSettings(const CDiscNode*, CArray<BYTE>& bytes) override
        {
            if (!bytes.SetSize(m_bytes.GetSize()))
                return ERROR_NOT_ENOUGH_MEMORY;
            if (m_bytes.GetSize() > 0)
                memcpy(bytes.GetData(), m_bytes.GetData(), size_t(m_bytes.GetSize()));
            return 0;
        }

    private:
        const CArray<BYTE>& m_bytes;
    };
    CMachineDiscFiles files(strDiscPath);
    CGivenSettings settings(settingsBytes);
    CheckLoadedDisc(options, disc, files, settings, nullptr, report);
}

void CheckLoadedFolder(const CCheckOptions& options, const CLoadedDisc& loaded, CDiscReport& report)
{
    CMachineDiscFiles files(loaded.strDiscPath);
    CheckLoadedDisc(options, loaded.disc, files, files, nullptr, report);
}
