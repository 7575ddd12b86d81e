#pragma once
// Requests to the host activity: full-screen advertisements.
namespace fryvale {

// The host activity class whose static methods the game calls.
inline constexpr const char* kHostClass = "org/fryvale/game/AppActivity";
inline constexpr const char* kAdmobMethod = "AdmobFullScreenAds";
inline constexpr const char* kApplovinMethod = "ApplovinFullScreenAds";
// Every method above: what each host registers.
inline constexpr const char* kHostMethods[] = {kAdmobMethod, kApplovinMethod};

class DemoClass {
 public:
  // Asked by the level select, 2 s after it is built.
  static void AdmobFullScreenAds();
  // Asked at the start of the end-of-level popup.
  static void ApplovinFullScreenAds();
};

}  // namespace fryvale
