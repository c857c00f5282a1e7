#include "shell/picture_cache.h"

const QPixmap& PictureCache::get(const std::string& name) {
  auto it = pixmaps_.find(name);
  if (it != pixmaps_.end()) return it->second;
  QPixmap pixmap;
  if (!name.empty()) {
    ++loads_;
    pixmap.load(dataDir_ + '/' + QString::fromStdString(name));
  }
  return pixmaps_.emplace(name, std::move(pixmap)).first->second;
}
