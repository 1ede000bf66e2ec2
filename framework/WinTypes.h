#pragma once
// The few Windows scalar types and error codes that the portable code uses.
// On Windows they come from the system headers; elsewhere they are defined
// here with the same sizes, so the portable code compiles unchanged.

#ifdef _WIN32
#include <windows.h>
#include <commctrl.h>
#else
#include <stddef.h>
#include <stdint.h>

typedef uint32_t DWORD;
typedef int BOOL;
typedef uint8_t BYTE;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LPARAM;

// A tree item as the tree control knows it, and the tree's own root.
struct _TREEITEM;
typedef struct _TREEITEM* HTREEITEM;
#define TVI_ROOT ((HTREEITEM)(intptr_t)-0x10000)

#define TRUE 1
#define FALSE 0

#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#endif
