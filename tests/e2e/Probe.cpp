// Reads screenshots of the X screen (xwd dumps) for the end-to-end tests of
// one program and checks them against what a player should see.
//
//   e2e_probe_<N> check SHOT X Y W H cursor=R,C [red=R,C:R,C...] [blue=...]
//       The window at X,Y (root coordinates), W by H pixels, shows exactly
//       this game: every hexagon of the board in red, blue or gray, the green
//       cursor square (and the darker partner square on a border position),
//       black between the hexagons and around the board, and a white status
//       line. Prints every mismatch and exits 1 if there is one.
//   e2e_probe_<N> status SHOT X Y W H
//       Prints the leftmost and rightmost column (window pixels) and the
//       number of the white pixels of the status line.
//   e2e_probe_<N> same SHOT1 SHOT2 X Y W H
//       The window region is pixel for pixel the same in both shots.
//   e2e_probe_<N> crop SHOT X Y W H OUT.ppm
//       Writes the window region as a binary PPM image.
//
// Cell centres come from the program's own Board::toBoardPosition; where a
// program puts its board on the screen, and which positions are one cell,
// come from the tests' own tables (Programs.h, Rules.h).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Board.h"
#include "Programs.h"
#include "Rules.h"

namespace {

using Board::CellPosition;
constexpr std::int64_t N = Board::boardSize;

// Where each program draws its board: window = offset + scale * drawing point,
// from the tests' own table of the programs, so that a wrong offset or scale
// in the program shows as a wrong picture.
const Programs::Program& placement() {
    if (const Programs::Program* p = Programs::programOfSide(N)) return *p;
    std::fprintf(stderr, "probe: no board placement known for side %lld\n", static_cast<long long>(N));
    std::exit(2);
}

[[noreturn]] void usage(const std::string& why) {
    std::fprintf(stderr, "probe: %s\n", why.c_str());
    std::exit(2);
}

// ---- screenshots ----

struct Rgb {
    int r, g, b;
};

struct Image {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    const Rgb* at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
        return &pixels[static_cast<std::size_t>(y) * width + x];
    }
};

std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

int maskShift(std::uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++s;
    return s;
}

int maskValue(std::uint32_t pixel, std::uint32_t mask) {
    if (!mask) return 0;
    std::uint32_t v = (pixel & mask) >> maskShift(mask);
    std::uint32_t max = mask >> maskShift(mask);
    return static_cast<int>(v * 255 / max);
}

// A true-colour dump of xwd (ZPixmap, 24 or 32 bits per pixel).
Image readXwd(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) usage("cannot read the screenshot " + path);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 100) usage("the screenshot " + path + " is too short for an xwd dump");
    auto field = [&](int i) { return be32(&d[4 * i]); };
    std::uint32_t headerSize = field(0), version = field(1), format = field(2);
    std::uint32_t width = field(4), height = field(5), byteOrder = field(7), bpp = field(11);
    std::uint32_t bytesPerLine = field(12), visualClass = field(13);
    std::uint32_t masks[3] = {field(14), field(15), field(16)};
    std::uint32_t ncolors = field(19);
    if (version != 7 || format != 2 || (bpp != 24 && bpp != 32) || (visualClass != 4 && visualClass != 5))
        usage("the screenshot " + path + " is not a true-colour xwd dump (version " + std::to_string(version) +
              ", format " + std::to_string(format) + ", " + std::to_string(bpp) + " bits per pixel, visual " +
              std::to_string(visualClass) + ")");
    std::size_t start = headerSize + std::size_t(ncolors) * 12;
    if (d.size() < start + std::size_t(bytesPerLine) * height) usage("the screenshot " + path + " is truncated");
    Image img;
    img.width = static_cast<int>(width);
    img.height = static_cast<int>(height);
    img.pixels.resize(std::size_t(width) * height);
    const std::size_t bytes = bpp / 8;
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = &d[start + std::size_t(y) * bytesPerLine + x * bytes];
            std::uint32_t v = 0;
            for (std::size_t k = 0; k < bytes; ++k)
                v |= std::uint32_t(p[k]) << (8 * (byteOrder == 0 ? k : bytes - 1 - k));
            img.pixels[std::size_t(y) * width + x] = {maskValue(v, masks[0]), maskValue(v, masks[1]),
                                                      maskValue(v, masks[2])};
        }
    return img;
}

// ---- colours ----

struct Colour {
    const char* name;
    Rgb rgb;
};
constexpr Colour black{"black", {0, 0, 0}};
constexpr Colour gray{"gray", {128, 128, 128}};
constexpr Colour red{"red", {255, 0, 0}};
constexpr Colour blue{"blue", {0, 0, 255}};
constexpr Colour green{"green", {0, 255, 0}};
constexpr Colour darkGreen{"dark green", {0, 178, 0}};
constexpr Colour white{"white", {255, 255, 255}};
constexpr Colour known[] = {black, gray, red, blue, green, darkGreen, white};

// Rasterisers differ a little in rounding; a colour is never taken for another.
constexpr int tolerance = 8;

bool matches(Rgb px, const Colour& c) {
    return std::abs(px.r - c.rgb.r) <= tolerance && std::abs(px.g - c.rgb.g) <= tolerance &&
           std::abs(px.b - c.rgb.b) <= tolerance;
}

std::string describe(Rgb px) {
    std::ostringstream os;
    os << "(" << px.r << "," << px.g << "," << px.b << ")";
    for (const Colour& c : known)
        if (matches(px, c)) os << " " << c.name;
    return os.str();
}

// ---- the window ----

struct Window {
    int x, y, w, h;
    // The pixel under window coordinates (wx, wy), which span -1..1 upwards.
    std::pair<int, int> pixel(float wx, float wy) const {
        int col = static_cast<int>(std::floor((wx + 1.0) / 2.0 * w));
        int row = static_cast<int>(std::floor((1.0 - wy) / 2.0 * h));
        return {x + col, y + row};
    }
};

Window parseWindow(char** argv) {
    Window win{std::atoi(argv[0]), std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])};
    if (win.w <= 0 || win.h <= 0) usage("the window size must be positive");
    return win;
}

// ---- the board as the test expects it ----

std::string text(CellPosition p) {
    return "(" + std::to_string(p.row) + "," + std::to_string(p.column) + ")";
}

using Rules::sameCell;

std::vector<CellPosition> parsePositions(const std::string& list) {
    std::vector<CellPosition> out;
    std::istringstream in(list);
    std::string item;
    while (std::getline(in, item, ':')) {
        if (item.empty()) continue;
        long long r = 0, c = 0;
        char comma = 0;
        std::istringstream one(item);
        if (!(one >> r >> comma >> c) || comma != ',' || r < 1 || c < 1 || r > N || c > N)
            usage("not a board position: '" + item + "'");
        out.push_back({r, c});
    }
    return out;
}

struct Expected {
    CellPosition cursor{0, 0};
    std::vector<CellPosition> red, blue;

    const Colour& cellColour(CellPosition p) const {
        for (CellPosition q : red)
            if (sameCell(p, q)) return ::red;
        for (CellPosition q : blue)
            if (sameCell(p, q)) return ::blue;
        return gray;
    }
};

class Checker {
public:
    Checker(const Image& img, Window win) : img_(img), win_(win) {}

    // Checks the pixel under drawing point (x, y) of the board.
    void board(float x, float y, const Colour& want, const std::string& what) {
        const Programs::Program& pl = placement();
        window(pl.offsetX + pl.scale * x, pl.offsetY + pl.scale * y, want, what);
    }

    void window(float wx, float wy, const Colour& want, const std::string& what) {
        auto [px, py] = win_.pixel(wx, wy);
        const Rgb* got = img_.at(px, py);
        ++checked_;
        if (!got) {
            fail(what + ": pixel (" + std::to_string(px) + "," + std::to_string(py) + ") is off the screen");
        } else if (!matches(*got, want)) {
            fail(what + " at screen pixel (" + std::to_string(px) + "," + std::to_string(py) + "): expected " +
                 want.name + ", found " + describe(*got));
        }
    }

    void fail(const std::string& message) {
        if (failures_ < 25) std::cout << "  " << message << "\n";
        ++failures_;
    }

    int failures() const { return failures_; }
    int checked() const { return checked_; }

private:
    const Image& img_;
    Window win_;
    int failures_ = 0;
    int checked_ = 0;
};

// Drawing units: the cursor square's half side is 0.025, a hexagon reaches
// 0.09 from its centre to the corners and 0.078 to its sides, and the centres
// of neighbours in a row lie 0.1732 apart.
constexpr float offCursor = 0.05f;       // above and below the centre: past the square, inside the hexagon
constexpr float inSquare = 0.015f;       // towards a corner of the square, still inside it
constexpr float besideSquare = 0.05f;    // left and right of the centre, past the square
constexpr float halfColumn = 0.0866f;    // half way to the next centre in the row: the gap
constexpr float rowStep = 0.15f;

void checkBoard(Checker& ck, const Expected& e) {
    const bool cursorOnBorder = Rules::onEdge(e.cursor);
    for (std::int64_t r = 1; r <= N; ++r)
        for (std::int64_t c = 1; c <= N; ++c) {
            const CellPosition p{r, c};
            const auto [x, y] = Board::toBoardPosition(p);
            const Colour& cell = e.cellColour(p);
            const std::string name = "cell " + text(p);
            ck.board(x, y + offCursor, cell, name + " above its centre");
            ck.board(x, y - offCursor, cell, name + " below its centre");
            ck.board(x - besideSquare, y, cell, name + " left of its centre");
            ck.board(x + besideSquare, y, cell, name + " right of its centre");

            const Colour* square = nullptr;
            if (p == e.cursor)
                square = &green;
            else if (cursorOnBorder && p == Rules::mirror(e.cursor))
                square = &darkGreen;
            if (square) {
                const std::string sq = std::string(p == e.cursor ? "cursor square" : "partner square") + " on " +
                                       text(p);
                ck.board(x, y, *square, sq + ", centre");
                for (float dx : {-inSquare, inSquare})
                    for (float dy : {-inSquare, inSquare}) ck.board(x + dx, y + dy, *square, sq + ", near a corner");
            } else {
                ck.board(x, y, cell, name + " centre");
            }

            // The black background: the gap to the next hexagon of the row,
            // and outside the board beyond every edge.
            ck.board(x + halfColumn, y, black, "gap right of " + text(p));
            if (c == 1) ck.board(x - halfColumn, y, black, "left of the board beside " + text(p));
            if (r == 1) ck.board(x, y + rowStep, black, "above the board over " + text(p));
            if (r == N) ck.board(x, y - rowStep, black, "below the board under " + text(p));
        }
}

// How much of each colour the window shows: every hexagon and square of its
// colour and nothing more, give or take the pixels along their edges. This
// finds what the samples miss: shapes drawn too large or too small, twice,
// or somewhere else.
void checkAreas(Checker& ck, const Image& img, const Window& win, const Expected& e) {
    std::vector<long> count(std::size(known) + 1, 0);
    for (int py = win.y; py < win.y + win.h; ++py)
        for (int px = win.x; px < win.x + win.w; ++px) {
            const Rgb* got = img.at(px, py);
            if (!got) continue;
            std::size_t k = 0;
            while (k < std::size(known) && !matches(*got, known[k])) ++k;
            ++count[k];
        }
    if (count.back())
        ck.fail(std::to_string(count.back()) + " pixels of the window have none of the colours of the game");

    // Areas in pixels: drawing units scaled by the board scale and the window.
    const double s = placement().scale, unitsX = s * win.w / 2.0, unitsY = s * win.h / 2.0;
    const double hexagon = 3.0 * std::sqrt(3.0) / 2.0 * 0.09 * 0.09 * unitsX * unitsY;
    const double square = 0.05 * unitsX * 0.05 * unitsY;
    double want[std::size(known)] = {};
    auto index = [](const Colour& c) {
        std::size_t k = 0;
        while (std::string_view(known[k].name) != c.name) ++k;
        return k;
    };
    for (std::int64_t r = 1; r <= N; ++r)
        for (std::int64_t c = 1; c <= N; ++c) want[index(e.cellColour({r, c}))] += hexagon;
    want[index(e.cellColour(e.cursor))] -= square;
    want[index(green)] += square;
    if (Rules::onEdge(e.cursor)) {
        want[index(e.cellColour(Rules::mirror(e.cursor)))] -= square;
        want[index(darkGreen)] += square;
    }
    for (const Colour* c : {&gray, &red, &blue, &green, &darkGreen}) {
        const std::size_t k = index(*c);
        // Less than half a hexagon, or a quarter of a square.
        const double slack = (c == &green || c == &darkGreen) ? square / 4 : hexagon / 2;
        if (std::abs(count[k] - want[k]) > slack)
            ck.fail("the window shows " + std::to_string(count[k]) + " " + c->name + " pixels, expected about " +
                    std::to_string(std::lround(want[k])));
    }
}

// The status line: white strokes around the baseline at window y = -0.7,
// from window x = -0.8 onwards.
struct Status {
    int left = -1, right = -1, count = 0;
};

Status measureStatus(const Image& img, const Window& win) {
    Status s;
    const int top = win.pixel(0.0f, -0.55f).second, bottom = win.pixel(0.0f, -0.85f).second;
    for (int py = top; py <= bottom; ++py)
        for (int px = win.x; px < win.x + win.w; ++px) {
            const Rgb* got = img.at(px, py);
            if (!got || !matches(*got, white)) continue;
            ++s.count;
            if (s.left < 0 || px - win.x < s.left) s.left = px - win.x;
            if (px - win.x > s.right) s.right = px - win.x;
        }
    return s;
}

// Nothing but black and white in the rest of the window: the board and the
// status line are all there is.
void checkStatusArea(Checker& ck, const Image& img, const Window& win) {
    const Status s = measureStatus(img, win);
    if (s.count < 200) ck.fail("status line: only " + std::to_string(s.count) + " white pixels below the board");
    const int textStart = win.pixel(-0.8f, 0.0f).first - win.x;
    if (s.left < textStart - 2 || s.left > textStart + win.w / 30)
        ck.fail("status line: starts at window column " + std::to_string(s.left) + ", expected just right of " +
                std::to_string(textStart));
    const int top = win.pixel(0.0f, -0.52f).second, bottom = win.y + win.h - 1;
    for (int py = top; py <= bottom; ++py)
        for (int px = win.x; px < win.x + win.w; ++px) {
            const Rgb* got = img.at(px, py);
            if (got && !matches(*got, black) && !matches(*got, white)) {
                ck.fail("below the board at screen pixel (" + std::to_string(px) + "," + std::to_string(py) +
                        "): expected black or white, found " + describe(*got));
                return;
            }
        }
}

int check(int argc, char** argv) {
    if (argc < 6) usage("check SHOT X Y W H cursor=R,C [red=...] [blue=...]");
    const Image img = readXwd(argv[0]);
    const Window win = parseWindow(argv + 1);
    Expected e;
    bool haveCursor = false;
    for (int i = 5; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* key) -> std::optional<std::string> {
            std::string k = std::string(key) + "=";
            if (a.rfind(k, 0) == 0) return a.substr(k.size());
            return std::nullopt;
        };
        if (auto v = value("cursor")) {
            auto ps = parsePositions(*v);
            if (ps.size() != 1) usage("cursor= takes one position");
            e.cursor = ps[0];
            haveCursor = true;
        } else if (auto v = value("red")) {
            e.red = parsePositions(*v);
        } else if (auto v = value("blue")) {
            e.blue = parsePositions(*v);
        } else {
            usage("unknown expectation '" + a + "'");
        }
    }
    if (!haveCursor) usage("check needs cursor=R,C");
    for (CellPosition r : e.red)
        for (CellPosition b : e.blue)
            if (sameCell(r, b)) usage("the test expects both colours on the cell " + text(r));

    Checker ck(img, win);
    checkBoard(ck, e);
    checkStatusArea(ck, img, win);
    checkAreas(ck, img, win, e);
    if (ck.failures()) {
        std::cout << "  (" << ck.failures() << " of " << ck.checked() << " samples wrong)\n";
        return 1;
    }
    return 0;
}

int status(int argc, char** argv) {
    if (argc != 5) usage("status SHOT X Y W H");
    const Image img = readXwd(argv[0]);
    const Status s = measureStatus(img, parseWindow(argv + 1));
    std::cout << s.left << " " << s.right << " " << s.count << "\n";
    return 0;
}

int same(int argc, char** argv) {
    if (argc != 6) usage("same SHOT1 SHOT2 X Y W H");
    const Image a = readXwd(argv[0]), b = readXwd(argv[1]);
    const Window win = parseWindow(argv + 2);
    int differ = 0;
    for (int py = win.y; py < win.y + win.h; ++py)
        for (int px = win.x; px < win.x + win.w; ++px) {
            const Rgb *pa = a.at(px, py), *pb = b.at(px, py);
            if (!pa || !pb) continue;
            if (pa->r != pb->r || pa->g != pb->g || pa->b != pb->b) {
                if (differ < 5)
                    std::cout << "  screen pixel (" << px << "," << py << "): " << describe(*pa) << " before, "
                              << describe(*pb) << " now\n";
                ++differ;
            }
        }
    if (differ) {
        std::cout << "  (" << differ << " pixels differ)\n";
        return 1;
    }
    return 0;
}

int crop(int argc, char** argv) {
    if (argc != 6) usage("crop SHOT X Y W H OUT.ppm");
    const Image img = readXwd(argv[0]);
    const Window win = parseWindow(argv + 1);
    std::ofstream out(argv[5], std::ios::binary);
    out << "P6\n" << win.w << " " << win.h << "\n255\n";
    for (int py = win.y; py < win.y + win.h; ++py)
        for (int px = win.x; px < win.x + win.w; ++px) {
            const Rgb* p = img.at(px, py);
            if (!p) usage("the window is not wholly on the screen");
            out.put(static_cast<char>(p->r)).put(static_cast<char>(p->g)).put(static_cast<char>(p->b));
        }
    return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) usage("usage: check | status | same | crop, see the top of Probe.cpp");
    const std::string cmd = argv[1];
    if (cmd == "check") return check(argc - 2, argv + 2);
    if (cmd == "status") return status(argc - 2, argv + 2);
    if (cmd == "same") return same(argc - 2, argv + 2);
    if (cmd == "crop") return crop(argc - 2, argv + 2);
    usage("unknown command '" + cmd + "'");
}
