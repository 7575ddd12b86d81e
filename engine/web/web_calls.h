#pragma once
// The engine's calls into the page (web_runtime.js). Pictures and label
// canvases are handles, 0 meaning none; strings are UTF-8.
#include <cstdint>

extern "C" {

// Start-up: save folder, fonts and the save lock; the page then calls
// fryvale_web_begin.
void fv_boot();

// The page's size in device pixels, where the frame is fitted.
void fv_page_pixels(int* width, int* height);
// Puts the canvas on the page at x, y with width x height device pixels,
// scale of them to a game point.
void fv_place_canvas(int x, int y, int width, int height, float scale);
// Clears the canvas; returns its pixels per game point.
float fv_begin_frame(float winWidth, float winHeight);
void fv_veil(float alpha);
// After a frame's last draw (the page times its frames).
void fv_end_frame();

int fv_picture(const char* path, const char* name);
void fv_drop(int handle);
// m: six numbers of the drawing space's map to canvas pixels.
void fv_draw(int handle, float density, const float* m, float u0, float v0, float u1, float v1, float x, float y,
             float w, float h, int r, int g, int b, int a, int additive);
// poly: count numbers, x y pairs of the clip in the drawing space.
void fv_draw_clipped(int handle, float density, const float* m, const float* poly, int count, float w, float h, int r,
                     int g, int b, int a);

// width and height in pixels of text in the font at pixels.
void fv_measure(const char* text, const char* fontFile, float pixels, float* width, float* height);
// boxWidth, boxHeight: the label's box in pixels, 0 for none.
int fv_label(int old, const char* text, const char* fontFile, float pixels, const char* fill, const char* outline,
             float outlinePixels, int align, float boxWidth, float boxHeight);
// The width in pixels of a label's canvas.
int fv_label_width(int handle);

void fv_play_music(const char* file, int loop);
void fv_stop_music();
void fv_pause_music();
void fv_resume_music();
// which: 0 music, 1 effects.
void fv_set_volume(int which, float volume);
unsigned fv_play_effect(const char* file, int loop, float pitch, float pan, float gain);
void fv_stop_effects();

// Writes the save folder back to IndexedDB (queued if one is under way).
void fv_write_back_save();
}
