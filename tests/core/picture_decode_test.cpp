// Pictures Qt's decoders refuse or struggle with: a damaged file is damaged, a huge one is too
// large (not damaged) beyond the stated limit and converts below it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "imaging/image_import.h"

namespace {

std::vector<std::uint8_t> PngOf(const QImage &image, int compression = 1)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(compression);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

std::uint32_t Crc32(const std::uint8_t *data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(std::vector<std::uint8_t> &bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// A small PNG whose header claims another size, its checksum made right.
std::vector<std::uint8_t> PngClaiming(int width, int height)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    std::vector<std::uint8_t> bytes = PngOf(image);
    // The signature (8), the header's length and type (8), then width and height.
    PutBigEndian(bytes, 16, static_cast<std::uint32_t>(width));
    PutBigEndian(bytes, 20, static_cast<std::uint32_t>(height));
    PutBigEndian(bytes, 29, Crc32(&bytes[12], 17));
    return bytes;
}

ExchangeMessage Refusal(const std::vector<std::uint8_t> &bytes)
{
    ExchangePuzzle puzzle;
    ExchangeMessage error;
    EXPECT_FALSE(DecodeImage(bytes, {}, puzzle, error));
    return error;
}

TEST(PictureDecode, DamagedAndOversizedPicturesAreToldApart)
{
    QImage noise(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
    }
    const std::vector<std::uint8_t> whole = PngOf(noise);
    const std::vector<std::uint8_t> truncated(
        whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));
    const ExchangeMessage damaged = Refusal(truncated);
    EXPECT_EQ(damaged.id, MessageId::ImageUndecodable) << EnglishText(damaged);

    const ExchangeMessage tooLarge = Refusal(PngClaiming(12000, 9000));
    EXPECT_EQ(tooLarge.id, MessageId::PictureTooLarge) << EnglishText(tooLarge);
    EXPECT_EQ(tooLarge.args, (std::vector<std::string> { "12000", "9000", "100" }));
}

TEST(PictureDecode, ASixtyFourMegapixelPngConvertsToFiftyCellsAcross)
{
    // Flat bands with a disc: quick to encode, yet a photograph's size.
    QImage large(8000, 8000, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(large.scanLine(y));
        for (int x = 0; x < large.width(); ++x) {
            const int dx = x - 4000, dy = y - 4000;
            line[x]
                = dx * dx + dy * dy < 2500 * 2500 ? qRgb(200, 40, 40) : qRgb(40, 80 + y / 100, 160);
        }
    }
    const std::vector<std::uint8_t> png = PngOf(large);
    large = QImage();
    ImageReadOptions options;
    options.width = 50;
    options.colors = 4;
    ExchangePuzzle puzzle;
    ExchangeMessage error;
    ASSERT_TRUE(DecodeImage(png, options, puzzle, error)) << EnglishText(error);
    EXPECT_EQ(puzzle.puzzle.width, 50);
    EXPECT_EQ(puzzle.puzzle.height, 50);
}

} // namespace
