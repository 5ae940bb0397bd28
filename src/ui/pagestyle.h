#pragma once

#include <QString>

// The style sheet the pages share: page and section captions, groups and the push buttons
// (plain, primary, stop). A page appends the rules of its own controls.
QString KavuPageStyleSheet(const char *pageRules = "");
