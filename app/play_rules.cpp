/*
 * Decides which playlist row previous, next and the end of a track lead to, using a random source
 * for Random mode. The step functions take the current row, the row count, whether the device is
 * active, and the mode. ChooseAfterEnd takes the row that ended. All random picks come from
 * RandomSource. Only ChooseAfterEnd reseeds it from the clock, in Random mode; previous and next
 * keep drawing from its current sequence.
 */
#include "app/play_rules.h"

#include <chrono>

namespace sonari {

namespace {
constexpr std::uint32_t kFixedSeed = 0x5EED;
}

RandomSource::RandomSource() : m_generator(kFixedSeed) {}

int RandomSource::RandomBelow(int n) {
    // Returning early keeps uniform_int_distribution from being built with an upper bound below
    // its lower bound.
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<int> pick(0, n - 1);
    return pick(m_generator);
}

void RandomSource::ReseedFromClock() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    // XORs the tick count's high half onto its low half, so the cast to 32 bits keeps something of
    // every bit.
    Reseed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

void RandomSource::Reseed(std::uint32_t seed) {
    m_generator.seed(seed);
}

// A current row of -1 changes nothing. When inactive, the row above is selected without playing,
// and row 0 changes nothing. When active, row 0 wraps to the last row (current 0, count 5 gives
// {4, play}). Random draws from rows 0 to count-2, and any other mode plays the row above.
std::optional<Step> PreviousStep(int current, int count, bool active, PlayMode mode,
                                 RandomSource& random) {
    if (current == -1)
        return std::nullopt;
    if (!active) {
        if (current < 1)
            return std::nullopt;
        return Step{current - 1, false};
    }
    if (current < 1)
        return Step{count - 1, true};
    if (mode == PlayMode::Random)
        return Step{random.RandomBelow(count - 1), true};
    return Step{current - 1, true};
}

// Mirrors PreviousStep. When inactive, the last row changes nothing. When active, the last row
// wraps to 0 (current 4, count 5 gives {0, play}). Random draws from rows 0 to count-2.
std::optional<Step> NextStep(int current, int count, bool active, PlayMode mode,
                             RandomSource& random) {
    if (current == -1)
        return std::nullopt;
    if (!active) {
        if (current == count - 1)
            return std::nullopt;
        return Step{current + 1, false};
    }
    if (current == count - 1)
        return Step{0, true};
    if (mode == PlayMode::Random)
        return Step{random.RandomBelow(count - 1), true};
    return Step{current + 1, true};
}

EndOfTrack ChooseAfterEnd(PlayMode mode, int found, int count, RandomSource& random) {
    using Action = EndOfTrack::Action;
    switch (mode) {
        case PlayMode::Sequential:
            if (found == count - 1)
                return {Action::StopAtEnd, -1, false};
            return {Action::PlayIndex, found + 1, false};
        case PlayMode::RepeatList:
            // Setting found to -1 makes found + 1 wrap to row 0, e.g. count 3 and found 2 give
            // index 0.
            if (found == count - 1)
                found = -1;
            return {Action::PlayIndex, found + 1, false};
        case PlayMode::RepeatOne:
            return {Action::Replay, -1, true};
        case PlayMode::ReplayOne:
            // Both single-track modes replay the track; only RepeatOne asks for the notice.
            return {Action::Replay, -1, false};
        case PlayMode::Random:
            random.ReseedFromClock();
            return {Action::PlayIndex, random.RandomBelow(count - 1), false};
    }
    // Reached only for a value outside the five modes, which gets StopAtEnd with index -1.
    return {};
}

}  // namespace sonari
