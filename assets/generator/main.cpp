// Writes every picture of the catalogue, every sound and the particle file
// into the asset folder given as the only argument.
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "assets/catalog/catalog.h"
#include "assets/generator/particle_file.h"
#include "assets/generator/registry.h"
#include "assets/generator/sounds.h"

namespace {

bool renderPicture(const fryvale::assets::Picture& p, const std::string& dir) {
  const fryvale::art::Drawing* d = fryvale::art::registry().find(p.family);
  if (!d) {
    std::fprintf(stderr, "no drawing for family %s (%s)\n", p.family.c_str(), p.name.c_str());
    return false;
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
  cairo_t* cr = cairo_create(s);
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
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ASSET_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  std::filesystem::create_directories(dir);
  (void)fryvale::art::registry();  // build it before the workers share it

  // Pictures and sounds are independent jobs; a few threads keep the build short.
  const auto& pics = fryvale::assets::pictures();
  const auto& sounds = fryvale::assets::soundNames();
  const size_t jobs = pics.size() + sounds.size();
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      for (size_t i = next++; i < jobs; i = next++) {
        bool ok = i < pics.size() ? renderPicture(pics[i], dir)
                                  : fryvale::sound::writeSound(sounds[i - pics.size()], dir);
        if (!ok) failed = true;
      }
    });
  for (auto& t : pool) t.join();
  if (!fryvale::art::writeParticleFile(dir)) failed = true;
  if (failed) return 1;
  std::printf("fryvale assets: %zu pictures, %zu sounds, particle file in %s\n", pics.size(),
              sounds.size(), dir.c_str());
  return 0;
}
