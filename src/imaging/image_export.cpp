#include "imaging/image_export.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "exchange/print_sheet.h"
#include "imaging/bmp_alpha_writer.h"
#include "imaging/gui_session.h"
#include "imaging/image_import.h"
#include "imaging/layout_painter.h"

namespace {

constexpr double IMAGE_CELL = 24; // pixels a cell of the printed puzzle
constexpr long long IMAGE_PIXELS_MAX = 1LL << 28;
constexpr int PDF_DPI = 1200;

std::vector<std::uint8_t> Bytes(const QByteArray &data)
{
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

bool TooLarge(long long width, long long height, ExchangeMessage &error)
{
    if (width * height <= IMAGE_PIXELS_MAX)
        return false;
    error = { MessageId::ImageTooLarge, { std::to_string(width), std::to_string(height) } };
    return true;
}

bool Encode(
    const QImage &image, FileFormat format, std::vector<std::uint8_t> &out, ExchangeMessage &error)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format == FileFormat::Bmp ? "bmp" : "png");
    if (!writer.write(image)) {
        error = { MessageId::Text, { writer.errorString().toStdString() } };
        return false;
    }
    out = Bytes(data);
    return true;
}

// One pixel, or a block of pixels, a cell: blank cells transparent and every colour opaque, so
// that a white colour comes back as a colour. A picture with undecided cells would say they
// are blank, so it is refused.
bool EncodePicture(FileFormat format, const Puzzle &p, int block, std::vector<std::uint8_t> &out,
    ExchangeMessage &error)
{
    const long long undecided = std::count(p.cells.begin(), p.cells.end(), CELL_UNDECIDED);
    if (undecided > 0) {
        error = { MessageId::PictureUndecided, { std::to_string(undecided) } };
        return false;
    }
    if (TooLarge(static_cast<long long>(p.width) * block, static_cast<long long>(p.height) * block,
            error))
        return false;
    QImage image(p.width * block, p.height * block, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const int code = p.Cell(x, y);
            if (code < 0)
                continue;
            const ColorRef c = p.colors[static_cast<std::size_t>(code)];
            const QRgb rgb = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
            for (int dy = 0; dy < block; ++dy) {
                QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y * block + dy));
                std::fill(line + x * block, line + (x + 1) * block, rgb);
            }
        }
    }
    if (format != FileFormat::Bmp) {
        MarkCellPicture(image, block);
        return Encode(image, format, out, error);
    }
    // Qt's BMP writer drops the alpha channel.
    out = EncodeBmpWithAlpha(PixelsOf(image));
    return true;
}

std::string AnswerLabel(const ImageWriteOptions &options)
{
    return options.answerLabel.empty() ? ANSWER_LABEL : options.answerLabel;
}

bool EncodePrinted(FileFormat format, const Puzzle &p, int block, bool answer,
    const std::string &answerLabel, std::vector<std::uint8_t> &out, ExchangeMessage &error)
{
    SheetOptions sheet;
    sheet.cell = block > 0 ? block : IMAGE_CELL;
    sheet.margin = sheet.cell / 2;
    sheet.answerLabel = answerLabel;
    const PrintLayout layout = LayoutSheet(p, sheet, answer);
    const long long width = static_cast<long long>(layout.width + 1.5);
    const long long height = static_cast<long long>(layout.height + 1.5);
    if (TooLarge(width, height, error))
        return false;
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(0.5, 0.5);
        PaintLayout(painter, layout);
    }
    return Encode(image, format, out, error);
}

// The sheet on an A4 page, turned as its shape asks and sized as on paper; with `answer` the
// answer sheet follows on a second page.
bool EncodePdf(const ExchangePuzzle &puzzle, bool answer, const std::string &answerLabel,
    std::vector<std::uint8_t> &out, ExchangeMessage &error)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(PDF_DPI);
        writer.setCreator(QStringLiteral("Kelmora"));
        const PuzzleMetadata &credits = puzzle.puzzle.metadata;
        if (!credits.title.empty())
            writer.setTitle(QString::fromStdString(credits.title));
        const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
        const bool landscape
            = SheetWantsLandscape(puzzle.puzzle, PaperSheetOptions(a4.width(), a4.height()));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
            landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
            QPageLayout::Millimeter));
        const QSizeF page = writer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        SheetOptions sheet = PaperSheetOptions(page.width(), page.height());
        sheet.answerLabel = answerLabel;
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = { MessageId::Text, { "cannot start the PDF" } };
            return false;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        const double pixelsPerMm = PDF_DPI / 25.4;
        painter.scale(pixelsPerMm, pixelsPerMm);
        PaintLayoutMillimetres(painter, LayoutSheet(puzzle.puzzle, sheet));
        if (answer) {
            writer.newPage();
            PaintLayoutMillimetres(painter, LayoutSheet(puzzle.puzzle, sheet, true));
        }
        painter.end();
    }
    out = Bytes(data);
    return true;
}

} // namespace

bool EncodeImage(FileFormat format, const ExchangePuzzle &puzzle, const ImageWriteOptions &options,
    std::vector<std::uint8_t> &out, ExchangeMessage &error)
{
    EnsureGuiSession();
    if (puzzle.puzzle.IsEmpty()) {
        error = { MessageId::PuzzleEmpty, {} };
        return false;
    }
    switch (format) {
    case FileFormat::Png:
    case FileFormat::Bmp:
        return options.picture
            ? EncodePicture(format, puzzle.puzzle, std::max(options.block, 1), out, error)
            : EncodePrinted(format, puzzle.puzzle, options.block, options.solution,
                AnswerLabel(options), out, error);
    case FileFormat::Pdf:
        return EncodePdf(puzzle, options.solution, AnswerLabel(options), out, error);
    default:
        error = { MessageId::Text, { "this format is not written through the imaging code" } };
        return false;
    }
}
