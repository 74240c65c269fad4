// libjpeg reports errors through a callback that must not return; we jump
// back with longjmp. Every object with a destructor lives outside the frame
// that calls setjmp (in `Decode`, owned by the caller), so the jump skips
// none. libjpeg only warns about corrupt or truncated data and decodes grey
// in its place; we treat a warning as the error it is.
#include "app/jpeg_picture.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include <QSysInfo>

#include <jpeglib.h>

#if !defined(JCS_EXTENSIONS)
#error "libjpeg-turbo with its colour-space extensions is needed"
#endif

namespace sonari {

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;  // first, so libjpeg's pointer is ours
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Jump(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    Jump(cinfo);
}

void EmitMessage(j_common_ptr cinfo, int level) {
    if (level < 0)  // a warning: corrupt or missing data
        ErrorExit(cinfo);
}

void ProgressMonitor(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor)
        return;
    const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxJpegScans) {
        auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxJpegScans);
        Jump(cinfo);
    }
}

struct Decode {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    jpeg_progress_mgr progress{};
    bool created = false;
    QImage image;
};

bool Refuse(Decode& d, const char* message) {
    std::snprintf(d.err.message, sizeof d.err.message, "%s", message);
    return false;
}

// Only trivially destructible locals here (see the top of the file).
bool RunDecode(Decode& d, const unsigned char* data, unsigned long size) {
    d.cinfo.err = jpeg_std_error(&d.err.pub);
    d.err.pub.error_exit = ErrorExit;
    d.err.pub.emit_message = EmitMessage;
    if (setjmp(d.err.jump))
        return false;
    jpeg_create_decompress(&d.cinfo);
    d.created = true;
    d.progress.progress_monitor = ProgressMonitor;
    d.cinfo.progress = &d.progress;
    jpeg_mem_src(&d.cinfo, data, size);
    if (jpeg_read_header(&d.cinfo, TRUE) != JPEG_HEADER_OK)
        return Refuse(d, "no picture in the data");
    const JDIMENSION w = d.cinfo.image_width;
    const JDIMENSION h = d.cinfo.image_height;
    if (w == 0 || h == 0 || w > kMaxJpegSide || h > kMaxJpegSide ||
        static_cast<std::int64_t>(w) * h > kMaxJpegPixels) {
        std::snprintf(d.err.message, sizeof d.err.message, "size %u x %u is out of bounds", w, h);
        return false;
    }
    // Straight into QImage's RGB32 layout (B, G, R, X bytes on this CPU);
    // CMYK pictures are refused by libjpeg here.
    d.cinfo.out_color_space =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&d.cinfo);
    if (d.cinfo.output_components != 4 || d.cinfo.output_width != w || d.cinfo.output_height != h)
        return Refuse(d, "unexpected output layout");
    d.image = QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    if (d.image.isNull())
        return Refuse(d, "out of memory");
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        JSAMPROW row = d.image.scanLine(static_cast<int>(d.cinfo.output_scanline));
        if (jpeg_read_scanlines(&d.cinfo, &row, 1) != 1)
            return Refuse(d, "the data ends early");
    }
    jpeg_finish_decompress(&d.cinfo);
    return true;
}

}  // namespace

QImage DecodeJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMaxJpegBytes)
        throw JpegError("图片无法解码：文件过大");
    Decode d;
    const bool ok = RunDecode(d, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (d.created)
        jpeg_destroy_decompress(&d.cinfo);
    if (!ok)
        throw JpegError(std::string("图片无法解码：") + d.err.message);
    return std::move(d.image);
}

}  // namespace sonari
