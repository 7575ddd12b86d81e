#include "assets/generator/particle_file.h"

#include <fstream>

#include "assets/catalog/catalog.h"

namespace fryvale::art {

bool writeParticleFile(const std::string& dir) {
  std::ofstream out(dir + "/" + assets::kParticleFile);
  // A quick burst (a quarter second of emission) that rises, spins and fades
  // from gold to orange, so it reads as "well done" without hiding the food.
  out << "<particles texture=\"" << assets::kParticleTexture << "\"\n"
      << "  maxParticles=\"60\" duration=\"0.25\" emissionRate=\"240\"\n"
      << "  lifespan=\"0.7\" lifespanVariance=\"0.2\"\n"
      << "  angle=\"90\" angleVariance=\"180\" speed=\"260\" speedVariance=\"80\"\n"
      << "  gravityX=\"0\" gravityY=\"-300\" positionVarianceX=\"10\" positionVarianceY=\"10\"\n"
      << "  startSize=\"26\" startSizeVariance=\"8\" endSize=\"6\" endSizeVariance=\"2\"\n"
      << "  startColor=\"1 0.86 0.3 1\" startColorVariance=\"0 0.1 0.1 0\"\n"
      << "  endColor=\"1 0.6 0.1 0\" endColorVariance=\"0 0 0 0\"\n"
      << "  startSpin=\"0\" endSpin=\"180\" additive=\"true\"/>\n";
  return bool(out);
}

}  // namespace fryvale::art
