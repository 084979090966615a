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
constexpr double PDF_CELL_MM = 3;
constexpr double PDF_MARGIN_MM = 10;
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

bool EncodePrinted(FileFormat format, const Puzzle &p, int block, bool answer,
    std::vector<std::uint8_t> &out, ExchangeMessage &error)
{
    SheetOptions sheet;
    sheet.cell = block > 0 ? block : IMAGE_CELL;
    sheet.margin = sheet.cell / 2;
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

// The sheet on an A4 page, 3 mm a cell inside 10 mm margins, shrunk to fit; with `answer` the
// answer sheet follows on a second page.
bool EncodePdf(const ExchangePuzzle &puzzle, bool answer, std::vector<std::uint8_t> &out,
    ExchangeMessage &error)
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
        const Extent total = TotalExtentOf(puzzle.puzzle);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
            total.cx > total.cy ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
            QPageLayout::Millimeter));
        const QSizeF page = writer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        SheetOptions sheet;
        sheet.pageWidth = page.width();
        sheet.pageHeight = page.height();
        sheet.margin = PDF_MARGIN_MM;
        sheet.cell = PDF_CELL_MM;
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
            : EncodePrinted(format, puzzle.puzzle, options.block, options.solution, out, error);
    case FileFormat::Pdf:
        return EncodePdf(puzzle, options.solution, out, error);
    default:
        error = { MessageId::Text, { "this format is not written through the imaging code" } };
        return false;
    }
}
