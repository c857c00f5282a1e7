#pragma once
#include <QPixmap>
#include <QString>
#include <string>
#include <unordered_map>

// Pictures by file name relative to the data folder, each read from disk once. A file that is
// missing or unreadable is remembered as a null picture.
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
