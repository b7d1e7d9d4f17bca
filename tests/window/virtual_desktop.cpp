#include "window/virtual_desktop.h"

#include <fstream>

#include "platform/base/text.h"

namespace corvadine {

VirtualDesktop::VirtualDesktop(int width, int height)
    : height(height),
      server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height), "-fbdir",
              folder.Path(), "-nolisten", "tcp", "-noreset", "-nocursor"}) {
    // It prints the number of its display, on a line of its own, once it is ready.
    const auto ready = [this] {
        for (const std::string& line : Split(server.Output(), "\n")) {
            if (ParseInt(line)) number = line;
        }
        return !number.empty() || server.HasEnded();
    };
    if (!Eventually(ready) || number.empty()) Fatal("Xvfb did not start: " + server.Output());
}

std::string VirtualDesktop::Do(std::string_view command) const {
    Process tool(Split(fmt::format("xdotool {}", command), " "), {Environment()});
    tool.Wait();
    return tool.Output();
}

void VirtualDesktop::Click(Vec2 pixel) const {
    // As a hand does it: it comes to rest over the button before it presses, and the press takes a moment.
    Do(fmt::format("mousemove {} {} sleep 0.2 mousedown 1 sleep 0.15 mouseup 1", RoundToInt(pixel.x),
                   height - RoundToInt(pixel.y)));
}

/// The server keeps its screen in an XWD file: a header of big-endian words, a colour table, and rows of B G R X.
Bitmap VirtualDesktop::Picture() const {
    enum Word { HeaderSize = 0, Width = 4, BytesPerRow = 12, ColorCount = 19 };
    constexpr int bytesPerColor = 12;
    std::ifstream file(folder.Path() + "/Xvfb_screen0", std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    const auto word = [&](Word index) {
        int value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | bytes.at(4 * index + i);
        return value;
    };

    Bitmap picture(word(Width), height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* pixel =
            &bytes.at(word(HeaderSize) + word(ColorCount) * bytesPerColor + y * word(BytesPerRow));
        for (int x = 0; x < picture.Width(); ++x, pixel += 4)
            picture.At(x, height - 1 - y) = {pixel[2], pixel[1], pixel[0]};
    }
    return picture;
}

float Difference(const Bitmap& a, const Bitmap& b) {
    constexpr int clearStep = 40;
    int differing = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const Color32 p = a.Pixels()[i], q = b.Pixels()[i];
        differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > clearStep;
    }
    return static_cast<float>(differing) / static_cast<float>(a.Pixels().size());
}

}  // namespace corvadine
