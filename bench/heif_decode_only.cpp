// SPDX-License-Identifier: GPL-3.0-or-later
// libheif's own work on a picture, for comparison: the primary image
// decoded whole to 8-bit interleaved RGB, turned as its boxes say, with
// libheif's default threads for a grid's tiles; nothing is written.
//
//   heif_decode_only INPUT.heic
#include <libheif/heif.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s INPUT.heic\n", argv[0]);
    return 2;
  }
  heif_context* context = heif_context_alloc();
  heif_image_handle* handle = nullptr;
  heif_image* image = nullptr;
  heif_error e = heif_context_read_from_file(context, argv[1], nullptr);
  if (e.code == heif_error_Ok) e = heif_context_get_primary_image_handle(context, &handle);
  if (e.code == heif_error_Ok)
    e = heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                          nullptr);
  if (e.code != heif_error_Ok) std::fprintf(stderr, "%s: %s\n", argv[1], e.message);
  heif_image_release(image);
  heif_image_handle_release(handle);
  heif_context_free(context);
  return e.code == heif_error_Ok ? 0 : 1;
}
