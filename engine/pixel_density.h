#pragma once
// The pixel densities every backend draws at, so that pictures pick their hd
// twin and labels render their text alike on each of them.
#include "engine/math.h"

namespace engine {

// Output pixels per point of a picture drawn through toPixel, along its more
// stretched side: what decides whether its hd twin is worth drawing.
float pictureDensity(const Affine& toPixel);

// Pixels per point at which a label is rendered: the frame's density times
// the label's scale down the tree, so text stays sharp however it is shown;
// rounded up to half-octave steps so that a button pulsing in scale does not
// render its text again every frame.
float textDensity(const Affine& toPixel);

}  // namespace engine
