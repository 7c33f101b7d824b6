// The 100 ms timer 电机时钟: motor frames by speed class and direction, the
// bell sound started and stopped once, flask heating and the flask clock, at
// most one redraw per tick, and nothing while a solve runs or a board window
// opened from the command line waits to come to the front.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "analysis/analysis_params.h"
#include "apparatus/art/bell_sound.h"
#include "apparatus/render/animation_timer.h"
#include "apparatus/render/render_geometry.h"
#include "catalogue/kind_fields.h"

namespace vt {
namespace {

class AnimationTimer : public ::testing::Test {
protected:
    // Counts what the ticks ask of the controller.
    struct CountingView : AnimationView {
        explicit CountingView(AnimationTimer& t) : test(t) {}
        void start_bell_sound() override { ++test.bell_starts; }
        void stop_bell_sound() override { ++test.bell_stops; }
        void redraw_lab() override { ++test.redraws; }
        AnimationTimer& test;
    };
    int add(KindId kind) {
        Component c;
        c.kind = kind;
        state.apparatus.components.push_back(c);
        return static_cast<int>(state.apparatus.components.size());
    }
    Component& comp(int i) { return state.apparatus.components.at(static_cast<std::size_t>(i - 1)); }
    void tick(int n = 1) {
        for (int k = 0; k < n; ++k) on_motor_timer_periodic_event(state, view);
    }

    AppState state;
    CountingView view{*this};
    int bell_starts = 0, bell_stops = 0, redraws = 0;
};

TEST_F(AnimationTimer, MotorFramesBySpeedClassAndDirection) {
    struct Row {
        int speed, direction;
        std::vector<int> frames;  // after each of 12 ticks
    };
    const std::vector<Row> rows = {
        {1, 1, {17, 18, 19, 16, 17, 18, 19, 16, 17, 18, 19, 16}},
        {1, 2, {19, 18, 17, 16, 19, 18, 17, 16, 19, 18, 17, 16}},
        {3, 1, {16, 16, 17, 17, 17, 18, 18, 18, 19, 19, 19, 16}},
        {3, 2, {16, 16, 19, 19, 19, 18, 18, 18, 17, 17, 17, 16}},
        {6, 1, {16, 16, 16, 16, 16, 17, 17, 17, 17, 17, 17, 18}},
        {6, 2, {16, 16, 16, 16, 16, 19, 19, 19, 19, 19, 19, 18}},
        {0, 1, {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}},  // stopped
        {1, 0, {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}},  // no direction: the rotor stands
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "speed " << r.speed << " direction " << r.direction);
        state = {};
        const int m = add(KindId::Motor);
        comp(m).state_a = r.speed;
        comp(m).state_b = r.direction;
        comp(m).orientation = 16;
        std::vector<int> frames;
        redraws = 0;
        for (int k = 0; k < 12; ++k) {
            tick();
            frames.push_back(comp(m).orientation);
        }
        EXPECT_EQ(frames, r.frames);
        // A redraw on exactly the ticks on which the frame changed (or the
        // counter came round with a frame that does not move).
        if (r.speed == 0) {
            EXPECT_EQ(redraws, 0);
        } else {
            EXPECT_EQ(redraws, 12 / r.speed);
        }
    }
}

TEST_F(AnimationTimer, TheBellSoundStartsAndStopsOnceForAnyNumberOfBells) {
    const int a = add(KindId::Bell), b = add(KindId::Bell);
    tick(3);
    EXPECT_EQ(bell_starts, 0);
    comp(a).state_a = 1;
    tick();
    comp(b).state_a = 1;
    tick(5);
    EXPECT_EQ(bell_starts, 1);
    EXPECT_TRUE(state.apparatus.bell_sound_playing);
    comp(a).state_a = 0;
    tick(2);
    EXPECT_EQ(bell_stops, 0);  // the other one still rings
    comp(b).state_a = 0;
    tick();
    EXPECT_EQ(bell_stops, 1);
    tick(5);
    EXPECT_EQ(bell_starts, 1);
    EXPECT_EQ(bell_stops, 1);
    EXPECT_EQ(redraws, 0);  // a bell changes nothing on the picture
}

TEST_F(AnimationTimer, TheFlaskClockFreezesAtExactly60MinutesAndCountsOnWhenFreed) {
    const int f = add(KindId::Flask);
    comp(f).state_a = 1;
    comp(f).resistance = 5;
    comp(f).current = 1;
    set_flask_temperature(comp(f), 20);
    state.display.flask_clock_shown = 1;
    FlaskClock& clock = state.apparatus.flask_clock;
    clock.active = true;
    tick(10);
    EXPECT_EQ((std::array<int, 3>{clock.minutes, clock.seconds, clock.ticks}), (std::array<int, 3>{0, 1, 0}));
    // 5 Ω carrying 1 A warm by 5 × 1 × 0.1 / 105 degrees a tick.
    EXPECT_NEAR(comp(f).rated_power, 20 + 10 * 5 * 0.1 / 105, 1e-12);

    clock.minutes = 59;
    clock.seconds = 59;
    clock.ticks = 8;
    tick();
    EXPECT_FALSE(clock.frozen);
    tick();
    EXPECT_EQ((std::array<int, 4>{clock.minutes, clock.seconds, clock.ticks, clock.frozen}),
              (std::array<int, 4>{60, 0, 0, 1}));
    // Frozen: neither the clock nor the flask moves, and nothing is drawn.
    const double t = comp(f).rated_power;
    redraws = 0;
    tick(30);
    EXPECT_EQ(clock.minutes, 60);
    EXPECT_EQ(clock.seconds, 0);
    EXPECT_EQ(comp(f).rated_power, t);
    EXPECT_EQ(redraws, 0);
    // Freed by its button, it counts on past the hour and stops no more.
    clock.frozen = false;
    tick(600);
    EXPECT_EQ(clock.minutes, 61);
    EXPECT_FALSE(clock.frozen);
    EXPECT_GT(comp(f).rated_power, t);

    // Hidden, or with no flask heating, it stands at 00:00 and unfrozen.
    clock.frozen = true;
    state.display.flask_clock_shown = 0;
    tick();
    EXPECT_EQ((std::array<int, 4>{clock.minutes, clock.seconds, clock.ticks, clock.frozen}),
              (std::array<int, 4>{0, 0, 0, 0}));
    // A hidden clock never stops the heating.
    const double before = comp(f).rated_power;
    tick(5);
    EXPECT_GT(comp(f).rated_power, before);
}

TEST_F(AnimationTimer, AFlaskUnderAnUnboundedCurrentStaysFiniteAndOnItsThermometer) {
    for (double current : {-INFINITE_READING, INFINITE_READING, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        SCOPED_TRACE(current);
        state = {};
        const int f = add(KindId::Flask);
        comp(f).state_a = 1;
        comp(f).resistance = 5;
        comp(f).current = current;
        comp(f).rated_power = 20;
        tick(1000);
        const double t = comp(f).rated_power;
        EXPECT_TRUE(std::isfinite(t));
        EXPECT_GE(t, 20.0);
        EXPECT_LE(t, FLASK_TOP_TEMPERATURE);
        const ThermometerBand band = thermometer_band(t);
        EXPECT_GE(band.column, 0);
        EXPECT_LE(band.column, 150);
        const FlaskColumn column = flask_column(0, t);
        EXPECT_LE(column.height, 2 * 86 + 2);
    }
    EXPECT_DOUBLE_EQ(flask_temperature_after_tick(30, 5, 1), 30 + 0.5 / 105);
}

TEST_F(AnimationTimer, AtMostOneRedrawPerTickAndNoneForAStillLab) {
    add(KindId::Lamp);
    add(KindId::Resistor);
    tick(20);
    EXPECT_EQ(redraws, 0);
    for (int k = 0; k < 3; ++k) {
        const int m = add(KindId::Motor);
        comp(m).state_a = 1;
        comp(m).state_b = 1;
        comp(m).orientation = 16;
    }
    const int f = add(KindId::Flask);
    comp(f).state_a = 1;
    comp(f).resistance = 5;
    comp(f).current = 1;
    state.display.flask_clock_shown = 1;
    state.apparatus.flask_clock.active = true;
    tick(7);
    EXPECT_EQ(redraws, 7);
}

TEST_F(AnimationTimer, NothingMovesWhileASolveIsBusy) {
    const int m = add(KindId::Motor);
    comp(m).state_a = 1;
    comp(m).state_b = 1;
    comp(m).orientation = 16;
    const int b = add(KindId::Bell);
    comp(b).state_a = 1;
    state.display.flask_clock_shown = 1;
    state.apparatus.flask_clock.active = true;
    state.apparatus.solve_busy = true;
    tick(5);
    EXPECT_EQ(comp(m).orientation, 16);
    EXPECT_EQ(comp(m).value_a, 0);
    EXPECT_EQ(state.apparatus.flask_clock.ticks, 0);
    EXPECT_EQ(bell_starts, 0);
    EXPECT_EQ(redraws, 0);
    state.apparatus.solve_busy = false;
    tick();
    EXPECT_EQ(comp(m).orientation, 17);
    EXPECT_EQ(bell_starts, 1);
}

TEST_F(AnimationTimer, NothingMovesWhileABoardWindowWaitsToComeToTheFront) {
    for (bool AppState::*pending : {&AppState::schematic_front_pending, &AppState::household_front_pending}) {
        state = {};
        redraws = 0;
        state.*pending = 1;
        const int m = add(KindId::Motor);
        comp(m).state_a = 1;
        comp(m).state_b = 1;
        comp(m).orientation = 16;
        tick(2);
        EXPECT_EQ(comp(m).orientation, 16);
        EXPECT_EQ(redraws, 0);
        // Brought forward (the application's part), the lab moves again.
        state.*pending = 0;
        tick();
        EXPECT_EQ(comp(m).orientation, 17);
    }
}

TEST(BellSound, IsAOneSecondStereoLoopOf16BitSamplesAt44100Hz) {
    const QByteArray& wav = bell_sound_wav();
    ASSERT_GE(wav.size(), 44);
    auto u32 = [&](int at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(wav[at + i]);
        return v;
    };
    auto u16 = [&](int at) { return static_cast<unsigned>(static_cast<unsigned char>(wav[at]) | static_cast<unsigned char>(wav[at + 1]) << 8); };
    EXPECT_EQ(std::memcmp(wav.constData(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.constData() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(u16(20), 1u);      // PCM
    EXPECT_EQ(u16(22), 2u);      // stereo
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(u32(40), 44100u * 4u);
    EXPECT_EQ(static_cast<std::uint32_t>(wav.size()), 44u + u32(40));
    EXPECT_EQ(u32(4), static_cast<std::uint32_t>(wav.size()) - 8u);
    // Not silent, and no click where the loop joins: the last sample runs
    // into the first as any two neighbours do.
    auto sample = [&](int frame) { return static_cast<int16_t>(u16(44 + 4 * frame)); };
    int loudest = 0, largest_step = 0;
    for (int i = 1; i < 44100; ++i) {
        loudest = std::max(loudest, std::abs(static_cast<int>(sample(i))));
        largest_step = std::max(largest_step, std::abs(sample(i) - sample(i - 1)));
    }
    EXPECT_GT(loudest, 8000);
    EXPECT_LE(std::abs(sample(0) - sample(44099)), largest_step);
}

}  // namespace
}  // namespace vt
