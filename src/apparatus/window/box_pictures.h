// The small pictures on the buttons of the component box, drawn for the
// button's own size: each kind a simplified picture of its apparatus, the
// three drawing tools a sign of their own (abc, an arrow, a pen).
#pragma once

#include <QImage>
#include <vector>

namespace vt {

// The picture size of a component-box button.
inline constexpr int BOX_PICTURE_WIDTH = 20;
inline constexpr int BOX_PICTURE_HEIGHT = 16;

// One picture per entry of the apparatus component box, in box order, each
// BOX_PICTURE_WIDTH × BOX_PICTURE_HEIGHT with a transparent background.
std::vector<QImage> component_box_pictures();

}  // namespace vt
