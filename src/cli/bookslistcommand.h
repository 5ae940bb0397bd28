#pragma once

#include "cli/kavucli.h"

class QIODevice;

// books list: the header line, then one line per book that passes the filter, in id order. The
// books are streamed from the file as they are read; only the four small tables that give the
// names behind the links are held in memory. Read-only: runs beside the window or a writer.
int RunBooksListCommand(const TCliCommand &command, QIODevice &out, QIODevice &err);
