#include "plugins/preview/JpegImage.h"

#include "support/Exception.h"
#include "support/WinLastErr.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through error_exit, which must not return:
// it jumps back into DecodeJpeg with the library's message.
struct TJpegError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr info)
{
    auto* error = reinterpret_cast<TJpegError*>(info->err);
    (*info->err->format_message)(info, error->Message);
    std::longjmp(error->Jump, 1);
}

// Warnings (a corrupt but readable stream) are not errors of the picture.
void OutputMessage(j_common_ptr) {}

}  // namespace

namespace {

// The libjpeg side; only plain data lives in this frame, so the jump back
// from ErrorExit skips no destructor. False with the message on failure.
bool Decode(const void* data, size_t size, QImage* image, char* message)
{
    jpeg_decompress_struct info;
    TJpegError error;
    info.err = jpeg_std_error(&error.Manager);
    error.Manager.error_exit = ErrorExit;
    error.Manager.output_message = OutputMessage;
    if (setjmp(error.Jump)) {
        jpeg_destroy_decompress(&info);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", error.Message);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, static_cast<const unsigned char*>(data), static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    if (image->isNull()) {
        jpeg_destroy_decompress(&info);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", "picture too large");
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

QImage DecodeJpeg(const void* data, size_t size)
{
    if (!data || size == 0)
        throw Exception("JPEG: empty data");
    QImage image;
    char message[JMSG_LENGTH_MAX] = {};
    if (!Decode(data, size, &image, message))
        throw Exception(Format("JPEG: %s", message));
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage LoadJpegFile(const std::string& fileName)
{
    errno = 0;
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw EWinLastError(fileName);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw EWinLastError(fileName);
    return DecodeJpeg(bytes.data(), bytes.size());
}
