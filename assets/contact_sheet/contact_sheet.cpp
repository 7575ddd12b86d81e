// Contact sheets: every catalogued picture with its name and size, grouped
// by screen area, several sheets so each stays readable; then the scenes.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "assets/catalog/catalog.h"
#include "assets/contact_sheet/scenes.h"

namespace {

// With 150 pixel cells and 10 pixel gaps this gives exactly 10 columns.
constexpr int kSheetWidth = 1600;
constexpr int kCell = 150;  // pictures are shrunk to fit this square
constexpr int kLabel = 30;

// The pointers refer to rows of the catalogue's static table; a Sheet owns none of them.
struct Sheet {
  std::string title;
  std::vector<const fryvale::assets::Picture*> pictures;
};

// Draws one line centred on x with its baseline at y, in whatever source colour the caller has
// set.
void label(cairo_t* cr, const std::string& s, double x, double y, double size, double maxWidth) {
  cairo_select_font_face(cr, "DejaVu Sans Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // Shrinks text in proportion when it is too wide: size 11 measuring 195 against a limit of 156
  // becomes 8.8. It is measured again because centring needs the new width.
  if (e.x_advance > maxWidth) {
    cairo_set_font_size(cr, size * maxWidth / e.x_advance);
    cairo_text_extents(cr, s.c_str(), &e);
  }
  cairo_move_to(cr, x - e.x_advance / 2, y);
  cairo_show_text(cr, s.c_str());
}

// An unreadable picture leaves its cell empty and makes the result false, but the rest of the
// sheet is still drawn and saved.
bool writeSheet(const Sheet& sheet, const std::string& assetDir, const std::string& path) {
  int cols = kSheetWidth / (kCell + 10);
  // Rounds up, so 13 pictures take 2 rows and 60 take 6, for a height of 50 + 6 * 190 = 1190.
  int rows = int((sheet.pictures.size() + cols - 1) / cols);
  int height = 50 + rows * (kCell + kLabel + 10);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.93, 0.91, 0.88);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.2, 0.1, 0.05);
  label(cr, sheet.title, kSheetWidth / 2.0, 34, 26, kSheetWidth);
  bool ok = true;
  for (size_t i = 0; i < sheet.pictures.size(); ++i) {
    const auto& p = *sheet.pictures[i];
    double x = 10 + (i % cols) * (kCell + 10), y = 50 + (i / cols) * (kCell + kLabel + 10);
    // Checkerboard shows transparency.
    for (int cy = 0; cy < kCell; cy += 15)
      for (int cx = 0; cx < kCell; cx += 15) {
        bool dark = ((cx + cy) / 15) % 2;
        cairo_set_source_rgb(cr, dark ? 0.8 : 0.88, dark ? 0.8 : 0.88, dark ? 0.82 : 0.9);
        cairo_rectangle(cr, x + cx, y + cy, 15, 15);
        cairo_fill(cr);
      }
    std::string file = assetDir + "/" + p.name;
    // Cairo returns a surface object even on failure, so the status must be checked, and the
    // destroy below applies in both cases.
    cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "contact sheet: cannot read %s\n", file.c_str());
      ok = false;
    } else {
      // Fits the catalogued size into the cell and never enlarges. A 1024x768 picture gets k =
      // 0.146 and is drawn 150 wide and 112.5 high.
      double k = std::min(1.0, std::min(double(kCell) / p.width, double(kCell) / p.height));
      cairo_save(cr);
      cairo_translate(cr, x + (kCell - p.width * k) / 2, y + (kCell - p.height * k) / 2);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    cairo_surface_destroy(img);
    cairo_set_source_rgb(cr, 0.15, 0.08, 0.04);
    label(cr, p.name, x + kCell / 2.0, y + kCell + 13, 11, kCell + 6);
    label(cr, std::to_string(p.width) + " x " + std::to_string(p.height), x + kCell / 2.0,
          y + kCell + 26, 10, kCell);
  }
  cairo_destroy(cr);
  // The write comes first in the expression, so an earlier failure does not stop the file from
  // being saved.
  ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS && ok;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ASSET_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string assetDir = argv[1], outDir = argv[2];
  // Areas in table order, split so no sheet holds more than 60 pictures.
  std::vector<Sheet> sheets;
  for (const auto& p : fryvale::assets::pictures()) {
    // Titles still equal the bare area name here, since the suffix is added later. The assembly
    // area has 62 pictures, so it becomes sheets of 60 and 2.
    if (sheets.empty() || sheets.back().title.rfind(p.area, 0) != 0 || sheets.back().pictures.size() >= 60)
      sheets.push_back({p.area, {}});
    sheets.back().pictures.push_back(&p);
  }
  bool ok = true;
  int n = 0;
  for (auto& sheet : sheets) {
    std::string path = outDir + "/contact_sheet_" + std::to_string(++n) + ".png";
    sheet.title += "  (sheet " + std::to_string(n) + " of " + std::to_string(sheets.size()) + ")";
    ok = writeSheet(sheet, assetDir, path) && ok;
  }
  // Called before ok is tested, so the scenes are attempted even after a failed sheet.
  ok = fryvale::sheet::writeScenes(assetDir, outDir) && ok;
  std::printf("contact sheets: %d sheets and the scenes in %s\n", n, outDir.c_str());
  return ok ? 0 : 1;
}
