#pragma once
// Numbers of the resources and controls of Pagemere.

#define IDD_PAGEMERE_DIALOG 102
#define IDR_MAINFRAME 138
#define IDI_FOLDER 139
#define IDI_DOCUMENT 140
#define IDC_TREE_DOCUMENTS 1002

// The dialog template's client area and its buttons, in dialog units. The
// checker's drawing of the menu takes them from here too.
#define DIALOG_WIDTH 199
#define DIALOG_HEIGHT 255
#define BUTTON_WIDTH 50
#define BUTTON_HEIGHT 14
