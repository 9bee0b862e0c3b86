#pragma once

// What the C++ side asks of the page: drawing on its canvas, measuring text with the canvas's own
// metrics, sound through Web Audio, notifications, new tabs and the save's storage. Implemented
// in page_calls.js, which hands each call to the page's script (page/*.js).

extern "C" {
// Drawing, in canvas pixels (origin top-left). Begin clears (x, y, w, h) to the backdrop and
// draws only inside it until End.
void ww_canvas_begin(float x, float y, float w, float h);
void ww_canvas_end();
void ww_canvas_fill(float x, float y, float w, float h, float radius, float r, float g, float b, float a,
                    float shadowBlur, float shadowDrop, float shadowAlpha);
// The SVG file at `path` (in the module's file system) fitted inside the rectangle, its colours
// multiplied by (r, g, b), faded by a; `flip`: mirrored left to right about the rectangle's middle.
// A picture still loading is left out; ww_canvas_pictures_loaded counts the pictures loaded.
void ww_canvas_picture(const char* path, float x, float y, float w, float h, float r, float g, float b,
                       float a, int flip);
int ww_canvas_pictures_loaded();
void ww_canvas_word(const char* text, float x, float y, int size, int bold, float r, float g, float b,
                    float a);
void ww_canvas_push_clip(float x, float y, float w, float h);
void ww_canvas_pop_clip();
float ww_canvas_text_width(const char* text, int bold, int size);
float ww_canvas_line_height(int size);

// Sound: a clip of mono samples, then voices playing it. Ids count from 1.
int ww_audio_rate();
void ww_audio_clip(int clip, const float* samples, int count, int rate);
int ww_audio_play(int clip, int loop, float volume);
void ww_audio_volume(int voice, float volume);
void ww_audio_stop(int voice);
int ww_audio_playing(int voice);
void ww_audio_pause(int paused);

// Notifications: "granted", "denied", "default" or "unsupported" as 1, 0, -1, -2.
int ww_notify_permission();
void ww_notify_ask();
void ww_notify_show(const char* title, const char* text);

// The front screen's pressable objects for the page's accessible layer, as JSON
// [{"name", "x", "y", "w", "h", "on"?}] in page pixels (origin top-left); words to be said.
void ww_access_objects(const char* json);
void ww_access_say(const char* text);

void ww_open_tab(const char* url);
// Writes the data folder's files through to the browser's storage.
void ww_store_sync();
// The save holds a placed food (once a run): the page asks for storage that stays.
void ww_food_placed();
// The page's time in milliseconds, for the frame's length.
double ww_now_ms();
}

extern "C" {
// Where the game's screen lies on the page, in page pixels (origin top-left): the canvas is
// placed and sized there, and the page's backdrop shows around it.
void ww_canvas_place(float x, float y, float w, float h);
}
