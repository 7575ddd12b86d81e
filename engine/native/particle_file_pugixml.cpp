/*
 * Loads an XML file and copies the attributes of its top-level particles element into a map by
 * name, reporting how far the reading got.
 */
#include <pugixml.hpp>

#include "engine/particle_file.h"

namespace engine {

ParticleFileReading readParticleFile(const std::string& path) {
  ParticleFileReading reading;
  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_file(path.c_str());
  if (!r) {
    // The outcome keeps its default value on this path.
    reading.problem = r.description();
    return reading;
  }
  pugi::xml_node n = doc.child("particles");
  if (!n) {
    reading.outcome = ParticleFileReading::Outcome::NoElement;
    return reading;
  }
  for (pugi::xml_attribute a : n.attributes()) reading.attributes[a.name()] = a.value();
  reading.outcome = ParticleFileReading::Outcome::Read;
  return reading;
}

}  // namespace engine
