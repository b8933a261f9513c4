#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng {

// No picture the engine draws is larger than this on a side; anything larger is refused before decoding,
// so a hostile header can't make the decoder allocate gigabytes.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr size_t kMaxPictureBytes = 64u << 20;

// The pictures held decoded at once, four bytes a pixel as the renderers take them, stay within this, as each
// one stays within the side limit: a tree past it has its further pictures refused. The game's own largest
// set, a battle with its boards, takes about 50 MB.
inline constexpr size_t kPictureBudgetBytes = 256u << 20;

constexpr size_t pictureBytes(int width, int height) { return size_t(width) * size_t(height) * 4; }
// Empty when a picture of this size fits in `room` bytes decoded, else the reason it is refused.
std::string roomProblem(int width, int height, size_t room);

// Width and height from a PNG or BMP header; false when the bytes are neither.
bool pictureSize(std::string_view bytes, int& width, int& height);
// The same from the head of a file, read alone; false when it can't be read or is neither.
bool pictureFileSize(const std::string& path, int& width, int& height);

// The format SDL's renderers take without converting (ARGB8888), so an upload is a plain copy; the surface
// given is freed, the converted one returned (nullptr when conversion fails).
SDL_Surface* toRendererFormat(SDL_Surface* surface);
// A picture as decoded that shows no transparency: no alpha channel, no palette, no colour key, or one its
// decoder marked as needing no blending (a PNG without alpha stored in the renderers' four-channel format).
bool isOpaque(SDL_Surface* surface);

// Decodes PNG or BMP bytes; nullptr and the reason in a few words ("not a PNG or BMP picture", "10000 x 20
// pixels, more than 8192 on a side") when they are neither, empty, too large or would take more than `room`
// bytes decoded, or do not decode.
SDL_Surface* decodePicture(std::string_view bytes, std::string& reason, size_t room = SIZE_MAX);
// The same for a file, with the reason it can't be read ("No such file or directory", "is a folder").
SDL_Surface* decodePictureFile(const std::string& path, std::string& reason, size_t room = SIZE_MAX);

// What decoding a picture learns, for one whose pixels are not kept.
struct PictureCheck {
  int width = 0, height = 0;
  bool opaque = false;
};
// Decodes as decodePicture does, then converted to the renderers' format, but keeps only what `check` holds:
// a PNG's rows pass one at a time through one row's room. False and the reason when it would not load.
bool checkPicture(std::string_view bytes, std::string& reason, size_t room, PictureCheck& check);
bool checkPictureFile(const std::string& path, std::string& reason, size_t room, PictureCheck& check);

}  // namespace eng
