#pragma once
#include "CString.h"

// The guided run: the checker double-clicked, or a folder dropped on it, for
// a publisher who does not use a command line. On the disc folder, in this
// order, each step told on the console and each question asked with
// AskYesNo: without settings, init's settings and autorun entry written on
// Yes, with the language asked; with settings, init --update's changes listed
// and written on Yes; fix's edits listed and made on Yes; where autorun.inf
// names the disc otherwise than its folder, the folder's name offered as its
// label and written on Yes; then the check, its
// report on the console and as a page in the user's temporary folder, opened
// in the browser. Every write goes through init's and fix's own plan and
// write (the label alone through RelabelAutorun), once the file is read
// again and found as it was when the question was asked; changed meanwhile,
// nothing is written and the run stops there. Returns the exit status of the
// check, or of what stopped it.
int RunGuided(const CString& strDisc);
