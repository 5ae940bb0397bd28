#pragma once

#include <QString>

// Creates the indexes of the columns the program looks up by value (titles, ISBNs, names, cover
// digests) where the catalogue lacks them, inside the caller's transaction. Tables and columns stay
// as they are. Returns the error text, empty on success.
QString CreateMissingIndexes();
