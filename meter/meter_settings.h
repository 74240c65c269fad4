#pragma once
// The meter's drawing properties with their defaults and accepted ranges.
// A setter given a value outside its range leaves the property as it was
// and answers false; callers never see an error for it.

#include <QRgb>
#include <cstdint>

namespace sonari {

enum class TSkyWaveMode { svmLine, svmDot, svmNubby };
enum class TSkyAMStyle { smsSpectrum, smsOscillograph };

struct MeterSettings {
    QRgb Color = qRgb(0, 0, 0);
    QRgb BorderColor = qRgb(0, 128, 0);
    QRgb ForeColor = qRgb(0, 255, 255);
    std::uint32_t WaitTick = 40;  // ms between two drawings unless RealTime
    int DataStep = 2;
    int DataScale = 16384;
    int MixTime = 0;
    TSkyWaveMode WaveMode = TSkyWaveMode::svmLine;
    bool Redial = false;
    bool AutoFit = false;
    TSkyAMStyle AMStyle = TSkyAMStyle::smsOscillograph;
    int FreqWidth = 1;
    int FreqSpace = 1;

    bool SetDataStep(int value) { return SetIn(DataStep, value, 1, 64); }
    bool SetDataScale(int value) { return SetIn(DataScale, value, 1, 65536); }
    bool SetMixTime(int value) { return SetIn(MixTime, value, 0, 64); }
    bool SetFreqWidth(int value) { return SetIn(FreqWidth, value, 1, 64); }
    bool SetFreqSpace(int value) { return SetIn(FreqSpace, value, 0, 64); }

  private:
    static bool SetIn(int& field, int value, int low, int high) {
        if (value < low || value > high)
            return false;
        field = value;
        return true;
    }
};

// Ring size of the capture; a value outside this range is ignored.
inline constexpr int kMinBuffers = 1;
inline constexpr int kMaxBuffers = 64;

}  // namespace sonari
