#pragma once

#include <QString>

// Built-in German bodies of the help articles (message keys sPanel_Help_Main_01 .. _10) and of the
// batch page's explanation (sHTMLHead_addBatch_Body). They are resource files (resources/core/help/),
// each one HTML fragment <section><article>..</article></section> in UTF-8; the message table uses
// them as defaults.

// Article number 1..10 -> its body; the empty text outside that range.
QString helpArticleBody(int number);
QString addBatchExplanationBody();
