/*
 * Turns each capture result code into a sentence for the user; a value outside the enumeration
 * falls past the switch to the unknown-error text.
 */
#include "platform/wave_in.h"

namespace sonari {

std::string WaveIn::ErrorText(WaveInResult result) {
    switch (result) {
        case WaveInResult::Ok:
            return "没有错误。";
        case WaveInResult::StillPlaying:
            return "录音设备仍在使用这个缓冲区。";
        case WaveInResult::NotOpen:
            return "录音设备没有打开。";
        case WaveInResult::Unprepared:
            return "缓冲区没有准备好。";
        case WaveInResult::NoDevice:
            return "无法打开录音设备。";
    }
    return "未知的录音错误。";
}

}  // namespace sonari
