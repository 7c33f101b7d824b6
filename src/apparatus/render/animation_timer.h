// The 100 ms timer 电机时钟 of the main window: between edits it turns the
// motors that the last solve set turning, rings the bell while a bell is
// energised, heats the flasks that carry current and runs the flask clock.
// While a board window opened from the command line waits to be brought to
// the front (the application counts those ticks and brings it forward), the
// lab stands still.
#pragma once

#include "core/workbench.h"

namespace vt {

// What a tick asks of the windows and the sound around it: the controller
// of the lab implements it.
class AnimationView {
public:
    virtual ~AnimationView() = default;
    // Starts the looping bell sound, and stops it.
    virtual void start_bell_sound() = 0;
    virtual void stop_bell_sound() = 0;
    // Repaints the apparatus lab (no hint lines composed).
    virtual void redraw_lab() = 0;
};

// Ticks between two frames of a turning motor, by its speed class (state A):
// 1 fast, 3 medium, 6 slow; 0 stands still.
// The motor pictures are frames 16 .. 19 of its picture variant.
inline constexpr int MOTOR_FIRST_FRAME = 16;
inline constexpr int MOTOR_LAST_FRAME = 19;

// The flask clock stops by itself when it reaches this many minutes.
inline constexpr int FLASK_CLOCK_LIMIT_MINUTES = 60;

// Above this a flask's liquid would boil away; the heating stops there, and
// so it stays finite however large the current (a supply shorted without
// internal resistance drives an unbounded one).
inline constexpr double FLASK_TOP_TEMPERATURE = 100.0;

// One tick of 电机时钟. Redraws at most once, and only when a motor turned a
// frame, a flask warmed or the clock counted.
void on_motor_timer_periodic_event(AppState& state, AnimationView& view);

// The temperature of a flask of `resistance` ohms carrying `current` amperes
// for one tick, starting from `temperature`.
double flask_temperature_after_tick(double temperature, double resistance, double current);

}  // namespace vt
