#pragma once

#include <QString>

struct TTestCatalogueOptions
{
    int books = 100000;
    int authors = 20000;
    int publishers = 5000;
    int shelves = 40;
    int compartments = 12;
    int descriptions = 2000;
    // Every n-th book is lent; 0 lends none.
    int lendEvery = 25;
    quint32 seed = 20240712;
};

// Options for a catalogue of that many books, with authors, publishers and descriptions in the
// proportions of a real collection.
TTestCatalogueOptions TestCatalogueOptionsFor(int books);

// Writes a catalogue with German and English titles and names into folder/buch3.wuf (through the
// program's own schema), the same for the same options. The catalogue is closed afterwards.
bool GenerateTestCatalogue(const QString &folder, const TTestCatalogueOptions &options, QString *error);
