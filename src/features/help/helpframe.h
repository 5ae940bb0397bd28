#pragma once

#include <QString>

// Built-in German default of the message key sHelp: a complete HTML page with three %s places
// (title, h1 heading, body) and the footer paragraph.
extern const char kHelpPageFrame[];

// Fills the frame's %s places in order with title, heading and body ("%%" stands for a percent sign).
// Texts are inserted once and never scanned again, so a body may itself contain "%s" or "%1".
// A frame without any place (a broken translation) falls back to the built-in frame.
QString formatHelpPage(const QString &frame, const QString &title, const QString &heading,
                       const QString &body);

// The page rewritten for Qt's rich-text viewer, which knows neither the HTML5 section elements nor
// borders and backgrounds on blocks: header, footer and article become one-cell tables with the
// frame's colours, section a plain block. Other markup passes unchanged.
QString adaptHelpPageForTextBrowser(const QString &page);
