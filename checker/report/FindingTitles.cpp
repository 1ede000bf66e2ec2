// Each finding's title in a publisher's words.
#include "FindingTitles.h"

#include "CString.h"

namespace {

struct CFindingTitle {
    const char16_t* pszCode;
    const char16_t* pszTitle;
};

// In the order of the guide's table of findings.
const CFindingTitle kTitles[] = {
    {u"program-missing", u"The menu program is not on the disc"},
    {u"program-not-windows", u"The menu program is not one that Windows starts"},
    {u"program-64-bit", u"The menu program does not start on 32-bit Windows"},
    {u"unsigned-program", u"A program is not signed"},
    {u"settings-missing", u"The menu's settings file is missing"},
    {u"settings-unreadable", u"The menu's settings file cannot be read"},
    {u"settings-empty", u"The menu's settings file is empty"},
    {u"byte-order-mark", u"The settings file starts with an invisible mark"},
    {u"blank-around-token", u"A blank before or after a setting"},
    {u"line-break-in-token", u"A line break in the settings"},
    {u"zero-byte", u"The settings file holds a zero byte"},
    {u"invalid-utf8", u"Broken characters in the settings file"},
    {u"language-not-recognised", u"The menu's language is unknown"},
    {u"unknown-viewer-type", u"The viewer type is unknown"},
    {u"no-documents", u"The menu lists no document"},
    {u"single-document", u"One document, so no menu"},
    {u"document-missing", u"A document of the menu is not on the disc"},
    {u"case-differs", u"A name differs in capital letters only"},
    {u"viewer-missing", u"A viewer program is not on the disc"},
    {u"association-needed", u"Opened with the user's own program"},
    {u"installer-missing", u"The viewer's installer is not on the disc"},
    {u"folder-split", u"A folder shows up more than once in the menu"},
    {u"order-differs", u"The menu shows documents in another order"},
    {u"forward-slash", u"A forward slash in a document's path"},
    {u"duplicate-entry", u"A document is listed twice"},
    {u"path-too-long", u"A path too long for Windows"},
    {u"unlisted-document", u"A document the menu does not offer"},
    {u"name-not-windows", u"A name that Windows cannot open"},
    {u"name-too-long-for-joliet", u"A name too long for some discs"},
    {u"folder-unreadable", u"A folder cannot be read"},
    {u"leftover-file", u"Files left over from making the disc"},
    {u"file-too-large-for-iso", u"A file too large for some discs"},
    {u"disc-too-large", u"The disc does not fit on the medium"},
    {u"autorun-missing", u"The disc does not offer its menu when inserted"},
    {u"autorun-target-missing", u"The program that autorun.inf starts is missing"},
    {u"autorun-icon-missing", u"The disc's icon is missing"},
    {u"autorun-not-menu", u"The disc starts something other than the menu"},
    {u"autorun-unreadable", u"autorun.inf cannot be read"},
    {u"autorun-label-differs", u"The disc's name is not its folder's"},
    {u"page-menu-stale", u"The menu page no longer shows the menu"},
    {u"image-names-cut", u"Windows shows the image's names cut short"},
    {u"image-trees-differ", u"The image shows different files to different systems"},
    {u"image-udf-too-new", u"Windows XP cannot read the image"},
};

}  // namespace

const char16_t* GetFindingTitle(const char16_t* pszCode)
{
    CString strCode(pszCode);
    for (const CFindingTitle& title : kTitles) {
        if (strCode == title.pszCode)
            return title.pszTitle;
    }
    return u"";
}
