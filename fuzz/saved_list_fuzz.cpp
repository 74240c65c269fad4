// The saved list "plimo.log": whatever lies there loads, saves and loads
// again to the same entries, the file then holds exactly the list written,
// and no temporary file is left beside it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_files.h"
#include "playlist/list_text.h"
#include "playlist/saved_list.h"

namespace {

// Inputs over 1 << 20 = 1048576 bytes are skipped before anything touches the disk, so every run
// writes a bounded list file.
constexpr std::size_t kMaxInput = 1 << 20;

// Reads the file back in binary mode, so CR LF pairs and NUL bytes are compared exactly as they
// were written.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sonari::fuzz::Check;
    if (size > kMaxInput)
        return 0;
    // The list lives alone in the helpers' private folder; the folder count at the end relies on
    // nothing else being there.
    const std::filesystem::path path = sonari::fuzz::PrivateFolder() / sonari::kSavedListName;
    {
        // The inner block closes the stream before the list is loaded, so Load sees every byte
        // written.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        Check(bool(out.flush()), "writing the input");
    }
    const sonari::SavedList list(path.string());
    const sonari::ListReadResult first = list.Load();
    Check(first.Ok(), "a bounded saved list was refused");

    Check(list.Save(first.lines).status == sonari::SaveStatus::Written, "saving the list");
    // The saved bytes must equal SerializeList of the loaded lines, so Save writes exactly that
    // serialisation and nothing more.
    Check(Contents(path) == sonari::SerializeList(first.lines), "file differs from the list");
    const sonari::ListReadResult second = list.Load();
    Check(second.Ok() && second.lines == first.lines, "entries differ after save and load");

    // Counts every directory entry, whatever its kind; exactly one means only the list remains
    // after Save.
    int files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(sonari::fuzz::PrivateFolder()))
        ++files;
    Check(files == 1, "a temporary file was left beside the list");
    return 0;
}
