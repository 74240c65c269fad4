#pragma once
// Recognises the four formats the player plays by their first bytes, so the
// device can hand FFmpeg the one demuxer it needs instead of letting it probe
// the file against every format it knows (which pulls megabytes of demuxer
// code into memory). Anything not recognised with certainty is left to
// FFmpeg's own probe.
//
//   wav := "RIFF" size:u32 "WAVE"
//   asf := the ASF header object GUID 30 26 B2 75 8E 66 CF 11 A6 D9 00 AA 00 62 CE 6C
//   mp3 := ID3v2-tag frame | frame frame
//          (MPEG-1/2/2.5 audio frames, layers I-III, back to back)

#include <string>

namespace sonari {

// FFmpeg's short name of the demuxer for the file at `path` ("wav", "asf" or
// "mp3"), or empty when its first bytes do not say so for certain.
std::string SniffDemuxer(const std::string& path);

}  // namespace sonari
