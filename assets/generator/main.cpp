// Writes every picture of the catalogue, every sound and the particle file
// into the asset folder given as the only argument. Each picture is written
// twice: at its size in points, which is what the engine lays out with, and
// at twice that in hd/ under the same name, which the desktop backend draws
// from when the picture is shown enlarged, so it stays sharp.
// With --icons DIR it writes only the application icon, into DIR; with
// --web-icons DIR only the browser build's home-screen icons.
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "assets/catalog/catalog.h"
#include "assets/generator/app_icon.h"
#include "assets/generator/particle_file.h"
#include "assets/generator/registry.h"
#include "assets/generator/sounds.h"

namespace {

// The hd twins' pixels per point; the drawings work in points, so a scaled
// context draws the same picture finer.
constexpr int kHdScale = 2;
constexpr const char* kHdFolder = "hd";

bool renderPicture(const fryvale::assets::Picture& p, const std::string& dir, int pixelsPerPoint) {
  const fryvale::art::Drawing* d = fryvale::art::registry().find(p.family);
  if (!d) {
    std::fprintf(stderr, "no drawing for family %s (%s)\n", p.family.c_str(), p.name.c_str());
    return false;
  }
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width * pixelsPerPoint, p.height * pixelsPerPoint);
  cairo_t* cr = cairo_create(s);
  if (pixelsPerPoint != 1) cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
  (*d)(cr, p.width, p.height, p.first, p.second);
  cairo_destroy(cr);
  std::string path = dir + "/" + p.name;
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--icons") return fryvale::art::writeAppIcons(argv[2]) ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "--web-icons") return fryvale::art::writeWebIcons(argv[2]) ? 0 : 1;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ASSET_DIR | --icons ICON_DIR | --web-icons DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const std::string hdDir = dir + "/" + kHdFolder;
  std::error_code ec;
  std::filesystem::create_directories(hdDir, ec);
  if (ec) {
    std::fprintf(stderr, "cannot make %s: %s\n", hdDir.c_str(), ec.message().c_str());
    return 1;
  }
  (void)fryvale::art::registry();  // build it before the workers share it

  // Pictures and sounds are independent jobs; a few threads keep the build
  // short. The hd pictures, four times the pixels, go first so that no big
  // one is left running alone at the end.
  const auto& pics = fryvale::assets::pictures();
  const auto& sounds = fryvale::assets::soundNames();
  const size_t jobs = 2 * pics.size() + sounds.size();
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      for (size_t i = next++; i < jobs; i = next++) {
        bool ok = i < pics.size()       ? renderPicture(pics[i], hdDir, kHdScale)
                  : i < 2 * pics.size() ? renderPicture(pics[i - pics.size()], dir, 1)
                                        : fryvale::sound::writeSound(sounds[i - 2 * pics.size()], dir);
        if (!ok) failed = true;
      }
    });
  for (auto& t : pool) t.join();
  if (!fryvale::art::writeParticleFile(dir)) failed = true;
  if (failed) return 1;
  std::printf("fryvale assets: %zu pictures (and their hd twins), %zu sounds, particle file in %s\n",
              pics.size(), sounds.size(), dir.c_str());
  return 0;
}
