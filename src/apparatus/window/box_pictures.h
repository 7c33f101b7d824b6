// The small pictures on the buttons of the component box: each kind shows a
// reduced copy of its own apparatus picture, the three drawing tools a sign of
// their own (abc, an arrow, a pen).
#pragma once

#include <QImage>
#include <vector>

#include "apparatus/art/pictures.h"

namespace vt {

inline constexpr int BOX_PICTURE_WIDTH = 22;
inline constexpr int BOX_PICTURE_HEIGHT = 18;

// One picture per entry of the apparatus component box, in box order (null
// where a kind has no picture).
std::vector<QImage> component_box_pictures(const PictureSet& pictures);

}  // namespace vt
