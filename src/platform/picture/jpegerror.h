#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg reports fatal errors through error_exit, which must not return; it
// jumps back to the caller's setjmp with longjmp. Only trivially
// destructible objects may live in the frame that calls setjmp, so the jump
// skips no destructor. Shared by the decoder and the encoder.
namespace JpegError {

struct Manager
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] inline void onError(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<Manager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings (a truncated file, for instance) are not worth a message: libjpeg
// fills the missing rows and the picture still shows.
inline void onMessage(j_common_ptr, int) {}

// Installs the manager as `err` of a libjpeg object.
inline jpeg_error_mgr *install(Manager &m)
{
    jpeg_error_mgr *pub = jpeg_std_error(&m.pub);
    m.pub.error_exit = onError;
    m.pub.emit_message = onMessage;
    m.message[0] = 0;
    return pub;
}

} // namespace JpegError
