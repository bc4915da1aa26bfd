// Writes the interface art (PNG, rasterised from SVG with librsvg) and the screen layouts (JSON) into
// the assets folder. Run by `make uiart`; its output is committed.
//
//   trotvale_uiart ASSETS_DIR [--art-only | --layouts-only]
#include "tools/uiart/Art.hpp"
#include "tools/uiart/Layouts.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Pictures are rasterised at twice their design size: sharp on windows up to 1600 x 960.
constexpr double kRasterScale = 2.0;

// Returns true only once the PNG is written; otherwise error holds the reason. The handle, surface
// and context are released by hand, so any new early return must free whatever exists by then.
bool Rasterise(const uiart::ArtPiece& p, const std::filesystem::path& file, std::string& error) {
    GError* gerr = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(p.svg.data()), p.svg.size(), &gerr);
    if (!handle) {
        error = gerr ? gerr->message : "unreadable SVG";
        if (gerr) g_error_free(gerr);
        return false;
    }
    // The cast drops any fraction: a design width of 50.3 gives 100.6, so 100 pixels.
    const int w = int(p.width * kRasterScale), h = int(p.height * kRasterScale);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // The viewport is the full pixel size, so librsvg scales the drawing up to fill the surface
    // and no cairo scale is needed.
    RsvgRectangle viewport{0, 0, double(w), double(h)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerr);
    if (!ok) {
        error = gerr ? gerr->message : "render failed";
        if (gerr) g_error_free(gerr);
    }
    // The surface holds its own reference, so it outlives the context and can still be written.
    cairo_destroy(cr);
    std::filesystem::create_directories(file.parent_path());
    // The && keeps a failed render from leaving a PNG behind.
    const bool written =
        ok && cairo_surface_write_to_png(surface, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
    // Set only after a good render, so the message from librsvg is not overwritten.
    if (ok && !written) error = "cannot write the PNG";
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: trotvale_uiart ASSETS_DIR [--art-only | --layouts-only]\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    // Any other second argument, or none, matches neither test below, so both art and layouts are
    // written.
    const std::string mode = argc > 2 ? argv[2] : "";
    int failures = 0;
    if (mode != "--layouts-only") {
        const auto art = uiart::BuildArt();
        for (const auto& piece : art) {
            std::string error;
            const auto file = assets / (piece.path + ".png");
            // A failed picture is reported and counted, and the loop goes on, so one run shows
            // every bad piece.
            if (!Rasterise(piece, file, error)) {
                std::fprintf(stderr, "%s: %s\n", file.string().c_str(), error.c_str());
                ++failures;
            }
        }
        std::printf("art: %zu pictures\n", art.size());
    }
    if (mode != "--art-only") {
        const auto layouts = uiart::BuildLayouts();
        for (const auto& layout : layouts) {
            const auto file = assets / (layout.path + ".json");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream out(file);
            // ordered_json keeps keys in insertion order, so the text follows the order in which
            // the layouts were built.
            out << layout.json.dump(2) << "\n";
            // A stream that failed to open ignores the write and stays failed, so this test covers
            // that case too.
            if (!out) {
                std::fprintf(stderr, "%s: cannot write\n", file.string().c_str());
                ++failures;
            }
        }
        std::printf("layouts: %zu files\n", layouts.size());
    }
    // Exit status is 1 if anything failed, distinct from 2 for a usage error.
    return failures == 0 ? 0 : 1;
}
