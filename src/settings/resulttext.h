#pragma once

#include "base/result.h"

#include <QString>

// The words of a result in the program's current language: the key's text with its values filled
// in; the detail follows on a line of its own when withDetail is set. Empty for a success.
QString KavuResultText(const TKavuResult &result, bool withDetail = true);
