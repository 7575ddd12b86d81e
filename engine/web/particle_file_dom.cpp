// The particle file read with the browser's own XML parser.
#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/particle_file.h"

namespace {

// Parses xml and answers "ok\n" with name\nvalue\n pairs of the root
// <particles> element's attributes, "none\n" without such a root, or
// "bad\nREASON" when it is not XML. The answer is malloc'ed.
EM_JS(char*, fv_parse_particles, (const char* xml), {
  var nl = String.fromCharCode(10);
  var doc = new DOMParser().parseFromString(UTF8ToString(xml), 'application/xml');
  var error = doc.getElementsByTagName('parsererror');
  var answer;
  if (error.length > 0) {
    answer = 'bad' + nl + (error[0].textContent || 'not XML').split(nl)[0];
  } else if (!doc.documentElement || doc.documentElement.nodeName !== 'particles') {
    answer = 'none' + nl;
  } else {
    answer = 'ok' + nl;
    var attrs = doc.documentElement.attributes;
    for (var i = 0; i < attrs.length; i++) {
      answer += attrs[i].name.split(nl).join(' ') + nl + attrs[i].value.split(nl).join(' ') + nl;
    }
  }
  var size = lengthBytesUTF8(answer) + 1;
  var out = _malloc(size);
  stringToUTF8(answer, out, size);
  return out;
});

}  // namespace

namespace engine {

ParticleFileReading readParticleFile(const std::string& path) {
  ParticleFileReading reading;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    reading.problem = "file not found";
    return reading;
  }
  std::ostringstream text;
  text << in.rdbuf();
  char* raw = fv_parse_particles(text.str().c_str());
  std::istringstream answer{std::string(raw)};
  std::free(raw);
  std::string verdict;
  std::getline(answer, verdict);
  if (verdict == "bad") {
    std::getline(answer, reading.problem);
    return reading;
  }
  if (verdict == "none") {
    reading.outcome = ParticleFileReading::Outcome::NoElement;
    return reading;
  }
  std::string name, value;
  while (std::getline(answer, name) && std::getline(answer, value)) reading.attributes[name] = value;
  reading.outcome = ParticleFileReading::Outcome::Read;
  return reading;
}

}  // namespace engine
