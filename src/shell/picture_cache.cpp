#include "shell/picture_cache.h"

bool StaysInDataFolder(std::string_view name) {
  return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos;
}

const QPixmap& PictureCache::get(const std::string& name) {
  auto it = pixmaps_.find(name);
  if (it != pixmaps_.end()) return it->second;
  QPixmap pixmap;
  if (StaysInDataFolder(name)) {
    ++loads_;
    pixmap.load(dataDir_ + '/' + QString::fromStdString(name));
  }
  return pixmaps_.emplace(name, std::move(pixmap)).first->second;
}
