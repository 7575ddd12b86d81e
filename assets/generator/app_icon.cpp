#include "assets/generator/app_icon.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "assets/generator/registry.h"
#include "assets/generator/shapes.h"

namespace fryvale::art {
namespace {

using namespace palette;

// The icon is drawn on this many points and scaled to each size.
constexpr double kDesign = 256;

void drawAppIcon(cairo_t* cr) {
  const double inset = 8, side = kDesign - 2 * inset, corner = 44;
  // The title screen's sky, clipped to a rounded tile.
  cairo_save(cr);
  roundedRect(cr, inset, inset, side, side, corner);
  cairo_clip(cr);
  sunburst(cr, kDesign, kDesign, kDesign / 2, kDesign * 0.62);
  cairo_restore(cr);
  // The diner under the name, as on the title screen.
  drawPicture(cr, "restaurant.png", kDesign / 2, 172, 0.56);
  drawPicture(cr, "grillmoor.png", kDesign / 2, 70, 0.37);
  roundedRect(cr, inset, inset, side, side, corner);
  setColor(cr, outline);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

// The safe zone of a maskable icon is the middle circle of 80% of its side;
// the tile's art, drawn on a square, fits it at this scale with a margin.
constexpr double kMaskableArt = 0.68;

void drawMaskableIcon(cairo_t* cr) {
  sunburst(cr, kDesign, kDesign, kDesign / 2, kDesign * 0.62);
  cairo_translate(cr, kDesign / 2, kDesign / 2);
  cairo_scale(cr, kMaskableArt, kMaskableArt);
  cairo_translate(cr, -kDesign / 2, -kDesign / 2);
  drawPicture(cr, "restaurant.png", kDesign / 2, 172, 0.56);
  drawPicture(cr, "grillmoor.png", kDesign / 2, 70, 0.37);
}

bool makeFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) std::fprintf(stderr, "cannot make %s: %s\n", folder.c_str(), ec.message().c_str());
  return !ec;
}

bool writePng(int size, void (*draw)(cairo_t*), const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, size / kDesign, size / kDesign);
  draw(cr);
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return ok;
}

bool writeIcon(int size, const std::string& dir) {
  std::string folder = dir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
  return makeFolder(folder) && writePng(size, drawAppIcon, folder + "/fryvale.png");
}

}  // namespace

bool writeAppIcons(const std::string& dir) {
  // From a panel's 16 to a software centre's 512.
  static const std::vector<int> kSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
  bool ok = true;
  for (int size : kSizes) ok = writeIcon(size, dir) && ok;
  return ok;
}

bool writeWebIcons(const std::string& dir) {
  if (!makeFolder(dir)) return false;
  bool ok = true;
  for (int size : {192, 512}) {
    const std::string side = std::to_string(size);
    ok = writePng(size, drawAppIcon, dir + "/icon-" + side + ".png") && ok;
    ok = writePng(size, drawMaskableIcon, dir + "/icon-maskable-" + side + ".png") && ok;
  }
  return ok;
}

}  // namespace fryvale::art
