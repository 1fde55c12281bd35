#include "game/sound/BandMix.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace game::sound {
namespace {

namespace synth = engine::synth;

constexpr int kLargestDivisor = 4;

/// Times in thousandths of a sixteenth: notes fall on steps, or swung off them by a part
/// of one, so these are whole numbers whatever the tempo.
constexpr double kTicksPerBar = 16000.0;

/// A note as a comparable key, its start taken within a span of the loop.
using NoteKey = std::tuple<long long, long long, unsigned, float>;

NoteKey KeyOf(const synth::Note& note, double barSeconds, long long spanTicks) {
    const auto start = std::llround(note.start / barSeconds * kTicksPerBar);
    return {start % spanTicks, std::llround(note.duration / barSeconds * kTicksPerBar),
            std::bit_cast<unsigned>(note.frequency), note.velocity};
}

/// Whether note sounds first within the first repeat bars of the loop.
bool InFirst(const synth::Note& note, int repeat, double barSeconds) {
    return std::llround(note.start / barSeconds * kTicksPerBar) <
           static_cast<long long>(repeat * kTicksPerBar);
}

/// The fewest bars after which the part plays the same notes again; bars when none.
int RepeatBars(const synth::Track& part, int bars, double barSeconds) {
    for (int period = 1; period < bars; period *= 2) {
        if (bars % period != 0) break;
        const auto span = static_cast<long long>(period * kTicksPerBar);
        std::vector<NoteKey> all, repeated;
        for (const synth::Note& note : part.notes) {
            all.push_back(KeyOf(note, barSeconds, span));
            if (InFirst(note, period, barSeconds))
                repeated.insert(repeated.end(), bars / period, all.back());
        }
        std::sort(all.begin(), all.end());
        std::sort(repeated.begin(), repeated.end());
        if (all == repeated) return period;
    }
    return bars;
}

/// Adds copies of piece, made at 1/Divisor of the rate, end to end over loop, with
/// straight lines between its samples (clean for sounds with nothing high in them);
/// each copy's end runs on into the next one's start.
template <int Divisor>
void AddRepeats(synth::Samples& loop, const synth::Samples& piece) {
    const size_t count = piece.size();
    for (size_t at = 0; at < loop.size(); at += count * Divisor) {
        float* out = &loop[at];
        if constexpr (Divisor == 1) {
            for (size_t j = 0; j < count; ++j) out[j] += piece[j];
        } else {
            for (size_t j = 0; j < count; ++j, out += Divisor) {
                const float a = piece[j];
                const float b = j + 1 < count ? piece[j + 1] : piece[0];
                for (int k = 0; k < Divisor; ++k)
                    out[k] += a + (b - a) * (static_cast<float>(k) / Divisor);
            }
        }
    }
}

void AddRepeats(synth::Samples& loop, const synth::Samples& piece, int divisor) {
    switch (divisor) {
        case 1:
            AddRepeats<1>(loop, piece);
            break;
        case 2:
            AddRepeats<2>(loop, piece);
            break;
        default:
            AddRepeats<kLargestDivisor>(loop, piece);
            break;
    }
}

/// Takes out a standing offset: kicks and plucks leave a little behind them.
void RemoveOffset(synth::Samples& samples) {
    double sum = 0.0;
    for (float sample : samples) sum += sample;
    const auto offset = static_cast<float>(sum / static_cast<double>(samples.size()));
    for (float& sample : samples) sample -= offset;
}

}  // namespace

synth::Samples MixBand(const std::deque<BandPart>& parts, int bars, double barSeconds) {
    const int rate = kMusicSampleRate;
    // Whole samples a bar at every rate in use.
    const auto barSamples =
        kLargestDivisor * static_cast<size_t>(std::lround(barSeconds * rate / kLargestDivisor));
    synth::Samples loop(barSamples * static_cast<size_t>(bars), 0.0f);

    // At each rate, one band for each length of repeat, holding the notes of its first one.
    std::map<int, std::map<int, synth::Sequencer>> bands;
    for (const BandPart& part : parts) {
        const int repeat = RepeatBars(part.track, bars, barSeconds);
        synth::Track& track =
            bands[part.rateDivisor][repeat].AddTrack(part.track.instrument, part.track.gain);
        for (const synth::Note& note : part.track.notes) {
            if (InFirst(note, repeat, barSeconds)) track.notes.push_back(note);
        }
    }
    for (const auto& [divisor, repeats] : bands) {
        const int bandRate = rate / divisor;
        const auto longest = static_cast<size_t>(repeats.rbegin()->first);
        // The shorter repeats laid over the longest at their own rate, then all of them
        // stretched to the full rate at once.
        synth::Samples piece(barSamples * longest / static_cast<size_t>(divisor), 0.0f);
        for (const auto& [repeat, sequencer] : repeats) {
            const size_t samples = piece.size() * static_cast<size_t>(repeat) / longest;
            AddRepeats<1>(
                piece, sequencer.Render(static_cast<double>(samples) / bandRate, true, bandRate));
        }
        RemoveOffset(piece);
        AddRepeats(loop, piece, divisor);
    }
    return loop;
}

}  // namespace game::sound
