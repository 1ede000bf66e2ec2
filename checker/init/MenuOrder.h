#pragma once
#include "CArray.h"
#include "CStringArray.h"

// The order of the settings' entries in which the menu shows every folder
// once and shows the entries in the settings' order. The menu groups only
// consecutive entries of one folder and puts a folder's item where the run
// of its entries ends, so at each level the entries that are items of their
// own (documents, and folders written with a "\" at the end) must come
// first, then each folder's entries as one run.

// Fills aOrder with the indices of the entries in that order: at each level
// the entries that are items of their own, as they come; then the folders,
// in the order of their first entry, each with its entries ordered by the
// same rule. Folder names are compared as the menu compares them, exactly.
// Entries already in that order keep it, so aOrder is then 0, 1, 2, ...
void ArrangeEntries(const CStringArray& astrEntries, CArray<INT_PTR>& aOrder);
