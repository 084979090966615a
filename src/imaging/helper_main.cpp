// kelmora-imaging: the imaging code as a program of its own. kelmora-cli starts it for picture
// and PDF files, so that kelmora-cli never loads Qt and can be linked statically. It reads one
// whole request from its standard input before it writes the answer to its standard output,
// so that neither side can block the other on a full pipe.
#include <cstdio>
#include <vector>

#include "exchange/imaging_wire.h"
#include "imaging/imaging_entry.h"

namespace {

bool ReadAllInput(std::vector<std::uint8_t> &out)
{
    std::uint8_t chunk[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, stdin);
        out.insert(out.end(), chunk, chunk + got);
        if (got < sizeof chunk)
            return !std::ferror(stdin);
    }
}

} // namespace

int main()
{
    std::vector<std::uint8_t> input;
    ImagingRequest request;
    if (!ReadAllInput(input) || !DecodeImagingRequest(input, request)) {
        std::fputs("kelmora-imaging: the request cannot be read; this program is started by "
                   "kelmora-cli of the same version\n",
            stderr);
        return 2;
    }
    input = {};
    const ImagingApi &api = ImagingInterface();
    ImagingAnswer answer;
    if (request.task == ImagingTask::Read) {
        answer.ok
            = api.readImage(request.picture, request.readOptions, answer.puzzle, answer.error);
    } else {
        answer.ok = api.writeImage(
            request.format, request.puzzle, request.writeOptions, answer.bytes, answer.error);
    }
    const std::vector<std::uint8_t> output = EncodeImagingAnswer(request.task, answer);
    if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size()
        || std::fflush(stdout) != 0) {
        std::perror("kelmora-imaging");
        return 1;
    }
    return 0;
}
