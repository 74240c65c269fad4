#pragma once
// Rules of the transport that need no window: which entry previous, next and
// the end of a track choose, and the player's random source.

#include <cstdint>
#include <optional>
#include <random>

namespace sonari {

// The five play modes; the checked item of the play-mode menu is the state.
enum class PlayMode { Sequential, RepeatOne, ReplayOne, Random, RepeatList };

// Uniform picks for the random play mode. It starts from a fixed seed, so a
// run draws the same sequence until the first end-of-track pick reseeds it
// from the clock.
class RandomSource {
  public:
    RandomSource();
    // 0 <= r < n; 0 when n <= 0.
    int RandomBelow(int n);
    void ReseedFromClock();
    void Reseed(std::uint32_t seed);

  private:
    std::mt19937 m_generator;
};

// A step of previous or next: the entry to select, and whether to play it.
struct Step {
    int index = -1;
    bool play = false;
};

// `active`: the device is playing or open. Nothing when nothing changes.
std::optional<Step> PreviousStep(int current, int count, bool active, PlayMode mode,
                                 RandomSource& random);
std::optional<Step> NextStep(int current, int count, bool active, PlayMode mode,
                             RandomSource& random);

// What the end of a track leads to.
struct EndOfTrack {
    enum class Action { StopAtEnd, PlayIndex, Replay };
    Action action = Action::StopAtEnd;
    int index = -1;             // for PlayIndex
    bool notifyReplay = false;  // for Replay: RepeatOne asks for a notice
};

// `found`: the row of the file that ended (or the selected row when the file
// is no longer listed). Random reseeds `random` from the clock first.
EndOfTrack ChooseAfterEnd(PlayMode mode, int found, int count, RandomSource& random);

}  // namespace sonari
