/*
 * Turns lyrics files into UTF-8 lines and writes them back. ReadLrcFile reads the whole file
 * within kMaxLrcFileBytes. DecodeLrcBytes then picks the encoding and converts the bytes, and
 * SplitLrcLines cuts the text into lines. The encoding travels with the lines so that
 * EncodeLrcText can write them back the same way, and WriteLrcBytes replaces the file through
 * QSaveFile. ReadOrThrow turns a failed read into a LyricsFileError carrying a user-facing
 * message. No state is kept between calls.
 */
#include "lyrics/lrc_file.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include "platform/codepage.h"
#include "platform/file_read.h"
#include "playlist/list_text.h"

namespace sonari {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string Quoted(const std::string& path) {
    return "“" + path + "”";
}

bool HasNonAscii(std::string_view bytes) {
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

FileReadResult ReadOrThrow(const std::string& path) {
    FileReadResult file = ReadWholeFile(path, kMaxLrcFileBytes);
    if (file.status == FileReadStatus::Failed) {
        if (file.tooLarge)
            throw LyricsFileError("歌词文件" + Quoted(path) + "太大（超过 " +
                                  std::to_string(kMaxLrcFileBytes >> 20) + " MB），未读取。");
        throw LyricsFileError("无法读取歌词文件" + Quoted(path) + "：" + file.reason);
    }
    return file;
}

}  // namespace

std::string LyricsFilePath(const std::string& songPath) {
    // Only a dot inside the last path segment counts as the extension. For "/music/a.b/song",
    // slash = 10, nameStart = 11 and dot = 8 < 11. The name therefore stays whole, giving
    // "/music/a.b/song.lrc".
    const std::size_t slash = songPath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = songPath.rfind('.');
    const std::size_t end = dot == std::string::npos || dot < nameStart ? songPath.size() : dot;
    return songPath.substr(0, end) + ".lrc";
}

LrcText DecodeLrcBytes(std::string_view bytes) {
    // When there is no NUL, find returns npos and substr keeps every byte.
    bytes = bytes.substr(0, bytes.find('\0'));
    LrcText out;
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        bytes.remove_prefix(kUtf8Bom.size());
        out.encoding = LrcEncoding::Utf8Bom;
        // Broken sequences after a mark become U+FFFD, never raw bytes.
        out.text = IsValidUtf8(bytes)
                       ? std::string(bytes)
                       : QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
                             .toStdString();
    } else if (HasNonAscii(bytes) && IsValidUtf8(bytes)) {
        out.encoding = LrcEncoding::Utf8;
        out.text = std::string(bytes);
    } else {
        out.encoding = LrcEncoding::Cp936;
        out.text = Cp936ToUtf8(bytes);
    }
    return out;
}

std::vector<std::string> SplitLrcLines(std::string_view text) {
    return ParseListText(text);
}

std::optional<LrcFile> ReadLrcFile(const std::string& path) {
    FileReadResult file = ReadWholeFile(path, kMaxLrcFileBytes);
    if (file.status == FileReadStatus::Missing)
        return std::nullopt;
    // When the first read failed, ReadOrThrow reads the file again and throws the matching
    // message. Should that second read succeed, its result is used.
    file = file.status == FileReadStatus::Read ? std::move(file) : ReadOrThrow(path);
    LrcText decoded = DecodeLrcBytes(file.bytes);
    // Clearing the bytes frees up to 8 MiB while the lines are built.
    file.bytes = std::string();  // the decoded copy is enough from here on
    LrcFile out;
    out.lines = SplitLrcLines(decoded.text);
    out.encoding = decoded.encoding;
    return out;
}

std::vector<std::string> ReadLrcRawLines(const std::string& path) {
    return ParseListText(ReadOrThrow(path).bytes);
}

void WriteLrcBytes(const std::string& path, std::string_view bytes) {
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    auto fail = [&] {
        throw LyricsFileError("无法保存歌词文件" + Quoted(path) + "：" +
                              file.errorString().toStdString());
    };
    // Each fail() throws before commit, so QSaveFile discards its temporary file and the previous
    // file stays in place.
    if (!file.open(QIODevice::WriteOnly))
        fail();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size()))
        fail();
    if (!file.commit())
        fail();
}

// Only Cp936 can fail; both UTF-8 forms copy the text as it is, with Utf8Bom adding the mark in
// front.
std::string EncodeLrcText(std::string_view utf8, LrcEncoding encoding, const std::string& path) {
    switch (encoding) {
        case LrcEncoding::Utf8:
            return std::string(utf8);
        case LrcEncoding::Utf8Bom:
            return std::string(kUtf8Bom) + std::string(utf8);
        case LrcEncoding::Cp936:
            break;
    }
    std::string bad;
    // On failure, bad receives the first character that code page 936 cannot hold, and the message
    // names it.
    std::optional<std::string> bytes = Utf8ToCp936Exact(utf8, &bad);
    if (!bytes)
        throw LyricsFileError("歌词文件" + Quoted(path) + "以 GBK 编码保存，字符“" + bad +
                              "”无法以 GBK 表示。请删除或替换它，文件未写入。");
    return std::move(*bytes);
}

}  // namespace sonari
