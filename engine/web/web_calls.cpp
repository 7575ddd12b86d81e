/*
 * Defines the C functions of web_calls.h as JavaScript bodies that forward to the page's FV
 * object. Text goes over as decoded JavaScript strings and number arrays as views of the program's
 * memory. Calls with two results write them back through the caller's pointers.
 */
#include "engine/web/web_calls.h"

#include <emscripten.h>

EM_JS(void, fv_boot, (), { FV.boot(); });

// The heap views are indexed by element, not by byte, so an address is shifted by 2 for four-byte
// numbers: byte address 4096 is HEAP32[1024]. Both pointers are written without a check and must
// be valid.
EM_JS(void, fv_page_pixels, (int* width, int* height), {
  var size = FV.pagePixels();
  HEAP32[width >> 2] = size[0];
  HEAP32[height >> 2] = size[1];
});
EM_JS(void, fv_place_canvas, (int x, int y, int width, int height, float scale),
      { FV.placeCanvas(x, y, width, height, scale); });
EM_JS(float, fv_begin_frame, (float winWidth, float winHeight), { return FV.beginFrame(winWidth, winHeight); });
EM_JS(void, fv_veil, (float alpha), { FV.veil(alpha); });
EM_JS(void, fv_end_frame, (), { FV.endFrame(); });

EM_JS(int, fv_picture, (const char* path, const char* name),
      { return FV.picture(UTF8ToString(path), UTF8ToString(name)); });
EM_JS(void, fv_drop, (int handle), { FV.drop(handle); });

// subarray makes a view of the six floats, not a copy, so the numbers are good only while the
// caller's array lives.
EM_JS(void, fv_draw,
      (int handle, float density, const float* m, float u0, float v0, float u1, float v1, float x, float y, float w,
       float h, int r, int g, int b, int a, int additive),
      {
        FV.draw(handle, density, HEAPF32.subarray(m >> 2, (m >> 2) + 6), u0, v0, u1, v1, x, y, w, h, r, g, b, a,
                additive);
      });
// count is the number of floats, not of points: a clip with four corners passes 8, and the view
// then ends 8 elements after its start.
EM_JS(void, fv_draw_clipped,
      (int handle, float density, const float* m, const float* poly, int count, float w, float h, int r, int g, int b,
       int a),
      {
        FV.drawClipped(handle, density, HEAPF32.subarray(m >> 2, (m >> 2) + 6),
                       HEAPF32.subarray(poly >> 2, (poly >> 2) + count), w, h, r, g, b, a);
      });

// The sizes are floats, hence HEAPF32 here where the page size uses HEAP32.
EM_JS(void, fv_measure, (const char* text, const char* fontFile, float pixels, float* width, float* height), {
  var s = FV.measure(UTF8ToString(text), UTF8ToString(fontFile), pixels);
  HEAPF32[width >> 2] = s[0];
  HEAPF32[height >> 2] = s[1];
});
// The strings are decoded before FV.label runs, so a caller may pass the text of temporaries that
// end with the call.
EM_JS(int, fv_label,
      (int old, const char* text, const char* fontFile, float pixels, const char* fill, const char* outline,
       float outlinePixels, int align, float boxWidth, float boxHeight),
      {
        return FV.label(old, UTF8ToString(text), UTF8ToString(fontFile), pixels, UTF8ToString(fill),
                        UTF8ToString(outline), outlinePixels, align, boxWidth, boxHeight);
      });
EM_JS(int, fv_label_width, (int handle), { return FV.labelWidth(handle); });

// C passes the flag as an int; the comparison hands the page a real boolean.
EM_JS(void, fv_play_music, (const char* file, int loop), { FV.audio.playMusic(UTF8ToString(file), loop != 0); });
EM_JS(void, fv_stop_music, (), { FV.audio.stopMusic(); });
EM_JS(void, fv_pause_music, (), { FV.audio.pauseMusic(); });
EM_JS(void, fv_resume_music, (), { FV.audio.resumeMusic(); });
EM_JS(void, fv_set_volume, (int which, float volume), { FV.audio.setVolume(which, volume); });
EM_JS(unsigned, fv_play_effect, (const char* file, int loop, float pitch, float pan, float gain),
      { return FV.audio.playEffect(UTF8ToString(file), loop != 0, pitch, pan, gain); });
EM_JS(void, fv_stop_effects, (), { FV.audio.stopEffects(); });

EM_JS(void, fv_write_back_save, (), { FV.save.writeBack(); });
