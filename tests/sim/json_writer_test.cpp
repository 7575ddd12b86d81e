// The dump's JSON: shortest exact numbers, escaping, and field selection.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/math.h"
#include "tests/sim/json_reader.h"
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
    // The digits depend on the argument's type: 0.1f must give "0.1", where the same value widened
    // to double would need "0.10000000149011612".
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

TEST(JsonStrings, AreValidUtf8WithEveryStrayByteEscaped) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (Case c : {Case{"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x94", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x94\""},
                 Case{"k\xff", "\"k\\u00ff\""},
                 Case{"\x80x", "\"\\u0080x\""},                        // a continuation alone
                 Case{"\xc0\xaf", "\"\\u00c0\\u00af\""},                // overlong '/'
                 Case{"\xe0\x80\xaf", "\"\\u00e0\\u0080\\u00af\""},     // overlong, three bytes
                 Case{"\xed\xa0\x80", "\"\\u00ed\\u00a0\\u0080\""},     // a surrogate
                 Case{"\xf4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\""},  // past U+10FFFF
                 Case{"\xe2\x82", "\"\\u00e2\\u0082\""},                // cut short at the end
                 Case{"\xe2\x82x", "\"\\u00e2\\u0082x\""}}) {            // cut short by a letter
    EXPECT_EQ(jsonString(c.in), c.out) << c.in;
    EXPECT_TRUE(testing::isUtf8(jsonString(c.in))) << c.in;
  }
}

// Takes the Inspector interface, so the same calls can go straight to a JsonWriter or through a
// FieldFilter. The name "picture" occurs only inside "node", which the filter tests below depend
// on.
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
  // The names are asked for in another order than they are written, and the output keeps the
  // written order. "timeLft" is misspelt on purpose: it must not match "timeLeft", and it must
  // come back from missing().
  FieldFilter f(w, {"node", "seats", "timeLft"});
  writeSample(f);
  w.endObject();
  EXPECT_EQ(w.text(), "{\"seats\":[[1,2],[3,4]],\"node\":{\"picture\":\"a.png\",\"x\":1.5}}");
  EXPECT_EQ(f.missing(), std::vector<std::string>{"timeLft"});
}

TEST(FieldFilterTest, NamesInsideASkippedFieldDoNotCount) {
  JsonWriter w;
  w.beginObject(nullptr);
  // Since "node" was not asked for, the "picture" within it is neither written nor counted as
  // found. Were it counted, a caller would get an empty object and no hint why.
  FieldFilter f(w, {"picture"});
  writeSample(f);
  w.endObject();
  EXPECT_EQ(w.text(), "{}");
  EXPECT_EQ(f.missing(), std::vector<std::string>{"picture"});
}

}  // namespace
}  // namespace fryvale::sim
