/*
 * Takes a snapshot of the running game as a single JSON object. writeDump() opens the outer object
 * and has the helpers add their named parts to the same JsonWriter, so the order of the calls is
 * the order of the keys. Without a running screen, scene, switches and fields are written as null,
 * so those keys are still there.
 */
#include "tools/sim/dump.h"

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "game/app/globals.h"
#include "tools/sim/json_writer.h"
#include "tools/sim/screen_nodes.h"

namespace fryvale::sim {
namespace {

void writeStrings(JsonWriter& w, const char* name, const std::vector<std::string>& items) {
  w.beginArray(name);
  // Array elements have no key, which a null name tells the writer. An empty list still gives [].
  for (const std::string& s : items) w.value(nullptr, s);
  w.endArray();
}

void writeGlobals(JsonWriter& w) {
  w.beginObject("globals");
  w.field("scaleX", scaleX);
  w.field("scaleY", scaleY);
  w.field("scaleXY", scaleXY);
  w.field("Winsize", Winsize);
  w.field("whichLevel", whichLevel);
  w.field("MUSIC", MUSIC);
  w.field("COINS", COINS);
  w.field("globleKitchen", globleKitchen);
  w.endObject();
}

void writeFields(JsonWriter& w, const engine::Layer* screen, const std::vector<std::string>& names,
                 std::vector<std::string>* missing) {
  // With no screen, *missing is left as it is, even when names were asked for.
  if (screen == nullptr) {
    w.null("fields");
    return;
  }
  w.beginObject("fields");
  if (names.empty()) {
    screen->inspectFields(w);
  } else {
    // The screen describes all its fields either way; the filter sits between it and the writer
    // and drops what was not asked for.
    FieldFilter filter(w, names);
    screen->inspectFields(filter);
    if (missing != nullptr) {
      // Names are appended, so what the caller already had in the list stays.
      for (std::string& m : filter.missing()) missing->push_back(std::move(m));
    }
  }
  w.endObject();
}

void writeStore(JsonWriter& w, engine::Director& d) {
  w.beginObject("store");
  for (const engine::SaveStore::Entry& e : d.store().entries()) {
    // A Bool entry keeps its value as a number; anything but 0 prints as true.
    if (e.type == engine::SaveStore::Type::Bool) {
      w.value(e.key.c_str(), e.value != 0);
    } else {
      w.value(e.key.c_str(), static_cast<int>(e.value));
    }
  }
  w.endObject();
}

void writeAudio(JsonWriter& w, engine::Director& d, const std::vector<std::string>& effects) {
  engine::Audio& audio = d.audio();
  w.beginObject("audio");
  // An empty track name is written as null, not as an empty string.
  if (audio.currentMusic().empty()) {
    w.null("music");
  } else {
    w.value("music", audio.currentMusic());
  }
  w.value("musicPlaying", audio.isBackgroundMusicPlaying());
  w.value("musicVolume", audio.backgroundMusicVolume());
  w.value("effectsVolume", audio.effectsVolume());
  writeStrings(w, "effects", effects);
  w.endObject();
}

}  // namespace

std::string writeDump(const DumpInput& in, const std::vector<std::string>& fieldNames,
                      std::vector<std::string>* missing) {
  auto& d = engine::Director::instance();
  engine::Layer* screen = runningScreen();
  JsonWriter w;
  w.beginObject(nullptr);
  w.value("t", in.t);
  // The writer has no overload for a 64-bit count, so the digits go in as ready-made JSON, with
  // nothing cut off.
  w.raw("frames", std::to_string(in.frames));
  if (screen != nullptr) {
    w.value("scene", screen->screenName());
  } else {
    w.null("scene");
  }
  w.value("transition", d.isTransitioning());
  w.value("ended", d.hasEnded());
  if (screen != nullptr) {
    w.beginObject("switches");
    w.value("touch", screen->touchSwitch());
    w.value("backKey", screen->backKeySwitch());
    w.endObject();
  } else {
    w.null("switches");
  }
  writeGlobals(w);
  writeFields(w, screen, fieldNames, missing);
  writeStore(w, d);
  writeAudio(w, d, in.effects);
  writeStrings(w, "log", in.log);
  writeStrings(w, "host", in.host);
  w.endObject();
  return w.text();
}

}  // namespace fryvale::sim
