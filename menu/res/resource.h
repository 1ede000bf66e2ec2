#pragma once
// Numbers of the resources and controls of Pagemere.

#define IDD_PAGEMERE_DIALOG 102
#define IDR_MAINFRAME 138
#define IDI_FOLDER 139
#define IDI_DOCUMENT 140
#define IDC_TREE_DOCUMENTS 1002
