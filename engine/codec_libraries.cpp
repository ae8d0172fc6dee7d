// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/codec_libraries.h"

#include <dlfcn.h>

#include <cassert>
#include <cstring>
#include <string>

namespace velmora {
namespace {

// A table and, when it could not be filled, why.
template <class Table>
struct Loaded {
  Table table;
  std::string error;
};

// Opens a library for the rest of the process: it is never closed, since
// the tables point into it. Names without a folder are looked for where
// the system's linker looks, as for the libraries the program links.
void* OpenLibrary(const char* soname, std::string& error) {
  dlerror();
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    error = why != nullptr ? why : std::string(soname) + " cannot be loaded";
  }
  return handle;
}

// Finds `name` in the library; the first missing one is kept in `missing`.
template <class Function>
void Find(void* handle, const char* name, Function& function, std::string& missing) {
  void* address = dlsym(handle, name);
  if (address == nullptr) {
    if (missing.empty()) missing = name;
    return;
  }
  static_assert(sizeof function == sizeof address);
  std::memcpy(&function, &address, sizeof address);
}

std::string Lacking(const std::string& missing, const char* soname) {
  return missing.empty() ? std::string() : std::string(soname) + " lacks " + missing;
}

// Opens `soname`, unless an earlier library of the table failed, and lets
// `findAll` find the table's functions in it.
template <class Table, class FindAll>
void LoadInto(Loaded<Table>& loaded, const char* soname, FindAll findAll) {
  if (!loaded.error.empty()) return;
  void* handle = OpenLibrary(soname, loaded.error);
  if (handle == nullptr) return;
  std::string missing;
  findAll(handle, missing);
  loaded.error = Lacking(missing, soname);
}

#define VELMORA_FIND(name) Find(handle, #name, loaded.table.name, missing);

const Loaded<HeifLibrary>& HeifOnce() {
  static const Loaded<HeifLibrary> once = [] {
    Loaded<HeifLibrary> loaded;
    LoadInto(loaded, VELMORA_LIBHEIF,
             [&](void* handle, std::string& missing) { VELMORA_HEIF_FUNCTIONS(VELMORA_FIND) });
    return loaded;
  }();
  return once;
}

const Loaded<WebpLibrary>& WebpOnce() {
  static const Loaded<WebpLibrary> once = [] {
    Loaded<WebpLibrary> loaded;
    LoadInto(loaded, VELMORA_LIBWEBP,
             [&](void* handle, std::string& missing) { VELMORA_WEBP_FUNCTIONS(VELMORA_FIND) });
    LoadInto(loaded, VELMORA_LIBWEBPDEMUX, [&](void* handle, std::string& missing) {
      VELMORA_WEBP_DEMUX_FUNCTIONS(VELMORA_FIND)
    });
    return loaded;
  }();
  return once;
}

const Loaded<TiffLibrary>& TiffOnce() {
  static const Loaded<TiffLibrary> once = [] {
    Loaded<TiffLibrary> loaded;
    LoadInto(loaded, VELMORA_LIBTIFF,
             [&](void* handle, std::string& missing) { VELMORA_TIFF_FUNCTIONS(VELMORA_FIND) });
    return loaded;
  }();
  return once;
}

#undef VELMORA_FIND

template <class Table>
Status Outcome(const Loaded<Table>& loaded, const char* format) {
  if (loaded.error.empty()) return {};
  // The sentence names the format: the library's name means little to most.
  return OpenFailure(
      std::string(format) + ": cannot load its decoder: " + loaded.error,
      "the decoder for " + std::string(format) + " pictures cannot be loaded: " + loaded.error);
}

}  // namespace

Status LoadHeif(const char* format) { return Outcome(HeifOnce(), format); }
Status LoadWebp() { return Outcome(WebpOnce(), "WebP"); }
Status LoadTiff() { return Outcome(TiffOnce(), "TIFF"); }

const HeifLibrary& Heif() {
  assert(HeifOnce().error.empty());
  return HeifOnce().table;
}
const WebpLibrary& Webp() {
  assert(WebpOnce().error.empty());
  return WebpOnce().table;
}
const TiffLibrary& Tiff() {
  assert(TiffOnce().error.empty());
  return TiffOnce().table;
}

}  // namespace velmora
