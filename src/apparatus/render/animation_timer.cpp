#include "apparatus/render/animation_timer.h"

#include <cmath>

#include "catalogue/kind_fields.h"

namespace vt {

namespace {

// Advances the flask clock by a tenth of a second; true when it counted.
bool count_flask_clock(FlaskClock& clock) {
    if (clock.frozen) return false;
    if (++clock.ticks >= 10) {
        clock.ticks = 0;
        if (++clock.seconds >= 60) {
            clock.seconds = 0;
            // It stops by itself only on the tick the minutes reach the
            // limit; unfrozen there, it counts on.
            if (++clock.minutes == FLASK_CLOCK_LIMIT_MINUTES) clock.frozen = true;
        }
    }
    return true;
}

// The next frame of a turning motor in direction 1 or 2; other directions stand.
int next_motor_frame(int frame, int direction) {
    if (direction == 1) {
        ++frame;
        if (frame > MOTOR_LAST_FRAME || frame < MOTOR_FIRST_FRAME) frame = MOTOR_FIRST_FRAME;
    } else if (direction == 2) {
        --frame;
        if (frame < MOTOR_FIRST_FRAME || frame > MOTOR_LAST_FRAME) frame = MOTOR_LAST_FRAME;
    }
    return frame;
}

}  // namespace

double flask_temperature_after_tick(double temperature, double resistance, double current) {
    const double t = resistance * current * current * 0.1 / 105.0 + temperature;
    if (std::isnan(t)) return std::isnan(temperature) ? FLASK_TOP_TEMPERATURE : temperature;
    return t < FLASK_TOP_TEMPERATURE ? t : FLASK_TOP_TEMPERATURE;
}

void on_motor_timer_periodic_event(AppState& s, AnimationView& view) {
    // The ticks that hand the focus to a board window opened from the command
    // line do nothing else.
    if (s.schematic_front_pending || s.household_front_pending) return;
    ApparatusLab& lab = s.apparatus;
    // The components are being solved: nothing may read them half done.
    if (lab.solve_busy) return;

    bool redraw = false;
    FlaskClock& clock = lab.flask_clock;
    if (s.display.flask_clock_shown && clock.active) {
        redraw = count_flask_clock(clock) || redraw;
    } else {
        clock.frozen = false;
        clock.ticks = 0;
        clock.seconds = 0;
        clock.minutes = 0;
    }

    bool bell_rings = false;
    for (Component& c : lab.components) {
        if (c.kind == KindId::Flask) {
            if (!clock.frozen && flask_heating(c)) {
                set_flask_temperature(c, flask_temperature_after_tick(flask_temperature(c), c.resistance, c.current));
                redraw = true;
            }
        } else if (c.kind == KindId::Bell) {
            if (bell_ringing(c)) bell_rings = true;
        } else if (c.kind == KindId::Motor && motor_turning(c)) {
            set_motor_frame_ticks(c, motor_frame_ticks(c) + 1);
            if (motor_frame_ticks(c) - motor_ticks_per_frame(c) >= -1e-7) {
                set_motor_frame_ticks(c, 0);
                c.orientation = next_motor_frame(c.orientation, motor_direction_code(motor_direction(c)));
                redraw = true;
            }
        }
    }

    // One sound for all bells, started and stopped once.
    if (!bell_rings && lab.bell_sound_playing) {
        lab.bell_sound_playing = false;
        view.stop_bell_sound();
    } else if (bell_rings && !lab.bell_sound_playing) {
        lab.bell_sound_playing = true;
        view.start_bell_sound();
    }

    if (redraw) view.redraw_lab();
}

}  // namespace vt
