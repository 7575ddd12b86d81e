// The dump's JSON: shortest exact numbers, escaping, and field selection.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/math.h"
#include "tools/sim/json_writer.h"

namespace fryvale::sim {
namespace {

TEST(JsonNumbers, FloatsPrintTheShortestTextThatReadsBackExactly) {
  struct Case {
    float v;
    const char* text;
  };
  for (Case c : {Case{1.875f, "1.875"}, Case{1024.0f, "1024"}, Case{0.1f, "0.1"}, Case{-3.0f, "-3"},
                 Case{1000.0f / 768, "1.3020834"}, Case{0.016666668f, "0.016666668"}, Case{0.0f, "0"}}) {
    EXPECT_EQ(jsonNumber(c.v), c.text);
    float back = 0;
    std::string t = jsonNumber(c.v);
    std::from_chars(t.data(), t.data() + t.size(), back);
    EXPECT_EQ(back, c.v);
  }
  EXPECT_EQ(jsonNumber(12.5), "12.5");
  EXPECT_EQ(jsonNumber(1.0 / 60), "0.016666666666666666");
}

TEST(JsonNumbers, NonFiniteValuesBecomeNull) {
  EXPECT_EQ(jsonNumber(std::numeric_limits<float>::quiet_NaN()), "null");
  EXPECT_EQ(jsonNumber(std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonStrings, QuotesBackslashesAndControlCharactersAreEscaped) {
  EXPECT_EQ(jsonString("Button Tap.wav"), "\"Button Tap.wav\"");
  EXPECT_EQ(jsonString("a\"b\\c\nd\x01"), "\"a\\\"b\\\\c\\nd\\u0001\"");
}

void writeSample(engine::Inspector& w) {
  w.field("timeLeft", 75);
  int seats[2][2] = {{1, 2}, {3, 4}};
  w.field("seats", seats);
  w.field("seat", engine::Vec2(190, 500.5f));
  w.beginObject("node");
  w.value("picture", "a.png");
  w.value("x", 1.5f);
  w.endObject();
  w.null("nothing");
  w.field("on", true);
}

TEST(JsonWriterTest, NestsObjectsAndArraysWithCommasBetween) {
  JsonWriter w;
  w.beginObject(nullptr);
  writeSample(w);
  w.beginArray("empty");
  w.endArray();
  w.endObject();
  EXPECT_EQ(w.text(),
            "{\"timeLeft\":75,\"seats\":[[1,2],[3,4]],\"seat\":[190,500.5],"
            "\"node\":{\"picture\":\"a.png\",\"x\":1.5},\"nothing\":null,\"on\":true,\"empty\":[]}");
}

TEST(FieldFilterTest, PassesOnlyTheNamedFieldsWholeAndReportsTheMissing) {
  JsonWriter w;
  w.beginObject(nullptr);
  FieldFilter f(w, {"node", "seats", "timeLft"});
  writeSample(f);
  w.endObject();
  EXPECT_EQ(w.text(), "{\"seats\":[[1,2],[3,4]],\"node\":{\"picture\":\"a.png\",\"x\":1.5}}");
  EXPECT_EQ(f.missing(), std::vector<std::string>{"timeLft"});
}

TEST(FieldFilterTest, NamesInsideASkippedFieldDoNotCount) {
  JsonWriter w;
  w.beginObject(nullptr);
  FieldFilter f(w, {"picture"});
  writeSample(f);
  w.endObject();
  EXPECT_EQ(w.text(), "{}");
  EXPECT_EQ(f.missing(), std::vector<std::string>{"picture"});
}

}  // namespace
}  // namespace fryvale::sim
