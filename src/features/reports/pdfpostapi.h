#pragma once

// The interface of the PDF post-processing module (libkavu_pdfpost.so). The PDF library it uses
// and the libraries that one pulls in cost every start of both programs a noticeable time and
// several megabytes, although only a PDF export needs them; so they live in a module loaded at the
// first export. Plain C types only: the module holds no state of the program.

#include <cstddef>

extern "C" {

struct KavuPdfPostOptions
{
    // UTF-8 texts; the outline entry of a page is outlinePattern with "%1" as its number.
    const char *title;
    const char *author;
    const char *subject;
    const char *keywords;
    const char *creator;
    const char *producer;
    const char *outlinePattern;
    const char *userPassword;
    const char *ownerPassword;
    int compressed;
    int outline;
    int encrypt;
    int allowPrint;
    int allowModify;
    int allowCopy;
    int allowAnnotate;
    int hideToolbar;
    int hideMenubar;
    int hideWindowUI;
    int fitWindow;
    int centerWindow;
    int printScaling;
};

// Receives the rewritten file.
typedef void (*KavuPdfPostSink)(void *context, const char *bytes, size_t size);

// Rewrites the PDF in input with the options. Returns 1 after handing the file to sink, 0 with the
// reason (UTF-8, cut to errorSize) in error.
typedef int (*KavuPdfPostFunction)(const char *input, size_t inputSize, const KavuPdfPostOptions *options,
                                   KavuPdfPostSink sink, void *context, char *error, size_t errorSize);
}

#define KAVU_PDFPOST_MODULE "kavu_pdfpost"
#define KAVU_PDFPOST_SYMBOL "kavuPdfPost"
