#pragma once

#include "cli/kavucli.h"

class QIODevice;

// kavu-cli import-isbns FILE [--tries N]: the batch import without the window. One line per ISBN
// as soon as it is handled: the ISBN, added / duplicate / not found / ambiguous / failed, and the
// book id or the reason. Exit 0 when every line was added or found as a duplicate, 1 otherwise.
int RunImportIsbnsCommand(const TCliCommand &command, QIODevice &out, QIODevice &err);
