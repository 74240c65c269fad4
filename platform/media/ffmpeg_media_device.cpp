// The real playback device.
//
// Threads and who owns what:
// - the UI thread runs every command. It changes the source, the ring and
//   the playback state only while the decode thread is parked (ParkDecoder)
//   and the output is stopped, so neither runs beside it;
// - the decode thread decodes the source into the ring, and once the source
//   has ended and the output has played everything, posts the end of the
//   track to the UI thread, tagged with the command generation of the time;
// - the output's thread (SDL's, or our silent clock) runs FillOutput: it
//   pops the ring, applies the gain and publishes the played-frame clock
//   through a sequence lock. It takes no lock and allocates nothing.
//
// Position = base + frames handed to the output - frames still queued in
// the last buffer handed (estimated from the time since it was handed).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/media/audio_output.h"
#include "platform/media/audio_source.h"
#include "platform/media/device_errors.h"
#include "platform/media/notify_tracker.h"
#include "platform/media/output_tap.h"
#include "platform/media/sample_ring.h"
#include "platform/media_device.h"

namespace sonari {
namespace {

using Command = NotifyTracker::Command;

constexpr int kRate = AudioSource::kRate;
constexpr std::uint32_t kFullVolume = 0xFFFFFFFFu;
// About 0.75 s of decoded sound ahead of the output.
constexpr std::size_t kRingFrames = 32768;
// Decode when at least this much of the ring is free.
constexpr std::size_t kDecodeRoom = 4096;
// Checks of the ring while it is full (it holds 0.75 s), and of the output
// while the last of a track plays out (the end notice waits for it).
constexpr auto kFillPoll = std::chrono::milliseconds(100);
constexpr auto kEndPoll = std::chrono::milliseconds(10);

using device_errors::kNotOpen;
using device_errors::kNotPaused;
using device_errors::kOutsideTrack;

std::int64_t MsToFrames(std::int64_t ms) {
    return (ms * kRate + 500) / 1000;
}
std::int64_t FramesToMs(std::int64_t frames) {
    return (frames * 1000 + kRate / 2) / kRate;
}

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class FfmpegMediaDevice final : public MediaDevice {
  public:
    FfmpegMediaDevice() {
        m_thread = std::thread([this] { DecodeLoop(); });
    }

    ~FfmpegMediaDevice() override {
        ParkDecoder();
        StopOutput();
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
            m_parkRequested = false;
        }
        m_cv.notify_all();
        m_thread.join();
    }

    DeviceStatus Open(const std::string& path, bool notify) override {
        ParkDecoder();
        StopOutput();
        m_source.Close();
        m_open = false;
        m_mode = DeviceMode::NotReady;
        m_lengthMs = 0;
        m_positionMs = 0;
        m_decodedEndMs.store(kUnknownEnd, std::memory_order_relaxed);
        std::string error = m_source.Open(path);
        if (error.empty()) {
            m_open = true;
            m_mode = DeviceMode::Stopped;
            m_lengthMs = m_source.LengthMs();
            ResetStream(0, /*seekSource=*/false);  // open left it at the start
        }
        ReleaseDecoder();
        m_notices.OnCommand(Command::Open, notify, error.empty());
        if (!error.empty())
            m_lastError = error;
        return {std::move(error)};
    }

    void Close() override {
        if (!m_open)
            return;
        ParkDecoder();
        StopOutput();
        m_source.Close();
        m_open = false;
        m_mode = DeviceMode::NotReady;
        m_lengthMs = 0;
        m_positionMs = 0;
        ReleaseDecoder();
        m_notices.OnCommand(Command::Close, false, true);
    }

    bool IsOpen() const override { return m_open; }

    DeviceStatus Play(bool notify) override {
        if (!m_open)
            return Refuse(Command::Play, notify, kNotOpen);
        StartPlaying();
        m_notices.OnCommand(Command::Play, notify, true);
        return {};
    }

    DeviceStatus Pause(bool notify) override {
        if (!m_open)
            return Refuse(Command::Pause, notify, kNotOpen);
        Halt(DeviceMode::Paused);
        m_notices.OnCommand(Command::Pause, notify, true);
        return {};
    }

    DeviceStatus Resume(bool notify) override {
        if (!m_open)
            return Refuse(Command::Resume, notify, kNotOpen);
        if (m_mode != DeviceMode::Paused && m_mode != DeviceMode::Playing) {
            return Refuse(Command::Resume, notify, kNotPaused);
        }
        StartPlaying();
        m_notices.OnCommand(Command::Resume, notify, true);
        return {};
    }

    DeviceStatus Stop(bool notify) override {
        if (!m_open)
            return Refuse(Command::Stop, notify, kNotOpen);
        Halt(DeviceMode::Stopped);
        m_notices.OnCommand(Command::Stop, notify, true);
        return {};
    }

    DeviceStatus Seek(std::int64_t ms, bool notify) override {
        if (!m_open)
            return Refuse(Command::Seek, notify, kNotOpen);
        if (ms < 0 || ms > LengthMs())
            return Refuse(Command::Seek, notify, kOutsideTrack);
        ParkDecoder();
        StopOutput();
        m_mode = DeviceMode::Stopped;
        const std::string error = ResetStream(ms);
        ReleaseDecoder();
        if (!error.empty())
            return Refuse(Command::Seek, notify, error);
        m_notices.OnCommand(Command::Seek, notify, true);
        return {};
    }

    // The header's length, until decoding ends before it: a cut file is as
    // long as what it holds, so the position at its end equals its length.
    std::int64_t LengthMs() const override {
        return std::min(m_lengthMs, m_decodedEndMs.load(std::memory_order_acquire));
    }

    std::int64_t PositionMs() const override {
        if (!m_open)
            return 0;
        if (!m_running.load(std::memory_order_acquire))
            return m_positionMs;
        return std::clamp<std::int64_t>(FramesToMs(PlayedFrames(NowNs())), 0, LengthMs());
    }

    DeviceMode Mode() const override { return m_mode; }

    void SetVolume(std::uint32_t packed) override {
        m_volume.store(packed, std::memory_order_relaxed);
    }
    std::uint32_t Volume() const override { return m_volume.load(std::memory_order_relaxed); }

    void SetNotifyHandler(NotifyHandler handler) override {
        m_notices.SetHandler(std::move(handler));
    }

    std::string LastError() const override { return m_lastError; }

    bool HasSoundOutput() const override { return m_output.HasSound(); }

    OutputTap& Tap() { return m_tap; }

  private:
    enum class Step { Progress, PollFill, PollEnd, Idle };

    DeviceStatus Refuse(Command command, bool notify, std::string error) {
        m_lastError = error;
        m_notices.OnCommand(command, notify, false);
        return {std::move(error)};
    }

    void StartPlaying() {
        if (m_mode == DeviceMode::Playing)
            return;
        ParkDecoder();
        // The output is stopped: nothing reads the clock but us.
        m_baseFrames = MsToFrames(m_positionMs);
        m_handed.store(0, std::memory_order_relaxed);
        m_lastHanded.store(0, std::memory_order_relaxed);
        m_endPosted = false;
        m_mode = DeviceMode::Playing;
        m_running.store(true, std::memory_order_release);
        m_output.Start();
        ReleaseDecoder();
    }

    // Pause and stop: the position stays where the listener is.
    void Halt(DeviceMode mode) {
        ParkDecoder();
        if (m_mode == DeviceMode::Playing) {
            StopOutput();
            // Continue later exactly from here, not from what was queued.
            ResetStream(m_positionMs);
        }
        m_mode = mode;
        ReleaseDecoder();
    }

    // Stops the output and freezes the position. Decoder parked.
    void StopOutput() {
        if (!m_running.load(std::memory_order_relaxed))
            return;
        m_output.Stop();
        m_positionMs = std::clamp<std::int64_t>(FramesToMs(PlayedFrames(NowNs())), 0, LengthMs());
        m_running.store(false, std::memory_order_release);
    }

    // Positions the source at `ms` and empties the pipeline. Decoder parked,
    // output stopped.
    std::string ResetStream(std::int64_t ms, bool seekSource = true) {
        std::string error = seekSource ? m_source.SeekToFrame(MsToFrames(ms)) : std::string();
        m_ring.Reset();
        m_chunk.clear();
        m_chunkDone = 0;
        m_sourceEnded = false;
        m_endPosted = false;
        m_positionMs = ms;
        m_decodedFrames = MsToFrames(ms);
        return error;
    }

    // --- the output thread -------------------------------------------------

    static void Fill(void* self, std::int16_t* out, int frames) {
        static_cast<FfmpegMediaDevice*>(self)->FillOutput(out, frames);
    }

    void FillOutput(std::int16_t* out, int frames) {
        const auto count = static_cast<std::size_t>(frames);
        std::size_t got = 0;
        if (m_running.load(std::memory_order_acquire))
            got = m_ring.Pop(out, count);
        ApplyGain(out, got);
        // Underrun or not playing: silence.
        std::memset(out + got * SampleRing::kChannels, 0,
                    (count - got) * SampleRing::kChannels * sizeof(std::int16_t));

        // `out` now holds exactly what is heard, after the gain.
        const std::int64_t now = NowNs();
        m_tap.Write(out, count, now);
        PublishClock(got, now);
    }

    void ApplyGain(std::int16_t* out, std::size_t frames) const {
        const std::uint32_t volume = m_volume.load(std::memory_order_relaxed);
        if (volume == kFullVolume)
            return;
        // 0xFFFF is unity; division truncates toward zero, so 0 is silence.
        const std::int32_t left = static_cast<std::int32_t>(volume & 0xFFFF) + 1;
        const std::int32_t right = static_cast<std::int32_t>(volume >> 16) + 1;
        for (std::size_t i = 0; i < frames; ++i) {
            out[2 * i] = static_cast<std::int16_t>(out[2 * i] * left / 65536);
            out[2 * i + 1] = static_cast<std::int16_t>(out[2 * i + 1] * right / 65536);
        }
    }

    // Sequence lock, written only here: readers retry while it is odd or
    // has moved. The fields are stored with release and loaded with acquire
    // (no fences), so a reader that sees a new field also sees the odd
    // sequence before it; the same code on x86, and ThreadSanitizer can
    // follow it.
    void PublishClock(std::size_t handed, std::int64_t nowNs) {
        const std::uint32_t seq = m_clockSeq.load(std::memory_order_relaxed);
        m_clockSeq.store(seq + 1, std::memory_order_relaxed);
        m_handed.store(m_handed.load(std::memory_order_relaxed) + handed,
                       std::memory_order_release);
        m_lastHanded.store(static_cast<std::uint32_t>(handed), std::memory_order_release);
        m_lastHandedNs.store(nowNs, std::memory_order_release);
        m_clockSeq.store(seq + 2, std::memory_order_release);
    }

    // Frames still to be heard of the last buffer, and the played position.
    std::int64_t QueuedFrames(std::int64_t nowNs, std::int64_t* handedOut) const {
        std::uint64_t handed = 0;
        std::uint32_t last = 0;
        std::int64_t lastNs = 0;
        for (;;) {
            const std::uint32_t seq = m_clockSeq.load(std::memory_order_acquire);
            if (seq & 1u)
                continue;
            handed = m_handed.load(std::memory_order_acquire);
            last = m_lastHanded.load(std::memory_order_acquire);
            lastNs = m_lastHandedNs.load(std::memory_order_acquire);
            if (m_clockSeq.load(std::memory_order_relaxed) == seq)
                break;
        }
        if (handedOut)
            *handedOut = static_cast<std::int64_t>(handed);
        const std::int64_t heard = std::max<std::int64_t>(nowNs - lastNs, 0) * kRate / 1000000000;
        return std::max<std::int64_t>(static_cast<std::int64_t>(last) - heard, 0);
    }

    std::int64_t PlayedFrames(std::int64_t nowNs) const {
        std::int64_t handed = 0;
        const std::int64_t queued = QueuedFrames(nowNs, &handed);
        return m_baseFrames + handed - queued;
    }

    // --- the decode thread -------------------------------------------------

    // Every command that changes playback parks the decoder, and so starts
    // a new generation: an end of track posted before it is stale.
    void ParkDecoder() {
        std::unique_lock lock(m_mutex);
        m_parkRequested = true;
        m_cv.wait(lock, [this] { return !m_busy; });
        ++m_generation;
    }

    void ReleaseDecoder() {
        {
            std::lock_guard lock(m_mutex);
            m_parkRequested = false;
        }
        m_cv.notify_all();
    }

    void DecodeLoop() {
        std::unique_lock lock(m_mutex);
        while (!m_quit) {
            if (m_parkRequested) {
                m_cv.wait(lock, [this] { return m_quit || !m_parkRequested; });
                continue;
            }
            m_busy = true;
            lock.unlock();
            const Step step = DecodeStep();
            lock.lock();
            m_busy = false;
            m_cv.notify_all();
            if (m_quit || m_parkRequested)
                continue;
            if (step == Step::PollFill || step == Step::PollEnd) {
                m_cv.wait_for(lock, step == Step::PollFill ? kFillPoll : kEndPoll);
            } else if (step == Step::Idle) {
                m_cv.wait(lock);  // until the next command
            }
        }
    }

    // One piece of work. The fields it touches change only while parked.
    Step DecodeStep() {
        if (!m_open)
            return Step::Idle;
        const bool running = m_running.load(std::memory_order_acquire);
        const Step wait = running ? Step::PollFill : Step::Idle;
        const std::size_t chunkFrames = m_chunk.size() / SampleRing::kChannels;
        if (m_chunkDone < chunkFrames) {
            m_chunkDone += m_ring.Push(m_chunk.data() + m_chunkDone * SampleRing::kChannels,
                                       chunkFrames - m_chunkDone);
            return m_chunkDone < chunkFrames ? wait : Step::Progress;
        }
        if (!m_sourceEnded) {
            if (m_ring.Free() < kDecodeRoom)
                return wait;
            m_chunkDone = 0;
            if (m_source.Decode(m_chunk)) {
                m_decodedFrames +=
                    static_cast<std::int64_t>(m_chunk.size() / SampleRing::kChannels);
            } else {
                m_sourceEnded = true;
                ShortenTo(FramesToMs(m_decodedFrames));
            }
            return Step::Progress;
        }
        if (!running || m_endPosted)
            return Step::Idle;
        if (m_ring.Size() > 0 || QueuedFrames(NowNs(), nullptr) > 0)
            return Step::PollEnd;
        m_endPosted = true;
        const std::uint64_t generation = m_generation;
        m_notices.Post([this, generation] { OnTrackEnded(generation); });
        return Step::Idle;
    }

    // The decoded end only ever moves the length down (a seek past the real
    // end of a cut file ends at the seek target).
    void ShortenTo(std::int64_t endMs) {
        std::int64_t known = m_decodedEndMs.load(std::memory_order_relaxed);
        while (endMs < known &&
               !m_decodedEndMs.compare_exchange_weak(known, endMs, std::memory_order_release)) {
        }
    }

    // UI thread: the end of the track, unless a command came since.
    void OnTrackEnded(std::uint64_t generation) {
        if (generation != m_generation || m_mode != DeviceMode::Playing)
            return;
        ParkDecoder();
        StopOutput();
        m_positionMs = LengthMs();
        m_mode = DeviceMode::Stopped;
        ReleaseDecoder();
        m_notices.OnTrackEnded();
    }

    // UI thread state.
    NotifyTracker m_notices;
    bool m_open = false;
    DeviceMode m_mode = DeviceMode::NotReady;
    std::int64_t m_lengthMs = 0;
    std::int64_t m_positionMs = 0;  // while not running
    std::string m_lastError;
    // Changed by commands, only while the decoder is parked.
    std::uint64_t m_generation = 0;  // read by the decode thread
    std::int64_t m_baseFrames = 0;

    // The decode thread's work; UI thread only while parked.
    AudioSource m_source;
    std::vector<std::int16_t> m_chunk;  // decoded, not all in the ring yet
    std::size_t m_chunkDone = 0;        // frames of m_chunk in the ring
    bool m_sourceEnded = false;
    bool m_endPosted = false;
    // Output frames from the start of the track to the end of what was
    // decoded since the last reset.
    std::int64_t m_decodedFrames = 0;

    // Shared with the output thread, lock-free.
    SampleRing m_ring{kRingFrames};
    std::atomic<bool> m_running{false};
    std::atomic<std::uint32_t> m_volume{kFullVolume};
    std::atomic<std::uint32_t> m_clockSeq{0};
    std::atomic<std::uint64_t> m_handed{0};
    std::atomic<std::uint32_t> m_lastHanded{0};
    std::atomic<std::int64_t> m_lastHandedNs{0};
    // Where decoding ended, once it has; written by the decode thread, reset
    // by Open while it is parked.
    static constexpr std::int64_t kUnknownEnd = std::numeric_limits<std::int64_t>::max();
    std::atomic<std::int64_t> m_decodedEndMs{kUnknownEnd};
    // What the output hands to the sound system, for the meter.
    OutputTap m_tap;

    // Parking handshake with the decode thread.
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_parkRequested = false;  // guarded by m_mutex
    bool m_busy = false;           // guarded by m_mutex
    bool m_quit = false;           // guarded by m_mutex

    // Last member: closed first, so the callback never outlives the ring.
    AudioOutput m_output{&FfmpegMediaDevice::Fill, this};
};

}  // namespace

std::unique_ptr<MediaDevice> CreateMediaDevice() {
    return std::make_unique<FfmpegMediaDevice>();
}

OutputTap* OutputTapOf(MediaDevice& device) {
    auto* real = dynamic_cast<FfmpegMediaDevice*>(&device);
    return real ? &real->Tap() : nullptr;
}

}  // namespace sonari
