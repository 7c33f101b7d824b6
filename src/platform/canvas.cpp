#include "platform/canvas.h"
#include "platform/page_advice.h"

#include <unistd.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/qt_text.h"

namespace vt {

namespace {

// A new picture is written whole at once (filled, then drawn): its pages are
// made present in one call rather than one fault each as the fill reaches
// them. Where the system cannot, the fill faults them in as before.
void populate(QImage& image) {
    const auto size = static_cast<std::size_t>(image.sizeInBytes());
    if (size < 64 * 1024) return;
    advise_whole_pages(image.bits(), size, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), MADV_POPULATE_WRITE);
}

constexpr double PI = std::numbers::pi;

quint32 to_qrgb(Colour c) {
    return 0xFF000000u | (static_cast<quint32>(colour_red(c)) << 16) |
           (static_cast<quint32>(colour_green(c)) << 8) | static_cast<quint32>(colour_blue(c));
}

Colour from_qrgb(quint32 p) {
    return rgb(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
               static_cast<int>(p & 0xFF));
}

QColor to_qcolor(Colour c) { return QColor(colour_red(c), colour_green(c), colour_blue(c)); }

// A position worked out in reals, brought back into the range of int. Only
// points far off any canvas are moved, so nothing visible changes.
int to_px(double v) {
    if (!(v > INT_MIN)) return INT_MIN;  // NaN included
    if (v >= INT_MAX) return INT_MAX;
    return static_cast<int>(std::lround(v));
}

// The part of the box [left, left + width) x [top, top + height) inside an
// image of w x h pixels, worked out without overflow whatever the numbers.
QRect visible_box(long long left, long long top, long long width, long long height, int w, int h) {
    const long long l = std::max(left, 0LL), t = std::max(top, 0LL);
    const long long r = std::min(left + width, static_cast<long long>(w));
    const long long b = std::min(top + height, static_cast<long long>(h));
    if (l >= r || t >= b) return QRect();
    return QRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t));
}

// Shapes whose box reaches further from the image than this are cut to the
// image before Qt fills them: its rasterizer works in fixed point.
constexpr double kSafeFillReach = 1 << 20;

// Most positions one ellipse is drawn through: enough for a smooth outline
// of any ellipse that fits on a screen many times over; a larger one (its
// box given by positions far off the canvas) is drawn as a polygon of this
// many corners.
constexpr double kMaxEllipsePoints = 1 << 14;

QImage as_rgb32(const QImage& picture) {
    if (picture.format() == QImage::Format_RGB32) return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

// Dash patterns in pixels, on and off alternating, starting with on.
const std::vector<int>& dash_pattern(PenStyle style) {
    static const std::vector<int> solid;
    static const std::vector<int> dash{18, 6};
    static const std::vector<int> dot{3, 3};
    static const std::vector<int> dash_dot{9, 6, 3, 6};
    static const std::vector<int> dash_dot_dot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case PenStyle::Dash: return dash;
    case PenStyle::Dot: return dot;
    case PenStyle::DashDot: return dash_dot;
    case PenStyle::DashDotDot: return dash_dot_dot;
    case PenStyle::Solid: break;
    }
    return solid;
}

// Walks a dash pattern one step per painted position.
class Dasher {
public:
    Dasher(PenStyle style, int scale) : pattern_(dash_pattern(style)), scale_(std::max(1, scale)) {
        if (!pattern_.empty()) left_ = pattern_[0] * scale_;
    }
    bool solid() const { return pattern_.empty(); }
    // True when the current position is painted; then moves one step on.
    bool step() {
        if (pattern_.empty()) return true;
        const bool on = (index_ % 2) == 0;
        if (--left_ <= 0) {
            index_ = (index_ + 1) % pattern_.size();
            left_ = pattern_[index_] * scale_;
        }
        return on;
    }
    // Moves n steps on without painting, as n calls of step() would.
    void skip(long long n) {
        if (pattern_.empty() || n <= 0) return;
        long long period = 0;
        for (int p : pattern_) period += static_cast<long long>(p) * scale_;
        n %= period;
        while (n > 0) {
            const long long take = std::min<long long>(n, left_);
            left_ -= static_cast<int>(take);
            n -= take;
            if (left_ <= 0) {
                index_ = (index_ + 1) % pattern_.size();
                left_ = pattern_[index_] * scale_;
            }
        }
    }

private:
    const std::vector<int>& pattern_;
    int scale_;
    std::size_t index_ = 0;
    int left_ = 0;
};

// Liang-Barsky clip of a segment to a box; false when nothing remains.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
                  double xmax, double ymax) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    return true;
}

// The box of an ellipse or an arc given by two corners in either order, and
// the ellipse inscribed in it through the centres of its edge pixels; none
// for a box without width or height.
struct EllipseBox {
    int left, top, right, bottom;
    struct {
        double cx, cy, rx, ry;
    } inscribed;
};
std::optional<EllipseBox> ellipse_box(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return std::nullopt;
    return EllipseBox{left, top, right, bottom,
                      {(double(left) + right - 1) / 2.0, (double(top) + bottom - 1) / 2.0,
                       (double(right) - left - 1) / 2.0, (double(bottom) - top - 1) / 2.0}};
}

// Pixel positions of an ellipse (or part of it) centred on (cx, cy), where
// integer coordinates are pixel centres. Angles are counter-clockwise as seen
// on screen; with `polar` they are directions from the centre, otherwise the
// ellipse's parameter. The result has no repeated or corner-doubling pixels.
std::vector<Point> ellipse_points(double cx, double cy, double rx, double ry, double a0,
                                  double a1, bool polar) {
    std::vector<Point> raw;
    const double span = a1 - a0;
    const int n = static_cast<int>(std::clamp(std::ceil(std::abs(span) * std::max(rx, ry) * 2) + 1, 8.0, kMaxEllipsePoints));
    raw.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = a0 + span * i / n;
        double x, y;
        if (polar) {
            const double c = std::cos(a), s = std::sin(a);
            const double d = std::hypot(ry * c, rx * s);
            const double r = d > 0 ? rx * ry / d : 0;
            x = cx + r * c;
            y = cy - r * s;
        } else {
            x = cx + rx * std::cos(a);
            y = cy - ry * std::sin(a);
        }
        Point p{to_px(x), to_px(y)};
        if (raw.empty() || !(raw.back() == p)) raw.push_back(p);
    }
    // Drop a pixel whose neighbours already touch each other (an L corner).
    std::vector<Point> out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (!out.empty() && i + 1 < raw.size()) {
            const Point& prev = out.back();
            const Point& next = raw[i + 1];
            if (std::llabs(static_cast<long long>(prev.x) - next.x) <= 1 &&
                std::llabs(static_cast<long long>(prev.y) - next.y) <= 1 && !(prev == next)) {
                continue;
            }
        }
        out.push_back(raw[i]);
    }
    return out;
}

// The pixels of a keyed picture that are drawn: per row, the runs of pixels
// that are not the key colour. The lab draws the same few pictures keyed on
// every redraw; copying their runs skips the white around each object and
// the test of every pixel.
struct KeyedRuns {
    std::vector<int> row_first;                // runs of row r: [row_first[r], row_first[r + 1])
    std::vector<std::pair<int, int>> runs;     // [begin, end) columns
    bool opaque_alpha = true;                  // every run pixel already reads 0xFF.......
};

KeyedRuns find_keyed_runs(const QImage& src, quint32 key_rgb) {
    KeyedRuns r;
    const int w = src.width(), h = src.height();
    r.row_first.reserve(static_cast<std::size_t>(h) + 1);
    for (int y = 0; y < h; ++y) {
        r.row_first.push_back(static_cast<int>(r.runs.size()));
        const quint32* s = reinterpret_cast<const quint32*>(src.constScanLine(y));
        int x = 0;
        while (x < w) {
            while (x < w && (s[x] & 0x00FFFFFFu) == key_rgb) ++x;
            if (x == w) break;
            const int begin = x;
            while (x < w && (s[x] & 0x00FFFFFFu) != key_rgb) {
                if ((s[x] & 0xFF000000u) != 0xFF000000u) r.opaque_alpha = false;
                ++x;
            }
            r.runs.emplace_back(begin, x);
        }
    }
    r.row_first.push_back(static_cast<int>(r.runs.size()));
    return r;
}

// The runs of the pictures drawn keyed, by the picture's cache key (which
// changes whenever a picture's pixels do, and is never given to another
// picture) and the key colour. Runs are found the second time a picture is
// drawn, so a picture made for one drawing costs nothing extra. Each thread
// keeps its own; a thread that draws thousands of pictures starts again.
class KeyedRunCache {
public:
    // The runs of the picture, or nullptr while it has been seen only once.
    const KeyedRuns* find(const QImage& src, quint32 key_rgb) {
        if (entries_.size() >= kMaxEntries) entries_.clear();
        Entry& e = entries_[Key{src.cacheKey(), key_rgb}];
        if (e.uses < 2 && ++e.uses < 2) return nullptr;
        if (e.runs.row_first.empty()) e.runs = find_keyed_runs(src, key_rgb);
        return &e.runs;
    }

private:
    static constexpr std::size_t kMaxEntries = 4096;
    struct Key {
        qint64 picture;
        quint32 colour;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<qint64>()(k.picture) ^ (static_cast<std::size_t>(k.colour) * 0x9E3779B97F4A7C15ull);
        }
    };
    struct Entry {
        int uses = 0;
        KeyedRuns runs;
    };
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

KeyedRunCache& keyed_run_cache() {
    static thread_local KeyedRunCache cache;
    return cache;
}

}  // namespace

CanvasFont canvas_font_from_spec(const FontSpec& spec) {
    CanvasFont f;
    f.face = spec.face;
    f.size = spec.size;
    f.bold = spec.bold != 0;
    f.italic = spec.italic != 0;
    f.underline = spec.underline != 0;
    f.strike_out = spec.strike_out != 0;
    f.angle = spec.angle;
    return f;
}

QFont qfont_from_canvas_font(const CanvasFont& font) {
    QFont f(to_qstring(font.face));
    const int points = font.size > 0 ? std::min(font.size, MAX_FONT_POINTS) : 9;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strike_out);
    f.setKerning(false);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

Canvas::Canvas(int width, int height, Colour fill) { resize(width, height, fill); }

Canvas::Canvas(QImage image) : image_(as_rgb32(image)) {}

void Canvas::resize(int width, int height, Colour fill) {
    measured_.clear();
    image_ = QImage(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    populate(image_);
    Canvas::fill(fill);
}

// --- state -------------------------------------------------------------------

void Canvas::set_pen(int width, Colour colour, PenStyle style) {
    pen_width_ = std::clamp(width, 1, MAX_PEN_WIDTH);
    pen_colour_ = colour;
    pen_style_ = style;
    disc_spans_.clear();
    if (pen_width_ <= 1) return;
    // A disc pen_width_ pixels across, centred on the point for odd widths and
    // on the point's top-left corner for even ones.
    const int w = pen_width_;
    const double r2 = (w / 2.0) * (w / 2.0);
    const bool even = w % 2 == 0;
    const int lo = even ? -w / 2 : -(w - 1) / 2;
    const int hi = even ? w / 2 - 1 : (w - 1) / 2;
    const double shift = even ? 0.5 : 0.0;
    disc_top_ = lo;
    for (int dy = lo; dy <= hi; ++dy) {
        int first = 1, last = 0;
        for (int dx = lo; dx <= hi; ++dx) {
            const double fx = dx + shift, fy = dy + shift;
            if (fx * fx + fy * fy <= r2 + 1e-9) {
                if (first > last) first = dx;
                last = dx;
            }
        }
        disc_spans_.emplace_back(first, last);
    }
}

void Canvas::set_brush(Colour colour) {
    hollow_brush_ = false;
    brush_colour_ = colour;
}

void Canvas::set_hollow_brush() { hollow_brush_ = true; }

void Canvas::set_font(const CanvasFont& font) {
    // Every label sets its font again: the same font keeps the Qt font built for it.
    if (font == font_) return;
    font_ = font;
    qfont_ = measured(font_).qfont;
}

void Canvas::set_font_face(const std::string& face) {
    CanvasFont f = font_;
    f.face = face;
    set_font(f);
}

void Canvas::set_font_size(int size) {
    CanvasFont f = font_;
    f.size = size;
    set_font(f);
}

void Canvas::set_font_bold(bool bold) {
    CanvasFont f = font_;
    f.bold = bold;
    set_font(f);
}

void Canvas::set_text_colour(Colour colour) { text_colour_ = colour; }

void Canvas::set_text_background(bool opaque, Colour colour) {
    text_opaque_ = opaque;
    text_background_ = colour;
}

// --- pixels ------------------------------------------------------------------

void Canvas::plot(int x, int y, quint32 value) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    reinterpret_cast<quint32*>(image_.scanLine(y))[x] = value;
}

void Canvas::stamp(int x, int y, quint32 value) {
    const long long w = image_.width(), h = image_.height();
    if (w == 0 || h == 0) return;
    stamp_into(image_.bits(), image_.bytesPerLine(), x, y, value);
}

void Canvas::stamp_into(uchar* bits, qsizetype stride, int x, int y, quint32 value) const {
    const long long w = image_.width(), h = image_.height();
    for (std::size_t i = 0; i < disc_spans_.size(); ++i) {
        const long long row = static_cast<long long>(y) + disc_top_ + static_cast<long long>(i);
        if (row < 0 || row >= h) continue;
        const long long from = std::max(0LL, static_cast<long long>(x) + disc_spans_[i].first);
        const long long to = std::min(w - 1, static_cast<long long>(x) + disc_spans_[i].second);
        if (from > to) continue;
        quint32* line = reinterpret_cast<quint32*>(bits + row * stride);
        std::fill(line + from, line + to + 1, value);
    }
}

void Canvas::set_pixel(int x, int y, Colour colour) { plot(x, y, to_qrgb(colour)); }

Colour Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
    return from_qrgb(reinterpret_cast<const quint32*>(image_.constScanLine(y))[x]);
}

bool Canvas::reaches_image(int left, int top, int right, int bottom) const {
    const long long margin = pen_width_ + 2;
    return static_cast<long long>(right) + margin >= 0 && static_cast<long long>(bottom) + margin >= 0 &&
           static_cast<long long>(left) - margin <= image_.width() &&
           static_cast<long long>(top) - margin <= image_.height();
}

void Canvas::fill(Colour colour) {
    if (image_.isNull()) return;
    const QRgb value = to_qrgb(colour);
    const auto byte = static_cast<unsigned char>(value & 0xFFu);
    // White, the colour nearly every picture starts from, has four equal
    // bytes: memset streams a picture larger than the caches straight to
    // memory instead of reading each line in before writing it, which saves
    // a third of the time a wide diagram takes to clear.
    if (value == 0x01010101u * byte && image_.bytesPerLine() == static_cast<qsizetype>(image_.width()) * 4) {
        std::memset(image_.bits(), byte, static_cast<std::size_t>(image_.sizeInBytes()));
        return;
    }
    image_.fill(value);
}

// --- lines -------------------------------------------------------------------

void Canvas::stroke(const std::vector<Point>& points, bool closed, bool paint_last) {
    if (image_.isNull() || points.empty()) return;
    const quint32 value = to_qrgb(pen_colour_);
    const bool wide = pen_width_ > 1;
    Dasher dasher(pen_style_, wide ? pen_width_ : 1);
    // Far outside the image a segment is clipped first so that no time is
    // spent walking pixels nobody sees.
    const int margin = pen_width_ + 2;
    const double xmin = -margin, ymin = -margin;
    const double xmax = image_.width() + margin, ymax = image_.height() + margin;

    // The image's rows are reached from its first: asking the image for
    // them at every pixel would check each time whether it must be copied.
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int width = image_.width(), height = image_.height();
    auto put = [&](int x, int y) {
        if (!dasher.step()) return;
        if (wide) {
            stamp_into(bits, stride, x, y, value);
        } else if (x >= 0 && y >= 0 && x < width && y < height) {
            reinterpret_cast<quint32*>(bits + y * stride)[x] = value;
        }
    };

    // A wide solid pen along a level or upright line: the discs stamped at
    // every pixel of it cover, row by row, one span from the first disc's
    // span to the last one's, so each row is filled once.
    auto wide_run = [&](Point a, Point b, bool include_end) {
        long long x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
        if (!include_end) {
            if (a.y == b.y) x1 += a.x < b.x ? -1 : 1;
            else y1 += a.y < b.y ? -1 : 1;
        }
        if (x0 > x1) std::swap(x0, x1);
        if (y0 > y1) std::swap(y0, y1);
        const long long n = static_cast<long long>(disc_spans_.size());
        for (long long row = y0 + disc_top_; row < y1 + disc_top_ + n; ++row) {
            if (row < 0 || row >= height) continue;
            // Disc rows i that reach this row from some stamp y in [y0, y1].
            const long long i_lo = std::max(0LL, row - y1 - disc_top_);
            const long long i_hi = std::min(n - 1, row - y0 - disc_top_);
            int first = INT_MAX, last = INT_MIN;
            for (long long i = i_lo; i <= i_hi; ++i) {
                first = std::min(first, disc_spans_[static_cast<std::size_t>(i)].first);
                last = std::max(last, disc_spans_[static_cast<std::size_t>(i)].second);
            }
            const long long from = std::max(0LL, x0 + first);
            const long long to = std::min<long long>(width - 1, x1 + last);
            if (from > to) continue;
            quint32* line = reinterpret_cast<quint32*>(bits + row * stride);
            std::fill(line + from, line + to + 1, value);
        }
    };

    // A thin solid pen paints every pixel of a level or upright line: the run
    // is filled at once, clipped to the image as each pixel would be.
    const bool solid_thin = !wide && dasher.solid();
    // The pixels from one coordinate to another along an axis (the last only
    // when asked), clipped to 0 .. limit - 1: nothing to paint when lo > hi.
    auto span = [](long long from, long long to, bool include_end, int limit) {
        long long lo = std::min(from, to), hi = std::max(from, to);
        if (!include_end) (from < to ? hi : lo) += from < to ? -1 : 1;
        return std::pair{std::max<long long>(lo, 0), std::min<long long>(hi, limit - 1)};
    };
    auto run = [&](Point a, Point b, bool include_end) {
        if (a.y == b.y) {
            if (a.y < 0 || a.y >= height) return;
            const auto [lo, hi] = span(a.x, b.x, include_end, width);
            if (lo > hi) return;
            quint32* line = reinterpret_cast<quint32*>(bits + a.y * stride);
            std::fill(line + lo, line + hi + 1, value);
            return;
        }
        if (a.x < 0 || a.x >= width) return;
        const auto [lo, hi] = span(a.y, b.y, include_end, height);
        for (long long y = lo; y <= hi; ++y) reinterpret_cast<quint32*>(bits + y * stride)[a.x] = value;
    };

    // Bresenham from a to b; the end pixel only when asked.
    auto walk = [&](Point a, Point b, bool include_end) {
        if ((a.x == b.x || a.y == b.y) && !(a.x == b.x && a.y == b.y)) {
            if (solid_thin) {
                run(a, b, include_end);
                return;
            }
            if (wide && dasher.solid()) {
                wide_run(a, b, include_end);
                return;
            }
        }
        long long x = a.x, y = a.y;
        const long long x2 = b.x, y2 = b.y;
        const long long dx = std::llabs(x2 - x), dy = -std::llabs(y2 - y);
        const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
        long long err = dx + dy;
        while (true) {
            if (x == x2 && y == y2) {
                if (include_end) put(static_cast<int>(x), static_cast<int>(y));
                break;
            }
            put(static_cast<int>(x), static_cast<int>(y));
            const long long e2 = 2 * err;
            if (e2 >= dy) { err += dy; x += sx; }
            if (e2 <= dx) { err += dx; y += sy; }
        }
    };

    auto segment = [&](Point a, Point b, bool include_end) {
        const long long len = std::max(std::llabs(static_cast<long long>(b.x) - a.x),
                                       std::llabs(static_cast<long long>(b.y) - a.y));
        // A segment wholly beyond one edge paints nothing; a dashed pattern
        // moves on as if it had been walked.
        if ((a.x < xmin && b.x < xmin) || (a.x > xmax && b.x > xmax) || (a.y < ymin && b.y < ymin) ||
            (a.y > ymax && b.y > ymax)) {
            if (len <= 4096) dasher.skip(len + (include_end ? 1 : 0));
            return;
        }
        if (len <= 4096) {
            walk(a, b, include_end);
            return;
        }
        double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
        if (!clip_segment(x1, y1, x2, y2, xmin, ymin, xmax, ymax)) return;
        const Point ca{static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))};
        const Point cb{static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2))};
        // A piece cut short ends inside the margin, out of sight: paint it whole.
        walk(ca, cb, cb == b ? include_end : true);
    };

    if (points.size() == 1) {
        if (wide || paint_last) put(points[0].x, points[0].y);
        return;
    }
    const std::size_t n = points.size();
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % n];
        const bool last = (i + 1 == segments);
        // Wide pens paint both ends (round caps); a thin pen leaves each end
        // to the next segment, and the very last one only when asked.
        segment(a, b, wide || (last && paint_last && !closed));
    }
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) {
        if (pen_width_ > 1) stamp(x1, y1, to_qrgb(pen_colour_));
        return;
    }
    stroke({{x1, y1}, {x2, y2}}, false, false);
}

void Canvas::polyline(const std::vector<Point>& points) {
    if (points.size() < 2) return;
    stroke(points, false, false);
}

// --- shapes ------------------------------------------------------------------

void Canvas::fill_shape(const QPainterPath& shape) {
    if (hollow_brush_ || image_.isNull()) return;
    const QRectF bounds = shape.boundingRect();
    const QRectF area(-1, -1, image_.width() + 2.0, image_.height() + 2.0);
    if (!bounds.intersects(area)) return;
    QPainterPath path = shape;
    if (bounds.left() < -kSafeFillReach || bounds.top() < -kSafeFillReach ||
        bounds.right() > image_.width() + kSafeFillReach || bounds.bottom() > image_.height() + kSafeFillReach) {
        QPainterPath clip;
        clip.addRect(area);
        path = shape.intersected(clip);
    }
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Integer coordinates are pixel centres: the fill takes every pixel whose
    // centre lies inside the shape.
    p.translate(0.5, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(to_qcolor(brush_colour_));
    p.drawPath(path);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return;
    if (!hollow_brush_) {
        const QRect box = visible_box(left, top, static_cast<long long>(right) - left,
                                      static_cast<long long>(bottom) - top, image_.width(), image_.height());
        if (!box.isEmpty()) {
            const quint32 v = to_qrgb(brush_colour_);
            for (int y = box.top(); y <= box.bottom(); ++y) {
                quint32* line = reinterpret_cast<quint32*>(image_.scanLine(y));
                std::fill(line + box.left(), line + box.right() + 1, v);
            }
        }
    }
    const int r = right - 1, b = bottom - 1;
    if (r == left || b == top) {
        stroke({{left, top}, {r, b}}, false, true);
        return;
    }
    stroke({{left, top}, {r, top}, {r, b}, {left, b}}, true, false);
}

void Canvas::rounded_rectangle(int left, int top, int right, int bottom, int corner_w, int corner_h) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return;
    const double l = left, t = top, r = right - 1.0, b = bottom - 1.0;
    const double rx = std::clamp(std::abs(double(corner_w)) / 2.0, 0.0, (r - l) / 2.0);
    const double ry = std::clamp(std::abs(double(corner_h)) / 2.0, 0.0, (b - t) / 2.0);
    if (rx < 0.5 || ry < 0.5) {
        rectangle(left, top, right, bottom);
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(l, t, r - l, b - t), rx, ry);
    fill_shape(path);
    // Outline: the four quarter ellipses, joined by the straight edges.
    std::vector<Point> outline;
    auto add = [&](double cx, double cy, double a0) {
        for (const Point& p : ellipse_points(cx, cy, rx, ry, a0, a0 + PI / 2, false)) {
            if (outline.empty() || !(outline.back() == p)) outline.push_back(p);
        }
    };
    add(r - rx, t + ry, 0);           // top right
    add(l + rx, t + ry, PI / 2);      // top left
    add(l + rx, b - ry, PI);          // bottom left
    add(r - rx, b - ry, 3 * PI / 2);  // bottom right
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    stroke(outline, true, false);
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
    const std::optional<EllipseBox> box = ellipse_box(left, top, right, bottom);
    if (!box || !reaches_image(box->left, box->top, box->right, box->bottom)) return;
    const auto [cx, cy, rx, ry] = box->inscribed;
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    fill_shape(path);
    std::vector<Point> outline = ellipse_points(cx, cy, rx, ry, 0, 2 * PI, false);
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    stroke(outline, true, outline.size() == 1);
}

void Canvas::arc(int left, int top, int right, int bottom, int sx, int sy, int ex, int ey) {
    const std::optional<EllipseBox> box = ellipse_box(left, top, right, bottom);
    if (!box || !reaches_image(box->left, box->top, box->right, box->bottom)) return;
    const auto [cx, cy, rx, ry] = box->inscribed;
    const double a0 = std::atan2(cy - sy, sx - cx);
    double a1 = std::atan2(cy - ey, ex - cx);
    while (a1 <= a0) a1 += 2 * PI;
    std::vector<Point> points = ellipse_points(cx, cy, rx, ry, a0, a1, true);
    stroke(points, false, true);
}

void Canvas::polygon(const std::vector<Point>& points) {
    if (points.empty()) return;
    if (!hollow_brush_ && points.size() >= 3) {
        QPolygonF poly;
        for (const Point& p : points) poly << QPointF(p.x, p.y);
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addPolygon(poly);
        path.closeSubpath();
        fill_shape(path);
    }
    stroke(points, true, points.size() == 1);
}

// --- text --------------------------------------------------------------------

namespace {

// Writes the text with its cell's top-left at (x, y), turned by `angle`
// tenths of a degree; the one way the canvas lays text out.
void paint_text(QImage& image, int x, int y, const QFont& font, int angle, int ascent, const QString& text,
                const QColor& colour, const QColor* background, Point extent) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    p.translate(x, y);
    if (angle != 0) p.rotate(-angle / 10.0);
    if (background) p.fillRect(QRect(0, 0, extent.x, extent.y), *background);
    p.setPen(colour);
    p.drawText(QPoint(0, ascent), text);
}

// The pixels a level text paints, as runs per row of a box reaching `pad`
// pixels beyond its cell on every side. Text is written without smoothing:
// each pixel is either the text colour or left alone, so the runs, painted
// in any colour anywhere, are exactly what laying the text out there paints.
struct TextMask {
    bool usable = false;  // the text fits the box and paints whole pixels only
    int pad = 0;
    KeyedRuns runs;
};

TextMask make_text_mask(const QFont& font, int ascent, const QString& text, Point extent) {
    TextMask m;
    m.pad = std::max(8, extent.y);
    const long long w = static_cast<long long>(extent.x) + 2LL * m.pad, h = static_cast<long long>(extent.y) + 2LL * m.pad;
    // Very long texts are laid out each time rather than kept.
    if (w > 4096 || h > 1024) return m;
    // Written white on black and black on white: a pixel that is neither one
    // colour nor the other (smoothing), or a painted pixel on the box's edge
    // (a glyph reaching further), keeps the text from being remembered.
    QImage light(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    QImage dark(light.size(), QImage::Format_RGB32);
    light.fill(0xFF000000u);
    dark.fill(0xFFFFFFFFu);
    paint_text(light, m.pad, m.pad, font, 0, ascent, text, QColor(255, 255, 255), nullptr, extent);
    paint_text(dark, m.pad, m.pad, font, 0, ascent, text, QColor(0, 0, 0), nullptr, extent);
    for (int y = 0; y < h; ++y) {
        const quint32* a = reinterpret_cast<const quint32*>(light.constScanLine(y));
        const quint32* b = reinterpret_cast<const quint32*>(dark.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const bool on = a[x] == 0xFFFFFFFFu;
            if ((on ? b[x] != 0xFF000000u : (a[x] != 0xFF000000u || b[x] != 0xFFFFFFFFu))) return m;
            if (on && (x == 0 || y == 0 || x == w - 1 || y == h - 1)) return m;
        }
    }
    m.runs = find_keyed_runs(light, 0);
    m.usable = true;
    return m;
}

// The masks of the texts written more than once, per font; each thread
// keeps its own, and starts a font's list again past a few thousand texts.
class TextMaskCache {
public:
    // The mask of the text, or nullptr while it has been written only once.
    const TextMask* find(const CanvasFont& font, const QFont& qfont, int ascent, const std::string& text,
                         Point extent) {
        Font* f = nullptr;
        for (Font& candidate : fonts_)
            if (candidate.font == font) f = &candidate;
        if (!f) {
            if (fonts_.size() >= 32) fonts_.clear();
            fonts_.push_back(Font{font, {}});
            f = &fonts_.back();
        }
        if (f->texts.size() >= 4096) f->texts.clear();
        Entry& e = f->texts[text];
        if (e.uses < 2 && ++e.uses < 2) return nullptr;
        if (!e.made) {
            e.mask = make_text_mask(qfont, ascent, to_qstring(text), extent);
            e.made = true;
        }
        return &e.mask;
    }

private:
    struct Entry {
        int uses = 0;
        bool made = false;
        TextMask mask;
    };
    struct Font {
        CanvasFont font;
        std::unordered_map<std::string, Entry> texts;
    };
    std::vector<Font> fonts_;
};

TextMaskCache& text_mask_cache() {
    static thread_local TextMaskCache cache;
    return cache;
}

}  // namespace

void Canvas::text_out(int x, int y, const std::string& text) {
    if (image_.isNull() || text.empty()) return;
    // The measures come from the canvas's cache (fonts have pixel sizes, so
    // they do not depend on the device): labels repeat, and laying a text out
    // only to measure it would cost as much again as drawing it.
    const Point extent = text_extent(text);
    // Text that cannot reach the image, however it is turned, is not laid out.
    const double reach = std::hypot(double(extent.x), double(extent.y)) + 2;
    if (x + reach < 0 || y + reach < 0 || x - reach > image_.width() || y - reach > image_.height()) return;
    const int ascent = text_ascent();
    // A level text written before is painted from its mask: laying it out
    // again is most of what a label costs.
    if (font_.angle == 0) {
        if (const TextMask* mask = text_mask_cache().find(font_, qfont_, ascent, text, extent); mask && mask->usable) {
            uchar* const bits = image_.bits();
            const qsizetype stride = image_.bytesPerLine();
            const int w = image_.width(), h = image_.height();
            if (text_opaque_) {
                const QRect cell = visible_box(x, y, extent.x, extent.y, w, h);
                const quint32 v = to_qrgb(text_background_);
                for (int row = cell.top(); row <= cell.bottom(); ++row) {
                    quint32* line = reinterpret_cast<quint32*>(bits + row * stride);
                    std::fill(line + cell.left(), line + cell.right() + 1, v);
                }
            }
            const quint32 v = to_qrgb(text_colour_);
            const long long left = static_cast<long long>(x) - mask->pad, top = static_cast<long long>(y) - mask->pad;
            const int rows = static_cast<int>(mask->runs.row_first.size()) - 1;
            for (int r = 0; r < rows; ++r) {
                const long long row = top + r;
                if (row < 0 || row >= h) continue;
                quint32* line = reinterpret_cast<quint32*>(bits + row * stride);
                for (int k = mask->runs.row_first[static_cast<std::size_t>(r)]; k < mask->runs.row_first[static_cast<std::size_t>(r) + 1]; ++k) {
                    const auto& run = mask->runs.runs[static_cast<std::size_t>(k)];
                    const long long b = std::max(0LL, left + run.first);
                    const long long e = std::min<long long>(w, left + run.second);
                    if (b < e) std::fill(line + b, line + e, v);
                }
            }
            return;
        }
    }
    const QColor background = to_qcolor(text_background_);
    paint_text(image_, x, y, qfont_, font_.angle, ascent, to_qstring(text), to_qcolor(text_colour_),
               text_opaque_ ? &background : nullptr, extent);
}

Canvas::Measured& Canvas::measured(const CanvasFont& font) const {
    for (Measured& m : measured_)
        if (m.font == font) return m;
    // A handful of fonts serve a drawing; a canvas that goes through many
    // starts its list again.
    if (measured_.size() >= 16) measured_.clear();
    measured_.push_back(Measured{font, qfont_from_canvas_font(font), -1, {}});
    return measured_.back();
}

Point Canvas::text_extent(const std::string& text) const {
    Measured& m = measured(font_);
    auto it = m.extents.find(text);
    if (it != m.extents.end()) return it->second;
    const QFontMetrics fm(qfont_);
    const QString s = to_qstring(text);
    const Point extent{fm.horizontalAdvance(s), fm.height()};
    m.extents.emplace(text, extent);
    return extent;
}

int Canvas::text_ascent() const {
    Measured& m = measured(font_);
    if (m.ascent < 0) m.ascent = QFontMetrics(qfont_).ascent();
    return m.ascent;
}

// --- pictures ----------------------------------------------------------------

void Canvas::draw_keyed(long long x, long long y, const QImage& picture, bool keyed, Colour key, bool reused) {
    if (image_.isNull() || picture.isNull()) return;
    const QRect target = visible_box(x, y, picture.width(), picture.height(), image_.width(), image_.height());
    if (target.isEmpty()) return;
    const QImage src = as_rgb32(picture);
    const quint32 key_rgb = to_qrgb(key) & 0x00FFFFFFu;
    const long long sx0 = target.left() - x;
    const int count = target.width();
    // The rows are reached from the first one: asking the image for each row
    // would check on every row whether it must be copied first.
    uchar* const dst_bits = image_.bits();
    const qsizetype dst_stride = image_.bytesPerLine();
    const uchar* const src_bits = src.constBits();
    const qsizetype src_stride = src.bytesPerLine();
    const KeyedRuns* runs =
        keyed && reused && picture.format() == QImage::Format_RGB32 ? keyed_run_cache().find(src, key_rgb) : nullptr;
    if (runs) {
        // Only the runs are copied, each cut to the visible columns.
        const int from = static_cast<int>(sx0), to = static_cast<int>(sx0) + count;
        for (int row = target.top(); row <= target.bottom(); ++row) {
            const auto r = static_cast<std::size_t>(row - y);
            const quint32* s = reinterpret_cast<const quint32*>(src_bits + static_cast<qsizetype>(r) * src_stride);
            quint32* d = reinterpret_cast<quint32*>(dst_bits + row * dst_stride) + target.left() - from;
            for (int k = runs->row_first[r]; k < runs->row_first[r + 1]; ++k) {
                const int b = std::max(runs->runs[static_cast<std::size_t>(k)].first, from);
                const int e = std::min(runs->runs[static_cast<std::size_t>(k)].second, to);
                if (b >= e) continue;
                if (runs->opaque_alpha) {
                    std::memcpy(d + b, s + b, static_cast<std::size_t>(e - b) * 4);
                } else {
                    for (int i = b; i < e; ++i) d[i] = s[i] | 0xFF000000u;
                }
            }
        }
        return;
    }
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const quint32* s = reinterpret_cast<const quint32*>(src_bits + (row - y) * src_stride) + sx0;
        quint32* d = reinterpret_cast<quint32*>(dst_bits + row * dst_stride) + target.left();
        if (!keyed) {
            for (int i = 0; i < count; ++i) d[i] = s[i] | 0xFF000000u;
            continue;
        }
        // A select rather than a skipped store, so the loop runs on whole
        // vectors of pixels.
        for (int i = 0; i < count; ++i) {
            const quint32 v = s[i] & 0x00FFFFFFu;
            d[i] = v != key_rgb ? v | 0xFF000000u : d[i];
        }
    }
}

void Canvas::draw_picture(int x, int y, const QImage& picture) {
    draw_keyed(x, y, picture, false, 0, true);
}

void Canvas::draw_picture_keyed(int x, int y, const QImage& picture, Colour key) {
    draw_keyed(x, y, picture, true, key, true);
}

// Pictures stretched to at most this many pixels across are scaled whole, as
// Qt scales them; a larger stretch (far beyond any canvas) only has its
// visible part sampled, so no giant picture is ever made.
constexpr long long kMaxScaledSide = 1 << 14;

void Canvas::draw_stretched(int x, int y, int w, int h, const QImage& picture, bool keyed, Colour key) {
    if (image_.isNull() || picture.isNull() || w == 0 || h == 0) return;
    // Negative sizes mirror the picture, which then lies left of (above) the point.
    const bool mirror_x = w < 0, mirror_y = h < 0;
    const long long width = std::llabs(static_cast<long long>(w)), height = std::llabs(static_cast<long long>(h));
    const long long left = mirror_x ? static_cast<long long>(x) - width : x;
    const long long top = mirror_y ? static_cast<long long>(y) - height : y;
    const QRect visible = visible_box(left, top, width, height, image_.width(), image_.height());
    if (visible.isEmpty()) return;
    QImage source = as_rgb32(picture);
    if (width <= kMaxScaledSide && height <= kMaxScaledSide) {
        // Nearest-neighbour scaling keeps every colour as it is, so a key colour stays exact.
        if (source.width() != width || source.height() != height)
            source = source.scaled(static_cast<int>(width), static_cast<int>(height), Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation);
        if (mirror_x || mirror_y) source = source.mirrored(mirror_x, mirror_y);
        // A stretched copy is made for this one drawing: no runs are kept for it.
        draw_keyed(left, top, source, keyed, key, false);
        return;
    }
    const quint32 key_rgb = to_qrgb(key) & 0x00FFFFFFu;
    for (int row = visible.top(); row <= visible.bottom(); ++row) {
        long long sy = (row - top) * source.height() / height;
        if (mirror_y) sy = source.height() - 1 - sy;
        const quint32* s = reinterpret_cast<const quint32*>(source.constScanLine(static_cast<int>(sy)));
        quint32* d = reinterpret_cast<quint32*>(image_.scanLine(row));
        for (int col = visible.left(); col <= visible.right(); ++col) {
            long long sx = (col - left) * source.width() / width;
            if (mirror_x) sx = source.width() - 1 - sx;
            const quint32 v = s[sx] & 0x00FFFFFFu;
            if (!keyed || v != key_rgb) d[col] = v | 0xFF000000u;
        }
    }
}

void Canvas::draw_picture_stretched(int x, int y, int w, int h, const QImage& picture) {
    draw_stretched(x, y, w, h, picture, false, 0);
}

void Canvas::draw_picture_stretched_keyed(int x, int y, int w, int h, const QImage& picture,
                                          Colour key) {
    draw_stretched(x, y, w, h, picture, true, key);
}

void Canvas::copy_from(const Canvas& other, int x, int y) {
    copy_region(other, 0, 0, other.width(), other.height(), x, y);
}

void Canvas::copy_region(const Canvas& other, int sx, int sy, int w, int h, int dx, int dy) {
    if (image_.isNull() || other.image_.isNull() || w <= 0 || h <= 0) return;
    // Clip to the source, then to this canvas; in wide integers, so no
    // position or size can overflow.
    const QRect src = visible_box(sx, sy, w, h, other.width(), other.height());
    if (src.isEmpty()) return;
    const long long to_x = static_cast<long long>(dx) + (src.left() - static_cast<long long>(sx));
    const long long to_y = static_cast<long long>(dy) + (src.top() - static_cast<long long>(sy));
    const QRect dst = visible_box(to_x, to_y, src.width(), src.height(), width(), height());
    if (dst.isEmpty()) return;
    const int ox = static_cast<int>(src.left() + (dst.left() - to_x));
    const int oy = static_cast<int>(src.top() + (dst.top() - to_y));
    const std::size_t bytes = static_cast<std::size_t>(dst.width()) * 4;
    if (&other == this) {
        const QImage copy = image_.copy(QRect(ox, oy, dst.width(), dst.height()));
        for (int r = 0; r < dst.height(); ++r) {
            std::memcpy(reinterpret_cast<quint32*>(image_.scanLine(dst.top() + r)) + dst.left(),
                        copy.constScanLine(r), bytes);
        }
        return;
    }
    for (int r = 0; r < dst.height(); ++r) {
        std::memcpy(reinterpret_cast<quint32*>(image_.scanLine(dst.top() + r)) + dst.left(),
                    reinterpret_cast<const quint32*>(other.image_.constScanLine(oy + r)) + ox, bytes);
    }
}

}  // namespace vt
