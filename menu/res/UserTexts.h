#pragma once

// Every text of the menu that a user reads, in English and in Russian. The
// English dialog texts are also those of the dialog template.
struct CUserTexts {
    const char16_t* pszDialogCaption;
    const char16_t* pszOpenButton;
    const char16_t* pszCancelButton;
    const char16_t* pszMissingViewerCaption;
    const char16_t* pszMissingViewerText;
};

// The Russian texts when bRussian, else the English ones.
const CUserTexts& GetUserTexts(bool bRussian);
