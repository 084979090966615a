#include "imaging/image_import.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "imaging/gui_session.h"
#include "imaging/picture_conversion.h"

namespace {

constexpr long long IMAGE_PIXELS_MAX = 1LL << 28;

std::string Text(int n)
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
        error = { MessageId::ImageTooLarge, { Text(size.width()), Text(size.height()) } };
        return false;
    }
    return true;
}

} // namespace

PixelPicture PixelsOf(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    PixelPicture picture { argb.width(), argb.height(), {} };
    picture.pixels.reserve(static_cast<std::size_t>(argb.width()) * argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const Argb *line = reinterpret_cast<const Argb *>(argb.constScanLine(y));
        picture.pixels.insert(picture.pixels.end(), line, line + argb.width());
    }
    return picture;
}

bool DecodePicture(const std::vector<std::uint8_t> &bytes, QImage &out, ExchangeMessage &error)
{
    EnsureGuiSession();
    QByteArray data(
        reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!reader.canRead()) {
        error = { MessageId::ImageUnreadable, { reader.errorString().toStdString() } };
        return false;
    }
    if (size.isValid() && !CheckSize(size, error))
        return false;
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        error = { MessageId::ImageUndecodable, { reader.errorString().toStdString() } };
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
    QImage image;
    if (!DecodePicture(bytes, image, error))
        return false;
    ExchangePuzzle result;
    if (!ConvertPicture(PixelsOf(image), options, result.puzzle, error))
        return false;
    out = std::move(result);
    return true;
}
