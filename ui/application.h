#pragma once

#include <QString>
#include <cstdint>

namespace velmora {

// What belongs to the program as a whole rather than to one of its
// windows.
class Application {
 public:
  // The version the user chose to skip in the update check; 0 for none.
  std::int32_t lastUpdateCheckVersion() const { return lastUpdateCheckVersion_; }
  void SetLastUpdateCheckVersion(std::int32_t version) { lastUpdateCheckVersion_ = version; }

  // The running program's version, such as "1.2.3".
  static QString ShortVersion();

 private:
  std::int32_t lastUpdateCheckVersion_ = 0;
};

}  // namespace velmora
