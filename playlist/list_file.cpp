#include "playlist/list_file.h"

#include "platform/file_read.h"
#include "playlist/list_text.h"

namespace sonari {

namespace {

ListReadResult Fail(ListReadStatus status, const std::string& path, const std::string& why) {
    ListReadResult r;
    r.status = status;
    // Our words in the interface's language, the system's reason after them.
    r.error = "无法读取播放列表“" + path + "”：" + why;
    return r;
}

}  // namespace

ListReadResult ReadListFile(const std::string& path) {
    FileReadResult file = ReadWholeFile(path, kMaxListFileBytes);
    if (file.status != FileReadStatus::Read) {
        return Fail(file.status == FileReadStatus::Missing ? ListReadStatus::Missing
                                                           : ListReadStatus::Failed,
                    path, file.reason);
    }
    const std::string& bytes = file.bytes;
    // Counted first: a file of nothing but line ends would otherwise become
    // tens of millions of strings before being refused.
    if (CountListLines(bytes) > kMaxListLines)
        return Fail(ListReadStatus::Failed, path, "超过 " + std::to_string(kMaxListLines) + " 行");
    ListReadResult r;
    r.lines = ParseListText(bytes);
    r.status = ListReadStatus::Read;
    r.partial = bytes.find('\0') != std::string::npos;
    return r;
}

}  // namespace sonari
