#pragma once

// The text of a PDF file's pages as poppler's pdftotext lays it out (columns kept by spaces), for
// tests that read printed pages back; empty when there is no such file.

#include <cstdio>
#include <filesystem>
#include <string>

inline std::string PdfText(const std::filesystem::path& pdf)
{
    std::string text;
    if (!std::filesystem::exists(pdf))
        return text;
    if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, read);
        pclose(pipe);
    }
    return text;
}
