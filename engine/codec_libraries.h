// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The HEIF/AVIF, WebP and TIFF decoders, with what they pull in (x265, aom,
// dav1d, libde265, the TIFF compressions), are loaded when the first such
// picture is opened rather than when the program starts, so a job of JPEGs
// never waits for them. Each library's functions are reached through a
// table filled once, for the whole process, by its Load function; the
// table may be used only after its Load succeeded.

#include <libheif/heif.h>
#include <tiffio.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include "engine/result.h"

namespace velmora {

#define VELMORA_HEIF_FUNCTIONS(X)                     \
  X(heif_context_alloc)                               \
  X(heif_context_free)                                \
  X(heif_context_get_primary_image_handle)            \
  X(heif_context_read_from_memory_without_copy)       \
  X(heif_context_read_from_reader)                    \
  X(heif_context_set_maximum_image_size_limit)        \
  X(heif_decode_image)                                \
  X(heif_decoding_options_alloc)                      \
  X(heif_decoding_options_free)                       \
  X(heif_image_get_bits_per_pixel_range)              \
  X(heif_image_get_height)                            \
  X(heif_image_get_nclx_color_profile)                \
  X(heif_image_get_plane_readonly)                    \
  X(heif_image_get_width)                             \
  X(heif_image_handle_get_height)                     \
  X(heif_image_handle_get_ispe_height)                \
  X(heif_image_handle_get_ispe_width)                 \
  X(heif_image_handle_get_list_of_metadata_block_IDs) \
  X(heif_image_handle_get_luma_bits_per_pixel)        \
  X(heif_image_handle_get_metadata)                   \
  X(heif_image_handle_get_metadata_content_type)      \
  X(heif_image_handle_get_metadata_size)              \
  X(heif_image_handle_get_metadata_type)              \
  X(heif_image_handle_get_nclx_color_profile)         \
  X(heif_image_handle_get_number_of_metadata_blocks)  \
  X(heif_image_handle_get_raw_color_profile)          \
  X(heif_image_handle_get_raw_color_profile_size)     \
  X(heif_image_handle_get_width)                      \
  X(heif_image_handle_has_alpha_channel)              \
  X(heif_image_handle_release)                        \
  X(heif_image_release)                               \
  X(heif_nclx_color_profile_free)

// WebPGetFeatures and WebPDemux are inline in libwebp's headers; these
// are the functions behind them.
#define VELMORA_WEBP_FUNCTIONS(X) \
  X(WebPDecodeRGBInto)            \
  X(WebPGetFeaturesInternal)      \
  X(WebPIDecGetRGB)               \
  X(WebPIDelete)                  \
  X(WebPINewRGB)                  \
  X(WebPIUpdate)

#define VELMORA_WEBP_DEMUX_FUNCTIONS(X) \
  X(WebPDemuxDelete)                    \
  X(WebPDemuxGetChunk)                  \
  X(WebPDemuxGetFrame)                  \
  X(WebPDemuxGetI)                      \
  X(WebPDemuxInternal)                  \
  X(WebPDemuxReleaseChunkIterator)      \
  X(WebPDemuxReleaseIterator)

#define VELMORA_TIFF_FUNCTIONS(X)         \
  X(TIFFClientOpenExt)                    \
  X(TIFFClose)                            \
  X(TIFFComputeStrip)                     \
  X(TIFFComputeTile)                      \
  X(TIFFCurrentDirOffset)                 \
  X(TIFFGetField)                         \
  X(TIFFGetFieldDefaulted)                \
  X(TIFFGetStrileByteCount)               \
  X(TIFFIsBigEndian)                      \
  X(TIFFIsBigTIFF)                        \
  X(TIFFIsTiled)                          \
  X(TIFFNumberOfStrips)                   \
  X(TIFFNumberOfTiles)                    \
  X(TIFFOpenOptionsAlloc)                 \
  X(TIFFOpenOptionsFree)                  \
  X(TIFFOpenOptionsSetErrorHandlerExtR)   \
  X(TIFFOpenOptionsSetMaxSingleMemAlloc)  \
  X(TIFFOpenOptionsSetWarningHandlerExtR) \
  X(TIFFRGBAImageBegin)                   \
  X(TIFFRGBAImageEnd)                     \
  X(TIFFRGBAImageGet)                     \
  X(TIFFRGBAImageOK)                      \
  X(TIFFReadBufferSetup)                  \
  X(TIFFReadEncodedStrip)                 \
  X(TIFFReadEncodedTile)                  \
  X(TIFFScanlineSize64)                   \
  X(TIFFSetField)                         \
  X(TIFFTileRowSize64)                    \
  X(TIFFTileSize64)

#define VELMORA_CODEC_FUNCTION(name) decltype(&::name) name = nullptr;
struct HeifLibrary {
  VELMORA_HEIF_FUNCTIONS(VELMORA_CODEC_FUNCTION)
};
struct WebpLibrary {
  VELMORA_WEBP_FUNCTIONS(VELMORA_CODEC_FUNCTION)
  VELMORA_WEBP_DEMUX_FUNCTIONS(VELMORA_CODEC_FUNCTION)
};
struct TiffLibrary {
  VELMORA_TIFF_FUNCTIONS(VELMORA_CODEC_FUNCTION)
};
#undef VELMORA_CODEC_FUNCTION

// Loads the library for pictures of `format` ("HEIF") the first time it is
// asked, from any thread; later calls give the first one's outcome. A
// library that is missing, or lacks a function, fails the picture with a
// sentence that names it.
Status LoadHeif(const char* format);
Status LoadWebp();
Status LoadTiff();

// The loaded tables.
const HeifLibrary& Heif();
const WebpLibrary& Webp();
const TiffLibrary& Tiff();

}  // namespace velmora
