// tiltride-icon FOLDER SIZE...: draws the game's desktop icon into
// FOLDER/<size>x<size>/apps/tiltride.png at each size, the layout of the hicolor icon theme.
// The build runs it; the PNGs are installed with the game.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/desktop/TiltrideIcon.h"
#include "engine/render/PngWriter.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tiltride-icon FOLDER SIZE...\n");
        return 2;
    }
    const tiltride::desktop::IconPainter icon = tiltride::desktop::TiltrideIcon();
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "tiltride-icon: %s is not an icon size (1 to 1024)\n", argv[i]);
            return 2;
        }
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / sizeName / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::string file = (folder / "tiltride.png").string();
        if (error ||
            !engine::render::PngWriter::WriteRgba(file, size, size, icon.PaintRgba(size))) {
            std::fprintf(stderr, "tiltride-icon: could not write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
