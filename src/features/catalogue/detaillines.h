#pragma once

#include "base/kavufont.h"
#include "base/setupdata.h"

#include <QByteArray>
#include <QColor>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

class KavuTable;

inline constexpr int kDetailLineCount = 15;

// One line of the detail list: label, value and how the line is painted.
struct TKavuData_Detail
{
    QString sBezeichner;
    int cBezeichner = 0;
    int iBezeichner = 0;
    QString sText;
    TKavuFont fTextFont;
    int iText = 0;
    bool bVisible = true;
    int tAlignment = 0;
};

// The lines of the current book, line i for book column i.
extern std::array<TKavuData_Detail, kDetailLineCount> DetailLines;

// The settings of one detail line, taken from SetupData part Detail.
struct TDetailLineStyle
{
    TKavuFont font;
    int labelColor = 0;
    int alignment = 0;
    bool visible = true;
};
TDetailLineStyle DetailLineStyle(const TSetupData_Detail &detail, int line);

// The tables a detail line reads; the registry's by default.
struct TDetailSources
{
    const KavuTable *books = nullptr;
    const KavuTable *authors = nullptr;
    const KavuTable *publishers = nullptr;
    const KavuTable *descriptions = nullptr;
    const KavuTable *covers = nullptr;
    const KavuTable *shelves = nullptr;
    const KavuTable *compartments = nullptr;
};
TDetailSources DetailSourcesFromRegistry();

// What the detail panel shows beside the lines.
struct TDetailBuild
{
    QStringList lines; // label + value of all fifteen lines
    bool descriptionFound = false;
    QString description;
    bool coverLinked = false;
    bool coverFound = false;
    qint64 coverId = -1;
    QByteArray coverBytes;
    QString coverDigest;
    int rating = 0;
};

// Name with first name and life dates; empty when the link finds no author (NULL reads as 0).
QString DetailAuthorText(const KavuTable *authors, const QVariant &link);
// Name with location and founding year; empty when the link finds no publisher.
QString DetailPublisherText(const KavuTable *publishers, const QVariant &link);

// Refills DetailLines for the current book of sources.books; without a current book every value is
// empty except the "0" of the id and rating lines.
TDetailBuild BuildDetailLineData(const TDetailSources &sources, const TSetupData_Detail &settings,
                                 const QLocale &locale = QLocale());

// The stored rating as an integer, clamped to what the stars can show (0 to 5).
int DetailRatingValue(const QVariant &stored);

// Fill of a selected line: white or black, whichever contrasts with the mean of both text colours.
QColor DetailSelectionColor(const QColor &labelColor, const QColor &fontColor);
// Where a line's text starts for an alignment (0 left, 1 centre, 2 right).
int DetailStartX(int alignment, int left, int clientWidth, int labelWidth, int valueWidth);
// Text measured for every line's height, so that accents and descenders always fit.
QString DetailMeasureSample();
