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

// Here the system's error codes are errno values, as the POSIX calls give
// them: the Win32 names that the portable code compares with or returns
// stand for the errno values of the same meaning.
#include <errno.h>

#define ERROR_FILE_NOT_FOUND ENOENT
#define ERROR_PATH_NOT_FOUND ENOTDIR
#define ERROR_ACCESS_DENIED EACCES
#define ERROR_NOT_ENOUGH_MEMORY ENOMEM
#define ERROR_READ_FAULT EIO
#define ERROR_FILE_TOO_LARGE EFBIG
#endif
