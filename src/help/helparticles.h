#pragma once

// Built-in German bodies of the help articles (message keys sPanel_Help_Main_01 .. _10) and of the
// batch page's explanation (sHTMLHead_addBatch_Body). Each is one HTML fragment
// <section><article>..</article></section> in UTF-8; the message table uses them as defaults.
extern const char kHelpArticleBody01[];
extern const char kHelpArticleBody02[];
extern const char kHelpArticleBody03[];
extern const char kHelpArticleBody04[];
extern const char kHelpArticleBody05[];
extern const char kHelpArticleBody06[];
extern const char kHelpArticleBody07[];
extern const char kHelpArticleBody08[];
extern const char kHelpArticleBody09[];
extern const char kHelpArticleBody10[];

extern const char kAddBatchExplanationBody[];

// Article number 1..10 -> body above; nullptr outside that range.
const char *helpArticleBody(int number);
