// Every kind of the apparatus lab in each state its picture can show, drawn
// alone by the lab's own redraw, and its label drawn alone where the redraw
// puts it. The review sheet lays them side by side; the tests check that no
// label lands on its own picture.
#pragma once

#include <string>
#include <vector>

#include "apparatus/art/pictures.h"
#include "core/model.h"
#include "platform/canvas.h"

namespace vt {

struct ComponentSample {
    std::string name;     // kind and state, for messages and the review sheet
    Component component;  // placed at (COMPONENT_SAMPLE_MARGIN, COMPONENT_SAMPLE_MARGIN)
    bool flames = false;  // drawn as a short-circuited supply
};

// Room round a sample for its labels, flames and multimeter probes.
inline constexpr int COMPONENT_SAMPLE_MARGIN = 90;

// The samples: each supply type and polarity with and without flames, each
// switch position, lamp level, motor phase, meter, diode colour, direction and
// light, rheostat slider end and middle, and the single-state kinds. Each
// kind comes with the label it gets first (number 1) and with a two-digit one
// (number 12), which for the high-energy battery also moves the label.
std::vector<ComponentSample> apparatus_component_samples();

// The sample drawn by the lab's redraw without labels or rheostat marks, on
// a white canvas that holds it with its margin.
Canvas draw_component_sample(const ComponentSample& sample, const PictureSet& pictures);

// Only the sample's label (and for the rheostat its letter marks, all five),
// black on white, on a canvas of the same size as the sample's, at the
// positions the redraw gives them for the label size (`large_labels` 0 or 1).
Canvas draw_component_sample_labels(const ComponentSample& sample, const PictureSet& pictures,
                                    int large_labels);

}  // namespace vt
