#include "imaging/image_import.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <algorithm>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "imaging/gui_session.h"
#include "imaging/picture_conversion.h"
#include "imaging/stderr_capture.h"

namespace {

constexpr long long IMAGE_PIXELS_MAX = PICTURE_MEGAPIXELS_MAX * 1'000'000;
// The decoders' own limit on one image's memory, in MiB: raised deliberately so that the
// largest picture allowed fits as 16-bit RGBA, eight bytes a pixel.
constexpr int DECODE_ALLOCATION_MB = static_cast<int>(IMAGE_PIXELS_MAX * 8 / (1024 * 1024)) + 1;

// Opaque photographs larger than this are reduced to REDUCED_SIDE on their longer side.
constexpr long long REDUCE_ABOVE_PIXELS = 16'000'000;
constexpr int REDUCED_SIDE = 4096;

// The PNG text key and the value's start of the cell picture mark.
const char *const MARK_KEY = "Kelmora";
const QString MARK_PREFIX = QStringLiteral("cells block=");

std::string Text(long long n)
{
    return std::to_string(n);
}

bool CheckSize(QSize size, ExchangeMessage &error)
{
    if (size.width() < 1 || size.height() < 1) {
        error = { MessageId::ImageEmpty, { Text(size.width()), Text(size.height()) } };
        return false;
    }
    if (static_cast<long long>(size.width()) * size.height() > IMAGE_PIXELS_MAX) {
        error = { MessageId::PictureTooLarge,
            { Text(size.width()), Text(size.height()), Text(PICTURE_MEGAPIXELS_MAX) } };
        return false;
    }
    return true;
}

// What the image decoders report while a picture is decoded (libpng's complaints about a
// damaged file among them) is collected here for the message instead of reaching a terminal.
QStringList *g_pDecoderNotes = nullptr;

void CollectDecoderNote(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (g_pDecoderNotes && !g_pDecoderNotes->contains(message))
        g_pDecoderNotes->append(message);
}

class DecoderNotes
{
public:
    DecoderNotes()
    {
        g_pDecoderNotes = &m_notes;
        m_previous = qInstallMessageHandler(CollectDecoderNote);
    }
    ~DecoderNotes()
    {
        qInstallMessageHandler(m_previous);
        g_pDecoderNotes = nullptr;
    }
    DecoderNotes(const DecoderNotes &) = delete;
    DecoderNotes &operator=(const DecoderNotes &) = delete;

    // A decoder that complained of an error has not given the whole picture, even when it
    // hands out what it had.
    bool HasError() const
    {
        return std::any_of(m_notes.begin(), m_notes.end(), [](const QString &note) {
            return note.contains(QLatin1String("error"), Qt::CaseInsensitive);
        });
    }
    // Ends the watch of the standard error stream; what was written there becomes notes too.
    void Finish()
    {
        for (const std::string &line : m_stderr.Finish()) {
            const QString note = QString::fromLocal8Bit(line);
            if (!m_notes.contains(note))
                m_notes.append(note);
        }
    }
    // The reader's reason with the decoder's own words after it.
    std::string Reason(const QString &readerReason) const
    {
        QStringList parts;
        if (!readerReason.isEmpty())
            parts.append(readerReason);
        parts.append(m_notes);
        return parts.join(QStringLiteral("; ")).toStdString();
    }

private:
    QStringList m_notes;
    QtMessageHandler m_previous = nullptr;
    StderrCapture m_stderr;
};

} // namespace

PixelPicture PixelsOf(const QImage &image)
{
    PixelPicture picture { image.width(), image.height(), {} };
    picture.pixels.resize(static_cast<std::size_t>(image.width()) * image.height());
    // The formats a photograph decodes to are copied straight, without a converted copy.
    const bool direct
        = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage argb = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    const Argb opaque = argb.format() == QImage::Format_RGB32 ? 0xFF000000u : 0;
    for (int y = 0; y < argb.height(); ++y) {
        const Argb *line = reinterpret_cast<const Argb *>(argb.constScanLine(y));
        Argb *out = &picture.pixels[static_cast<std::size_t>(y) * argb.width()];
        for (int x = 0; x < argb.width(); ++x)
            out[x] = line[x] | opaque;
    }
    return picture;
}

PixelPicture ImportPixels(const QImage &image)
{
    const long long pixels = static_cast<long long>(image.width()) * image.height();
    if (pixels <= REDUCE_ABOVE_PIXELS || image.format() != QImage::Format_RGB32)
        return PixelsOf(image);
    // Drawn pictures keep every pixel, so that their blocks stay exact; a photograph shows
    // itself within its first line or two. Qt's RGB32 pixels are stored opaque, as ARGB.
    bool drawn = true;
    for (int y = 0; y < image.height() && drawn; ++y) {
        drawn = HasFewColors(reinterpret_cast<const Argb *>(image.constScanLine(y)),
            static_cast<std::size_t>(image.width()));
    }
    if (drawn)
        return PixelsOf(image);
    const double factor
        = static_cast<double>(REDUCED_SIDE) / std::max(image.width(), image.height());
    PixelPicture reduced { std::max(static_cast<int>(image.width() * factor + 0.5), 1),
        std::max(static_cast<int>(image.height() * factor + 0.5), 1), {} };
    reduced.pixels.resize(static_cast<std::size_t>(reduced.width) * reduced.height);
    const cv::Mat source(image.height(), image.width(), CV_8UC4,
        const_cast<uchar *>(image.constBits()), static_cast<std::size_t>(image.bytesPerLine()));
    cv::Mat target(reduced.height, reduced.width, CV_8UC4, reduced.pixels.data());
    cv::resize(source, target, target.size(), 0, 0, cv::INTER_AREA);
    return reduced;
}

bool DecodePicture(const std::vector<std::uint8_t> &bytes, QImage &out, ExchangeMessage &error)
{
    EnsureGuiSession();
    QImageReader::setAllocationLimit(DECODE_ALLOCATION_MB);
    DecoderNotes notes;
    QByteArray data = QByteArray::fromRawData(
        reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!reader.canRead()) {
        notes.Finish();
        error = { MessageId::ImageUnreadable, { notes.Reason(reader.errorString()) } };
        return false;
    }
    if (size.isValid() && !CheckSize(size, error))
        return false;
    QImage image;
    const bool read = reader.read(&image);
    notes.Finish();
    if (!read || image.isNull() || notes.HasError()) {
        error = { MessageId::ImageUndecodable, { notes.Reason(reader.errorString()) } };
        return false;
    }
    if (!CheckSize(image.size(), error))
        return false;
    out = std::move(image);
    return true;
}

bool DecodeImage(const std::vector<std::uint8_t> &bytes, const ImageReadOptions &options,
    ExchangePuzzle &out, ExchangeMessage &error)
{
    PixelPicture pixels;
    ImageReadOptions marked;
    {
        QImage image;
        if (!DecodePicture(bytes, image, error))
            return false;
        marked = MarkedPictureOptions(image, options);
        // Without a size asked for, the picture's own size is the grid's, pixel for pixel.
        pixels = options.width > 0 || options.height > 0 ? ImportPixels(image) : PixelsOf(image);
    }
    ExchangePuzzle result;
    if (!ConvertPicture(pixels, marked, result.puzzle, error))
        return false;
    out = std::move(result);
    return true;
}

ImageReadOptions MarkedPictureOptions(const QImage &picture, ImageReadOptions options)
{
    const QString mark = picture.text(QString::fromLatin1(MARK_KEY));
    if (!mark.startsWith(MARK_PREFIX))
        return options;
    bool ok = false;
    const int block = mark.mid(MARK_PREFIX.size()).toInt(&ok);
    if (!ok || block < 1 || picture.width() % block != 0 || picture.height() % block != 0)
        return options;
    if (options.block == 0 && options.width == 0 && options.height == 0)
        options.block = block;
    if (options.background.kind == BackgroundKind::Auto)
        options.background.kind = BackgroundKind::Transparent;
    return options;
}

void MarkCellPicture(QImage &picture, int block)
{
    picture.setText(QString::fromLatin1(MARK_KEY), MARK_PREFIX + QString::number(block));
}
