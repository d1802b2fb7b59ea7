#pragma once

// What poppler's tools read in a PDF file, for tests that read printed pages back: the text of
// its pages as pdftotext lays it out (columns kept by spaces, pages ended by form feeds), and
// what pdfinfo tells of the file (pages, page size). Empty when there is no such file.

#include <cstdio>
#include <filesystem>
#include <string>

// What `program` writes for `pdf`, given as its argument before `after`.
inline std::string PopplerOutput(const std::string& program, const std::filesystem::path& pdf,
                                 const std::string& after = "")
{
    std::string text;
    if (!std::filesystem::exists(pdf))
        return text;
    if (FILE* pipe = popen((program + " '" + pdf.string() + "' " + after).c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, read);
        pclose(pipe);
    }
    return text;
}

inline std::string PdfText(const std::filesystem::path& pdf)
{
    return PopplerOutput("pdftotext -layout", pdf, "-");
}

inline std::string PdfInfo(const std::filesystem::path& pdf)
{
    return PopplerOutput("pdfinfo", pdf);
}
