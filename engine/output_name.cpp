// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/output_name.h"

#include <set>
#include <system_error>

#include "engine/picture_reader.h"

namespace velmora {

// Cuts at the last point, so "a.b.png" gives "a.b", a name without a point stays whole, and
// ".hidden" gives an empty base.
std::string BaseName(std::string_view fileName) {
  const std::size_t point = fileName.rfind('.');
  return std::string(point == std::string_view::npos ? fileName : fileName.substr(0, point));
}

std::filesystem::path OutputFileFor(const std::filesystem::path& input,
                                    const std::filesystem::path& folder) {
  return folder / (BaseName(input.filename().string()) + ".jpg");
}

std::vector<std::filesystem::path> PlanOutputNames(const std::vector<OutputRequest>& requests,
                                                   ExistingFiles existing, NameCase nameCase) {
  // Names are compared as the destination compares them.
  auto key = [nameCase](const std::filesystem::path& name) {
    // Only ASCII letters are folded; other bytes compare as they are.
    std::string text = name.string();
    if (nameCase == NameCase::Folded)
      for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
  };
  std::vector<std::filesystem::path> plain(requests.size());
  std::vector<bool> candidate(requests.size());
  // Every candidate's plain name is reserved up front, so a numbered name never takes the name a
  // later request would get plainly.
  std::set<std::string> plainNames;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    plain[i] = OutputFileFor(requests[i].input, requests[i].folder).lexically_normal();
    candidate[i] = MayBePicture(requests[i].input);
    if (candidate[i]) plainNames.insert(key(plain[i]));
  }
  std::vector<std::filesystem::path> names(requests.size());
  std::set<std::string> taken;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    // Files that cannot be pictures keep their plain name without reserving it. Of the candidates,
    // the first claims its plain name; for example, a/x.png and then a/x.tif both map to a/x.jpg,
    // so the second goes on to x-2.jpg, or x-3.jpg when x-2.jpg is also reserved.
    if (!candidate[i] || taken.insert(key(plain[i])).second) {
      names[i] = plain[i];
      continue;
    }
    const std::string base = BaseName(requests[i].input.filename().string());
    for (unsigned n = 2;; ++n) {
      std::filesystem::path name =
          (requests[i].folder / (base + "-" + std::to_string(n) + ".jpg")).lexically_normal();
      std::error_code ec;
      if (plainNames.contains(key(name)) || taken.contains(key(name))) continue;
      // With Keep, numbers already on disk are passed over; symlink_status sees a link without
      // following it, and an error is taken as no file there.
      if (existing == ExistingFiles::Keep &&
          std::filesystem::exists(std::filesystem::symlink_status(name, ec)))
        continue;
      taken.insert(key(name));
      names[i] = std::move(name);
      break;
    }
  }
  return names;
}

}  // namespace velmora
