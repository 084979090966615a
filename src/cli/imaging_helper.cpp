#include "cli/imaging_helper.h"

#include <filesystem>
#include <system_error>

#include "cli/helper_process.h"
#include "exchange/imaging_wire.h"

namespace {

constexpr const char *HELPER_FILE = "kelmora-imaging";
constexpr const char *UNAVAILABLE = "image formats are not available: ";

struct HelperLocation
{
    std::string path; // empty when there is no helper
    std::string failure; // why, then
};

HelperLocation FindHelper()
{
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return { {}, std::string(UNAVAILABLE) + "the program cannot find its own folder" };
    const std::filesystem::path folder = self.parent_path();
    for (const std::filesystem::path &candidate :
        { folder / HELPER_FILE, folder.parent_path() / "lib" / "kelmora" / HELPER_FILE }) {
        if (std::filesystem::is_regular_file(candidate, ec))
            return { candidate.string(), {} };
    }
    return { {}, std::string(UNAVAILABLE) + HELPER_FILE + " is missing" };
}

const HelperLocation &Helper()
{
    static const HelperLocation location = FindHelper();
    return location;
}

// Runs the helper on one request; false with the message when it fails or cannot answer.
bool Ask(ImagingTask task, const std::vector<std::uint8_t> &request, ImagingAnswer &answer,
    ExchangeMessage &error)
{
    std::vector<std::uint8_t> output;
    std::string reason;
    if (!RunHelperProcess(Helper().path, request, output, reason)) {
        error = { MessageId::Text, { UNAVAILABLE + reason } };
        return false;
    }
    if (!DecodeImagingAnswer(output, task, answer)) {
        error = { MessageId::Text,
            { std::string(UNAVAILABLE) + HELPER_FILE + " gave an answer that cannot be read" } };
        return false;
    }
    if (!answer.ok) {
        error = std::move(answer.error);
        return false;
    }
    return true;
}

bool ReadImage(const std::vector<std::uint8_t> &bytes, const ImageReadOptions &options,
    ExchangePuzzle &out, ExchangeMessage &error)
{
    ImagingAnswer answer;
    if (!Ask(ImagingTask::Read, EncodeReadRequest(bytes, options), answer, error))
        return false;
    out = std::move(answer.puzzle);
    return true;
}

bool WriteImage(FileFormat format, const ExchangePuzzle &puzzle, const ImageWriteOptions &options,
    std::vector<std::uint8_t> &out, ExchangeMessage &error)
{
    ImagingAnswer answer;
    if (!Ask(ImagingTask::Write, EncodeWriteRequest(format, puzzle, options), answer, error))
        return false;
    out = std::move(answer.bytes);
    return true;
}

} // namespace

const ImagingApi *ImagingHelper(std::string &error)
{
    static const ImagingApi api { ReadImage, WriteImage };
    if (Helper().path.empty()) {
        error = Helper().failure;
        return nullptr;
    }
    return &api;
}
