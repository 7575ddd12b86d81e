#pragma once
// The particle file's one <particles> element, read as attribute strings.
// The desktop and headless builds parse it with pugixml; the browser build,
// which has no pugixml, with the browser's own XML parser.
#include <map>
#include <string>

namespace engine {

using ParticleAttributes = std::map<std::string, std::string>;

struct ParticleFileReading {
  enum class Outcome { Read, Unreadable, NoElement } outcome = Outcome::Unreadable;
  std::string problem;  // why it is Unreadable, for the log
  ParticleAttributes attributes;
};

ParticleFileReading readParticleFile(const std::string& path);

}  // namespace engine
