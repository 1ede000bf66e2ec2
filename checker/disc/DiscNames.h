#pragma once

// The files at a disc's top that the menu's kit puts there, by the names
// that the checker looks for and that init writes. Windows matches them in
// any letter case.

// The autorun entry that offers the menu when the disc goes in.
inline constexpr char16_t kAutorunName[] = u"autorun.inf";
// The menu program, unless the publisher renamed it (--menu).
inline constexpr char16_t kMenuProgramName[] = u"Pagemere.exe";
// The launcher, which an autorun entry may give the menu to start.
inline constexpr char16_t kLauncherName[] = u"Pagestart.exe";
// The checker, which a publisher may ship beside the menu.
inline constexpr char16_t kCheckerName[] = u"Pagecheck.exe";
// The page menu: the menu as one HTML page, for readers without Windows,
// named in the menu's language so that a reader knows to open it. Init
// writes it under the name of the settings' language; the check reads it
// under either.
inline constexpr char16_t kPageMenuName[] = u"Open the documents.html";
inline constexpr char16_t kRussianPageMenuName[] = u"Открыть документы.html";
inline constexpr const char16_t* kPageMenuNames[] = {kPageMenuName, kRussianPageMenuName};

// What the checker adds to a file's name for the files it writes beside it:
// the old settings kept before they are replaced, and the file a write
// goes to before it takes the file's place (WriteFileAtomically). Both are
// left over on a disc that carries them (IsLeftoverFile).
inline constexpr char16_t kBackupEnding[] = u".bak";
inline constexpr char16_t kTemporaryEnding[] = u".tmp";
