#pragma once
#include <QPixmap>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

// Pictures by file name relative to the data folder, each read from disk once. A file that is
// missing or unreadable, or a name that leaves the folder, is remembered as a null picture.
class PictureCache {
 public:
  explicit PictureCache(QString dataDir) : dataDir_(std::move(dataDir)) {}

  const QPixmap& get(const std::string& name);
  std::size_t loads() const { return loads_; }

 private:
  QString dataDir_;
  std::unordered_map<std::string, QPixmap> pixmaps_;
  std::size_t loads_ = 0;
};

// A relative name that stays inside the data folder (no absolute path, no "..").
bool StaysInDataFolder(std::string_view name);
