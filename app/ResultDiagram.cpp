#include "app/ResultDiagram.h"

#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

#include <string>

namespace
{

// Two decimals: a label beside a mark needs no more, the fields above hold the rest.
constexpr int kLabelDecimals = 2;

} // namespace

DofDiagramPicture ResultDiagram(const optics::DofResult& result, double subject,
                                std::string_view unitName, const optics::DiffractionNote& note,
                                const text::NumberFormatSettings& settings)
{
    const auto label = [&](std::string_view name, double distance) {
        return std::string(name) + " " +
               text::FormatLocalNumber(text::FormatFixed(distance, kLabelDecimals), kLabelDecimals,
                                       settings) +
               " " + std::string(unitName);
    };
    DofDiagramPicture picture;
    picture.nearLimit = result.nearLimit;
    picture.subject = subject;
    picture.farLimit = result.farLimit;
    picture.farIsInfinite = result.farIsInfinite;
    picture.hyperfocal = result.hyperfocal;
    picture.nearLabel = label("Near", result.nearLimit);
    picture.subjectLabel = label("Subject", subject);
    picture.farLabel = result.farIsInfinite ? "Far " + std::string(optics::kInfinityText)
                                            : label("Far", result.farLimit);
    picture.hyperfocalLabel = label("Hyperfocal", result.hyperfocal);
    picture.note = note.text;
    picture.noteIsWarning = note.pastLimit;
    return picture;
}
