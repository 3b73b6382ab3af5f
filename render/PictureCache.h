#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "render/Picture.h"

// The game's pictures, each decoded once into the screen's format and shared by every
// frame after: loading a picture by number is a lookup. The cache holds the pictures
// of one scale only, those of the scale in use; the first lookup at another scale
// frees them all. Single-threaded, like all drawing.
//
// At scale 1 a picture is the catalogue's bitmap (a build that carries no pictures
// receives it as a PNG of the same pixels); at 2 and 3 the PNG drawn at that size. A
// larger picture that is missing, damaged or of the wrong size is made from the scale-1
// picture, each pixel an s x s block, so that the game still shows it.
//
// Null for a number that is not one of the catalogue's, or whose picture is damaged
// at scale 1. The picture stays valid while a shared pointer to it is held.
std::shared_ptr<const CPicture> FindPicture(int number, int scale);

// A picture decoded elsewhere from the PNG of `number` at `scale` (the web page decodes
// its first frame's pictures off the program's thread, each pixel as ReadPng gives it):
// cached as if FindPicture had decoded it, so that the frame does not decode it again.
// Kept only when it is of the catalogue's size at that scale and the cache does not
// hold the picture already; the cache then holds that scale's pictures (as FindPicture
// at `scale` would). Whoever decoded it also adds the PNG (AddBitmapResource): a cache
// freed later decodes the picture from it again.
bool AddDecodedPicture(int number, int scale, CPicture picture);
// Whether width x height is the size AddDecodedPicture takes for `number` at `scale`.
bool IsDecodedPictureSize(int number, int scale, int width, int height);

// How a picture of width x height pixels at scale 1 is made for `scale`: the PNG `png`
// when it is valid and exactly scale times that size, otherwise the scale-1 picture
// `small` (a BMP, or a PNG of the same pixels; width x height), each pixel an s x s
// block. Nothing when neither serves.
std::optional<CPicture> DecodePicture(std::span<const std::uint8_t> png,
                                      std::span<const std::uint8_t> small, int width, int height,
                                      int scale);

// A picture made from a cached picture by a fixed rule (a reduced copy of part of it,
// see CDC::StretchBlt), made by `make` on the first request and kept while `picture`
// stays cached; `key` tells the pictures made from one picture apart. Null when
// `picture` is not one the cache holds now: the caller makes the result itself.
const CPicture* FindMadePicture(const CPicture* picture, const std::array<int, 6>& key,
                                const std::function<CPicture()>& make);

// The language of the panel's words ("de", "pt_BR"); empty (the start) for the English
// words that the panel pictures carry. The front end sets it with its catalogue.
void SetPanelLanguage(std::string language);
std::string PanelLanguage();

// The colour of the panel words' pixels that leave the panel picture as it is.
constexpr Color kPanelWordsKey = Rgb(255, 0, 255);

// The panel's words in the panel language for colour scheme `scheme` (as PanelForScheme
// takes it) at `scale`: a picture of the panel's size whose pixels, but those of
// kPanelWordsKey, are copied over the scheme's panel picture. Cached like the pictures.
// Null for English, and when the language has no words or they are damaged or of the
// wrong size: the panel then keeps its English words.
//
// A language's words at a scale are two PNG pictures (FindPanelWordsResource): "words",
// of the panel's size, whose grey levels index a palette, kPanelWordsLeave where the
// panel stays as it is; and "palettes", 256 x kPanelSchemes, whose row s is the palette
// of scheme s.
constexpr unsigned kPanelWordsLeave = 255;
std::shared_ptr<const CPicture> FindPanelWords(int scheme, int scale);

// Frees every cached picture and every picture made from them.
void FreePictures();

// Frees the cached pictures made while their own bytes were missing (a larger picture
// made from the scale-1 one, missing panel words) and the pictures made from any: the
// next frame decodes what has arrived since, while the others stay decoded.
void FreeStandInPictures();

// A number that changes whenever the cache lets go of its pictures, after which a
// picture's address may be another picture's: what is noted by a picture's address is
// valid only with the generation it was noted in.
std::uint64_t PictureGeneration();

// Called when a picture of the scale in use is not among the resources: a larger one
// (the cache then makes it from the scale-1 picture), or at scale 1 the picture itself
// (drawn as nothing meanwhile). A program that can fetch it (the web page) adds it with
// AddBitmapResource, then frees the cache and draws again. Null (the default): nothing
// is called.
using MissingPictureHandler = void (*)(int number, int scale);
void SetMissingPictureHandler(MissingPictureHandler handler);
// The same for the panel's words of a language, added with AddPanelWordsResource.
using MissingPanelWordsHandler = void (*)(const std::string& language, const char* part, int scale);
void SetMissingPanelWordsHandler(MissingPanelWordsHandler handler);

// For tests and benchmarks: the pictures decoded since the program started, the bytes
// the cached pictures' pixels take now, and those of the pictures made from them.
int PictureDecodeCount();
std::size_t PictureCacheBytes();
std::size_t MadePictureBytes();
