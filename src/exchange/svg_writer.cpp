#include "exchange/svg_writer.h"

#include <cstdio>

#include "exchange/color_names.h"
#include "exchange/print_sheet.h"

namespace {

constexpr double SVG_CELL = 24; // user units (pixels) per cell of the printed puzzle
constexpr double SVG_PICTURE_CELL = 10;

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string out = text;
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out.pop_back();
    return out;
}

} // namespace

std::string MarkupEscaped(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string WriteSvgPuzzle(const Puzzle &puzzle, SvgKind kind, const std::string &answerLabel)
{
    SheetOptions sheet;
    sheet.cell = SVG_CELL;
    sheet.margin = SVG_CELL / 2;
    if (!answerLabel.empty())
        sheet.answerLabel = answerLabel;
    const PrintLayout layout = kind == SvgKind::Picture
        ? LayoutPicture(puzzle, SVG_PICTURE_CELL)
        : LayoutSheet(puzzle, sheet, kind == SvgKind::AnswerSheet);
    const std::string w = Number(layout.width), h = Number(layout.height);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' ' + h + "\">\n";
    if (!puzzle.metadata.title.empty())
        out += "<title>" + MarkupEscaped(OneLine(puzzle.metadata.title)) + "</title>\n";
    out += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + HexColor(layout.background)
        + "\"/>\n";
    for (const LayoutRect &r : layout.rects)
        out += "<rect x=\"" + Number(r.x) + "\" y=\"" + Number(r.y) + "\" width=\""
            + Number(r.width) + "\" height=\"" + Number(r.height) + "\" fill=\"" + HexColor(r.fill)
            + "\"/>\n";
    if (!layout.lines.empty()) {
        out += "<g stroke-linecap=\"square\">\n";
        for (const LayoutLine &l : layout.lines)
            out += "<line x1=\"" + Number(l.x1) + "\" y1=\"" + Number(l.y1) + "\" x2=\""
                + Number(l.x2) + "\" y2=\"" + Number(l.y2) + "\" stroke=\"" + HexColor(l.color)
                + "\" stroke-width=\"" + Number(l.width) + "\"/>\n";
        out += "</g>\n";
    }
    if (!layout.texts.empty()) {
        out += "<g font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\" "
               "text-anchor=\"middle\">\n";
        for (const LayoutText &t : layout.texts) {
            // Digits stand about 0.72 em tall: the baseline that centres them in the box.
            const double baseline = t.y + t.height / 2 + t.fontSize * 0.36;
            std::string condense;
            if (EstimatedTextWidth(t.text, t.fontSize) > t.maxWidth)
                condense = " textLength=\"" + Number(t.maxWidth)
                    + "\" lengthAdjust=\"spacingAndGlyphs\"";
            out += "<text x=\"" + Number(t.x + t.width / 2) + "\" y=\"" + Number(baseline)
                + "\" font-size=\"" + Number(t.fontSize) + "\" fill=\"" + HexColor(t.color) + "\""
                + condense + ">" + MarkupEscaped(t.text) + "</text>\n";
        }
        out += "</g>\n";
    }
    return out + "</svg>\n";
}
