/*
 * Draws a campaign's rows as a PNG with cairo: scores as dots, the star thresholds as lines, and
 * the balance as a line on a scale of its own. writePlot() first finds the ranges of the data,
 * then a Plot maps levels, scores and balances to pixels for everything drawn. Later drawing
 * covers earlier drawing, so the order of calls decides what stays visible. axes() must also run
 * before the legend, which uses the font it selects.
 */
#include "tools/campaign/campaign_plot.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fryvale::campaign {
namespace {

constexpr int kWidth = 1400, kHeight = 720;
// The margins leave 1230 by 610 pixels for the data; the legend and scale labels sit in them.
constexpr double kLeft = 80, kRight = 90, kTop = 50, kBottom = 60;

struct Colour {
  double r, g, b;
};
constexpr Colour kScore{0.12, 0.38, 0.78}, kTarget{0.35, 0.35, 0.35}, kSecond{0.93, 0.55, 0.1}, kThird{0.85, 0.1, 0.1},
    kBalance{0.1, 0.6, 0.25};

// Smallest whole score above limit·(10·index + 80) percent of the bar.
int scoreAbove(int level, int percent) {
  int full = 10 * (level - 1) + 80;
  // score·100 / full · 0.5 > percent  <=>  score·50 > percent·full
  return percent * full / 50 + 1;
}

// A round step for about `parts` divisions of span.
double niceStep(double span, int parts) {
  double raw = span / parts;
  double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    if (raw <= m * power) return m * power;
  }
  // Reached only if rounding puts raw just above ten times the power.
  return 10 * power;
}

class Plot {
 public:
  // The minimum ranges keep the mappings from dividing by zero when there is one level, or when
  // all scores or balances are 0.
  Plot(cairo_t* cr, double x0, double x1, double y1, double balance1)
      : cr_(cr), x0_(x0), x1_(std::max(x1, x0 + 1)), y1_(std::max(y1, 1.0)), b1_(std::max(balance1, 1.0)) {}

  // The first level lands at x 80 and the last at x 1310.
  double px(double level) const { return kLeft + (level - x0_) / (x1_ - x0_) * (kWidth - kLeft - kRight); }
  // Cairo's y grows downwards, hence the subtraction: score 0 is at y 660 and the top of the scale
  // at y 50.
  double py(double score) const { return kHeight - kBottom - score / y1_ * (kHeight - kTop - kBottom); }
  double pb(double balance) const { return kHeight - kBottom - balance / b1_ * (kHeight - kTop - kBottom); }

  void colour(Colour c) { cairo_set_source_rgb(cr_, c.r, c.g, c.b); }

  // alignX is the share of the text's width placed left of x: 0 starts there, 0.5 centres, 1 ends
  // there. y is the baseline.
  void text(double x, double y, const std::string& s, double alignX = 0) {
    cairo_text_extents_t e;
    cairo_text_extents(cr_, s.c_str(), &e);
    cairo_move_to(cr_, x - alignX * e.width, y);
    cairo_show_text(cr_, s.c_str());
  }

  void axes() {
    cairo_set_line_width(cr_, 1);
    cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, 13);
    double step = niceStep(y1_, 8);
    // The small allowance keeps the last mark when repeated adding has drifted slightly past the
    // end.
    for (double s = 0; s <= y1_ + 1e-9; s += step) {
      cairo_set_source_rgb(cr_, 0.9, 0.9, 0.9);
      cairo_move_to(cr_, kLeft, py(s));
      cairo_line_to(cr_, kWidth - kRight, py(s));
      cairo_stroke(cr_);
      colour(kTarget);
      text(kLeft - 8, py(s) + 4, std::to_string(static_cast<long>(s)), 1);
    }
    // Labels only: grid lines for a second scale would not line up with those of the scores.
    double bstep = niceStep(b1_, 8);
    colour(kBalance);
    for (double b = 0; b <= b1_ + 1e-9; b += bstep)
      text(kWidth - kRight + 8, pb(b) + 4, std::to_string(static_cast<long>(b)));
    // Levels are whole numbers. Over a span of 5 the step would be about 0.5, and the labels, cut
    // to whole numbers, would repeat.
    double lstep = std::max(1.0, niceStep(x1_ - x0_, 10));
    colour(kTarget);
    // Starts at the first multiple of the step: for levels 1 to 1000 the marks are 100, 200 and so
    // on, not 1, 101.
    for (double l = std::ceil(x0_ / lstep) * lstep; l <= x1_ + 1e-9; l += lstep) {
      text(px(l), kHeight - kBottom + 18, std::to_string(static_cast<long>(l)), 0.5);
    }
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_rectangle(cr_, kLeft, kTop, kWidth - kLeft - kRight, kHeight - kTop - kBottom);
    cairo_stroke(cr_);
    text(kWidth / 2.0, kHeight - 15, "level", 0.5);
    text(kLeft - 60, kTop - 12, "score");
    colour(kBalance);
    text(kWidth - kRight + 8, kTop - 12, "balance");
  }

  // A threshold as a line over the levels played.
  template <class F>
  void line(const std::vector<LevelRow>& rows, Colour c, double width, F value, bool balanceScale = false) {
    colour(c);
    cairo_set_line_width(cr_, width);
    bool first = true;
    for (const LevelRow& r : rows) {
      // Several attempts at one level share an x and show as a vertical piece of the line.
      double y = balanceScale ? pb(value(r)) : py(value(r));
      if (first) {
        cairo_move_to(cr_, px(r.level), y);
      } else {
        cairo_line_to(cr_, px(r.level), y);
      }
      first = false;
    }
    cairo_stroke(cr_);
  }

  void points(const std::vector<LevelRow>& rows) {
    colour(kScore);
    // Smaller dots for long campaigns, where larger ones would run together.
    double radius = rows.size() > 200 ? 1.6 : 3;
    for (const LevelRow& r : rows) {
      cairo_arc(cr_, px(r.level), py(r.score), radius, 0, 2 * M_PI);
      // Filling also clears the path; otherwise the next arc would be joined to this one by a
      // line.
      cairo_fill(cr_);
    }
  }

  void legend() {
    cairo_set_font_size(cr_, 14);
    const std::pair<Colour, const char*> items[] = {{kScore, "score"},
                                                    {kTarget, "target (1 star)"},
                                                    {kSecond, "2 stars"},
                                                    {kThird, "3 stars"},
                                                    {kBalance, "balance (right scale)"}};
    double x = kLeft + 10;
    for (const auto& [c, name] : items) {
      colour(c);
      cairo_rectangle(cr_, x, 18, 18, 10);
      cairo_fill(cr_);
      cairo_set_source_rgb(cr_, 0, 0, 0);
      text(x + 24, 28, name);
      // The width is estimated from the name's length, not measured: "score" moves on by 100
      // pixels.
      x += 60 + 8.0 * std::string(name).size();
    }
  }

 private:
  // Borrowed from writePlot(), which destroys it.
  cairo_t* cr_;
  double x0_, x1_, y1_, b1_;
};

}  // namespace

int secondStarScore(int level) { return scoreAbove(level, 70); }
int thirdStarScore(int level) { return scoreAbove(level, 90); }

// Returns false when the PNG cannot be written, with the reason in error if that is not null.
// Without rows it still draws axes and legend.
bool writePlot(const std::vector<LevelRow>& rows, const std::string& path, std::string* error) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);

  // Takes the ends of the level range from the first and last row, so the rows must be in level
  // order.
  double x0 = rows.empty() ? 1 : rows.front().level, x1 = rows.empty() ? 2 : rows.back().level;
  double top = 0, richest = 0;
  for (const LevelRow& r : rows) {
    // The three-star score is the highest of the thresholds, so including it keeps all three lines
    // inside the plot even when the scores are low.
    top = std::max({top, static_cast<double>(r.score), static_cast<double>(thirdStarScore(r.level))});
    richest = std::max(richest, static_cast<double>(r.balance));
  }
  // Five percent of headroom keeps the highest values off the frame.
  Plot plot(cr, x0, x1, top * 1.05, richest * 1.05);
  plot.axes();
  plot.line(
      rows, kBalance, 1.5, [](const LevelRow& r) { return r.balance; }, true);
  plot.line(rows, kTarget, 1.5, [](const LevelRow& r) { return r.target; });
  plot.line(rows, kSecond, 1.5, [](const LevelRow& r) { return secondStarScore(r.level); });
  plot.line(rows, kThird, 1.5, [](const LevelRow& r) { return thirdStarScore(r.level); });
  // Drawn after the lines so that the scores stay visible on top of them.
  plot.points(rows);
  plot.legend();

  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  // The text's fonts stay cached for the process's life otherwise.
  cairo_debug_reset_static_data();
  // Must follow cairo's reset, which lets go of its cached fonts first. Both calls act on the
  // whole process, so no other cairo object may be in use at this point.
  FcFini();
  if (status != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "cannot write " + path + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace fryvale::campaign
