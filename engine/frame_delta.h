#pragma once
// How a backend's measured frame time becomes the time a frame steps by.
namespace engine {

// A frame's dt from the time measured since the last one: a gap longer than
// 0.2 s (a stall, a debugger, a hidden tab) counts as one 1/60 s frame.
double frameDelta(double measuredSeconds);

}  // namespace engine
