#include "apparatus/art/bell_sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vt {

namespace {

constexpr int RATE = 44100;
constexpr int CHANNELS = 2;
constexpr int STRIKES_PER_SECOND = 20;  // the clapper's beat
constexpr double PI = 3.14159265358979323846;

// The gong's partials: frequencies in whole hertz (so each runs a whole
// number of periods in the one-second loop), their loudness and how fast
// they die away. A struck steel dome has inharmonic partials; the high ones
// fade first.
struct Partial {
    double hz, level, decay;  // decay: 1/s
};
constexpr std::array<Partial, 5> PARTIALS{{
    {1180, 1.00, 9.0},
    {2640, 0.55, 14.0},
    {3960, 0.30, 20.0},
    {5420, 0.16, 28.0},
    {7020, 0.08, 36.0},
}};

void put_u32(QByteArray& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put_u16(QByteArray& b, std::uint16_t v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

QByteArray make_bell_loop() {
    const int frames = RATE;  // one second
    const int period = RATE / STRIKES_PER_SECOND;
    std::vector<double> mono(static_cast<std::size_t>(frames), 0.0);
    // Every strike rings on into the strikes after it; strikes are summed
    // around the loop, so the tail of the last one flows into the first.
    std::uint32_t seed = 0x2545F491u;
    auto noise = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return static_cast<double>(seed) / 4294967295.0 * 2.0 - 1.0;
    };
    const int ring = RATE / 2;  // how long a strike is summed (its partials are nearly silent by then)
    for (int s = 0; s < STRIKES_PER_SECOND; ++s) {
        // The clapper never hits quite the same: a little louder or softer.
        const double force = 0.85 + 0.15 * std::sin(s * 2.1);
        const int start = s * period;
        for (int i = 0; i < ring; ++i) {
            const double t = static_cast<double>(i) / RATE;
            double v = 0;
            for (const Partial& p : PARTIALS) v += p.level * std::exp(-p.decay * t) * std::sin(2 * PI * p.hz * t);
            // The knock of the clapper on the steel, a few milliseconds long.
            if (i < 120) v += 0.35 * noise() * (1.0 - i / 120.0);
            mono[static_cast<std::size_t>((start + i) % frames)] += force * v;
        }
    }
    double peak = 1e-9;
    for (double v : mono) peak = std::max(peak, std::fabs(v));
    // Well below full scale: a bell in a classroom is loud enough.
    const double gain = 0.35 * 32767.0 / peak;

    const std::uint32_t data_bytes = static_cast<std::uint32_t>(frames * CHANNELS * 2);
    QByteArray wav;
    wav.reserve(static_cast<int>(44 + data_bytes));
    wav.append("RIFF", 4);
    put_u32(wav, 36 + data_bytes);
    wav.append("WAVE", 4);
    wav.append("fmt ", 4);
    put_u32(wav, 16);
    put_u16(wav, 1);  // PCM
    put_u16(wav, CHANNELS);
    put_u32(wav, RATE);
    put_u32(wav, RATE * CHANNELS * 2);
    put_u16(wav, CHANNELS * 2);
    put_u16(wav, 16);
    wav.append("data", 4);
    put_u32(wav, data_bytes);
    for (double v : mono) {
        const auto sample = static_cast<std::int16_t>(std::clamp(std::lround(v * gain), -32767L, 32767L));
        for (int ch = 0; ch < CHANNELS; ++ch) put_u16(wav, static_cast<std::uint16_t>(sample));
    }
    return wav;
}

}  // namespace

const QByteArray& bell_sound_wav() {
    static const QByteArray bytes = make_bell_loop();
    return bytes;
}

}  // namespace vt
