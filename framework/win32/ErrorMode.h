#pragma once

// Sets the error mode first thing in each program: a failed access to a
// removed disc or an empty drive comes back to the program as an error code
// (which it reports its own way) instead of the system's modal "There is no
// disk in the drive" box, which would hold up the menu or a scripted run of
// the checker until somebody clicks.
void SetQuietErrorMode();
